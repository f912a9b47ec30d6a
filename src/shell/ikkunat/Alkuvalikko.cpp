/*
 * Draws and drives the start menu: a framed panel of four items laid out about the fixed design
 * size, which the mouse highlights and picks and the keyboard picks by letter or by Ctrl shortcut.
 * aktivoi either grows the window from a tiny size in Askelia timer steps through kasva, or goes
 * straight to valmis, which sets the full size, shows the items and takes the focus. Until valmis
 * runs paneeli_ is false, so hit tests give -1 and painting draws the frame alone. Sizes, showing
 * and closing act on kehys(), the enclosing MDI subwindow when there is one, and each resize is
 * centred again by the main window.
 */
#include "shell/ikkunat/Alkuvalikko.h"

#include "core/Peli.h"
#include "core/Asetukset.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/PaaIkkuna.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

namespace {
const QColor TekstiVari(0x40, 0x40, 0x40);
const QColor KorostusVari(0, 0, 127);
const QColor KorostusTausta(0xE0, 0xE0, 0xE0);
constexpr int KohdanLeveys = 213; // 3 195 x 495 twips
constexpr int KohdanKorkeus = 33;
constexpr int Vali = 20;
} // namespace

Alkuvalikko::Alkuvalikko(Peli &p, PaaIkkuna &paa, QWidget *parent)
    : QWidget(parent)
    , p_(p)
    , paa_(paa)
{
    setObjectName(QStringLiteral("falkuvalikko"));
    setWindowTitle(QStringLiteral("Tolvakko"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Load: shrunk to a dot and hidden until activated.
    alku_ = QSize(std::max(1, Leveys / 200), std::max(1, Korkeus / 200));
    // alku_ works out to 1 x 1 here, as 375 / 200 and 241 / 200 both give 1. The timer is only
    // started by aktivoi; each firing calls kasva.
    ajastin_ = p_.aikataulu.uusiAjastin([this] { kasva(); });
}

Alkuvalikko::~Alkuvalikko() = default;

// The MDI subwindow when the menu sits in one, else the menu itself.
QWidget *Alkuvalikko::kehys() const
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub;
    return const_cast<Alkuvalikko *>(this);
}

QString Alkuvalikko::kohdanTeksti(int kohta)
{
    static const QString tekstit[] = {QStringLiteral("Aloita uusi peli"), QStringLiteral("Lataa vanha peli"),
                                      QStringLiteral("Ohje"), QStringLiteral("Sulje peli")};
    // Any index outside 0..3 gives an empty string.
    return kohta >= 0 && kohta < 4 ? tekstit[kohta] : QString();
}

QRect Alkuvalikko::kohdanAlue(int kohta) const
{
    // The four items are stacked and centred: top (241 - 4 * 33 - 3 * 20) / 2 = 24, left (375 -
    // 213) / 2 = 81, so item 2 starts at y = 24 + 2 * 53 = 130.
    const int yla = (Korkeus - 4 * KohdanKorkeus - 3 * Vali) / 2;
    return QRect((Leveys - KohdanLeveys) / 2, yla + kohta * (KohdanKorkeus + Vali), KohdanLeveys,
                 KohdanKorkeus);
}

void Alkuvalikko::aktivoi()
{
    QWidget *k = kehys();
    lueSiirtymaefektit(p_);
    // Items are hidden and hit tests are off while the window grows.
    paneeli_ = false;
    // p_.onkonse decides between growing from alku_ and showing the full menu at once.
    if (p_.onkonse) {
        // The step count restarts, so a second activation grows from the dot again.
        askel_ = 0;
        k->resize(alku_);
        paa_.KeskitaIkkuna(this);
        k->show();
        ajastin_->kaynnista(AskelMs);
    } else {
        valmis();
    }
}

void Alkuvalikko::kasva()
{
    // Each step adds a twentieth of the difference measured at the start.
    ++askel_;
    // Linear from alku_ to full size: from 1 x 1, step 10 of 20 gives 1 + 374 * 10 / 20 = 188 by 1
    // + 240 * 10 / 20 = 121.
    const int w = alku_.width() + (Leveys - alku_.width()) * askel_ / Askelia;
    const int h = alku_.height() + (Korkeus - alku_.height()) * askel_ / Askelia;
    kehys()->resize(w, h);
    paa_.KeskitaIkkuna(this);
    // Step 20 reaches the exact full size, and valmis ends the growth.
    if (askel_ >= Askelia)
        valmis();
}

void Alkuvalikko::valmis()
{
    // Stopping is needed after growth and harmless on the direct path.
    ajastin_->pysayta();
    QWidget *k = kehys();
    // Set again here because the direct path never passed through kasva.
    k->resize(Leveys, Korkeus);
    paa_.KeskitaIkkuna(this);
    k->show();
    paneeli_ = true;
    update();
    // Made the active subwindow and given focus so that the item keys reach keyPressEvent.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(k); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    setFocus();
}

void Alkuvalikko::valitse(int kohta)
{
    switch (kohta) {
    case 0:
        kehys()->close();
        // The opening story starts the game when it is there; else a plain new game.
        if (!p_.kohtaukset.avaa(KohtausId::Tarina)) {
            paa_.naytaKartta();
            // Without a command object only the map is shown.
            if (paa_.komennot())
                paa_.komennot()->uusiPeli(0);
        }
        break;
    case 1:
        kehys()->close();
        // The map is shown, hidden again and centred before the saved game is read.
        paa_.naytaKartta();
        if (QWidget *kartta = paa_.kartta())
            kartta->parentWidget()->hide();
        if (paa_.komennot())
            paa_.komennot()->uusiPeli(3);
        break;
    case 2:
        paa_.NaytaOhje();
        break;
    case 3:
        // Quits at once, as Escape does.
        paa_.lopetaHeti();
        break;
    default:
        break;
    }
}

int Alkuvalikko::kohtaPisteessa(const QPoint &piste) const
{
    if (!paneeli_)
        return -1;
    for (int i = 0; i < 4; ++i)
        if (kohdanAlue(i).contains(piste))
            return i;
    return -1;
}

void Alkuvalikko::korosta(int kohta)
{
    // The cursor and the repaint change only when the highlight moves to another item, so motion
    // within one item repaints nothing.
    if (kohta == korostettu_)
        return;
    korostettu_ = kohta;
    if (kohta >= 0)
        setCursor(kasiKursori());
    else
        unsetCursor();
    update();
}

void Alkuvalikko::mouseMoveEvent(QMouseEvent *e)
{
    korosta(kohtaPisteessa(e->position().toPoint()));
}

void Alkuvalikko::leaveEvent(QEvent *)
{
    korosta(-1);
}

void Alkuvalikko::mouseReleaseEvent(QMouseEvent *e)
{
    // The position at release decides: a press elsewhere released over an item still picks it.
    if (e->button() != Qt::LeftButton)
        return;
    const int kohta = kohtaPisteessa(e->position().toPoint());
    if (kohta >= 0)
        valitse(kohta);
}

void Alkuvalikko::keyPressEvent(QKeyEvent *e)
{
    // The items' letters (Shift or not); with Ctrl the desktop's usual keys, as the game menus
    // that have them are off here: Ctrl+N a new game, Ctrl+O a saved one, Ctrl+Q the end. F1
    // the help.
    const Qt::KeyboardModifiers muut = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    int kohta = -1;
    // Shift and keypad are masked off, so "a" and "A" pick the same item; Alt or any other
    // modifier matches neither branch.
    if (muut == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_Escape:
            paa_.lopetaHeti();
            return;
        case Qt::Key_A:
            kohta = 0;
            break;
        case Qt::Key_L:
            kohta = 1;
            break;
        // O and F1 both open the help; with Ctrl, O loads a game.
        case Qt::Key_O:
        case Qt::Key_F1:
            kohta = 2;
            break;
        case Qt::Key_S:
            kohta = 3;
            break;
        default:
            break;
        }
    } else if (muut == Qt::ControlModifier) {
        switch (e->key()) {
        case Qt::Key_N:
            kohta = 0;
            break;
        case Qt::Key_O:
            kohta = 1;
            break;
        case Qt::Key_Q:
            kohta = 3;
            break;
        default:
            break;
        }
    }
    if (kohta < 0) {
        // Keys that pick nothing go on to the base class.
        QWidget::keyPressEvent(e);
        return;
    }
    valitse(kohta);
}

void Alkuvalikko::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // A raised dialog frame around the whole window.
    const QRect r = rect();
    // Light top and left edges over shadowed bottom and right ones make the frame look raised; the
    // mid-tone rectangle lies one pixel inside.
    g.fillRect(r, palette().window());
    g.setPen(palette().light().color());
    g.drawLine(r.topLeft(), r.topRight());
    g.drawLine(r.topLeft(), r.bottomLeft());
    g.setPen(palette().shadow().color());
    g.drawLine(r.bottomLeft(), r.bottomRight());
    g.drawLine(r.topRight(), r.bottomRight());
    g.setPen(palette().mid().color());
    g.drawRect(r.adjusted(1, 1, -2, -2));
    // While growing, only the frame is drawn.
    if (!paneeli_)
        return;

    QFont f = font();
    f.setPointSizeF(13.5);
    g.setFont(f);
    g.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i) {
        const bool k = i == korostettu_;
        const QRect a = kohdanAlue(i);
        // A 2-pixel pen on a rectangle pulled in by 1 keeps the whole line inside the item's area.
        g.setPen(QPen(k ? KorostusVari : palette().color(QPalette::Dark), 2));
        g.setBrush(k ? KorostusTausta : palette().color(QPalette::Button));
        g.drawRect(QRectF(a).adjusted(1, 1, -1, -1));
        g.setPen(k ? KorostusVari : TekstiVari);
        g.drawText(a, Qt::AlignCenter, kohdanTeksti(i));
    }
}
