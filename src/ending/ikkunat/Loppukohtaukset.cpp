/*
 * Owns the ceremony and good-ending scene objects and binds their window callbacks to dialogs made
 * on demand. Each naytaIkkuna creates its dialog on first use and reuses it while the pointer is
 * held. Each suljeIkkuna closes the dialog and drops the pointer, so the next showing builds a new
 * one. SuljePeliLopusta is the shared end-of-program path for the ending dialogs.
 */
#include "ending/ikkunat/Loppukohtaukset.h"

#include "core/Nakyma.h"
#include "core/Peli.h"
#include "ending/Paraati.h"
#include "ending/Todistustilaisuus.h"
#include "ending/ikkunat/HyvaLoppuIkkuna.h"
#include "ending/ikkunat/TodistusIkkuna.h"
#include "shell/ikkunat/Ikkunoija.h"

Loppukohtaukset::Loppukohtaukset(Peli &p, Ikkunoija &paa, QWidget *isa)
    : todistus_(std::make_unique<Todistustilaisuus>(p))
    , hyva_(std::make_unique<HyvaLoppuKohtaus>(p))
{
    Todistustilaisuus &t = *todistus_;
    t.naytaIkkuna = [this, &p, &t, isa] {
        if (!todistusIkkuna_)
            todistusIkkuna_ = new TodistusIkkuna(p, t, isa);
        // The window is refreshed before it opens so it never shows stale card data first;
        // activateWindow raises it when it is already open.
        todistusIkkuna_->paivita();
        if (!todistusIkkuna_->isVisible())
            todistusIkkuna_->open();
        todistusIkkuna_->activateWindow();
    };
    t.muuttui = [this] {
        if (todistusIkkuna_)
            todistusIkkuna_->paivita();
    };
    t.suljeIkkuna = [this] {
        if (todistusIkkuna_)
            todistusIkkuna_->sulje();
        // The pointer is cleared after sulje so the destructor and the next naytaIkkuna do not
        // reach that window again.
        todistusIkkuna_ = nullptr;
    };

    HyvaLoppuKohtaus &h = *hyva_;
    h.naytaIkkuna = [this, &p, &h, &paa, isa] {
        if (!hyvaIkkuna_)
            hyvaIkkuna_ = new HyvaLoppuIkkuna(p, h, paa, isa);
        if (!hyvaIkkuna_->isVisible())
            hyvaIkkuna_->open();
        hyvaIkkuna_->activateWindow();
    };
    h.paraati().muuttui = [this] {
        if (hyvaIkkuna_)
            hyvaIkkuna_->paivita();
    };
    h.suljeIkkuna = [this] {
        if (hyvaIkkuna_)
            hyvaIkkuna_->sulje();
        hyvaIkkuna_ = nullptr;
    };
}

Loppukohtaukset::~Loppukohtaukset()
{
    // The windows go with the rules they show.
    delete hyvaIkkuna_;
    // Only windows still held are deleted; those already passed to sulje were dropped from these
    // pointers.
    delete todistusIkkuna_;
}

TodistusIkkuna *Loppukohtaukset::todistusIkkuna() const
{
    return todistusIkkuna_;
}

HyvaLoppuIkkuna *Loppukohtaukset::hyvaLoppuIkkuna() const
{
    return hyvaIkkuna_;
}

void SuljePeliLopusta(Peli &p, Ikkunoija &paa)
{
    // Settings are stored only when the command object exists; both tunes are closed before
    // lopetaHeti ends the program.
    if (PeliKomennot *k = paa.komennot())
        k->tallennaLopuksi();
    p.midi.sulje(QStringLiteral("loppu"));
    p.midi.sulje(QStringLiteral("musa"));
    paa.lopetaHeti();
}
