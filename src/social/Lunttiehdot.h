#pragma once

#include "core/Tila.h"

// The terms of a cheating contract with a pupil of intelligence `alykkyys`,
// each cut (not rounded) to whole cents, in the game's exact currency.
// The note price is shared by the contract button and the lesson window.
namespace lunttiehdot {

constexpr Valuutta Sentti = ValuuttaYksikko / 100;

// Half the intelligence in euros.
constexpr Valuutta aloitusmaksu(int alykkyys)
{
    return Valuutta(alykkyys) * 100 / 2 * Sentti;
}

// A fortieth of the intelligence in euros, e.g. 7 -> 0,17 and 14 -> 0,35.
constexpr Valuutta lappuhinta(int alykkyys)
{
    return Valuutta(alykkyys) * 100 / 40 * Sentti;
}

// Cancelling costs two notes.
constexpr Valuutta purkumaksu(int alykkyys)
{
    return 2 * lappuhinta(alykkyys);
}

static_assert(aloitusmaksu(7) == 35000 && lappuhinta(7) == 1700 && purkumaksu(7) == 3400);
static_assert(aloitusmaksu(19) == 95000 && lappuhinta(19) == 4700 && purkumaksu(19) == 9400);
static_assert(lappuhinta(14) == 3500 && lappuhinta(2) == 500 && lappuhinta(12) == 3000);

} // namespace lunttiehdot
