#pragma once
// The player's walking, one-pixel steps of any character and the change of floor.
struct Peli;

// The player's step of a frame: while a walking key is held in uKeyCode, up to pelinopeus
// tested one-pixel steps; then the sprite for the facing is loaded.
void PelaajanAskel(Peli &p);
// One tested one-pixel step of the player (0, knocked back: no edge bound, no turning) or of
// pupil hahmoi (turns to face suunta unless moodi is 1). Sets hsvirhe.
void SiirraHahmo(Peli &p, int hahmoi, int suunta, int moodi = 0);
// Moves the player (0) or pupil hahmoi to floor kerrosi at the same x, y when the spot there
// is free. For the player this clears the view, shows "Vaihdetaan kerrosta..." for 500 ms and
// then lets the new floor slide in.
void VaihdaKerros(Peli &p, int hahmoi, int kerrosi);
// Picks one of the ten transition effects when effects are on.
void ArvoAnimaatio(Peli &p);
// True while the floor change's message is on the view (the frame neither steps nor draws).
bool KerrosVaihtuu(const Peli &p);
