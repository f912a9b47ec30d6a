#pragma once
// Pause by reasons. Whoever stops the game holds a pause of its own: the player's pause
// command, a dialog while its box is open, a scene that stops the clock, the day's programme,
// an ending, the time before a game is set up, another program's window in front of the game.
// The game runs (`Paivitys`) when nobody holds one, and letting go of one never starts a game
// that another still holds.
#include <array>
#include <functional>

struct Peli;

enum class Taukosyy { Pelaaja, Dialogi, Kohtaus, PaivanOhjelma, Loppu, EiPelia, Taustalla };

class Tauot
{
public:
    Tauot() { maarat_[int(Taukosyy::EiPelia)] = 1; }
    bool pitaa(Taukosyy syy) const { return maarat_[int(syy)] > 0; }
    bool seis() const
    {
        for (int m : maarat_)
            if (m > 0)
                return true;
        return false;
    }

    // Told after every change of the holds (the game flow starts and stops its timers).
    std::function<void()> muuttui;

private:
    friend void PidaTauko(Peli &, Taukosyy);
    friend void VapautaTauko(Peli &, Taukosyy);
    friend void VapautaTauot(Peli &);
    // Dialogs can stand on dialogs, so holds are counted.
    std::array<int, int(Taukosyy::Taustalla) + 1> maarat_{};
};
