#include "activities/ikkunat/Kohtausikkuna.h"

#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <utility>

bool EiSulkemista::eventFilter(QObject *o, QEvent *e)
{
    // Ctrl+F4 or the frame's menu would take the window away from a scene that is still on.
    if (e->type() == QEvent::Close) {
        e->ignore();
        return true;
    }
    return QObject::eventFilter(o, e);
}

namespace Kohtausikkuna {

void lisaa(Ikkunoija &paa, QWidget *ikkuna, const QString &otsikko)
{
    asetaTagi(ikkuna, QStringLiteral("nounload"));
    ikkuna->setWindowTitle(otsikko);
    QMdiSubWindow *kehys = paa.lisaaIkkuna(ikkuna);
    // A title bar with nothing to click on it.
    kehys->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    kehys->installEventFilter(new EiSulkemista(kehys));
    kehys->adjustSize();
    kehys->setFixedSize(kehys->sizeHint());
    kehys->hide();
}

void nayta(Ikkunoija &paa, QWidget *ikkuna)
{
    paa.KeskitaIkkuna(ikkuna);
    paa.naytaIkkuna(ikkuna);
}

void piilota(QWidget *ikkuna)
{
    if (!ikkuna)
        return;
    if (QWidget *kehys = ikkuna->parentWidget())
        kehys->hide();
    else
        ikkuna->hide();
}

} // namespace Kohtausikkuna

LaiskaIkkuna::LaiskaIkkuna(std::function<QWidget *()> tee)
    : tee_(std::move(tee))
{
}

LaiskaIkkuna::LaiskaIkkuna(Ikkunoija &paa, const QString &otsikko, std::function<QWidget *()> tee)
    : tee_([&paa, otsikko, tee = std::move(tee)] {
        QWidget *ikkuna = tee();
        Kohtausikkuna::lisaa(paa, ikkuna, otsikko);
        return ikkuna;
    })
{
}

LaiskaIkkuna::~LaiskaIkkuna()
{
    poista();
}

QWidget *LaiskaIkkuna::hae()
{
    if (!ikkuna_)
        ikkuna_ = tee_();
    return ikkuna_;
}

void LaiskaIkkuna::poista()
{
    if (!ikkuna_)
        return;
    QWidget *kehys = ikkuna_->parentWidget() ? ikkuna_->parentWidget() : ikkuna_.data();
    delete kehys;
}
