#pragma once
// The per-user settings store: application "Tolvakko", sections "Tiedot", "Musiikit",
// "MusaPituudet" and "MusaHylatyt", text values ("True"/"False", decimal numbers).
#include "core/Levy.h"

#include <QString>
#include <memory>
#include <optional>

class QSettings;
struct Peli;

class Asetukset
{
public:
    Asetukset();                                 // the user's own store
    explicit Asetukset(const QString &iniTiedosto); // a store in a file of its own (tests)
    ~Asetukset();

    // The longest value the game reads (a path); a longer one, or one that is not a line of
    // text, reads as missing.
    static constexpr int PisinArvo = 4096;

    // The value, or `oletus` when it is missing, no text or longer than PisinArvo; the
    // callers check it against the range of their own.
    QString hae(const QString &osio, const QString &avain, const QString &oletus) const;
    // Sets a value, and removes one; nothing happens when the store holds it so already, so
    // that the store is written only when something changed (its other keys, the game's or
    // not, stay as they are).
    void tallenna(const QString &osio, const QString &avain, const QString &arvo);
    void poista(const QString &osio, const QString &avain);
    // Writes the store to disk; false when it could not be written (a full disk, no access).
    bool synkronoi();
    // The store's file.
    QString tiedosto() const;
    // The folder of notes of writes under way (KirjoitusMuistissa): from the first change on
    // until the store has been written, a note says the store's file may be being written.
    void asetaMuistio(const QString &kansio);

private:
    void muutos();

    QString muistio_;
    // Destroyed after the store, which writes itself as it goes.
    std::optional<KirjoitusMuistissa> muistissa_;
    std::unique_ptr<QSettings> s_;
};

inline QString totuusTekstina(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
bool totuusTekstista(const QString &t, bool oletus);

// The map window's first load: "Euromerkki", "PeliNopeus", "Aanet", "Musiikit",
// "MusiikinVoimakkuus" and "AantenVoimakkuus" (the volumes go to the players at once),
// "KokoNaytto" and "PysaytaTaustalla".
void lueAsetukset(Peli &p);
// "Koko näyttö" is stored as it is chosen, "PysaytaTaustalla" ("Muut asetukset"'s tick box) on
// "OK", and only then (the program may end from the start menu, which writes nothing).
void tallennaKokoNaytto(Peli &p);
void tallennaPysaytaTaustalla(Peli &p);
// Hands the two volumes to the MIDI player and the sounds.
void asetaVoimakkuudet(Peli &p);
// "Muut asetukset"'s "OK": the volumes are stored at once (like the scale), not only when
// the program closes.
void tallennaVoimakkuudet(Peli &p);
// Every activation of the start menu: "OnkoNSE".
void lueSiirtymaefektit(Peli &p);
// The main window's load: "OnkoNVT".
void lueVariliuku(Peli &p);
// The opening story's tick box "Sivuuta rehtorin puhuttelu": "Sivuutareksi", "0" or "1".
bool lueSivuutaRehtori(const Peli &p);
void tallennaSivuutaRehtori(Peli &p, bool sivuuta);
// The map window's unload: every "Tiedot" value and each music file's play-list flag.
void tallennaAsetukset(Peli &p);
// "Tiedot"/"Tallennuskansio": where the save and load dialogs open, the folder of the file
// last chosen in either; else the player's documents folder (else the home folder), never the
// program's own. A folder that has gone since counts as none.
QString tallennusKansio(const Asetukset &a);
void muistaTallennusKansio(Asetukset &a, const QString &tiedosto);
// "Tiedot"/"Aanifontti": the sound font the player chose by hand; empty when none.
QString aanifonttiAsetus(const Asetukset &a);
// The key of the high-score list's checksum.
QString enkatAvain(const Asetukset &a);
