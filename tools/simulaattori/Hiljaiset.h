#pragma once

#include "core/Palvelut.h"

#include <QStringList>

// The services of a game played without windows: boxes are kept and answered No, sounds and
// music go nowhere. The simulator and the benchmarks run on them.
namespace hiljaiset {

class Dialogit : public ::Dialogit
{
public:
    void viesti(const QString &teksti, const QString &, Kuvake) override { viestit << teksti; }
    bool kysy(const QString &teksti, const QString &, Kuvake) override
    {
        viestit << teksti;
        return false;
    }
    QString syote(const QString &kehote, const QString &, const QString &) override
    {
        viestit << kehote;
        return {};
    }
    QString avaaTiedosto(const QString &, const QString &, const QString &) override { return {}; }
    QString tallennaTiedosto(const QString &, const QString &, const QString &) override { return {}; }
    QStringList viestit;
};

class Aanet : public ::Aanet
{
public:
    void soita(int, const QByteArray &) override {}
    void asetaVoimakkuus(int) override {}
};

class Midi : public MidiSoitin
{
public:
    void avaa(const QString &, const QString &) override {}
    void avaaData(const QString &, const QByteArray &) override {}
    void soita(const QString &) override {}
    void pysayta(const QString &) override {}
    void sulje(const QString &) override {}
    void siirry(const QString &, std::int64_t) override {}
    std::int64_t pituus(const QString &) override { return 0; }
    std::int64_t kohta(const QString &) override { return 0; }
    void asetaVoimakkuus(int) override {}
};

} // namespace hiljaiset
