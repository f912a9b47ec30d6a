#pragma once
// The fuzzing targets: one per reader of outside or built-in bytes. Each takes the bytes the
// way the game meets them (a file on disk, a built-in resource, a typed line) and runs the
// game's own reader on them, then the first things the game does with what was read.
//
// The same targets run under libFuzzer (tests/sumutus/Sumutin.cpp, -DTOLVAKKO_FUZZ=ON) and in
// the ordinary corpus test (tests/korpus_test.cpp), which replays every file of tests/korpus.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace Sumutus {

enum class Tulos {
    Luettu,  // the reader took the bytes without a word
    Hylatty, // the reader refused them, or told the player something, with a message of its own
};

struct Kohde
{
    const char *nimi;                         // also the corpus folder tests/korpus/<nimi>
    Tulos (*aja)(const QByteArray &tavut);
};

// Every target, in a fixed order.
const std::vector<Kohde> &kohteet();
const Kohde *kohde(const QString &nimi);

// The messages the last run showed the player (for the corpus test's failure output).
QStringList viimeisetViestit();

// A fault the reader must never show: the run stops here with a description on stderr, so
// that the fuzzer keeps the input and the corpus test fails.
[[noreturn]] void vika(const QString &kuvaus);

} // namespace Sumutus
