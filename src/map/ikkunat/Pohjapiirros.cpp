/*
 * Draws one floor's plan into kuva_, an image the child Kuvapinta paints by reference.
 * valitseKerros loads the floor's plan picture into pohja_, then redraws. piirraPisteet clears
 * kuva_, lays pohja_ over it, adds a yellow dot for the player and green dots for the pupils on
 * the shown floor, and asks the surface to repaint. The label and both radio buttons must exist
 * before the first valitseKerros, which sets them.
 */
#include "map/ikkunat/Pohjapiirros.h"

#include "core/Kuvat.h"
#include "core/Peli.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace {
constexpr int KuvaLeveys = 535;
constexpr int KuvaKorkeus = 395;
constexpr int Reuna = 8;
} // namespace

// Picture1: shows the plan with its dots.
class Pohjapiirros::Kuvapinta : public QWidget
{
public:
    Kuvapinta(const QImage &kuva, QWidget *parent)
        : QWidget(parent)
        , kuva_(kuva)
    {
        setFixedSize(KuvaLeveys, KuvaKorkeus);
        // The surface is exactly the image's size and the image covers all of it, so Qt need not
        // clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter m(this);
        m.drawImage(0, 0, kuva_);
    }

private:
    // Refers to the owner's kuva_, so each redraw shows with no copy; as a child widget it is
    // destroyed with its owner.
    const QImage &kuva_;
};

Pohjapiirros::Pohjapiirros(Peli &p, QWidget *parent)
    : QWidget(parent)
    , p(p)
{
    setObjectName(QStringLiteral("fPohja"));
    setWindowTitle(QStringLiteral("Koulun pohjapiirros"));
    kuva_ = QImage(KuvaLeveys, KuvaKorkeus, QImage::Format_RGB32);
    kuva_.fill(Qt::black);

    Picture1 = new Kuvapinta(kuva_, this);
    Picture1->move(Reuna, Reuna);

    lKerros = new QLabel(Picture1);
    lKerros->setObjectName(QStringLiteral("lKerros"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(8.25);
    lKerros->setFont(courier);
    lKerros->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = lKerros->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    lKerros->setPalette(pal);
    lKerros->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Bottom-right corner of the picture: x = 535 − 104 = 431, y = 395 − 20 = 375, leaving a
    // 4-pixel margin.
    lKerros->setGeometry(KuvaLeveys - 104, KuvaKorkeus - 20, 100, 16);

    Option1 = new QRadioButton(QStringLiteral("Kerros 1"), this);
    Option2 = new QRadioButton(QStringLiteral("Kerros 2"), this);
    Option1->move(Reuna, Reuna + KuvaKorkeus + 6);
    Option2->move(Reuna + 100, Reuna + KuvaKorkeus + 6);
    Option1->setFocusPolicy(Qt::NoFocus);
    Option2->setFocusPolicy(Qt::NoFocus);
    connect(Option1, &QRadioButton::clicked, this, [this] { valitseKerros(1); });
    connect(Option2, &QRadioButton::clicked, this, [this] { valitseKerros(2); });
    // The 30 extra pixels hold the radio row at y = 8 + 395 + 6 = 409; the window is 551 × 441.
    setFixedSize(KuvaLeveys + 2 * Reuna, KuvaKorkeus + 2 * Reuna + 30);
    setFocusPolicy(Qt::StrongFocus);

    // Opening shows the player's present floor.
    valitseKerros(p.kerros == 1 ? 1 : 2);

    // Started last, so its first tick finds every widget in place.
    Timer1 = p.aikataulu.uusiAjastin([this] { piirraPisteet(); });
    Timer1->kaynnista(100);
}

Pohjapiirros::~Pohjapiirros() = default;

void Pohjapiirros::valitseKerros(int kerros)
{
    nakyvakerros = kerros;
    (kerros == 1 ? Option1 : Option2)->setChecked(true);
    pohja_ = LueKuva(kerros == 1 ? QStringLiteral(":/kuva/pohja1") : QStringLiteral(":/kuva/pohja2"))
                 .convertToFormat(QImage::Format_RGB32);
    lKerros->setText(kerros == 1 ? QStringLiteral("Kerros 1") : QStringLiteral("Kerros 2"));
    piirraPisteet();
}

void Pohjapiirros::piirraPisteet()
{
    kuva_.fill(Qt::black);
    QPainter m(&kuva_);
    if (!pohja_.isNull())
        m.drawImage(0, 0, pohja_);
    // Map coordinates are halved: a figure at x = 84 gives (84 + 16) / 2 = 50, filling 48..52.
    auto piste = [&m](int x, int y, QColor vari) {
        // A dot 5 pixels wide centred on the plan point.
        m.fillRect(x / 2 - 2, y / 2 - 2, 5, 5, vari);
    };
    // Huone 0 means on the corridor map, not inside a room.
    if (p.kerros == nakyvakerros && p.huone == 0)
        piste(p.uusix + 16, p.UusiY + 16, QColor(255, 255, 0));
    for (int i = 1; i <= p.hahmoja; ++i) {
        const Hahmo &h = p.hahmot[i];
        if (h.kerros == nakyvakerros && h.huone == 0)
            piste(h.x + 16, h.y + 16, QColor(0, 255, 0));
    }
    // The painter is ended before the repaint so the surface never reads an image still being
    // painted.
    m.end();
    Picture1->update();
}

void Pohjapiirros::keyPressEvent(QKeyEvent *e)
{
    if (!NappaimistoK(e->key(), this))
        QWidget::keyPressEvent(e);
}
