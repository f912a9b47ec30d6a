/*
 * Shows the opening story for a Tarina object and sends the tick box's state back through jatka
 * when the player goes on. The window's height follows the story wrapped into the column left of
 * the juggler. Juggler and ball positions from Tarina are in units fifteen times finer than pixels
 * and are divided by 15 when painted. KytkeTarina hooks up the rules' callbacks; aloitaPeli shows
 * the map and starts a new game through the main window's commands when there are any.
 */
#include "activities/ikkunat/TarinaIkkuna.h"

#include "activities/Tarina.h"
#include "activities/ikkunat/Kohtausikkuna.h"
#include "core/Nakyma.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
// One colour for each of the three balls, in the order of pallot.
const QColor PallojenVarit[3] = {QColor(40, 80, 220), QColor(245, 205, 30), QColor(215, 40, 40)};
}

TarinaIkkuna::TarinaIkkuna(Peli &, Tarina &tarina, QWidget *parent)
    : QWidget(parent)
    , tarina_(tarina)
{
    setObjectName(QStringLiteral("ekaruutu"));
    setFocusPolicy(Qt::StrongFocus);
    jonglooja_ = lataaKuva({QStringLiteral(":/kuva/jonglooja"), QStringLiteral(":/icon/301")});

    Label1 = new QLabel(QStringLiteral("Tervetuloa peliin!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont lihava = font();
    lihava.setBold(true);
    lihava.setPointSizeF(lihava.pointSizeF() * 1.25);
    Label1->setFont(lihava);
    Label1->move(14, 12);
    Label1->adjustSize();

    teksti = new QLabel(this);
    teksti->setObjectName(QStringLiteral("teksti"));
    teksti->setWordWrap(true);
    teksti->setTextFormat(Qt::PlainText);
    teksti->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QString t = Tarina::teksti();
    // Windows line ends become single breaks in the plain text.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    teksti->setText(t);
    // The story column stops 10 pixels short of the juggler, so it is 370 - 14 - 10 = 346 wide.
    const int tekstinLeveys = KuvaX - 14 - 10;
    teksti->setGeometry(14, 40, tekstinLeveys, teksti->heightForWidth(tekstinLeveys));
    // As tall as the story needs in the font of the system.
    const int korkeus = std::max(Korkeus, teksti->geometry().bottom() + 56);
    setFixedSize(Leveys, korkeus);

    chSivuuta = new QCheckBox(QStringLiteral("Sivuuta rehtorin puhuttelu"), this);
    chSivuuta->setObjectName(QStringLiteral("chSivuuta"));
    chSivuuta->move(14, korkeus - 34);
    chSivuuta->adjustSize();

    Command1 = new QPushButton(QStringLiteral("&Jatka"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Command1->setGeometry(Leveys - 14 - 96, korkeus - 40, 96, 28);
    connect(Command1, &QPushButton::clicked, this, [this] { tarina_.jatka(chSivuuta->isChecked()); });
}

void TarinaIkkuna::alusta()
{
    // The stored choice replaces whatever was left ticked last time, and the focus on the button
    // lets Space press it.
    chSivuuta->setChecked(tarina_.sivuuta());
    Command1->setFocus();
    update();
}

void TarinaIkkuna::paivita()
{
    // Only the juggler's corner is repainted: from 20 pixels left of KuvaX to the right edge, and
    // 88 pixels down.
    update(QRect(KuvaX - 20, 0, Leveys - KuvaX + 20, KuvaY + 80));
}

void TarinaIkkuna::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The juggler, then the balls in front of him.
    const int x0 = KuvaX + tarina_.jonglooja() / 15;
    if (!jonglooja_.isNull())
        g.drawPixmap(x0, KuvaY, jonglooja_);
    g.setRenderHint(QPainter::Antialiasing);
    const auto &pallot = tarina_.pallot();
    for (int i = 0; i < 3; ++i) {
        const Tarina::Pallo &b = pallot[std::size_t(i)];
        // A ball with kulma 0 is not drawn.
        if (b.kulma == 0)
            continue;
        const QRectF r(KuvaX + b.x / 15.0, KuvaY + b.y / 15.0, Tarina::PallonKoko / 15.0,
                       Tarina::PallonKoko / 15.0);
        g.setPen(QPen(PallojenVarit[i].darker(160), 1));
        g.setBrush(PallojenVarit[i]);
        g.drawEllipse(r.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
}

void TarinaIkkuna::keyPressEvent(QKeyEvent *e)
{
    // Enter presses "&Jatka" wherever the focus is.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Command1->click();
        return;
    }
    if (NappaimistoK(e->key(), this))
        return;
    QWidget::keyPressEvent(e);
}

std::shared_ptr<LaiskaIkkuna> KytkeTarina(Peli &p, Tarina &tarina, Ikkunoija &paa)
{
    auto ikkuna = std::make_shared<LaiskaIkkuna>(paa, QStringLiteral("Tolvakko"),
                                                 [&p, &tarina] { return new TarinaIkkuna(p, tarina); });
    tarina.naytaIkkuna = [&paa, ikkuna] {
        auto *w = static_cast<TarinaIkkuna *>(ikkuna->hae());
        Kohtausikkuna::nayta(paa, w);
        w->alusta();
    };
    tarina.suljeIkkuna = [ikkuna] { Kohtausikkuna::piilota(ikkuna->jos()); };
    tarina.muuttui = [ikkuna] {
        if (auto *w = static_cast<TarinaIkkuna *>(ikkuna->jos()))
            w->paivita();
    };
    tarina.aloitaPeli = [&paa](int tapa) {
        // The map window is centred and shown; a new game with the talk hides it again.
        paa.naytaKartta();
        // Without commands, no game is started.
        if (PeliKomennot *k = paa.komennot())
            k->uusiPeli(tapa);
    };
    return ikkuna;
}
