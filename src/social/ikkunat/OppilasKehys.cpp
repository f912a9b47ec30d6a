/*
 * Builds the pupil panel: a face label and four buttons laid out in twips. paivita copies caption,
 * face and contract-button state from p.oppilaspaneeli. An event filter on the face gives its
 * tooltip and turns a left click into hahmoValittu. LisaaOppilaspaneeli places the panel and the
 * chat box in the map window and refreshes both on each paivitetty. It also gives the keys back to
 * the map view after every button press or chat pick.
 */
#include "social/ikkunat/OppilasKehys.h"

#include "core/Haut.h"
#include "core/Peli.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "social/Juttelu.h"
#include "social/Kiristys.h"
#include "social/Laheisyys.h"
#include "social/Lyonnit.h"
#include "social/ikkunat/JutteluKehys.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// x is in twips and the width in pixels; every button shares the top at 360 twips and a height of
// 24 pixels.
QPushButton *nappi(const QString &teksti, int x, int leveys, QWidget *isanta)
{
    auto *b = new QPushButton(teksti, isanta);
    b->setFont(ohjelmanFontti());
    b->setGeometry(twipeista(x), twipeista(360), leveys, 24);
    // The buttons never keep the focus: the map's keys must reach the map.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

OppilasKehys::OppilasKehys(Peli &peli, QWidget *parent)
    : QGroupBox(parent)
    , p(peli)
{
    setObjectName(QStringLiteral("fOppilas"));
    setTitle(QStringLiteral("Oppilaan nimi"));
    setFont(ohjelmanFontti(8.25, true));
    setAutoFillBackground(true);

    iOppilas = new QLabel(this);
    iOppilas->setObjectName(QStringLiteral("iOppilas"));
    iOppilas->setGeometry(twipeista(180), twipeista(240), twipeista(495), twipeista(495));
    iOppilas->setAlignment(Qt::AlignCenter);
    iOppilas->setCursor(kasiKursori());
    iOppilas->setMouseTracking(true);
    iOppilas->installEventFilter(this);

    Command2 = nappi(QStringLiteral("Lyö (Ctrl)"), 1200, 68, this);
    Command2->setObjectName(QStringLiteral("Command2"));
    cKirista = nappi(QStringLiteral("Kiristä"), 2280, 68, this);
    cKirista->setObjectName(QStringLiteral("cKirista"));
    Command1 = nappi(QStringLiteral("Juttele"), 3360, 68, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    clsopimus = nappi(QStringLiteral("Tee &lunttisopimus"), 4440, 100, this);
    clsopimus->setObjectName(QStringLiteral("clsopimus"));
    clsopimus->setEnabled(false);
    // The contract button also reads "Pura &lunttisopimus": it is made wide enough for that
    // with the style's margins, the row keeping its right end and moving left by what the
    // button grows.
    QStyleOptionButton o;
    o.initFrom(clsopimus);
    // The margin and frame are counted on both sides. tarve is the longer caption's text width
    // plus those margins, and lisa is how far it exceeds the current width, 0 when it already
    // fits. For example, a width of 100 and tarve of 130 give lisa 30: the three other buttons and
    // the contract button's left edge move 30 left, and its width becomes 130, so the right end
    // stays put.
    const int reunat = 2
                       * (clsopimus->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, clsopimus)
                          + clsopimus->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, clsopimus));
    const int tarve
        = clsopimus->fontMetrics().horizontalAdvance(QStringLiteral("Pura lunttisopimus")) + reunat;
    const int lisa = std::max(0, tarve - clsopimus->width());
    for (QPushButton *b : {Command2, cKirista, Command1})
        b->move(b->x() - lisa, b->y());
    clsopimus->setGeometry(clsopimus->x() - lisa, clsopimus->y(), clsopimus->width() + lisa,
                           clsopimus->height());

    // Every button acts on whoever is next to the player at the click, and on nobody when
    // nobody is. The hit button acts as the Ctrl key then.
    connect(Command2, &QPushButton::clicked, this, [this] {
        // Lyo runs only when TarkistaLaheisyys finds someone next to the player, but toimittu is
        // emitted either way so the map gets the keys back.
        if (TarkistaLaheisyys(p) != 0)
            Lyo(p);
        emit toimittu();
    });
    connect(cKirista, &QPushButton::clicked, this, [this] {
        cKirista_Click(p);
        emit toimittu();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        Command1_Click(p);
        emit toimittu();
    });
    connect(clsopimus, &QPushButton::clicked, this, [this] {
        clsopimus_Click(p);
        emit toimittu();
    });

    hide();
}

void OppilasKehys::paivita()
{
    const Oppilaspaneeli &op = p.oppilaspaneeli;
    if (op.nakyvissa) {
        if (title() != op.otsikko)
            setTitle(op.otsikko);
        // kuvake_ remembers the face last shown, so the pixmap is rebuilt only when op.kuvake
        // changes; it starts at 0, so a face index of 0 sets no pixmap.
        if (kuvake_ != op.kuvake) {
            kuvake_ = op.kuvake;
            iOppilas->setPixmap(kuvake(op.kuvake));
        }
        if (clsopimus->text() != op.sopimus)
            clsopimus->setText(op.sopimus);
        if (clsopimus->isEnabled() != op.sopimusKaytossa)
            clsopimus->setEnabled(op.sopimusKaytossa);
    }
    if (isHidden() == op.nakyvissa)
        setVisible(op.nakyvissa);
}

bool OppilasKehys::eventFilter(QObject *o, QEvent *e)
{
    if (o == iOppilas) {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            // The tooltip names whoever is next to the player at the moment.
            const QString nimi = AnnaHahmonNimi(p, TarkistaLaheisyys(p));
            if (iOppilas->toolTip() != nimi)
                iOppilas->setToolTip(nimi);
        } else if (e->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            // The left-button release is consumed even when nobody is near, and hahmoValittu fires
            // only for a nonzero character index.
            if (const int n = TarkistaLaheisyys(p))
                emit hahmoValittu(n);
            return true;
        }
    }
    return QGroupBox::eventFilter(o, e);
}

OppilasKehys *LisaaOppilaspaneeli(Peli &p, KarttaIkkuna &kartta)
{
    // The panel is made without a parent; lisaaAlapaneeli puts it into the map window.
    auto *kehys = new OppilasKehys(p);
    kartta.lisaaAlapaneeli(kehys);
    QObject::connect(&kartta, &KarttaIkkuna::paivitetty, kehys, &OppilasKehys::paivita);
    QObject::connect(kehys, &OppilasKehys::hahmoValittu, &kartta, &KarttaIkkuna::hahmoValittu);
    auto *juttelu = new JutteluKehys(p, &kartta);
    // The chat box's place is fixed once, at the map view's position plus an offset in twips, and
    // does not follow later moves.
    juttelu->move(kartta.nakyma()->pos() + QPoint(twipeista(60), twipeista(2340)));
    QObject::connect(&kartta, &KarttaIkkuna::paivitetty, juttelu, &JutteluKehys::paivita);
    // After a dealing the map takes the keys again and shows the state at once.
    const auto kartalle = [&kartta] {
        kartta.nakyma()->setFocus(Qt::OtherFocusReason);
        kartta.paivita();
    };
    QObject::connect(kehys, &OppilasKehys::toimittu, &kartta, kartalle);
    QObject::connect(juttelu, &JutteluKehys::valittu, &kartta, kartalle);
    // Both are refreshed once here so they show the present state before the first paivitetty
    // arrives.
    kehys->paivita();
    juttelu->paivita();
    return kehys;
}
