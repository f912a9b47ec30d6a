#pragma once
// The clock tick's rules: what two game seconds change, and what they end. The game flow
// (Kulku) runs them on its 500 ms timer and acts on the outcome.
struct Peli;

enum class TikinTulos {
    Jatkuu,    // nothing ended
    Myohassa,  // more than ten minutes late for a lesson: the bad ending, mode 2
    Kuivui,    // the drink ran out: the bad ending, mode 1
    UusiPaiva, // 15:46 passed and the next morning begins (the clock is at 7:50)
    ViikkoOhi  // Friday is over: the report card
};

// Steps 4..6: the clock advances, lateness, the end of the day and of the week.
TikinTulos EtenevaAika(Peli &p);
// Steps 7..18: the bell, the drink, the icons and the status strip's texts. `kartalla` tells
// whether the player is out on the map.
TikinTulos TikinLoppu(Peli &p, bool kartalla);
