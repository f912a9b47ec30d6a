#pragma once
// The background music: the list of pieces in the program's "Musiikit" folder, the play list,
// and the commands that step through it. Everything goes to the MIDI player under the alias
// "musa"; lengths and positions are the player's milliseconds.
#include <QList>
#include <QString>

struct Peli;
struct Musa;

// Reads the list once at start-up; measures the pieces whose stored length is 0.
void LataaMusat(Peli &p);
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
