/*
 * Builds the chat box as a titled frame holding one list of lines, then keeps it in step with
 * p.oppilaspaneeli through paivita (caption, lines, shown or hidden). A click on a line passes
 * that line's text to lJuttelu_Click and emits valittu.
 */
#include "social/ikkunat/JutteluKehys.h"

#include "core/Peli.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "social/Juttelu.h"

#include <QListWidget>

JutteluKehys::JutteluKehys(Peli &peli, QWidget *parent)
    : QGroupBox(parent)
    , p(peli)
{
    setObjectName(QStringLiteral("fJuttelu"));
    setTitle(QStringLiteral("Juttelu"));
    setFont(ohjelmanFontti(8.25, true));
    setAutoFillBackground(true);
    resize(twipeista(5835), twipeista(1995));

    lJuttelu = new QListWidget(this);
    lJuttelu->setObjectName(QStringLiteral("lJuttelu"));
    lJuttelu->setFont(ohjelmanFontti());
    lJuttelu->setGeometry(twipeista(120), twipeista(240), twipeista(5595), twipeista(1620));
    // The map keeps the keys while the list is open: the player may walk away from it.
    lJuttelu->setFocusPolicy(Qt::NoFocus);
    connect(lJuttelu, &QListWidget::itemClicked, this, &JutteluKehys::klikattu);

    hide();
}

void JutteluKehys::paivita()
{
    const Oppilaspaneeli &op = p.oppilaspaneeli;
    if (op.juttelu) {
        if (title() != op.juttelunOtsikko)
            setTitle(op.juttelunOtsikko);
        // rivit_ holds the lines last put into the list, so the list is cleared and refilled only
        // when the lines really change, not on every refresh.
        if (rivit_ != op.juttelurivit) {
            rivit_ = op.juttelurivit;
            lJuttelu->clear();
            lJuttelu->addItems(rivit_);
        }
    }
    // isHidden() equal to op.juttelu means the shown state differs from the wanted one. Only when
    // the box becomes visible is the old selection cleared and the box raised over the map.
    if (isHidden() == op.juttelu) {
        setVisible(op.juttelu);
        if (op.juttelu) {
            lJuttelu->clearSelection();
            raise();
        }
    }
}

void JutteluKehys::klikattu(QListWidgetItem *rivi)
{
    if (!rivi)
        return;
    lJuttelu_Click(p, rivi->text());
    emit valittu();
}
