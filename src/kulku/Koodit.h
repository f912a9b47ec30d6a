#pragma once
// The code console for testing the game: when the program was started with the word
// "rovasti" as its whole command line, Shift+F12 on the map asks for a three-letter code and
// its argument, which moves the clock, the day or the player, changes the money, or opens a
// lesson, an activity, the report card or an ending. Every use marks the game (pelinumero
// 99 999 999), which saved games keep.
//
// Every value is checked before it is used; a value out of range, a code whose scene cannot be
// opened now and an unknown code get a message of their own and change nothing.
#include <QString>

struct Peli;
class Kulku;

namespace Koodit {
inline constexpr const char *Sana = "rovasti";
inline constexpr int Merkitty = 99999999;
} // namespace Koodit

// KoodiMoodi: the console's key. Does nothing unless the command line was the word.
void KoodiMoodi(Peli &p, Kulku &kulku);
// Carries out one input line (the code and its argument), as typed into the box.
void SuoritaKoodi(Peli &p, Kulku &kulku, const QString &syote);
