/*
 * Builds the good ending's fixed-size dialog, whose framed figure label inside a painted strip is
 * placed by paivita from the Paraati that the scene owns. The parade's muuttui callback drives
 * paivita. Esc and a press on "Sivuuta ->" both call Paraati::sivuuta, so the dialog itself stays
 * open. Only sulje, called when the scene closes, lets a close event through and frees the window
 * later. The buttons hand over to Ikkunoija for a new game or the end of the program.
 */
#include "ending/ikkunat/HyvaLoppuIkkuna.h"

#include "core/Peli.h"
#include "ending/Paraati.h"
#include "ending/ikkunat/Loppukohtaukset.h"
#include "ending/ikkunat/Parhaat.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace {
// The parade's strip: a summer evening's sky over a strip of lawn.
class Kaista : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Painted from the widget's current size each time: a vertical sky gradient, then a lawn band
    // NurmenKorkeus pixels tall at the bottom with a darker line along its top edge, then a grey
    // border drawn one pixel in from the right and bottom so it stays inside the widget.
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        QLinearGradient taivas(0, 0, 0, height());
        taivas.setColorAt(0, QColor(120, 186, 236));
        taivas.setColorAt(1, QColor(214, 236, 250));
        g.fillRect(rect(), taivas);
        const int nurmi = HyvaLoppuIkkuna::NurmenKorkeus;
        g.fillRect(0, height() - nurmi, width(), nurmi, QColor(104, 176, 72));
        g.setPen(QColor(78, 146, 52));
        g.drawLine(0, height() - nurmi, width(), height() - nurmi);
        g.setPen(QColor(90, 90, 90));
        g.setBrush(Qt::NoBrush);
        g.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
} // namespace

HyvaLoppuIkkuna::HyvaLoppuIkkuna(Peli &p, HyvaLoppuKohtaus &kohtaus, Ikkunoija &paa, QWidget *isa)
    : QDialog(isa, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , p_(p)
    , k_(kohtaus)
    , paa_(paa)
{
    setObjectName(QStringLiteral("floppuhyva"));
    setWindowTitle(QStringLiteral("Pääsit pelin läpi!"));
    setModal(true);
    asetaTagi(this, QStringLiteral("nounload"));
    // The size is fixed because every child below is placed by hand; height() is already final
    // when the button row is worked out from it.
    const int leveys = twipeista(5835);
    setFixedSize(leveys, twipeista(5445));

    auto *banneri = new QLabel(this);
    banneri->setObjectName(QStringLiteral("banneri"));
    const QPixmap b = lataaKuva({QStringLiteral(":/kuva/banneri_hyva")});
    banneri->setPixmap(b);
    banneri->setGeometry((leveys - 376) / 2, 6, 376, 56);

    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(bittikartta(704));
    Image3->setGeometry(8, 68, 128, 160);

    lTeksti = new QLabel(this);
    lTeksti->setObjectName(QStringLiteral("lTeksti"));
    lTeksti->setWordWrap(true);
    lTeksti->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lTeksti->setText(HyvanLopunTeksti());
    lTeksti->setGeometry(146, 66, leveys - 146 - 8, 142);

    Label1 = new QLabel(QStringLiteral("-Tolvakko -tiimi"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont lihava = font();
    lihava.setBold(true);
    Label1->setFont(lihava);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(146, 210, leveys - 146 - 12, 18);

    // The strip, 5715 x 615 twips across the window, with the figure in it.
    pTausta = new Kaista(this);
    pTausta->setObjectName(QStringLiteral("pTausta"));
    // The strip is centred horizontally; paivita counts 15 twips to a pixel, so its 5715 twips are
    // 381 pixels.
    pTausta->setGeometry((leveys - twipeista(5715)) / 2, 240, twipeista(5715), twipeista(615));
    // Each figure's picture is a portrait in a thin frame, wholly above the lawn: a bust
    // standing on the grass line looked sunk into it.
    pHahmo = new QLabel(pTausta);
    pHahmo->setObjectName(QStringLiteral("pHahmo"));
    pHahmo->setStyleSheet(QStringLiteral("background: #fbfbf4; border: %1px solid #5a5a5a;").arg(Kehys));
    const int koko = 32 + 2 * Kehys;
    // The figure starts just past the strip's right edge, out of sight, until paivita places it.
    // Vertically it is centred in the sky above the lawn: with Kehys 1 the box is 34 pixels, so
    // its top is (height - 4 - 34) / 2.
    pHahmo->setGeometry(pTausta->width(), (pTausta->height() - NurmenKorkeus - koko) / 2, koko, koko);

    // The name box, 1755 x 255 twips, centred.
    auto *pNimi = new QFrame(this);
    pNimi->setObjectName(QStringLiteral("pNimi"));
    pNimi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pNimi->setGeometry((leveys - twipeista(1755)) / 2, 288, twipeista(1755), twipeista(255));
    lNimi = new QLabel(pNimi);
    lNimi->setObjectName(QStringLiteral("lNimi"));
    lNimi->setFont(lihava);
    lNimi->setAlignment(Qt::AlignCenter);
    lNimi->setGeometry(pNimi->rect().adjusted(1, 1, -1, -1));

    // The parade takes well over a minute: a click here (or Esc) skips the rest.
    lSivuuta = new QLabel(QStringLiteral("Sivuuta ->"), this);
    lSivuuta->setObjectName(QStringLiteral("lSivuuta"));
    QFont linkki = lihava;
    linkki.setUnderline(true);
    lSivuuta->setFont(linkki);
    lSivuuta->setStyleSheet(QStringLiteral("color: #d00000;"));
    lSivuuta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lSivuuta->setGeometry(leveys - 8 - 100, pNimi->y(), 100, pNimi->height());
    lSivuuta->setCursor(kasiKursori());
    // With this filter, a mouse press on the label acts as the skip link; see eventFilter.
    lSivuuta->installEventFilter(this);

    Command2 = new QPushButton(QStringLiteral("Parhaat arvosanat"), this);
    Command3 = new QPushButton(QStringLiteral("Uusi peli"), this);
    Command1 = new QPushButton(QStringLiteral("Sulje peli"), this);
    Command3->setDefault(true);
    // The buttons sit 36 pixels above the bottom. Command3 and Command1 are 100 pixels wide with a
    // 6-pixel gap, right-aligned to an 8-pixel margin.
    const int y = height() - 36;
    Command2->setGeometry(8, y, 130, 28);
    Command3->setGeometry(leveys - 8 - 2 * 100 - 6, y, 100, 28);
    Command1->setGeometry(leveys - 8 - 100, y, 100, 28);
    connect(Command2, &QPushButton::clicked, this, &HyvaLoppuIkkuna::naytaParhaat);
    connect(Command3, &QPushButton::clicked, this, &HyvaLoppuIkkuna::uusiPeli);
    connect(Command1, &QPushButton::clicked, this, &HyvaLoppuIkkuna::suljePeli);

    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    // Shows the parade's current state at once instead of waiting for its next muuttui.
    paivita();
}

void HyvaLoppuIkkuna::paivita()
{
    const Paraati &paraati = k_.paraati();
    // The pixmap is reloaded only when the icon changes, not on every slide step; an icon of 0 (no
    // figure) clears it.
    if (paraati.kuvake() != kuvake_) {
        kuvake_ = paraati.kuvake();
        pHahmo->setPixmap(kuvake_ ? kuvake(kuvake_) : QPixmap());
    }
    pHahmo->setVisible(paraati.hahmo() >= 0);
    // Converts twips to pixels at 15 a pixel, less the frame, so the 32-pixel picture inside the
    // border lands at vasen. For example, vasen 3000 gives 200 - 1 = 199.
    pHahmo->move(int(std::lround(paraati.vasen() / 15)) - Kehys, pHahmo->y());
    lNimi->setText(paraati.nimi());
    lSivuuta->setVisible(paraati.kaynnissa());
}

void HyvaLoppuIkkuna::reject()
{
    // Because QDialog::reject is not called, Esc never hides or closes the window.
    k_.paraati().sivuuta();
}

bool HyvaLoppuIkkuna::eventFilter(QObject *o, QEvent *e)
{
    if (o == lSivuuta && e->type() == QEvent::MouseButtonPress) {
        k_.paraati().sivuuta();
        // Returning true consumes the press so the label handles nothing further.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void HyvaLoppuIkkuna::naytaParhaat()
{
    auto *d = new Parhaat(p_, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the list window-modal over this dialog and returns at once; WA_DeleteOnClose
    // frees it when closed, so no pointer to it is kept.
    d->open();
}

void HyvaLoppuIkkuna::uusiPeli()
{
    // The window is hidden rather than closed, since closeEvent would refuse here; the scene's
    // closing later calls sulje.
    hide();
    paa_.aktivoi();
    paa_.naytaKartta();
    if (paa_.komennot())
        paa_.komennot()->uusiPeli(0);
}

void HyvaLoppuIkkuna::suljePeli()
{
    SuljePeliLopusta(p_, paa_);
}

void HyvaLoppuIkkuna::sulje()
{
    // The flag is set first so that closeEvent lets the close through. deleteLater defers the
    // delete until control returns to the event loop, so a call from this window's own handlers
    // does not free it under them.
    suljetaan_ = true;
    hide();
    deleteLater();
}

void HyvaLoppuIkkuna::closeEvent(QCloseEvent *e)
{
    // Every close not started by sulje is ignored, so the title bar or system keys cannot dismiss
    // the ending.
    if (suljetaan_)
        e->accept();
    else
        e->ignore();
}
