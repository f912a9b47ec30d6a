/*
 * Owns the rules of the opening story, the principal's office, lunch and the library computer, and
 * hooks each of them to a window that is made when it is first shown. Only the computer's rules
 * are given the lesson. The office's callbacks keep their own copies of its window holder, so the
 * destructor deletes every window itself instead of waiting for the holders to go.
 */
#include "activities/ikkunat/Arkikohtaukset.h"

#include "activities/Kanslia.h"
#include "activities/Ruokailu.h"
#include "activities/Tarina.h"
#include "activities/Tietokone.h"
#include "activities/ikkunat/KansliaIkkuna.h"
#include "activities/ikkunat/Kohtausikkuna.h"
#include "activities/ikkunat/RuokailuIkkuna.h"
#include "activities/ikkunat/TarinaIkkuna.h"
#include "activities/ikkunat/TietokoneIkkuna.h"

#include <QWidget>

Arkikohtaukset::Arkikohtaukset(Peli &p, Oppitunti &tunti, Ikkunoija &paa)
    : tarina_(std::make_unique<Tarina>(p))
    , kanslia_(std::make_unique<Kanslia>(p))
    , ruokailu_(std::make_unique<Ruokailu>(p))
    , tietokone_(std::make_unique<Tietokone>(p, &tunti))
{
    ikkunat_ = {KytkeTarina(p, *tarina_, paa), KytkeKanslia(p, *kanslia_, paa), KytkeRuokailu(p, *ruokailu_, paa),
                KytkeTietokone(p, *tietokone_, paa)};
}

Arkikohtaukset::~Arkikohtaukset()
{
    // The windows go before the rules they show.
    for (const auto &ikkuna : ikkunat_)
        ikkuna->poista();
}
