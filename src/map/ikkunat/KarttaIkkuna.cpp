#include "map/ikkunat/KarttaIkkuna.h"

#include "kulku/Kulku.h"
#include "core/Kuvat.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Hiiri.h"
#include "map/Paikat.h"
#include "map/Piirto.h"
#include "map/ikkunat/PidettyNappain.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "social/Lyonnit.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <utility>

namespace {

// The game's codes of the keys that act on every press of their own (besides the action and
// blow keys): Delete closes the windows, F5 wipes the floors, Shift+F12 opens the code console.
constexpr int KoodiDelete = 46;
constexpr int KoodiF5 = 116;
constexpr int KoodiF12 = 123;

// Positions in pixels (the window's design is in twips, 15 to a pixel).
constexpr int NakymaX = 8;
constexpr int NakymaY = 8;
const QRect AlapaneelinAlue(twipeista(120), twipeista(4680), twipeista(6015), twipeista(795));
constexpr int IkkunaLeveys = 417;
constexpr int IkkunaKorkeus = 384;

// Text at (x, y) with (x, y) its top-left corner, as the view's own printing places it.
void kirjoita(QPainter &m, int x, int y, const QString &teksti)
{
    m.drawText(x, y + m.fontMetrics().ascent(), teksti);
}

} // namespace

// --- The view

KarttaNakyma::KarttaNakyma(Peli &p, QWidget *parent)
    : QWidget(parent)
    , p(p)
{
    setObjectName(QStringLiteral("pKartta"));
    setFixedSize(NakymaLeveys, NakymaKorkeus);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The view paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize KarttaNakyma::sizeHint() const
{
    return {NakymaLeveys, NakymaKorkeus};
}

void KarttaNakyma::paintEvent(QPaintEvent *e)
{
    QPainter maalari(this);
    if (p.paivatieto) {
        piirraPaivaohjelma(maalari);
        return;
    }
    // The school picture is wanted only under the day's programme: not held through the day.
    koulu_ = QImage();
    // Only the parts asked for: a frame usually changes a few figures' boxes.
    MaalaaNakyma(p, maalari, e->region());
    // The player's own pause (F3) shows on the map, so nothing standing still looks broken.
    if (p.tauot.pitaa(Taukosyy::Pelaaja)) {
        const QString teksti = QStringLiteral("Peli pysäytetty – F3 jatkaa");
        QFont f = maalari.font();
        f.setBold(true);
        f.setPointSize(12);
        maalari.setFont(f);
        const QRect ala = maalari.fontMetrics().boundingRect(teksti).adjusted(-12, -6, 12, 6);
        QRect laatikko(QPoint(0, 0), ala.size());
        laatikko.moveCenter(rect().center());
        maalari.fillRect(laatikko, QColor(0, 0, 0, 170));
        maalari.setPen(Qt::white);
        maalari.drawText(laatikko, Qt::AlignCenter, teksti);
    }
}

void KarttaNakyma::piirraPaivaohjelma(QPainter &maalari)
{
    maalari.fillRect(rect(), Qt::white);
    // pk3D: the school picture lies over the view (read when the programme first shows).
    if (koulu_.isNull())
        koulu_ = LueKuva(QStringLiteral(":/kuva/koulu3d"));
    if (!koulu_.isNull())
        maalari.drawImage(QRect(0, 0, NakymaLeveys, NakymaKorkeus), koulu_);
    const Paivaohjelma &o = p.paivaohjelma;
    maalari.setPen(Qt::black);
    maalari.setFont(ohjelmanFontti(18, true, true));
    kirjoita(maalari, 20, 10, o.otsikko);
    maalari.setFont(ohjelmanFontti(10, true, false));
    kirjoita(maalari, 20, 100, o.ohjelma);
    int y = 100 + maalari.fontMetrics().height();
    maalari.setFont(ohjelmanFontti(10, false, false));
    for (const QString &aine : o.aineet) {
        kirjoita(maalari, 50, y, aine);
        y += maalari.fontMetrics().height();
    }
    kirjoita(maalari, 240, 270, o.kehote);
}

void KarttaNakyma::mouseMoveEvent(QMouseEvent *e)
{
    if (p.paivatieto)
        return; // the school picture lies over the view
    const QPoint kohta = e->position().toPoint();
    const KartanKohde k = AnnaKartanKohde(p, kohta.x(), kohta.y());
    kohde_ = k.kohde;
    if (k.omaOsoitin)
        setCursor(kasiKursori());
    else
        unsetCursor();
    if (toolTip() != k.vihje)
        setToolTip(k.vihje);
    if (e->buttons() & Qt::LeftButton)
        VedaKarttaa(p, kohta.x(), kohta.y());
}

void KarttaNakyma::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::MouseFocusReason);
    if (p.paivatieto)
        return;
    const KlikkauksenKohde k = AnnaKlikkauksenKohde(p, kohde_);
    if (k.hahmo >= 0)
        emit hahmoValittu(k.hahmo);
    else if (k.huone != 0)
        emit huoneValittu(k.huone);
    e->accept();
}

void KarttaNakyma::mouseReleaseEvent(QMouseEvent *)
{
    LopetaVeto(p);
}

// --- The window

KarttaIkkuna::KarttaIkkuna(Peli &p, Kulku *kulku, QWidget *parent)
    : QWidget(parent)
    , p(p)
    , kulku_(kulku)
{
    setObjectName(QStringLiteral("fmain"));
    asetaTagi(this, QStringLiteral("nounload"));
    setWindowTitle(QStringLiteral("Koulun kartta"));
    setFixedSize(IkkunaLeveys, IkkunaKorkeus);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    pKartta = new KarttaNakyma(p, this);
    pKartta->move(NakymaX, NakymaY);
    pKartta->installEventFilter(this);
    connect(pKartta, &KarttaNakyma::hahmoValittu, this, &KarttaIkkuna::hahmoValittu);
    connect(pKartta, &KarttaNakyma::huoneValittu, this, &KarttaIkkuna::huoneValittu);

    QFont kehysfontti = ohjelmanFontti(8.25, true, false);

    fPaa = new QGroupBox(QStringLiteral("Kerros 1"), this);
    fPaa->setObjectName(QStringLiteral("fPaa"));
    fPaa->setGeometry(AlapaneelinAlue);
    fPaa->setFont(kehysfontti);
    lOppilaatOtsikko = new QLabel(QStringLiteral("Oppilaita tässä kerroksessa:"), fPaa);
    lOppilaatOtsikko->setFont(ohjelmanFontti(8.25, false, false));
    lOppilaatOtsikko->setGeometry(10, 20, 160, 28);
    lOppilaat = new QLabel(fPaa);
    lOppilaat->setObjectName(QStringLiteral("lOppilaat"));
    lOppilaat->setFont(ohjelmanFontti(8.25, false, false));
    lOppilaat->setGeometry(175, 14, 210, 36);

    fPaikka = new QGroupBox(this);
    fPaikka->setObjectName(QStringLiteral("fPaikka"));
    fPaikka->setGeometry(AlapaneelinAlue);
    fPaikka->setFont(kehysfontti);
    fPaikka->setAutoFillBackground(true);
    lPaikka = new QLabel(fPaikka);
    lPaikka->setObjectName(QStringLiteral("lPaikka"));
    lPaikka->setFont(ohjelmanFontti(8.25, false, false));
    lPaikka->setWordWrap(true);
    lPaikka->setGeometry(8, 14, 240, 36);
    cPaikka = new QPushButton(fPaikka);
    cPaikka->setObjectName(QStringLiteral("cPaikka"));
    cPaikka->setFont(ohjelmanFontti(8.25, false, false));
    cPaikka->setGeometry(252, 18, 142, 26);
    // The button never keeps the focus: the map's keys must reach the window.
    cPaikka->setFocusPolicy(Qt::NoFocus);
    connect(cPaikka, &QPushButton::clicked, this, &KarttaIkkuna::paikanToiminto);
    fPaikka->hide();

    lFR = new QLabel(this);
    lFR->setObjectName(QStringLiteral("lFR"));
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPointSizeF(8.25);
    lFR->setFont(arial);
    lFR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lFR->setGeometry(IkkunaLeveys - 48, IkkunaKorkeus - 16, 44, 14);
    lFR->setAttribute(Qt::WA_TranslucentBackground);
    lFR->setMouseTracking(true);
    lFR->installEventFilter(this);
    {
        // Invisible until the mouse touches it.
        QPalette pal = lFR->palette();
        pal.setColor(QPalette::WindowText, palette().color(QPalette::Window));
        lFR->setPalette(pal);
    }
    lFR->hide();

    // A repeat is passed over only while the keys come to the map (its window's, nothing over
    // it) and the walk is that key's.
    pidetty_ = new PidettyNappain(
        [this](int koodi, std::uint32_t xIkkuna) {
            const QWidget *w = window();
            const QWidget *f = w->focusWidget();
            return xIkkuna != 0 && xIkkuna == w->internalWinId() && (f == pKartta || f == this)
                   && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()
                   && !QWidget::keyboardGrabber() && this->p.uKeyCode == koodi && kavelynappain(koodi);
        },
        [this] { nappainYlos(0); }, this);
    qApp->installNativeEventFilter(pidetty_);

    p.nakymakuvat.nakymaMuuttui = [this] { nakymaMuuttui(); };

    // Labels and panels follow the state between frames too (pause, the day's programme): on
    // their own timer while no frames run, after every fourth wake of the frames while they do.
    paivitys_ = p.aikataulu.uusiAjastin([this] { paivita(); });
    if (kulku_) {
        kulku_->kehystenJalkeen = [this] {
            if (++herataykset_ % 4 == 0)
                paivita();
        };
        kulku_->kehyksetAlkoivatTaiLoppuivat = [this] { ajastaPaivitys(); };
    }
    paivita();
}

KarttaIkkuna::~KarttaIkkuna()
{
    p.nakymakuvat.nakymaMuuttui = nullptr;
    if (kulku_) {
        kulku_->kehystenJalkeen = nullptr;
        kulku_->kehyksetAlkoivatTaiLoppuivat = nullptr;
    }
}

void KarttaIkkuna::ajastaPaivitys()
{
    const bool omaAjastin = isVisible() && !(kulku_ && kulku_->kehyksetKaynnissa());
    if (!omaAjastin)
        paivitys_->pysayta();
    else if (!paivitys_->kaynnissa())
        paivitys_->kaynnista(PaivitysMs);
}

QRect KarttaIkkuna::alapaneelinAlue() const
{
    return AlapaneelinAlue;
}

void KarttaIkkuna::lisaaAlapaneeli(QWidget *paneeli)
{
    paneeli->setParent(this);
    paneeli->setGeometry(AlapaneelinAlue);
    if (fPaikka->isVisible())
        fPaikka->raise();
}

void KarttaIkkuna::nakymaMuuttui()
{
    if (p.paivatieto != ohjelmaNakyvissa_) {
        ohjelmaNakyvissa_ = p.paivatieto;
        // Under the programme the view is blank; the new day slides in over that.
        if (ohjelmaNakyvissa_)
            TyhjennaNakyma(p);
    }
    // The frame says which parts of the view changed; nothing said means all of it.
    const QRegion alue = std::exchange(p.nakymakuvat.paivitettava, QRegion());
    if (alue.isEmpty())
        pKartta->update();
    else
        pKartta->update(alue);
    // The labels follow on the window's own timer, or after the frames' wakes while they run.
    if (!kulku_ || !kulku_->kehyksetKaynnissa())
        paivita();
}

void KarttaIkkuna::paivita()
{
    if (p.paivatieto != ohjelmaNakyvissa_) {
        ohjelmaNakyvissa_ = p.paivatieto;
        if (ohjelmaNakyvissa_)
            TyhjennaNakyma(p);
        pKartta->update();
    }
    const Karttarivi &r = p.karttarivi;
    // The pupil panel takes the floor summary's place.
    if (fPaa->isHidden() != p.oppilaspaneeli.nakyvissa)
        fPaa->setVisible(!p.oppilaspaneeli.nakyvissa);
    if (!r.kerros.isEmpty() && fPaa->title() != r.kerros)
        fPaa->setTitle(r.kerros);
    if (lOppilaat->text() != r.oppilaat)
        lOppilaat->setText(r.oppilaat);
    if (lFR->isHidden() == r.frNakyvissa)
        lFR->setVisible(r.frNakyvissa);
    if (lFR->text() != r.fr)
        lFR->setText(r.fr);

    const Paikkapaneeli &pp = p.paikkapaneeli;
    if (fPaikka->title() != pp.otsikko)
        fPaikka->setTitle(pp.otsikko);
    if (lPaikka->text() != pp.teksti)
        lPaikka->setText(pp.teksti);
    if (cPaikka->text() != pp.nappi)
        cPaikka->setText(pp.nappi);
    if (cPaikka->isEnabled() != pp.kaytossa)
        cPaikka->setEnabled(pp.kaytossa);
    if (fPaikka->isHidden() == pp.nakyvissa) {
        fPaikka->setVisible(pp.nakyvissa);
        if (pp.nakyvissa)
            fPaikka->raise();
    }
    emit paivitetty();
}

void KarttaIkkuna::paikanToiminto()
{
    PaikanToiminto(p);
    pKartta->setFocus(Qt::OtherFocusReason);
    paivita();
}

int KarttaIkkuna::nappainkoodi(int k)
{
    switch (k) {
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_End:
        return 35;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k; // the same codes as ASCII upper case and digits
    return 0;
}

void KarttaIkkuna::nappainAlas(int koodi, bool vaihto, bool toisto)
{
    Proseduuri pr(p, "Private Sub Form_KeyDown(KeyCode As Integer, Shift As Integer)");
    if (koodi == KoodiF12 && vaihto)
        vaihe(p, 1, [&] {
            if (kulku_)
                kulku_->koodiMoodi();
        });
    if (koodi == KoodiDelete)
        vaihe(p, 2, [&] {
            if (p.nakyma)
                p.nakyma->suljeKaikki();
        });
    if (koodi == p.Nappitoiminto)
        vaihe(p, 3, [&] { paikanToiminto(); });
    // Ctrl is also the shortcuts' key: the blow waits for Ctrl to come up with no other key
    // pressed in between (Ctrl+F5 opens the pupils' list and hits nobody). A held Ctrl's
    // repeats change nothing.
    if (!toisto)
        lyontiOdottaa_ = koodi == p.Nappilyonti;
    if (koodi == KoodiF5)
        vaihe(p, 5, [&] {
            TyhjennaKerros(p, 1);
            TyhjennaKerros(p, 2);
        });
    p.uKeyCode = koodi;
    if (kulku_)
        kulku_->nappainPainettu(koodi);
}

void KarttaIkkuna::nappainYlos(int koodi)
{
    if (koodi == p.Nappilyonti && std::exchange(lyontiOdottaa_, false)) {
        Proseduuri pr(p, "Private Sub Form_KeyUp(KeyCode As Integer, Shift As Integer)");
        vaihe(p, 1, [&] { Lyo(p); });
    }
    p.uKeyCode = -1;
    if (kulku_)
        kulku_->nappainVapautettu();
}

bool KarttaIkkuna::kavelynappain(int koodi) const
{
    const bool kavely
        = koodi == p.NappiYlos || koodi == p.NappiAlas || koodi == p.NappiVasemmalle || koodi == p.NappiOikealle;
    // Keys that do something of their own on every press (see nappainAlas) always go through.
    return kavely && koodi != p.Nappitoiminto && koodi != p.Nappilyonti && koodi != KoodiDelete
           && koodi != KoodiF5 && koodi != KoodiF12;
}

void KarttaIkkuna::keyPressEvent(QKeyEvent *e)
{
    const int koodi = nappainkoodi(e->key());
    // The newest key pressed is the one that repeats.
    pidetty_->painettu(kavelynappain(koodi) ? e->nativeScanCode() : 0, koodi);
    nappainAlas(koodi, e->modifiers() == Qt::ShiftModifier, e->isAutoRepeat());
    // Ctrl pressed while Shift or Alt is held starts a shortcut, not a blow.
    if (e->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier))
        lyontiOdottaa_ = false;
    e->accept();
}

void KarttaIkkuna::keyReleaseEvent(QKeyEvent *e)
{
    // A held key repeats as release-press pairs; the walk goes on through them.
    if (e->isAutoRepeat()) {
        e->accept();
        return;
    }
    pidetty_->painettu(0, 0);
    nappainYlos(nappainkoodi(e->key()));
    e->accept();
}

bool KarttaIkkuna::eventFilter(QObject *o, QEvent *e)
{
    // The window sees the keys before its controls.
    if (o == pKartta && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (e->type() == QEvent::KeyPress)
            keyPressEvent(ke);
        else
            keyReleaseEvent(ke);
        return true;
    }
    if (o == pKartta && e->type() == QEvent::ShortcutOverride) {
        auto *ke = static_cast<QKeyEvent *>(e);
        const int k = ke->key();
        // Walking and the action key belong to the map while it has the focus. F5 stays the
        // menu's while saving is enabled; the map clears its pictures with it otherwise.
        if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down
            || k == Qt::Key_Space || k == Qt::Key_Delete) {
            e->accept();
            return false;
        }
    }
    // Ctrl let go elsewhere (in a dialog a shortcut opened) is not seen here.
    if (o == pKartta && e->type() == QEvent::FocusOut)
        lyontiOdottaa_ = false;
    if (o == lFR && e->type() == QEvent::MouseMove) {
        QPalette pal = lFR->palette();
        pal.setColor(QPalette::WindowText, QColor(100, 100, 100));
        lFR->setPalette(pal);
        return true; // not on to the window's surface, which would hide it again
    }
    return QWidget::eventFilter(o, e);
}

bool KarttaIkkuna::event(QEvent *e)
{
    // Every key press comes here first (from the view, or to the window while it has the keys
    // itself), also one a shortcut then takes (F5 of Ctrl+F5): Ctrl is no blow once another key
    // went down with it.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (!ke->isAutoRepeat() && nappainkoodi(ke->key()) != p.Nappilyonti)
            lyontiOdottaa_ = false;
    } else if (e->type() == QEvent::FocusOut) {
        lyontiOdottaa_ = false;
    }
    return QWidget::event(e);
}

void KarttaIkkuna::mouseMoveEvent(QMouseEvent *e)
{
    // Over the window's own surface the frame count hides in the background colour.
    QPalette pal = lFR->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::Window));
    lFR->setPalette(pal);
    QWidget::mouseMoveEvent(e);
}

void KarttaIkkuna::showEvent(QShowEvent *e)
{
    if (!kehysKytketty_) {
        if (auto *kehys = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            connect(kehys, &QMdiSubWindow::aboutToActivate, this, &KarttaIkkuna::aktivoitu);
            kehysKytketty_ = true;
        }
    }
    ajastaPaivitys();
    paivita();
    pKartta->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(e);
}

void KarttaIkkuna::hideEvent(QHideEvent *e)
{
    paivitys_->pysayta();
    QWidget::hideEvent(e);
}

void KarttaIkkuna::aktivoitu()
{
    // Activation wipes the figures' leftovers off both floors (not under the day's programme);
    // the next frame draws everybody again.
    if (!p.paivatieto && p.ok) {
        hiljaa([&] {
            TyhjennaKerros(p, 1);
            TyhjennaKerros(p, 2);
        });
    }
    if (!fPaikka->isHidden()) {
        fPaikka->hide();
        fPaikka->show();
        fPaikka->raise();
    }
}
