#include "activities/ikkunat/Tuntipeli.h"

#include "core/Peli.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

void lisaaTuntipeli(Ikkunoija &paa, QWidget *ikkuna)
{
    asetaTagi(ikkuna, QStringLiteral("nounload"));
    QMdiSubWindow *kehys = paa.lisaaIkkuna(ikkuna, true);
    // No close box: the scene closes itself when it is done.
    kehys->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
