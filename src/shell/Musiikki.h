#pragma once
// The background music: the list of pieces in the "Musiikit" folders, the play list, and the
// commands that step through it. Everything goes to the MIDI player under the alias "musa";
// lengths and positions are the player's milliseconds.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Ajastin;
class Asetukset;
struct Peli;
struct Musa;

// The largest piece the game measures or plays: a MIDI file of music is tens or hundreds of
// kilobytes; anything bigger in the folder is no piece of ours, and it is not read.
constexpr qint64 MusaEnintaanTavuja = 4 * 1024 * 1024;

// The folders the pieces are read from: "Musiikit" beside the program (read-only once
// installed), then the player's own one in the per-user data folder, where parhaat.enk lies.
QStringList MusiikkiKansiot(const Peli &p);
// Reads the list once at start-up, from every folder in turn, each in name order, with the
// stored lengths. Nothing is read from the pieces themselves: those without a stored length
// are left `mittaamatta` for MittaaMusat, except those found no piece before whose size and
// date have not changed since ("MusaHylatyt"). The player's folder is made when it is
// missing, so that it is there to be found.
void LataaMusat(Peli &p);
// Measures at most `enintaan` of the pieces left unmeasured, and stores their lengths. A
// piece is read only when its head is a standard MIDI file's and it is at most
// MusaEnintaanTavuja long; anything else is skipped with a line in the log and remembered by
// its size and date, so that it is not looked at again until it changes. Returns how many
// are left.
int MittaaMusat(Peli &p, int enintaan = 50);
// The measuring after start-up: one piece at each firing of a timer of its own, from the
// moment it is made until none is left, so that no file of the folder holds up the start or
// the window. Destroying it stops the measuring.
class MusienMittaus
{
public:
    explicit MusienMittaus(Peli &p);
    ~MusienMittaus();
    MusienMittaus(const MusienMittaus &) = delete;
    MusienMittaus &operator=(const MusienMittaus &) = delete;

private:
    Peli &p_;
    std::unique_ptr<Ajastin> ajastin_;
};
// The sound font by the setting "Tiedot"/"Aanifontti" and the distribution's defaults
// (MidiSoitinFs::valitseAanifontti). A set font that is missing, or no font at all, is told
// in the log: this is called once, as the program starts.
QString ValitseAanifontti(const Asetukset &a, const QString &juuri = QStringLiteral("/"));
// The music volume's tooltip: the sound font (or why there is no music) and the folders.
QString AnnaMusiikinVihje(const Peli &p);
// Every clock tick: the next piece of the play list when the current one is over, or the
// first one when nothing is open and music is on.
void TarkistaMusiikki(Peli &p);
// "Se&uraava" (F12) and "&Edellinen" (F11); they play even while music is off.
void SoitaSeuraava(Peli &p);
void SoitaEdellinen(Peli &p);
// "Soita &musiikki": toggles the check mark and stops or resumes the piece.
void VaihdaMusiikki(Peli &p);
// "&Soita äänet": toggles the check mark; SoitaAani follows it.
void VaihdaAanet(Peli &p);

// The chooser's line for a piece: "Kappale, 3:05".
QString AnnaMusanRivi(const Musa &m);
// The chooser's "&OK": valitut[i] is the tick of piece i + 1. Drops the playing piece when it
// left the play list.
void HyvaksyMusat(Peli &p, const QList<bool> &valitut);
