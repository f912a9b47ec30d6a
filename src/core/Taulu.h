/*
 * Gives run-time failures a number next to their message and wraps std::array as tables indexed by
 * the game's own bounds. A caller's index has the lower bound subtracted before the array is read,
 * so Taulu<int, 1, 3> keeps index 1 in slot 0. Taulu2 does the same for each of its two axes. The
 * bounds are template arguments, so each table's size is fixed at compile time.
 */
#pragma once
// Fixed-size tables with the index ranges the game uses (often 1-based). An index out of
// range throws IndeksiVirhe, which the error report skips silently.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

// The base of the game's failures. vaihe() catches it and reports numero() in place of the general
// number.
class AjoVirhe : public std::runtime_error
{
public:
    AjoVirhe(int numero, const std::string &viesti)
        : std::runtime_error(viesti)
        , numero_(numero)
    {}
    int numero() const { return numero_; }

private:
    int numero_;
};

// Run-time failure numbers, as the error report shows them.
namespace Virhenro {
constexpr int Ylivuoto = 6;
constexpr int Indeksi = 9;
constexpr int JakoNollalla = 11;
constexpr int Tyyppi = 13;
constexpr int EiTiedostoa = 53;
constexpr int TiedostonLoppu = 62;
constexpr int Levy = 57;
constexpr int Resurssi = 326;
constexpr int Yleinen = 5;
} // namespace Virhenro

class IndeksiVirhe : public AjoVirhe
{
public:
    IndeksiVirhe()
        : AjoVirhe(Virhenro::Indeksi, "Indeksi alueen ulkopuolella")
    {}
};

template<typename T, int Alku, int Loppu>
class Taulu
{
public:
    static constexpr int alku = Alku;
    static constexpr int loppu = Loppu;
    // Both bounds count. Taulu<QString, 1, 500> holds 500 items, and Taulu<Aine, 0, 14> holds 15.
    static constexpr std::size_t koko = Loppu - Alku + 1;

    T &operator[](int i)
    {
        // Both bounds are checked before subtracting. Otherwise i - Alku could go negative and
        // wrap to a huge size_t when cast.
        if (i < Alku || i > Loppu)
            throw IndeksiVirhe();
        return d_[std::size_t(i - Alku)];
    }
    const T &operator[](int i) const
    {
        if (i < Alku || i > Loppu)
            throw IndeksiVirhe();
        return d_[std::size_t(i - Alku)];
    }
    void tayta(const T &arvo) { d_.fill(arvo); }
    auto begin() { return d_.begin(); }
    auto end() { return d_.end(); }
    auto begin() const { return d_.begin(); }
    auto end() const { return d_.end(); }

private:
    // The {} value-initialises the items, so numeric tables start at zero.
    std::array<T, koko> d_{};
};

// Two-dimensional table (a, b) with their own bounds.
template<typename T, int A1, int A2, int B1, int B2>
class Taulu2
{
public:
    T &operator()(int a, int b)
    {
        if (a < A1 || a > A2 || b < B1 || b > B2)
            throw IndeksiVirhe();
        // The first index picks the row. In Taulu2<Paikka, 1, 3, 1, 20>, (3, 20) reads d_[2][19].
        return d_[std::size_t(a - A1)][std::size_t(b - B1)];
    }
    const T &operator()(int a, int b) const
    {
        if (a < A1 || a > A2 || b < B1 || b > B2)
            throw IndeksiVirhe();
        return d_[std::size_t(a - A1)][std::size_t(b - B1)];
    }
    void tayta(const T &arvo)
    {
        for (auto &rivi : d_)
            rivi.fill(arvo);
    }

private:
    std::array<std::array<T, B2 - B1 + 1>, A2 - A1 + 1> d_{};
};
