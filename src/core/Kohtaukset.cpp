/*
 * Keeps the registered scenes, the stack of open ids and, for each id, whether it covers the map,
 * what runs when it closes and the argument it was last opened with. avaa pushes the id before the
 * scene's own opener runs, and suljettu pops it. After either change, paivita alone holds or
 * releases the scene pause and shows or hides the map window.
 */
#include "core/Kohtaukset.h"

#include "core/Peli.h"

void Kohtaukset::rekisteroi(const QString &id, Kohtaus k)
{
    kohtaukset_[id] = std::move(k);
}

// An open id with no entry in peittaa_ counts as not covering.
bool Kohtaukset::karttaNakyvissa() const
{
    for (const QString &id : avoimet_) {
        auto it = peittaa_.find(id);
        if (it != peittaa_.end() && it->second)
            return false;
    }
    return true;
}

int Kohtaukset::viimeArg(const QString &id) const
{
    auto it = viimeArg_.find(id);
    return it == viimeArg_.end() ? 0 : it->second;
}

// Open ids that were never registered do not stop the clock.
bool Kohtaukset::kelloKay() const
{
    for (const QString &id : avoimet_) {
        auto it = kohtaukset_.find(id);
        if (it != kohtaukset_.end() && !it->second.kelloKay)
            return false;
    }
    return true;
}

bool Kohtaukset::avaa(const QString &id, int arg, std::function<void()> kunSuljettu)
{
    auto it = kohtaukset_.find(id);
    if (it == kohtaukset_.end() || auki(id) || !it->second.avaa)
        return false;
    // Taken before anything changes, so that paivita can tell whether the map's visibility
    // flipped.
    const bool karttaOli = karttaNakyvissa();
    peittaa_[id] = it->second.peittaaTavalla ? it->second.peittaaTavalla(arg) : it->second.peittaaKartan;
    // Counted as open while it opens, so that what it does on the way sees it.
    avoimet_ << id;
    bool avattu = false;
    try {
        avattu = it->second.avaa(arg);
    } catch (...) {
        avoimet_.removeAll(id);
        paivita(karttaOli, false);
        throw;
    }
    if (!avattu)
        avoimet_.removeAll(id);
    else
        viimeArg_[id] = arg;
    // Checked again because the opener may already have closed the scene; then kunSuljettu is not
    // kept and false is returned.
    const bool auki = this->auki(id);
    if (auki && kunSuljettu)
        kunSuljettu_[id] = std::move(kunSuljettu);
    // Passing piilottaaKartanItse as eiPiiloon skips only hiding the map; showing it still
    // happens.
    paivita(karttaOli, it->second.piilottaaKartanItse);
    return avattu && auki;
}

void Kohtaukset::suljettu(const QString &id)
{
    if (!auki(id))
        return;
    const bool karttaOli = karttaNakyvissa();
    avoimet_.removeAll(id);
    // Moved out and erased before it runs, so it runs at most once and may reopen the same scene.
    std::function<void()> jatko;
    if (auto it = kunSuljettu_.find(id); it != kunSuljettu_.end()) {
        jatko = std::move(it->second);
        kunSuljettu_.erase(it);
    }
    paivita(karttaOli, false);
    if (jatko)
        jatko();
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
    // Everything goes at once: nothing resumes under what closes (a lesson after its activity,
    // the ceremony's own end after its ending), for nothing of it is left to resume.
    kunSuljettu_.clear();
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

void Kohtaukset::paivita(bool karttaOli, bool eiPiiloon)
{
    // The Kohtaus pause reason is held exactly while some open scene stops the clock; pitaa keeps
    // it from being held or released twice.
    const bool seis = !kelloKay();
    if (seis && !p_.tauot.pitaa(Taukosyy::Kohtaus))
        PidaTauko(p_, Taukosyy::Kohtaus);
    else if (!seis && p_.tauot.pitaa(Taukosyy::Kohtaus))
        VapautaTauko(p_, Taukosyy::Kohtaus);
    const bool kartta = karttaNakyvissa();
    // Basketball practice opened on the map leaves kartta unchanged, so the window is not touched.
    if (kartta != karttaOli && p_.nakyma && (kartta || !eiPiiloon))
        p_.nakyma->naytaKarttaIkkuna(kartta);
    if (p_.tauot.muuttui)
        p_.tauot.muuttui();
}
