#include "core/Kohtaukset.h"

#include "core/Peli.h"

void Kohtaukset::rekisteroi(const QString &id, Kohtaus k)
{
    kohtaukset_[id] = std::move(k);
}

bool Kohtaukset::karttaNakyvissa() const
{
    for (const QString &id : avoimet_) {
        auto it = kohtaukset_.find(id);
        if (it != kohtaukset_.end() && it->second.peittaaKartan)
            return false;
    }
    return true;
}

bool Kohtaukset::kelloKay() const
{
    for (const QString &id : avoimet_) {
        auto it = kohtaukset_.find(id);
        if (it != kohtaukset_.end() && !it->second.kelloKay)
            return false;
    }
    return true;
}

bool Kohtaukset::avaa(const QString &id, int arg)
{
    auto it = kohtaukset_.find(id);
    if (it == kohtaukset_.end() || auki(id) || !it->second.avaa)
        return false;
    const bool karttaOli = karttaNakyvissa();
    // Counted as open while it opens, so that what it does on the way sees it.
    avoimet_ << id;
    bool avattu = false;
    try {
        avattu = it->second.avaa(arg);
    } catch (...) {
        avoimet_.removeAll(id);
        paivita(karttaOli);
        throw;
    }
    if (!avattu)
        avoimet_.removeAll(id);
    paivita(karttaOli);
    return avattu && auki(id);
}

void Kohtaukset::suljettu(const QString &id)
{
    if (!auki(id))
        return;
    const bool karttaOli = karttaNakyvissa();
    avoimet_.removeAll(id);
    paivita(karttaOli);
}

void Kohtaukset::sulje(const QString &id)
{
    if (!auki(id))
        return;
    auto it = kohtaukset_.find(id);
    if (it != kohtaukset_.end() && it->second.sulje)
        it->second.sulje();
    // Whether or not the scene told it, it is closed now.
    suljettu(id);
}

void Kohtaukset::suljeKaikki()
{
    while (!avoimet_.isEmpty())
        sulje(avoimet_.last());
}

bool Kohtaukset::etualalle()
{
    if (avoimet_.isEmpty())
        return false;
    auto it = kohtaukset_.find(avoimet_.last());
    if (it != kohtaukset_.end() && it->second.etualalle)
        it->second.etualalle();
    return true;
}

void Kohtaukset::paivita(bool karttaOli)
{
    const bool seis = !kelloKay();
    if (seis && !p_.tauot.pitaa(Taukosyy::Kohtaus))
        PidaTauko(p_, Taukosyy::Kohtaus);
    else if (!seis && p_.tauot.pitaa(Taukosyy::Kohtaus))
        VapautaTauko(p_, Taukosyy::Kohtaus);
    const bool kartta = karttaNakyvissa();
    if (kartta != karttaOli && p_.nakyma)
        p_.nakyma->naytaKarttaIkkuna(kartta);
    if (p_.tauot.muuttui)
        p_.tauot.muuttui();
}
