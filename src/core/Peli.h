#pragma once
// Peli: the game state together with the services the rules use. The application owns one;
// every test builds a fresh one (tests/tuki/TestiPeli.h).
#include "core/Kahakat.h"
#include "core/Karttakuvat.h"
#include "core/Kohtaukset.h"
#include "core/Nakymakuvat.h"
#include "core/Palvelut.h"
#include "core/PeliEnkat.h"
#include "core/Tauot.h"
#include "core/Tila.h"

#include <QHash>
#include <functional>

class Asetukset;

// The dialogs as the rules see them: every box holds a pause while it is open, so the game's
// timers stand still behind a message, a question or a file dialog.
class TaukoDialogit : public Dialogit
{
public:
    TaukoDialogit(Peli &p, Dialogit &sisa)
        : p_(p)
        , sisa_(sisa)
    {}
    void viesti(const QString &teksti, const QString &otsikko, Kuvake kuvake) override;
    bool kysy(const QString &teksti, const QString &otsikko, Kuvake kuvake) override;
    QString syote(const QString &kehote, const QString &otsikko, const QString &oletus) override;
    QString avaaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio) override;
    QString tallennaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio) override;

private:
    Peli &p_;
    Dialogit &sisa_;
};

struct Peli : Tila
{
    Peli(Aikataulu &aikataulu, Dialogit &dialogit, Aanet &aanet, MidiSoitin &midi, Asetukset &asetukset)
        : dialogitTauolla_(*this, dialogit)
        , aikataulu(aikataulu)
        , dialogit(dialogitTauolla_)
        , aanet(aanet)
        , midi(midi)
        , asetukset(asetukset)
    {}
    Peli(const Peli &) = delete;
    Peli &operator=(const Peli &) = delete;

private:
    TaukoDialogit dialogitTauolla_;

public:
    Aikataulu &aikataulu;
    Dialogit &dialogit;
    Aanet &aanet;
    MidiSoitin &midi;
    Asetukset &asetukset;
    Satunnainen Rnd;
    // The windows' side; set by the program (and by tests that drive whole flows).
    PeliNakyma *nakyma = nullptr;

    // The map view's pictures (src/map/Piirto).
    Nakymakuvat nakymakuvat;
    // The floor pictures and the player's sprite that the walking tests read (src/map/Kavely).
    Karttakuvat karttakuvat;

    // Who holds the game paused, and the scenes that take over from the map.
    Tauot tauot;
    Kohtaukset kohtaukset{*this};

    // One step of every pupil (characters/Liikkeet), which the game flow's timer calls.
    std::function<void()> laskeLiikeRadat;
    // Blows under way on the map (social/Lyonnit).
    Kahakat kahakat;

    // The high-score list, created and loaded with the school data.
    PeliEnkat enkat;

    // Where the program's own files lie (floor pictures, Musiikit; read-only once installed)
    // and where what the game writes goes (parhaat.enk).
    QString ohjelmakansio;
    QString datakansio;
    // The sound font the music plays with; empty when none was found.
    QString aanifontti;

    // Tests put resource bytes here in place of the built-in ones; a null array stands for
    // a missing resource.
    QHash<QString, QByteArray> korvatutResurssit;
    // Bytes the last LataaData consumed from the school data.
    qsizetype dataaLuettu = 0;
};

// Holding and letting go of a pause; `Paivitys` follows: true when nobody holds one.
void PidaTauko(Peli &p, Taukosyy syy);
void VapautaTauko(Peli &p, Taukosyy syy);
// A new game: every hold is dropped and the game runs (unless the game's window is in the
// background, whose hold stays).
void VapautaTauot(Peli &p);

// Holds a pause for as long as it lives (a dialog box, a file being written).
class PidettyTauko
{
public:
    PidettyTauko(Peli &p, Taukosyy syy)
        : p_(p)
        , syy_(syy)
    {
        PidaTauko(p_, syy_);
    }
    ~PidettyTauko() { VapautaTauko(p_, syy_); }
    PidettyTauko(const PidettyTauko &) = delete;
    PidettyTauko &operator=(const PidettyTauko &) = delete;

private:
    Peli &p_;
    Taukosyy syy_;
};

// VaihdaRahat: every change of money goes through here, with its sound.
void VaihdaRahat(Peli &p, double summa);
// The same for an amount already in the game's exact currency (a price cut to cents), with
// no trip through floating point.
void VaihdaRahatTasan(Peli &p, Valuutta summa);
// VaihdaYstavyys: friendship stays within 1..20.
void VaihdaYstavyys(Peli &p, int hahmoi, double maara);
// SoitaAani: plays built-in wave sound 101..107 when sounds are on.
void SoitaAani(Peli &p, int indeksi);
// The amount in its shortest decimal form with the locale's decimal separator.
QString rahaTekstina(Valuutta rahat);
// The same followed by a space and the currency sign of the settings: "3,7 €".
QString rahaMerkilla(const Peli &p, Valuutta rahat);
