#pragma once
// Hitting on the school map. The player hits with Ctrl (pressed and let go on its own) or the
// pupil panel's button; a pupil stuck on its way hits whoever is in its way
// (characters/Liikkeet). A blow runs as a timed state (p.kahakat): its victim is knocked back a
// step on every system-timer tick, the clock and the other pupils going on meanwhile; while the
// game is paused the blow stands.
#include <cstdint>

struct Peli;

// The system timer's tick that a blow's step waits for: 1/64 s.
constexpr std::int64_t JarjestelmaTikkiNs = 15'625'000;
// Steps of the player's blow, two pixels each.
constexpr int PelaajanIskunAskeleet = 15;

// Steps of a pupil's blow by the hitter's intelligence: (70 - 3 * alykkyys) / 2 to the nearest
// whole number, halves to the even neighbour.
int TyrkkaysAskeleet(int alykkyys);

// Lyo: the player hits every pupil on his floor right in front of him, one after the other:
// a cry, 15 steps of two pixels in his facing, then one point less friendship. Asked for while
// his blow still runs, it starts when that one ends. Nothing happens while the game is paused
// or the player is inside a room.
void Lyo(Peli &p);

// HLyo: pupil lyoja hits kohde (0 the player) and knocks him towards suunta, TyrkkaysAskeleet
// steps of two pixels. The victim's cry is heard only when he is on the player's floor and the
// player is out on the map (the player's own cry always); a pupil who hits the player likes him
// two points less.
void HLyo(Peli &p, int kohde, int lyoja, int suunta);

// True while the player is hitting or being knocked back: he does not walk meanwhile.
bool PelaajaKahakassa(const Peli &p);

// A new game or a new school day: the blows under way end where they are.
void LopetaKahakat(Peli &p);
