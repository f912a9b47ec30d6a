/*
 * Puts a scene's window into the main window's MDI area, hidden and at a fixed size, then shows it
 * centred or hides it together with its frame. LaiskaIkkuna makes the window on the first hae and
 * deletes its frame, or the bare window, on poista or on destruction.
 */
#include "activities/ikkunat/Kohtausikkuna.h"

#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QMdiSubWindow>
#include <QWidget>
#include <utility>

namespace Kohtausikkuna {

void lisaa(Ikkunoija &paa, QWidget *ikkuna, const QString &otsikko)
{
    asetaTagi(ikkuna, QStringLiteral("nounload"));
    ikkuna->setWindowTitle(otsikko);
    // As a "nounload" window it gets a title bar with nothing to click on it, and a frame that
    // nothing closes or minimises but its scene.
    QMdiSubWindow *kehys = paa.lisaaIkkuna(ikkuna);
    kehys->adjustSize();
    // After adjustSize, the frame is fixed at its size hint.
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
    // Inside the MDI area the frame is the window's parent, and hiding the frame hides both.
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
    // QPointer turns null once the window is deleted, so hae then makes a new one.
    if (!ikkuna_)
        ikkuna_ = tee_();
    return ikkuna_;
}

void LaiskaIkkuna::poista()
{
    if (!ikkuna_)
        return;
    QWidget *kehys = ikkuna_->parentWidget() ? ikkuna_->parentWidget() : ikkuna_.data();
    // Deleting the frame also deletes its child window, and ikkuna_ then reads null.
    delete kehys;
}
