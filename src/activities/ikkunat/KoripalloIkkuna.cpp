/*
 * Shows the basketball rules' state from Koripallo::nakyma and passes mouse presses and releases
 * on the window to the rules as coordinates. Kentta covers the top of the window at 0,0 and lets
 * mouse events through, so the window's handlers get court coordinates. paivita copies the texts
 * and visibilities from the state and repaints the court. The window changes the rules only
 * through pois, painettu and vapautettu, and it refuses to close while the rules are open.
 */
#include "activities/ikkunat/KoripalloIkkuna.h"

#include "activities/Koripallo.h"
#include "activities/ikkunat/Tuntipeli.h"
#include "core/Peli.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Height of the whole window: the court plus the instruction strip under it.
constexpr int IkkunaKorkeus = 230;
}

// The court: the gym, the backboard, Eetu, the ball, the net and the rim, and pYlhaalla
// when the ball is above the window.
class KoripalloIkkuna::Kentta : public QWidget
{
public:
    Kentta(const Koripallo &k, QWidget *isa)
        : QWidget(isa)
        , k_(k)
    {
        setFixedSize(Kori::Leveys, Kori::Korkeus);
        // Every paint first covers the whole court, so Qt does not need to clear it beforehand.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Presses go to the window, which throws.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        using namespace Kori;
        // The pictures are loaded when the court is first painted, not with the program.
        if (!ladattu_) {
            // The flag is set before loading, so missing pictures are not tried again on every
            // paint; a null pixmap falls back to a drawn shape.
            ladattu_ = true;
            sali_ = tuntipelinKuva(QStringLiteral("koris_sali"));
            eetu_ = tuntipelinKuva(QStringLiteral("koris_eetu"));
            heitto_ = tuntipelinKuva(QStringLiteral("koris_eetu_heitto"));
            pallo_ = tuntipelinKuva(QStringLiteral("koris_pallo"));
            keha_ = tuntipelinKuva(QStringLiteral("koris_keha"));
            paaty_ = tuntipelinKuva(QStringLiteral("koris_paaty"));
            verkko_ = tuntipelinKuva(QStringLiteral("koris_verkko"));
        }
        const Korinakyma &n = k_.nakyma();
        QPainter m(this);
        if (sali_.isNull()) {
            m.fillRect(rect(), QColor(224, 216, 190));
            m.fillRect(0, LattiaY, width(), LattiaKorkeus, QColor(200, 140, 80));
        } else {
            m.drawPixmap(0, 0, sali_);
        }
        // Draws a part's picture at its rounded position, or a filled rectangle in the given
        // colour when the picture is missing.
        auto kuva = [&](const QPixmap &pm, double x, double y, int w, int h, QColor vari) {
            if (pm.isNull())
                m.fillRect(QRectF(x, y, w, h), vari);
            else
                m.drawPixmap(int(std::lround(x)), int(std::lround(y)), pm);
        };
        kuva(paaty_, PaatyX, PaatyY, PaatyLeveys, PaatyKorkeus, Qt::darkGray);
        kuva(n.heittaa ? heitto_ : eetu_, EetuX, EetuY, HahmoKoko, HahmoKoko, QColor(52, 110, 214));
        if (pallo_.isNull()) {
            m.setRenderHint(QPainter::Antialiasing);
            m.setBrush(QColor(236, 104, 28));
            m.drawEllipse(QRectF(n.palloX, n.palloY, Pallo, Pallo));
        } else {
            m.drawPixmap(int(std::lround(n.palloX)), int(std::lround(n.palloY)), pallo_);
        }
        // The net and the rim are drawn after the ball, so a ball passing through the hoop shows
        // behind them.
        kuva(verkko_, VerkkoX, VerkkoY, VerkkoLeveys, VerkkoKorkeus, Qt::white);
        kuva(keha_, KehaX, KehaY, KehaLeveys, KehaKorkeus, Qt::darkGray);
        if (n.ylhaalla) {
            // pYlhaalla: an up arrow and the ball's height above the window.
            const QRect r(int(std::lround(n.ylhaallaX)), 0, 45, 13);
            m.setRenderHint(QPainter::Antialiasing, false);
            m.setPen(QColor(90, 70, 20));
            m.setBrush(QColor(255, 236, 140));
            // Adjusting by -1 keeps the outline inside r.
            m.drawRect(r.adjusted(0, 0, -1, -1));
            QFont f = font();
            f.setPixelSize(10);
            f.setBold(true);
            m.setFont(f);
            m.setPen(QColor(60, 40, 10));
            m.drawText(r, Qt::AlignCenter, QString(QChar(0x2191)) + QLatin1Char(' ') + n.ylhaallaTeksti);
        }
    }

private:
    const Koripallo &k_;
    QPixmap sali_, eetu_, heitto_, pallo_, keha_, paaty_, verkko_;
    bool ladattu_ = false;
};

KoripalloIkkuna::KoripalloIkkuna(Koripallo &saannot)
    : k_(&saannot)
{
    setObjectName(QStringLiteral("fkoris"));
    setWindowTitle(QStringLiteral("Koripallo"));
    setFixedSize(Kori::Leveys, IkkunaKorkeus);
    setFocusPolicy(Qt::StrongFocus);

    kentta_ = new Kentta(*k_, this);
    kentta_->move(0, 0);

    // The results box is a child of the court, so it sits over the gym picture.
    fTulokset = new QGroupBox(QStringLiteral("Tulokset"), kentta_);
    fTulokset->setObjectName(QStringLiteral("fTulokset"));
    fTulokset->setGeometry(6, 4, 104, 50);
    fTulokset->setStyleSheet(QStringLiteral(
        "QGroupBox { background: rgba(255,255,255,200); border: 1px solid #8a8470; border-radius: 3px;"
        " margin-top: 6px; font-weight: bold; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    auto *tulokset = new QVBoxLayout(fTulokset);
    tulokset->setContentsMargins(8, 8, 4, 3);
    tulokset->setSpacing(0);
    lHeittoja = new QLabel(fTulokset);
    lHeittoja->setObjectName(QStringLiteral("lHeittoja"));
    lOsumia = new QLabel(fTulokset);
    lOsumia->setObjectName(QStringLiteral("lOsumia"));
    tulokset->addWidget(lHeittoja);
    tulokset->addWidget(lOsumia);
    fTulokset->hide();

    lOhje = new QLabel(this);
    lOhje->setObjectName(QStringLiteral("lOhje"));
    lOhje->setWordWrap(true);
    lOhje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The instruction fills the strip under the court, with 6 px above it and 4 px below it.
    lOhje->setGeometry(8, Kori::Korkeus + 6, 226, IkkunaKorkeus - Kori::Korkeus - 10);
    // A press on the instruction still reaches the window as part of a throw.
    lOhje->setAttribute(Qt::WA_TransparentForMouseEvents);

    Command1 = new QPushButton(QStringLiteral("Pois"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Bottom right corner: 8 px from the right edge and 6 px from the bottom.
    Command1->setGeometry(Kori::Leveys - 72, IkkunaKorkeus - 32, 64, 26);
    // Without focus, the button leaves the keyboard with the window.
    Command1->setFocusPolicy(Qt::NoFocus);
    connect(Command1, &QPushButton::clicked, this, [this] { k_->pois(); });

    setCursor(kasiKursori());

}

KoripalloIkkuna::~KoripalloIkkuna() = default;

QWidget *KoripalloIkkuna::kentta() const
{
    return kentta_;
}

void KoripalloIkkuna::paivita()
{
    const Korinakyma &n = k_->nakyma();
    lOhje->setText(n.ohje);
    QFont f = lOhje->font();
    // The shout after a throw stands out from the instruction.
    const bool huuto = n.ohje == QLatin1String("KORI!") || n.ohje == QLatin1String("Ohi meni!");
    f.setBold(huuto);
    // The font is set on every call, so the normal 8.25 points comes back once the shout is gone.
    f.setPointSizeF(huuto ? 12 : 8.25);
    lOhje->setFont(f);
    fTulokset->setVisible(n.tuloksetNakyvissa);
    Command1->setVisible(n.poisNakyvissa);
    lHeittoja->setText(n.heittoja);
    lOsumia->setText(n.osumia);
    // The wait cursor shows while a throw is in the air.
    setCursor(n.heittaa ? QCursor(Qt::WaitCursor) : kasiKursori());
    kentta_->update();
}

void KoripalloIkkuna::mousePressEvent(QMouseEvent *e)
{
    // The court sits at 0,0, so the window's coordinates are also the court's.
    const QPointF q = e->position();
    k_->painettu(q.x(), q.y());
}

void KoripalloIkkuna::mouseReleaseEvent(QMouseEvent *e)
{
    const QPointF q = e->position();
    k_->vapautettu(q.x(), q.y());
}

void KoripalloIkkuna::keyPressEvent(QKeyEvent *e)
{
    // Keys that the shared handler does not take go on to QWidget.
    if (!NappaimistoK(e->key(), this))
        QWidget::keyPressEvent(e);
}

void KoripalloIkkuna::closeEvent(QCloseEvent *e)
{
    // Only the scene closes the court.
    if (k_->auki())
        e->ignore();
    else
        QWidget::closeEvent(e);
}

