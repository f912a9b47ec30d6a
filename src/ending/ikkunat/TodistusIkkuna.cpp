/*
 * Builds the fixed-size report-card dialog: a background picture, a white framed card with a
 * heading, a subtitle, a rule and a text label. The card starts just below the window, out of
 * sight, and each paivita() call moves it to the height that Todistustilaisuus::kortinYla() gives
 * and copies in the ceremony's text. Only sulje() lets the window close. It sets the flag that
 * closeEvent checks, then hides the window and schedules its deletion, and reject() does nothing,
 * so Esc and the title bar both leave it open.
 */
#include "ending/ikkunat/TodistusIkkuna.h"

#include "ending/Todistustilaisuus.h"
#include "shell/ikkunat/IkkunaApu.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <cmath>

namespace {
// Courier New, or the nearest typewriter face the system has.
QFont kirjoituskone(double pisteet, bool lihava)
{
    // The first family in the list that the system has is used, with the typewriter style hint as
    // the fallback.
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Nimbus Mono PS"),
                   QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(pisteet);
    f.setBold(lihava);
    return f;
}
// The top of the details text on the card: below the subtitle (34 to 50) and the rule at 53.
constexpr int TiedotYla = 59;
} // namespace

TodistusIkkuna::TodistusIkkuna(Peli &p, Todistustilaisuus &tilaisuus, QWidget *isa)
    : QDialog(isa, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , t_(tilaisuus)
{
    setObjectName(QStringLiteral("fLoppu"));
    setWindowTitle(QStringLiteral("Todistustenjako"));
    setModal(true);
    asetaTagi(this, QStringLiteral("nounload"));
    setFixedSize(TodistusLeveys, TodistusKorkeus);

    tausta = new QLabel(this);
    tausta->setObjectName(QStringLiteral("tausta"));
    // The background fills the whole fixed-size window.
    tausta->setGeometry(rect());
    tausta->setPixmap(QPixmap::fromImage(TodistusTausta(p)));

    // The card: 4335 twips square at left 420, starting below the window's bottom edge.
    auto *kortti = new QFrame(this);
    pTodistus = kortti;
    pTodistus->setObjectName(QStringLiteral("pTodistus"));
    pTodistus->setAutoFillBackground(true);
    QPalette valkoinen = pTodistus->palette();
    valkoinen.setColor(QPalette::Window, Qt::white);
    valkoinen.setColor(QPalette::WindowText, Qt::black);
    pTodistus->setPalette(valkoinen);
    kortti->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The top edge is height(), the first row below the dialog, so the card stays hidden until
    // paivita() moves it up.
    pTodistus->setGeometry(twipeista(420), height(), twipeista(4335), twipeista(4335));
    const int leveys = pTodistus->width();

    Label1 = new QLabel(QStringLiteral("TODISTUS"), pTodistus);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(kirjoituskone(14.25, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(0, 8, leveys, 26);

    Label2 = new QLabel(QStringLiteral("Eetu Talvio, Ravirira zuvidez"), pTodistus);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(kirjoituskone(8.25, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setGeometry(0, 34, leveys, 16);

    lTiedot = new QLabel(pTodistus);
    lTiedot->setObjectName(QStringLiteral("lTiedot"));
    lTiedot->setFont(kirjoituskone(8.25, false));
    lTiedot->setTextFormat(Qt::PlainText);
    lTiedot->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A rule under the heading.
    auto *viiva = new QWidget(pTodistus);
    viiva->setAutoFillBackground(true);
    QPalette musta = viiva->palette();
    musta.setColor(QPalette::Window, QColor(60, 60, 60));
    viiva->setPalette(musta);
    // The rule is one pixel high, inset 24 pixels on each side under the subtitle.
    viiva->setGeometry(24, 53, leveys - 48, 1);

    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    paivita();
}

void TodistusIkkuna::paivita()
{
    QString teksti = t_.todistus().teksti;
    // Normalised to plain newlines so that the label shows one line break per line and the
    // comparison below matches the text it stored last time.
    teksti.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The font search runs only when the text has changed, not on every move of the card.
    if (lTiedot->text() != teksti) {
        lTiedot->setText(teksti);
        // Grows downwards with its text, centred on the card; a face with roomier lines than
        // Courier's is made smaller until the card holds all sixteen lines.
        QFont f = kirjoituskone(8.25, false);
        for (;;) {
            lTiedot->setFont(f);
            lTiedot->adjustSize();
            // On a card 289 pixels tall the text may be at most 226 pixels high (289 - 4 - 59).
            // Each pass shrinks the font by 0.25 points, starting from 8.25; at 6 points the loop
            // stops even if the text still overflows.
            if (TiedotYla + lTiedot->height() <= pTodistus->height() - 4 || f.pointSizeF() <= 6)
                break;
            f.setPointSizeF(f.pointSizeF() - 0.25);
        }
        // Horizontally centred on the card, at the fixed top.
        lTiedot->move((pTodistus->width() - lTiedot->width()) / 2, TiedotYla);
    }
    // Only the vertical position changes: kortinYla() divided by 15 and rounded, so 4500 gives a y
    // of 300.
    pTodistus->move(pTodistus->x(), int(std::lround(t_.kortinYla() / 15)));
}

void TodistusIkkuna::sulje()
{
    // Set before hide(), so any close event arriving now is accepted by closeEvent.
    suljetaan_ = true;
    hide();
    deleteLater();
}

void TodistusIkkuna::closeEvent(QCloseEvent *e)
{
    // Only the ceremony's own end closes it.
    if (suljetaan_)
        e->accept();
    else
        e->ignore();
}
