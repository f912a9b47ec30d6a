/*
 * Builds the drawing window and passes every press to the Piirtaminen rules, which hold the
 * picture and the brush colour; the window keeps only a pointer to them. Kuva paints the picture
 * inside a sunken two-pixel frame and turns presses and drags into picture coordinates by taking
 * Kehys off. Varit turns a press into one of sixteen palette colours, and Vari only paints the
 * brush colour. Nothing here repaints by itself after the rules change, so paivita must be called
 * then, and it also swaps the cursor. Closing is refused while the rules report auki.
 */
#include "activities/ikkunat/PiirtoIkkuna.h"

#include "activities/Piirtaminen.h"
#include "activities/ikkunat/Tuntipeli.h"
#include "core/Kuvat.h"
#include "core/Peli.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int Reuna = 8;
// The drawing plus its frame on both sides: with a 200-pixel drawing and Kehys 2, this is 204.
constexpr int KuvaKoko = Piirtaminen::Koko + 2 * PiirtoIkkuna::Kehys;
constexpr int OikeaX = Reuna + KuvaKoko + 12;
// Sixteen palette boxes 13 pixels wide, 208 in all; LaatikkoLeveys gets the 13 back.
constexpr int OikeaLeveys = 16 * 13;
// With a 204-pixel picture the window is 8 + 204 + 12 + 208 + 8 = 440 wide and 204 + 16 = 220
// high.
constexpr int Leveys = OikeaX + OikeaLeveys + Reuna;
constexpr int Korkeus = KuvaKoko + 2 * Reuna;
constexpr int LaatikkoLeveys = OikeaLeveys / 16;
constexpr int VaritKorkeus = 18;

// The pencil: its point (the lower left corner) is where it paints.
QCursor kynaKursori()
{
    // Built once on the first call and shared after that; without the image the cursor is a plain
    // cross.
    static const QCursor kursori = [] {
        const QImage kuva = LueKuva(QStringLiteral(":/cursor/102"));
        if (kuva.isNull())
            return QCursor(Qt::CrossCursor);
        return QCursor(QPixmap::fromImage(kuva), 1, kuva.height() - 2);
    }();
    return kursori;
}
} // namespace

// Picture1: the drawing in its sunken frame.
class PiirtoIkkuna::Kuva : public QWidget
{
public:
    Kuva(Piirtaminen &piirto, QWidget *isa)
        : QWidget(isa)
        , piirto_(piirto)
    {
        setObjectName(QStringLiteral("Picture1"));
        setFixedSize(KuvaKoko, KuvaKoko);
        // Qt skips clearing the background, so paintEvent must cover every pixel: the frame covers
        // the outer two rings and the picture covers the inside.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(kynaKursori());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter m(this);
        // The top and left rings are grey over darker grey, and the bottom and right are white
        // over light grey, which makes the frame look sunken.
        m.fillRect(0, 0, width(), 1, QColor(128, 128, 128));
        m.fillRect(0, 0, 1, height(), QColor(128, 128, 128));
        m.fillRect(1, 1, width() - 2, 1, QColor(64, 64, 64));
        m.fillRect(1, 1, 1, height() - 2, QColor(64, 64, 64));
        m.fillRect(0, height() - 1, width(), 1, QColor(255, 255, 255));
        m.fillRect(width() - 1, 0, 1, height(), QColor(255, 255, 255));
        m.fillRect(1, height() - 2, width() - 2, 1, QColor(212, 208, 200));
        m.fillRect(width() - 2, 1, 1, height() - 2, QColor(212, 208, 200));
        m.drawImage(Kehys, Kehys, piirto_.kuva());
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        const QPoint q = e->position().toPoint();
        // Picture coordinates: a press on the frame arrives as -2, -1, Koko or Koko + 1 and is
        // passed on unchanged to paina.
        piirto_.paina(q.x() - Kehys, q.y() - Kehys);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // Only drags with a button held reach veda.
        if (e->buttons() == Qt::NoButton)
            return;
        const QPoint q = e->position().toPoint();
        piirto_.veda(q.x() - Kehys, q.y() - Kehys);
    }

private:
    Piirtaminen &piirto_;
};

// pVarit: sixteen boxes side by side; a press takes the colour of the box under it.
class PiirtoIkkuna::Varit : public QWidget
{
public:
    Varit(Piirtaminen &piirto, QWidget *isa)
        : QWidget(isa)
        , piirto_(piirto)
    {
        setObjectName(QStringLiteral("pVarit"));
        setFixedSize(OikeaLeveys, VaritKorkeus);
        setCursor(kasiKursori());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter m(this);
        m.fillRect(rect(), Qt::white);
        for (int i = 0; i < 16; ++i) {
            const QRect r(i * LaatikkoLeveys, 0, LaatikkoLeveys, VaritKorkeus);
            m.fillRect(r, QColor(Piirtaminen::Varit[std::size_t(i)]));
            m.setPen(QColor(96, 96, 96));
            m.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // The box is the x position divided by 13, so x 40 gives box 3; anything outside 0..15
        // picks white.
        const int i = int(e->position().x()) / LaatikkoLeveys;
        piirto_.valitseVari(i >= 0 && i < 16 ? Piirtaminen::Varit[std::size_t(i)] : qRgb(255, 255, 255));
    }

private:
    Piirtaminen &piirto_;
};

// pVari: the brush colour.
class PiirtoIkkuna::Vari : public QWidget
{
public:
    Vari(const Piirtaminen &piirto, QWidget *isa)
        : QWidget(isa)
        , piirto_(piirto)
    {
        setObjectName(QStringLiteral("pVari"));
        setFixedSize(34, 34);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter m(this);
        // A one-pixel grey edge, then a two-pixel white ring, then the colour inset by three
        // pixels.
        m.fillRect(rect(), QColor(96, 96, 96));
        m.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
        m.fillRect(rect().adjusted(3, 3, -3, -3), QColor(piirto_.vari()));
    }

private:
    const Piirtaminen &piirto_;
};

PiirtoIkkuna::PiirtoIkkuna(Piirtaminen &saannot)
    : piirto_(&saannot)
{
    setObjectName(QStringLiteral("fPiirto"));
    setWindowTitle(QStringLiteral("Piirtäminen"));
    setFixedSize(Leveys, Korkeus);
    setFocusPolicy(Qt::StrongFocus);

    Picture1 = new Kuva(*piirto_, this);
    Picture1->move(Reuna, Reuna);

    Label1 = new QLabel(Piirtaminen::Tehtava, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(OikeaX, Reuna, OikeaLeveys, 118);

    pVarit = new Varit(*piirto_, this);
    pVarit->move(OikeaX, Reuna + 126);

    // The bottom row ends level with the picture's bottom edge, because the brush box and the
    // clear button are 34 high.
    const int alaY = Reuna + KuvaKoko - 34;
    pVari = new Vari(*piirto_, this);
    pVari->move(OikeaX, alaY);
    pVari->setToolTip(QStringLiteral("Sivellin"));

    Command2 = new QToolButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Tyhjennä"));
    Command2->setIcon(QIcon(tuntipelinKuva(QStringLiteral("tyhjenna"))));
    Command2->setIconSize(QSize(20, 20));
    Command2->setGeometry(OikeaX + 42, alaY, 34, 34);
    // Buttons that never take the focus leave it on the window, so its keyPressEvent keeps getting
    // the keys.
    Command2->setFocusPolicy(Qt::NoFocus);
    connect(Command2, &QToolButton::clicked, this, [this] { piirto_->tyhjenna(); });

    Command1 = new QPushButton(QStringLiteral("Valmis!"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(OikeaX + OikeaLeveys - 96, alaY + 3, 96, 30);
    Command1->setFocusPolicy(Qt::NoFocus);
    connect(Command1, &QPushButton::clicked, this, [this] { piirto_->valmis(); });

}

PiirtoIkkuna::~PiirtoIkkuna() = default;

void PiirtoIkkuna::paivita()
{
    // The cursor is a wait cursor while the rules' arvioidaan is true; the picture and the brush
    // box are repainted from the rules on each call.
    Picture1->setCursor(piirto_->arvioidaan() ? QCursor(Qt::WaitCursor) : kynaKursori());
    Picture1->update();
    pVari->update();
}

void PiirtoIkkuna::keyPressEvent(QKeyEvent *e)
{
    // Keys that NappaimistoK does not take go on to QWidget.
    if (!NappaimistoK(e->key(), this))
        QWidget::keyPressEvent(e);
}

void PiirtoIkkuna::closeEvent(QCloseEvent *e)
{
    // Ignoring the close keeps the window open while auki is true.
    if (piirto_->auki())
        e->ignore();
    else
        QWidget::closeEvent(e);
}

