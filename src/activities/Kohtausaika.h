#pragma once
// The activities' timed states (walks, waits, blinks, the snake's steps) stand still while the
// player has paused the game, a box is open over it, another program's window is in front of it
// or the game is over. The day's programme waiting behind the opening talk, or the scene's own
// hold on the clock, does not stop them.
#include "core/Peli.h"

inline bool KohtausSeisoo(const Peli &p)
{
    return p.tauot.pitaa(Taukosyy::Pelaaja) || p.tauot.pitaa(Taukosyy::Dialogi)
           || p.tauot.pitaa(Taukosyy::Loppu) || p.tauot.pitaa(Taukosyy::Taustalla);
}
