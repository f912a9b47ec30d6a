#pragma once
// The pupil next to the player: the proximity test that every dealing asks, and the pupil
// panel at the bottom of the map window (p.oppilaspaneeli).
struct Peli;

// Does the figure at (x, y) stand right in front of the one at (px, py) facing suunta (1 left,
// 2 up, 3 right, 4 down)? The boxes overlap across the facing and stand edge to edge along it,
// with a gap of -1 up to raja - 33 pixels: raja 35 is the panel's test, 36 the reach of a blow.
bool Edessa(int suunta, int px, int py, int x, int y, int raja);

// TarkistaLaheisyys: the pupil on the map and on the player's floor right in front of him, the
// highest-numbered when two are; 0 when none, and always 0 while the player is inside a room.
int TarkistaLaheisyys(Peli &p);
// The pupil a button of the panel acts on at the moment of the click: the one near, and 0
// while the game is paused or nobody is near (then the button does nothing).
int PaneelinOppilas(Peli &p);

// TarkistaHToiminto, every frame: opens the panel for the pupil in front of the player, keeps
// it while some pupil is near, and closes it (and the chat list) when none is.
void TarkistaHToiminto(Peli &p);

// The contract button for the pupil the panel is open for: "Pura &lunttisopimus" for the
// partner, disabled for everybody else while a contract exists, "Tee &lunttisopimus" otherwise.
void PaivitaSopimusnappi(Peli &p);
