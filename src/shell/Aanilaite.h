#pragma once
// The sound device. Qt Multimedia and the sound server's libraries live in a module of their
// own (libtolvakko-aani.so) that is opened when the game first makes a sound: linked into the
// program they would be loaded, and hold memory, from every start on, for sounds that may
// never play. Without the module, or without a device, the game is silent and goes on.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// A PCM format: 8-bit samples unsigned, 16-bit ones signed.
struct Aanimuoto
{
    int taajuus = 0;
    int kanavia = 0;
    int bitteja = 16;
};

// A stream the music is written into at the device's pace.
class Aanivirta
{
public:
    virtual ~Aanivirta() = default;
    // The device went away or failed.
    virtual bool katkennut() const = 0;
    // Bytes the device takes now.
    virtual qint64 vapaana() const = 0;
    virtual void kirjoita(const char *data, qint64 tavuja) = 0;
};

class Aanilaite
{
public:
    virtual ~Aanilaite() = default;
    // Is there a default output device at all?
    virtual bool onLaite() const = 0;
    virtual bool tukee(const Aanimuoto &muoto) const = 0;
    // The device's own rate and channel count.
    virtual Aanimuoto oma() const = 0;
    // Plays data at once; a new sound cuts off the one playing.
    virtual void soita(const Aanimuoto &muoto, const QByteArray &data) = 0;
    virtual void lopeta() = 0;
    // A stream with a device buffer of puskuri bytes, or null when none opens.
    virtual std::unique_ptr<Aanivirta> avaaVirta(const Aanimuoto &muoto, int puskuri) = 0;
};

// What the module exports: extern "C" Aanilaite *tolvakko_uusi_aanilaite(), the caller owns it.
inline constexpr char AanimoduulinTehdas[] = "tolvakko_uusi_aanilaite";
// Where the module is looked for: beside the program (a build), then where an installed
// program's private libraries lie.
QStringList AanimoduulinPaikat(const QString &ohjelmanKansio);
// Opens the module from the first of paikat that loads; true when one is open (now or
// before). It stays loaded until the program ends.
bool LataaAanimoduuli(const QStringList &paikat);
// The file the module was opened from; empty when none is open.
QString AanimoduulinPolku();
// A new device. The first call opens the module from the program's places unless it was
// opened already; null without the module.
std::unique_ptr<Aanilaite> UusiAanilaite();
