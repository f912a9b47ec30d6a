#pragma once
// The pupil panel's two money buttons: extorting money from the pupil next to the player, and
// making or cancelling the cheating contract with him. Both act on the pupil the proximity
// test finds at the moment of the click and do nothing when nobody is near or the game is
// paused. Messages and questions go through the game's dialogs, which pause the clock.
#include "core/Tila.h"

#include <QString>

struct Peli;

// What a successful extortion brings: 0,2 euros for every point of intelligence the pupil has
// over the player, and 0,1 for every point of friendship.
Valuutta Kiristyssumma(int alykkyys, int vahvuus, double ystavyys);

// cKirista_Click: "Kiristä". A pupil cleverer than the player who still likes him (friendship
// over 9) pays; a dim pupil who dislikes him (both under 5) robs him one time in five, 0 to
// 1,9 euros; every other attempt fails. A failure costs 1 friendship more, and every attempt 4.
void cKirista_Click(Peli &p);

// clsopimus_Click: the contract button. With the partner it offers to cancel the contract for
// two notes' price; with anybody else, while there is no contract, it offers one for the start
// fee. Both are asked Yes/No; money equal to the fee is enough. A second contract needs the
// first cancelled.
void clsopimus_Click(Peli &p);
