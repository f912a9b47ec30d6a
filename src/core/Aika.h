#pragma once
// The game clock is a day fraction (the saved-game format stores it that way). All reading of
// hours, minutes and seconds goes through the nearest whole second so that the 2-second steps
// never drift across a boundary.
#include <cmath>
#include <cstdint>

namespace Aika {
constexpr double SekuntejaPaivassa = 86400.0;

inline double hms(int h, int m, int s)
{
    return (h * 3600 + m * 60 + s) / SekuntejaPaivassa;
}
inline std::int64_t sekunnit(double aika)
{
    std::int64_t s = std::llround(aika * SekuntejaPaivassa) % 86400;
    return s < 0 ? s + 86400 : s;
}
inline double sekunneista(std::int64_t s)
{
    return double(s) / SekuntejaPaivassa;
}
inline int tunti(double aika) { return int(sekunnit(aika) / 3600); }
inline int minuutti(double aika) { return int(sekunnit(aika) / 60 % 60); }
inline int sekunti(double aika) { return int(sekunnit(aika) % 60); }
// aika + n seconds, kept on whole seconds.
inline double lisaa(double aika, int sekuntia)
{
    return sekunneista(std::llround(aika * SekuntejaPaivassa) + sekuntia);
}
} // namespace Aika
