/*
 * Draws the principal's office from what Kanslia's nakyma() holds, and passes the Down arrow and
 * clicks on the two labels back to Kanslia. KytkeKanslia connects the rules' callbacks to a
 * LaiskaIkkuna holder. naytaIkkuna makes and shows the window, muuttui refreshes the labels and
 * the floor, and puheLisattiin grows the talk label and starts a timed scroll. The floor is drawn
 * off screen into pBB, which is a fresh copy of the empty floor with Eetu's sprite drawn on it.
 * Callbacks other than naytaIkkuna do nothing until the window exists.
 */
#include "activities/ikkunat/KansliaIkkuna.h"

#include "activities/Kanslia.h"
#include "activities/Kohtausaika.h"
#include "activities/ikkunat/Kohtausikkuna.h"
#include "core/Peli.h"
#include "map/Hahmokuvat.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {
// Timer period in milliseconds. With VieritysAika, each scroll takes 400 / 16 = 25 ticks.
constexpr int VieritysMs = 16;
constexpr int VieritysAika = 400;
// Fill for any part of the floor that the floor picture does not cover, or for all of it when the
// picture is missing.
const QColor Lattia(192, 192, 192);
} // namespace

KansliaIkkuna::KansliaIkkuna(Peli &p, Kanslia &kanslia, QWidget *parent)
    : QWidget(parent)
    , p_(p)
    , kanslia_(kanslia)
{
    setObjectName(QStringLiteral("frkanslia"));
    setFixedSize(Leveys, Korkeus);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x60, 0x58, 0x50));
    setPalette(pal);

    poyta_ = lataaKuva({QStringLiteral(":/kuva/rehtorin_poyta")}).toImage();
    rehtori_ = kuvake(450).toImage();
    // The empty floor is kept apart so that each redraw of Eetu starts from a clean copy.
    lattiaT_ = QImage(Leveys, LattiaKorkeus, QImage::Format_RGB32);
    lattiaT_.fill(Lattia);
    const QPixmap lattia = lataaKuva({QStringLiteral(":/kuva/kanslian_lattia")});
    if (!lattia.isNull()) {
        QPainter g(&lattiaT_);
        g.drawPixmap(0, 0, lattia);
    }
    // pBB shows the empty floor until piirraLattia draws Eetu on it.
    pBB = lattiaT_;

    lSivuuta = new QLabel(this);
    lSivuuta->setObjectName(QStringLiteral("lSivuuta"));
    QFont linkki = font();
    linkki.setUnderline(true);
    linkki.setBold(true);
    lSivuuta->setFont(linkki);
    lSivuuta->setStyleSheet(QStringLiteral("color: #d00000;"));
    lSivuuta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lSivuuta->setGeometry(Leveys - 110, PoytaKorkeus + 3, 104, 16);
    lSivuuta->setCursor(kasiKursori());
    lSivuuta->installEventFilter(this);

    // Where the link would be: a later visit tells that the Down arrow (or a click here)
    // goes on.
    lJatka = new QLabel(QStringLiteral("Jatka painamalla ↓"), this);
    lJatka->setObjectName(QStringLiteral("lJatka"));
    QFont vihje = font();
    vihje.setBold(true);
    lJatka->setFont(vihje);
    lJatka->setStyleSheet(
        QStringLiteral("color: #ffffff; background: rgba(40, 36, 32, 170); border-radius: 3px;"
                       " padding: 0px 4px;"));
    lJatka->setAlignment(Qt::AlignCenter);
    lJatka->adjustSize();
    // Right-aligned 6 px from the window's right edge, just under the desk, where the skip link
    // sits.
    lJatka->move(Leveys - 6 - lJatka->width(), PoytaKorkeus + 3);
    lJatka->setCursor(kasiKursori());
    lJatka->installEventFilter(this);
    lJatka->hide();

    pPuheetT = new QWidget(this);
    pPuheetT->setObjectName(QStringLiteral("pPuheetT"));
    pPuheetT->setGeometry(PuheX, PuheY, PuheLeveys, PuheKorkeus);
    pPuheetT->setAutoFillBackground(true);
    QPalette musta = pPuheetT->palette();
    musta.setColor(QPalette::Window, Qt::black);
    musta.setColor(QPalette::WindowText, Qt::white);
    pPuheetT->setPalette(musta);

    lPuheetT = new QLabel(pPuheetT);
    lPuheetT->setObjectName(QStringLiteral("lPuheetT"));
    lPuheetT->setWordWrap(true);
    lPuheetT->setTextFormat(Qt::PlainText);
    lPuheetT->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = font();
    f.setPointSizeF(8.25);
    lPuheetT->setFont(f);
    // 60 twips narrower than the box.
    lPuheetT->setGeometry(4, 4, PuheLeveys - 4 - 8, 0);

    // The timer comes from the game's schedule and calls vierita on each tick; it runs from
    // kaynnista in puheLisattiin until pysayta.
    vieritys_ = p_.aikataulu.uusiAjastin([this] { vierita(); });
    paivita();
}

KansliaIkkuna::~KansliaIkkuna() = default;

void KansliaIkkuna::alusta()
{
    // Stopping first keeps a scroll left over from the last visit from moving the emptied label.
    vieritys_->pysayta();
    lPuheetT->clear();
    // y 4 and height 0 put the label back at the box's top, so the next puheLisattiin measures
    // from there.
    lPuheetT->setGeometry(4, 4, PuheLeveys - 4 - 8, 0);
    paivita();
}

void KansliaIkkuna::piirraLattia()
{
    const Kansliannakyma &n = kanslia_.nakyma();
    // Starting from the empty floor keeps Eetu's previous position from staying on it.
    pBB = lattiaT_;
    // kuva 0 means there is no figure, so the floor stays empty.
    if (n.kuva == 0)
        return;
    try {
        const QImage sprite = LataaBittikartta(p_, n.kuva);
        // The mask's number is the sprite's number plus 100.
        const QImage maski = LataaBittikartta(p_, n.kuva + 100);
        // The player's coordinates are divided by 15 to give pixels, and the desk's height is
        // subtracted because pBB starts at the top of the floor.
        PiirraHahmo(pBB, n.pelaajax / 15, n.pelaajay / 15 - PoytaKorkeus, maski, sprite);
    } catch (...) {
        // Without the figure's pictures the floor stays empty.
    }
}

void KansliaIkkuna::paivita()
{
    const Kansliannakyma &n = kanslia_.nakyma();
    lSivuuta->setVisible(n.linkki);
    // While linkkiTeksti is off, the visible link shows empty text, which makes it blink.
    lSivuuta->setText(n.linkkiTeksti ? QStringLiteral("Sivuuta ->") : QString());
    lJatka->setVisible(n.nuoliVihje);
    piirraLattia();
    // Only the floor strip is repainted; the desk and the talk box's frame do not change here.
    update(0, PoytaKorkeus, Leveys, LattiaKorkeus);
}

void KansliaIkkuna::puheLisattiin()
{
    const QString puheet = kanslia_.nakyma().puheet;
    // The whole talk so far is set every time, and the label is grown to the height that text
    // needs at its fixed width.
    lPuheetT->setText(puheet.trimmed());
    const int korkeus = lPuheetT->heightForWidth(lPuheetT->width());
    lPuheetT->resize(lPuheetT->width(), korkeus);
    // kohde is the y that puts the label's bottom 4 px above the box's bottom. For example, a 60
    // px label gives 121 - 4 - 60 = 57, which is at or below y 4, so the text fits and nothing
    // scrolls.
    const int kohde = PuheKorkeus - 4 - korkeus;
    if (kohde >= lPuheetT->y())
        return;
    // Up so that the newest line shows at the bottom, in about 0.4 s.
    vieritysKohde_ = kohde;
    vierityskohta_ = lPuheetT->y();
    // The negative step is spread over 25 ticks. For example, going from y 4 to a target of -46
    // gives (-46 - 4) / 25 = -2 px per tick.
    askel_ = (vieritysKohde_ - vierityskohta_) / (VieritysAika / double(VieritysMs));
    vieritys_->kaynnista(VieritysMs);
}

void KansliaIkkuna::vierita()
{
    // Like the walk, the scroll stands while a box is open over the game.
    if (KohtausSeisoo(p_))
        return;
    vierityskohta_ += askel_;
    // The label only moves up, so reaching or passing the target clamps it there and stops the
    // timer.
    if (vierityskohta_ <= vieritysKohde_) {
        vierityskohta_ = vieritysKohde_;
        vieritys_->pysayta();
    }
    // The position is kept as a double and rounded only here, so fractional steps still add up.
    lPuheetT->move(4, int(std::lround(vierityskohta_)));
}

void KansliaIkkuna::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (!poyta_.isNull())
        g.drawImage(0, 0, poyta_);
    else
        g.fillRect(0, 0, Leveys, PoytaKorkeus, QColor(140, 86, 50));
    // The principal in his chair behind the desk's left end.
    if (!rehtori_.isNull())
        g.drawImage(QRect(5, 3, 32, 32), rehtori_);
    // The floor with Eetu on it sits right under the desk.
    g.drawImage(0, PoytaKorkeus, pBB);
    // The talk box's frame.
    g.setPen(QColor(0x30, 0x2c, 0x28));
    // The frame lies one pixel outside the box on every side.
    g.drawRect(PuheX - 1, PuheY - 1, PuheLeveys + 1, PuheKorkeus + 1);
}

void KansliaIkkuna::keyPressEvent(QKeyEvent *e)
{
    // Down goes to the rules first, so the shared keyboard handler never sees it.
    if (e->key() == Qt::Key_Down) {
        kanslia_.jatka();
        return;
    }
    if (NappaimistoK(e->key(), this))
        return;
    QWidget::keyPressEvent(e);
}

bool KansliaIkkuna::eventFilter(QObject *o, QEvent *e)
{
    // Presses on the two labels are handled here and consumed.
    if (o == lSivuuta && e->type() == QEvent::MouseButtonPress) {
        kanslia_.sivuuta();
        return true;
    }
    if (o == lJatka && e->type() == QEvent::MouseButtonPress) {
        kanslia_.jatka();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

std::shared_ptr<LaiskaIkkuna> KytkeKanslia(Peli &p, Kanslia &kanslia, Ikkunoija &paa)
{
    // The factory makes the window and refreshes it once; LaiskaIkkuna then adds it, hidden, under
    // the office's title.
    auto ikkuna = std::make_shared<LaiskaIkkuna>(paa, QStringLiteral("Rehtorin kanslia"), [&p, &kanslia] {
        auto *w = new KansliaIkkuna(p, kanslia);
        w->paivita();
        return w;
    });
    // Each callback holds its own copy of the holder, so the holder lives as long as the rules
    // keep these callbacks.
    kanslia.naytaIkkuna = [&paa, &kanslia, ikkuna] {
        auto *w = static_cast<KansliaIkkuna *>(ikkuna->hae());
        // Home brings it forward in the middle of a visit; a visit's first showing starts
        // with an empty talk box.
        if (kanslia.nakyma().puheet.isEmpty())
            w->alusta();
        Kohtausikkuna::nayta(paa, w);
    };
    // jos gives null if the window was never made, and piilota then does nothing.
    kanslia.suljeIkkuna = [ikkuna] { Kohtausikkuna::piilota(ikkuna->jos()); };
    kanslia.muuttui = [ikkuna] {
        if (auto *w = static_cast<KansliaIkkuna *>(ikkuna->jos()))
            w->paivita();
    };
    kanslia.puheLisattiin = [ikkuna] {
        if (auto *w = static_cast<KansliaIkkuna *>(ikkuna->jos()))
            w->puheLisattiin();
    };
    return ikkuna;
}
