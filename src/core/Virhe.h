#pragma once
// Report and carry on. A procedure records its signature in `proseduuri` with one
// Proseduuri guard, and runs its steps through vaihe(): a failure in a step is reported
// through the dialogs and the procedure goes on with its next step; an index out of range
// is skipped silently.
#include "core/Taulu.h"

#include <QString>
#include <utility>

struct Peli;

class Proseduuri
{
public:
    Proseduuri(Peli &p, const char *allekirjoitus);
    ~Proseduuri();
    Proseduuri(const Proseduuri &) = delete;
    Proseduuri &operator=(const Proseduuri &) = delete;

private:
    Peli &p_;
    const char *edellinen_;
};

// The report's text and title; NaytaVirhe shows them unless the failure is an index one.
QString virheraportinTeksti(int numero, const QString &viesti, const QString &proseduuri, int rivi);
QString virheraportinOtsikko();
void NaytaVirhe(Peli &p, int numero, const QString &viesti, int rivi);

// Runs one numbered step of the current procedure. Returns true if it completed.
template<typename F>
bool vaihe(Peli &p, int rivi, F &&f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const AjoVirhe &e) {
        NaytaVirhe(p, e.numero(), QString::fromUtf8(e.what()), rivi);
    } catch (const std::exception &e) {
        NaytaVirhe(p, Virhenro::Yleinen, QString::fromUtf8(e.what()), rivi);
    }
    return false;
}

// Runs a step whose failures are ignored without a report.
template<typename F>
bool hiljaa(F &&f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
