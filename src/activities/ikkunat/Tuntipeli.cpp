#include "activities/ikkunat/Tuntipeli.h"

#include "activities/Koripallo.h"
#include "activities/Piano.h"
#include "activities/Piirtaminen.h"
#include "activities/ikkunat/Kohtausikkuna.h"
#include "activities/ikkunat/KoripalloIkkuna.h"
#include "activities/ikkunat/PianoIkkuna.h"
#include "activities/ikkunat/PiirtoIkkuna.h"
#include "core/Peli.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

void lisaaTuntipeli(Ikkunoija &paa, QWidget *ikkuna)
{
    asetaTagi(ikkuna, QStringLiteral("nounload"));
    // No close or minimise box: the scene closes itself when it is done.
    QMdiSubWindow *kehys = paa.lisaaIkkuna(ikkuna, true);
    kehys->hide();
}

void naytaTuntipeli(Ikkunoija &paa, QWidget *ikkuna)
{
    QWidget *kehys = ikkuna->parentWidget() ? ikkuna->parentWidget() : ikkuna;
    if (!kehys->isVisible())
        paa.KeskitaIkkuna(ikkuna);
    paa.naytaIkkuna(ikkuna);
    ikkuna->activateWindow();
    ikkuna->setFocus();
}

void piilotaTuntipeli(Peli &p, QWidget *ikkuna)
{
    QWidget *kehys = ikkuna->parentWidget() ? ikkuna->parentWidget() : ikkuna;
    auto *sub = qobject_cast<QMdiSubWindow *>(kehys);
    QMdiArea *alue = sub ? sub->mdiArea() : nullptr;
    const bool aktiivinen = kehys->isVisible() && alue && alue->activeSubWindow() == sub;
    kehys->hide();
    if (!aktiivinen)
        return;
    // The keys go back to the place the player is in: the scene below (a lesson), or the map.
    if (p.kohtaukset.etualalle())
        return;
    for (QMdiSubWindow *s : alue->subWindowList())
        if (s->isVisible() && s->widget() && s->widget()->objectName() == QLatin1String("fmain")) {
            alue->setActiveSubWindow(s);
            s->widget()->setFocus();
        }
}

QPixmap tuntipelinKuva(const QString &nimi)
{
    return lataaKuva({QStringLiteral(":/kuva/") + nimi});
}

namespace {
// Window W of the rules s: made and put in hidden when the scene first shows it.
template<class W, class S>
std::shared_ptr<LaiskaIkkuna> kytke(Peli &p, Ikkunoija &paa, S &s)
{
    auto ikkuna = std::make_shared<LaiskaIkkuna>([&paa, &s] {
        auto *w = new W(s);
        lisaaTuntipeli(paa, w);
        return w;
    });
    s.naytaIkkuna = [&paa, ikkuna] {
        auto *w = static_cast<W *>(ikkuna->hae());
        w->paivita();
        naytaTuntipeli(paa, w);
    };
    s.suljeIkkuna = [&p, ikkuna] {
        if (QWidget *w = ikkuna->jos())
            piilotaTuntipeli(p, w);
    };
    s.muuttui = [ikkuna] {
        if (auto *w = static_cast<W *>(ikkuna->jos()))
            w->paivita();
    };
    return ikkuna;
}
} // namespace

Tuntipelit::Tuntipelit(Peli &p, Ikkunoija &paa, Oppitunti &oppitunti)
    : koripallo_(std::make_unique<Koripallo>(p, oppitunti))
    , piano_(std::make_unique<Piano>(p, oppitunti))
    , piirto_(std::make_unique<Piirtaminen>(p, oppitunti))
{
    ikkunat_ = {kytke<KoripalloIkkuna>(p, paa, *koripallo_), kytke<PianoIkkuna>(p, paa, *piano_),
                kytke<PiirtoIkkuna>(p, paa, *piirto_)};
}

Tuntipelit::~Tuntipelit()
{
    // The windows go before the rules they show.
    for (const auto &ikkuna : ikkunat_)
        ikkuna->poista();
}
