#pragma once
// Where the other pupils stand when a school day starts.
struct Peli;

// Scatters every pupil over the hall of floor 1, outside all rooms, no two boxes (nor a box and
// the player) overlapping.
void ArvoHahmoPaikat(Peli &p);
