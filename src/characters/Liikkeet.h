#pragma once
// The other pupils' own movement: every pass each pupil takes at most one step towards the
// room of the lesson five minutes ahead, or wanders in the hall of floor 1 at breaks.
struct Peli;

// Sets p.laskeLiikeRadat, which the pupils' 60 ms timer calls once per pass.
void KytkeHahmojenLiike(Peli &p);

// One pass: every pupil in index order makes its decision, except the one next to the player.
void LaskeLiikeRadat(Peli &p);
// One step of pupil hahmoi towards the door spot (px, py) of room huonei on floor pk; goes in
// on arrival. A pupil refused 100 times in a row hits its obstacle, or goes straight in while
// the player is inside a room.
void LRPaikka(Peli &p, int hahmoi, int huonei, int px, int py, int pk);
// One break-time decision: down to floor 1 by the left stairs, into the hall, then wander.
void LRValitunti(Peli &p, int hahmoi);
// A pupil coming out of a room onto the spot where the player stands waits a moment for him to
// step aside, then comes out past him: at the first free spot on its way beyond him. False
// while it waits, when the player is not on its spot, or when nothing beyond him is free yet.
bool TulePelaajanOhi(Peli &p, int hahmoi);
