#pragma once
// Blows on the map as timed states. A blow knocks its victim back a step on every tick of the
// system timer (64 a second, about 15.6 ms, counted on the monotonic clock) while the clock and
// the other pupils go on; nothing waits inside a call. The rules are in src/social/Lyonnit; this
// is what they keep between ticks.
#include "core/Palvelut.h"

#include <cstdint>
#include <memory>
#include <vector>

// One blow under way.
struct Isku
{
    bool pelaajan = false;  // the player's blow (Lyo): pupil after pupil in front of him
    int kohde = 0;          // who is knocked back: 0 the player, else a pupil
    int lyoja = 0;          // the hitting pupil of a pupil's blow (HLyo)
    int suunta = 0;         // the direction of the knock-back
    int askelia = 0;        // 15 for the player's blow, else by the hitter's intelligence
    int tehty = 0;          // steps taken
    std::int64_t tikki = 0; // the system-timer tick of the last step
};

struct Kahakat
{
    std::vector<Isku> kaynnissa;
    // Ctrl pressed while the player's blow runs: each starts when the one before has ended.
    int odottavat = 0;
    std::unique_ptr<Ajastin> ajastin;

    // Counts since the program started; the simulator and the tests read them.
    int oppilaidenLyonteja = 0; // HLyo calls
    int pelaajaaLyoty = 0;      // of those, on the player
    int pelaajanOsumia = 0;     // pupils hit by the player
};
