#pragma once
// The background music: the list of pieces in the "Musiikit" folders, the play list, and the
// commands that step through it. Everything goes to the MIDI player under the alias "musa";
// lengths and positions are the player's milliseconds.
#include <QList>
#include <QString>
#include <QStringList>

class Asetukset;
struct Peli;
struct Musa;

// The folders the pieces are read from: "Musiikit" beside the program (read-only once
// installed), then the player's own one in the per-user data folder, where parhaat.enk lies.
QStringList MusiikkiKansiot(const Peli &p);
// Reads the list once at start-up, from every folder in turn, each in name order; measures
// the pieces whose stored length is 0. The player's folder is made when it is missing, so
// that it is there to be found.
void LataaMusat(Peli &p);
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
