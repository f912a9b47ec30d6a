#pragma once
// The map's places: doors, stairs, the cola machine, the basketball stands, the sports field
// and the gate. The place under the player fills the place panel (p.paikkapaneeli); its
// button, or the action key, runs the place's action.
#include <QString>

struct Peli;

// Every frame: the first place of the player's floor that the player's box touches is shown;
// none hides the panel.
void TarkistaPaikat(Peli &p);
// Shows the panel for place nimi; the same place again changes nothing.
void NaytaPaikka(Peli &p, const QString &nimi);
// The panel's button (cPaikka_Click), also the action key, whether the button is enabled or not.
void PaikanToiminto(Peli &p);
// The player (hahmoi 0) or pupil hahmoi goes into room huonei (0: out onto the map).
void MeneHuoneeseen(Peli &p, int hahmoi, int huonei);
// Where a pupil coming into a room starts in the classroom picture: at its door.
constexpr int LuokanOviX = 356;
constexpr int LuokanOviY = 16;
// Where a figure stands in front of room huonei's door; rooms without a door of their own keep
// the caller's hx, hy, adjusted the same way. Returns 0.
int AnnaHuoneenOvenPaikka(Peli &p, int huonei, int &hx, int &hy);
