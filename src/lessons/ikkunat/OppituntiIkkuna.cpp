/*
 * Builds the lesson window's controls once, paints the empty classroom into pLuokkaT, and on each
 * paivita copies the lesson's Luokkanakyma into the controls and composes a fresh classroom frame
 * from that background plus the figures and the passed note. Keys and clicks become Oppitunti
 * calls: Down or a click on the arrow continues, Enter or cPuhu says the answer, the note buttons
 * buy and look, and a click on the note hides it. KytkeOppitunti ties the lesson's four hooks to
 * one window held through a shared QPointer. The window is made on the first show and deleted on
 * close, so hooks fired after closing do nothing.
 */
#include "lessons/ikkunat/OppituntiIkkuna.h"

#include "core/Peli.h"
#include "lessons/Oppitunti.h"
#include "map/Hahmokuvat.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <cmath>

namespace {
constexpr int PuheX = 8;       // pPuheet at 120,3540 twips
constexpr int PuheY = 236;
constexpr int PuheLeveys = 385; // 5775 twips
constexpr int PuheKorkeus = 121; // 1815 twips
// The speech box scrolls in ticks of 16 ms over 400 ms, so 400 / 16 = 25 equal steps whatever the
// distance.
constexpr int VieritysMs = 16;
constexpr int VieritysAika = 400;

// The figure's sprite and mask for a facing (1 left, 2 up, 4 down), kept once loaded.
struct Kuvapari
{
    QImage sprite;
    QImage maski;
};

// The sprite and mask are looked up as kinds 1 and 2. Both are loaded only when both numbers are
// non-zero; otherwise, or on any exception, the pair keeps null images and piirraLuokka skips the
// figure.
Kuvapari hahmonKuvat(const Peli &p, int hahmoi, int suunta)
{
    Kuvapari k;
    try {
        const int s = HahmoKuvanNumero(p, hahmoi, 1, suunta);
        const int m = HahmoKuvanNumero(p, hahmoi, 2, suunta);
        if (s != 0 && m != 0) {
            k.sprite = LataaBittikartta(p, s);
            k.maski = LataaBittikartta(p, m);
        }
    } catch (...) {
        // A figure without pictures is not drawn.
    }
    return k;
}
} // namespace

OppituntiIkkuna::OppituntiIkkuna(Peli &p, Oppitunti &tunti, QWidget *parent)
    : QWidget(parent)
    , p_(p)
    , tunti_(tunti)
{
    setObjectName(QStringLiteral("fot"));
    asetaTagi(this, QStringLiteral("nounload"));
    setFixedSize(Leveys, Korkeus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
    // Strong focus lets the window itself take the Down arrow when no child holds the keys.
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers mouse moves without a button held, which the hand cursor over the figures
    // needs.
    setMouseTracking(true);

    pPuheet = new QWidget(this);
    pPuheet->setObjectName(QStringLiteral("pPuheet"));
    pPuheet->setGeometry(PuheX, PuheY, PuheLeveys, PuheKorkeus);
    pPuheet->setAutoFillBackground(true);
    QPalette musta = pPuheet->palette();
    musta.setColor(QPalette::Window, Qt::black);
    musta.setColor(QPalette::WindowText, Qt::white);
    pPuheet->setPalette(musta);
    pPuheet->installEventFilter(this);

    lPuheet = new QLabel(pPuheet);
    lPuheet->setObjectName(QStringLiteral("lPuheet"));
    lPuheet->setWordWrap(true);
    lPuheet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lPuheet->setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setPointSizeF(9.75);
    lPuheet->setFont(f);
    lPuheet->move(4, 4);
    // The label spans the box less the margins and room for the arrow: 385 - 26 = 359 px. It
    // starts 0 high; paivita grows it to fit its wrapped text.
    lPuheet->resize(PuheLeveys - 6 - 20, 0);

    // The arrow is always black on black. paivita blinks it by switching its text colour to white
    // while nuoliValkoinen is set.
    lNuoli = new QLabel(QString(QChar(0x25BC)), pPuheet);
    lNuoli->setObjectName(QStringLiteral("lNuoli"));
    lNuoli->setGeometry(PuheLeveys - 21, PuheKorkeus - 20, 16, 16);
    lNuoli->setAlignment(Qt::AlignCenter);
    lNuoli->setCursor(kasiKursori());
    lNuoli->installEventFilter(this);

    cPV = new QComboBox(this);
    cPV->setObjectName(QStringLiteral("cPV"));
    cPV->setGeometry(8, 368, 341, 22);
    cPV->setEnabled(false);
    cPV->installEventFilter(this);
    // paivita blocks this signal while it refills the list, so only the player's own choices reach
    // valitse.
    connect(cPV, &QComboBox::currentIndexChanged, this, [this](int i) { tunti_.valitse(i); });

    cPuhu = new QPushButton(this);
    cPuhu->setObjectName(QStringLiteral("cPuhu"));
    cPuhu->setGeometry(360, 368, 33, 21);
    cPuhu->setToolTip(QStringLiteral("Sano viesti"));
    cPuhu->setEnabled(false);
    // Without focus the button leaves the keys where they were; the click handler then hands them
    // back to the window so Down keeps working.
    cPuhu->setFocusPolicy(Qt::NoFocus);
    {
        // A speech bubble on the button.
        QPixmap kuva(20, 14);
        kuva.fill(Qt::transparent);
        QPainter g(&kuva);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(Qt::white);
        QPainterPath kupla;
        kupla.addRoundedRect(QRectF(1, 1, 18, 9), 3, 3);
        kupla.moveTo(5, 10);
        kupla.lineTo(4, 13);
        kupla.lineTo(9, 10);
        g.drawPath(kupla.simplified());
        g.setPen(Qt::black);
        for (int x = 5; x <= 14; x += 3)
            g.drawPoint(x, 5);
        cPuhu->setIcon(QIcon(kuva));
    }
    connect(cPuhu, &QPushButton::clicked, this, [this] {
        tunti_.sanoVastaus();
        setFocus();
    });

    fAika = new QWidget(this);
    fAika->setObjectName(QStringLiteral("fAika"));
    // The countdown sits at the right edge, just above the speech box: x = 403 - 8 - 37 = 358, y =
    // 236 - 43 = 193.
    fAika->setGeometry(Leveys - 8 - 37, PuheY - 43, 37, 41);
    fAika->setAutoFillBackground(true);
    QPalette aikaPal = fAika->palette();
    aikaPal.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe0));
    aikaPal.setColor(QPalette::WindowText, QColor(0xa0, 0, 0));
    fAika->setPalette(aikaPal);
    lAikaa = new QLabel(fAika);
    lAikaa->setObjectName(QStringLiteral("lAikaa"));
    lAikaa->setGeometry(0, 0, 37, 41);
    lAikaa->setAlignment(Qt::AlignCenter);
    QFont iso = font();
    iso.setPointSize(18);
    iso.setBold(true);
    lAikaa->setFont(iso);
    fAika->hide();

    // The cheat notes: the two buttons between the classroom and the speech box, and the
    // note as the player sees it, over the classroom's lower left.
    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame fills the 236 - 197 = 39 px strip between the classroom picture and the speech
    // box.
    Frame1->setGeometry(0, LuokkaKorkeus, 350, PuheY - LuokkaKorkeus);
    cllappu = new QPushButton(QStringLiteral("&Osta lunttilappu"), Frame1);
    cllappu->setObjectName(QStringLiteral("cllappu"));
    cllappuk = new QPushButton(QStringLiteral("&Katso lunttilappu"), Frame1);
    cllappuk->setObjectName(QStringLiteral("cllappuk"));
    int nappiX = 8;
    for (QPushButton *b : {cllappu, cllappuk}) {
        const QSize koko = b->sizeHint();
        // Each button takes its natural size and is centred in the strip, the second one 6 px
        // after the first.
        b->setGeometry(nappiX, (Frame1->height() - koko.height()) / 2, koko.width(), koko.height());
        nappiX += koko.width() + 6;
        b->setEnabled(false);
        // A click leaves the keys where they were: the answer list or the window.
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
    }
    connect(cllappu, &QPushButton::clicked, this, [this] { tunti_.ostaLappu(); });
    connect(cllappuk, &QPushButton::clicked, this, [this] { tunti_.katsoLappu(); });

    pllappu = new QWidget(this);
    pllappu->setObjectName(QStringLiteral("pllappu"));
    // The note box covers the lower left of the 197-high classroom, rows 144 to 193.
    pllappu->setGeometry(4, 144, 97, 49);
    pllappu->setAutoFillBackground(true);
    QPalette valkoinen = pllappu->palette();
    valkoinen.setColor(QPalette::Window, Qt::white);
    valkoinen.setColor(QPalette::WindowText, Qt::black);
    pllappu->setPalette(valkoinen);
    lllappu = new QLabel(QStringLiteral("LUNTTILAPPU"), pllappu);
    lllappu->setObjectName(QStringLiteral("lllappu"));
    lllappu->setGeometry(4, 3, 89, 43);
    lllappu->setWordWrap(true);
    lllappu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lllappu->setTextFormat(Qt::PlainText);
    lllappu->setFont(QFont(QStringLiteral("Arial"), 8));
    lllappu->setCursor(kasiKursori());
    lllappu->installEventFilter(this);
    pllappu->hide();

    vieritys_ = p_.aikataulu.uusiAjastin([this] { vierita(); });
    // The background has to exist before paivita, because piirraLuokka starts every frame from a
    // copy of pLuokkaT.
    teeTausta();
    paivita();
}

OppituntiIkkuna::~OppituntiIkkuna() = default;

void OppituntiIkkuna::teeTausta()
{
    // The empty classroom: the floor, the teacher behind her desk, the blackboard, the doorway
    // and the fifteen desks.
    pLuokkaT = QImage(LuokkaLeveys, LuokkaKorkeus, QImage::Format_RGB32);
    pLuokkaT.fill(QColor(0x80, 0x80, 0x80));
    QPainter g(&pLuokkaT);
    g.fillRect(0, 48, LuokkaLeveys, LuokkaKorkeus - 48, QColor(0xE0, 0xE0, 0xE0));
    // Floorboards, faintly.
    g.setPen(QColor(0xD4, 0xD4, 0xD4));
    for (int y = 60; y < LuokkaKorkeus; y += 12)
        g.drawLine(0, y, LuokkaLeveys, y);
    // The doorway.
    g.fillRect(352, 8, 41, 41, QColor(0x00, 0xC0, 0xC0));
    // The blackboard with its wooden frame and a little chalk.
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x80, 0x40, 0x00), 3));
    g.setBrush(QColor(0x00, 0x40, 0x00));
    g.drawRoundedRect(QRectF(77.5, 9.5, 66, 26), 4, 4);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QColor(0xE8, 0xE8, 0xD8));
    g.drawLine(84, 16, 104, 16);
    g.drawLine(84, 21, 118, 21);
    g.drawLine(84, 26, 98, 26);
    g.fillRect(130, 29, 6, 2, Qt::white);
    // The teacher, then her desk in front of her.
    const QPixmap opettaja = kuvake(tunti_.nakyma().opettajanKuvake);
    if (!opettaja.isNull())
        g.drawPixmap(QRect(24, 12, 29, 29), opettaja);
    g.fillRect(16, 32, 45, 17, QColor(0x80, 0x40, 0x00));
    g.setBrush(Qt::NoBrush);
    g.setPen(QColor(0x60, 0x30, 0x00));
    g.drawRect(16, 32, 44, 16);
    g.fillRect(22, 35, 10, 7, QColor(0xF0, 0xF0, 0xE8)); // her papers
    // The desks: 0..6 in front, 7..14 behind.
    const QPixmap pulpetti = lataaKuva({QStringLiteral(":/kuva/pulpetti")});
    for (int i = 0; i <= 14; ++i) {
        // Desks 0..6 form the front row and 7..14 the back row, 40 px apart; for example desk 9 is
        // column 2 of the back row at x = 28 + 80 = 108, y = 129.
        const int x = 28 + 40 * (i <= 6 ? i : i - 7);
        const int y = i <= 6 ? 76 : 129;
        if (!pulpetti.isNull()) {
            g.drawPixmap(x, y, pulpetti);
        } else {
            g.fillRect(x, y, 40, 40, QColor(0xC0, 0x90, 0x50));
            g.setPen(Qt::black);
            g.drawRect(x, y, 39, 39);
        }
    }
    g.end();
    pLuokka = pLuokkaT;
}

void OppituntiIkkuna::piirraLuokka()
{
    const Luokkanakyma &n = tunti_.nakyma();
    // Starting from the empty room each time means figures that have moved leave no trace. Once
    // the lesson is over, only the room is shown.
    pLuokka = pLuokkaT;
    if (n.ohi)
        return;
    auto piirra = [&](int hahmoi, int x, int y, int suunta) {
        // Facing 0, the value of a suunta entry never set, is drawn as 4, facing down.
        const Kuvapari k = hahmonKuvat(p_, hahmoi, suunta == 0 ? 4 : suunta);
        if (!k.sprite.isNull() && !k.maski.isNull())
            PiirraHahmo(pLuokka, x, y, k.maski, k.sprite);
    };
    piirra(0, n.omax, n.omay, n.omaSuunta);
    // Only pupils 1..20 are drawn, matching the 21 entries of suunta. They must also be in this
    // lesson's room, and a luokkax of -5 keeps a pupil out of the picture.
    for (int i = 1; i <= p_.hahmoja && i <= 20; ++i) {
        const Hahmo &h = p_.hahmot[i];
        if (h.huone == tunti_.huonei() && h.luokkax != -5)
            piirra(i, h.luokkax, h.luokkay, n.suunta[std::size_t(i)]);
    }
    // The passed note: a scrap of white paper on the desk.
    if (n.lappux != 0) {
        QPainter g(&pLuokka);
        g.fillRect(n.lappux, n.lappuy, 7, 3, Qt::white);
        g.setPen(Qt::black);
        g.drawRect(n.lappux - 1, n.lappuy - 1, 8, 4);
    }
}

void OppituntiIkkuna::paivita()
{
    const Luokkanakyma &n = tunti_.nakyma();
    setWindowTitle(n.otsikko);
    // The text and the label's height change only when the speech actually changes; puheLisattiin
    // reads that height to decide how far to scroll.
    if (lPuheet->text() != n.puheet) {
        lPuheet->setText(n.puheet);
        lPuheet->resize(lPuheet->width(), lPuheet->heightForWidth(lPuheet->width()));
    }
    lNuoli->setStyleSheet(n.nuoliValkoinen ? QStringLiteral("color: white; background: black;")
                                           : QStringLiteral("color: black; background: black;"));
    // The answer list follows the question; its selection is the player's own.
    cPV->setEnabled(n.vastausKaytossa);
    cPuhu->setEnabled(n.vastausKaytossa);
    QStringList nyt;
    // The list is rebuilt only when its rows differ, so an update does not undo the player's
    // selection. A new question moves the keys into the list; once the list empties, the keys go
    // back to the window so Down reaches keyPressEvent.
    for (int i = 0; i < cPV->count(); ++i)
        nyt << cPV->itemText(i);
    if (nyt != n.vastaukset) {
        const QSignalBlocker esto(cPV);
        cPV->clear();
        cPV->addItems(n.vastaukset);
        cPV->setCurrentIndex(n.vastaukset.isEmpty() ? -1 : n.valittu);
        if (!n.vastaukset.isEmpty() && n.vastausKaytossa)
            cPV->setFocus();
        else if (n.vastaukset.isEmpty() && cPV->hasFocus())
            setFocus();
    }
    fAika->setVisible(n.aikaNakyvissa);
    lAikaa->setText(QString::number(n.aikaa));
    cllappu->setEnabled(n.ostaKaytossa);
    cllappuk->setEnabled(n.katsoKaytossa);
    // The note text is copied only while the note is shown.
    if (n.lappuNakyvissa && lllappu->text() != n.lapunTeksti)
        lllappu->setText(n.lapunTeksti);
    pllappu->setVisible(n.lappuNakyvissa);
    piirraLuokka();
    // Only the classroom area is repainted here; the child controls repaint themselves.
    update(0, 0, LuokkaLeveys, LuokkaKorkeus);
}

void OppituntiIkkuna::puheLisattiin()
{
    paivita();
    const int kohde = PuheKorkeus - 4 - lPuheet->height();
    // Text that still fits needs no scroll.
    if (kohde >= 0)
        return;
    // Up so that the last line shows at the bottom, in about 0.4 s.
    vieritysKohde_ = kohde;
    vierityskohta_ = lPuheet->y();
    askel_ = (vieritysKohde_ - vierityskohta_) / (VieritysAika / double(VieritysMs));
    vieritys_->kaynnista(VieritysMs);
}

void OppituntiIkkuna::vierita()
{
    vierityskohta_ += askel_;
    // The last step may overshoot, so the position is clamped to the target and the timer stops.
    if (vierityskohta_ <= vieritysKohde_) {
        vierityskohta_ = vieritysKohde_;
        vieritys_->pysayta();
    }
    lPuheet->move(4, int(std::lround(vierityskohta_)));
}

void OppituntiIkkuna::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(0, 0, pLuokka);
}

QPushButton *OppituntiIkkuna::lapunNappain(const QKeyEvent *e) const
{
    // The modifiers must be exactly Alt; Alt+Shift+O, for instance, is not taken.
    if (e->modifiers() != Qt::AltModifier)
        return nullptr;
    QPushButton *b = e->key() == Qt::Key_O ? cllappu : e->key() == Qt::Key_K ? cllappuk : nullptr;
    return b && b->isEnabled() ? b : nullptr;
}

bool OppituntiIkkuna::pikanappain(QEvent *e)
{
    // The buttons' own mnemonics would be ambiguous with the menu bar's "&Ohje": the lesson
    // window, when it has the keys, takes its Alt+O and Alt+K before the menu.
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    QPushButton *b = lapunNappain(k);
    if (!b)
        return false;
    // Accepting the ShortcutOverride keeps the key from the menu's shortcut and has it delivered
    // as a KeyPress, which alone clicks, so one press clicks once.
    e->accept();
    if (e->type() == QEvent::KeyPress)
        b->click();
    return true;
}

bool OppituntiIkkuna::event(QEvent *e)
{
    if (pikanappain(e))
        return true;
    return QWidget::event(e);
}

void OppituntiIkkuna::keyPressEvent(QKeyEvent *e)
{
    // NappaimistoK gets every key first; a key it takes goes no further.
    if (NappaimistoK(e->key(), this))
        return;
    if (e->key() == Qt::Key_Down) {
        tunti_.jatka();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool OppituntiIkkuna::eventFilter(QObject *o, QEvent *e)
{
    if (o == lNuoli && e->type() == QEvent::MouseButtonPress) {
        tunti_.jatka();
        return true;
    }
    if (o == lllappu && e->type() == QEvent::MouseButtonPress) {
        tunti_.piilotaLappu();
        return true;
    }
    if ((o == cllappu || o == cllappuk) && e->type() == QEvent::KeyPress) {
        // The note buttons pass only the Down arrow on, as "continue".
        if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Down) {
            tunti_.jatka();
            return true;
        }
    }
    // The answer list holds the keys during a question, so it needs the same Alt+O / Alt+K
    // handling as the window.
    if (o == cPV && pikanappain(e))
        return true;
    if (o == cPV && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            tunti_.sanoVastaus();
            setFocus();
            return true;
        }
        // The window hears its keys first: Down also continues a waiting lesson.
        if (k == Qt::Key_Down)
            tunti_.jatka();
        // These keys go to NappaimistoK, and its result decides whether the list still handles
        // them.
        if (k == Qt::Key_Escape || k == Qt::Key_Home || k == Qt::Key_Delete)
            return NappaimistoK(k, this);
    }
    return QWidget::eventFilter(o, e);
}

void OppituntiIkkuna::mouseMoveEvent(QMouseEvent *e)
{
    // The hand over the figures: the player, and every pupil's last classroom place.
    const QPoint m = e->position().toPoint();
    // A figure is a 32 x 32 box; points on its edge do not count.
    auto sisalla = [&](int x, int y) { return m.x() > x && m.x() < x + 32 && m.y() > y && m.y() < y + 32; };
    const Luokkanakyma &n = tunti_.nakyma();
    bool yli = sisalla(n.omax, n.omay);
    for (int i = 1; i <= p_.hahmoja && !yli; ++i)
        yli = sisalla(p_.hahmot[i].luokkax, p_.hahmot[i].luokkay);
    if (yli)
        setCursor(kasiKursori());
    else
        unsetCursor();
    QWidget::mouseMoveEvent(e);
}

void KytkeOppitunti(Peli &p, Oppitunti &tunti, Ikkunoija &paa)
{
    // One shared pointer lets all four hooks see the same window, and QPointer turns null when
    // that window is deleted.
    auto ikkuna = std::make_shared<QPointer<OppituntiIkkuna>>();
    tunti.naytaIkkuna = [&p, &tunti, &paa, ikkuna] {
        // Only the first show in a lesson makes the window; later calls just show it again.
        if (!*ikkuna) {
            auto *w = new OppituntiIkkuna(p, tunti);
            *ikkuna = w;
            paa.lisaaIkkuna(w);
            paa.KeskitaIkkuna(w);
        }
        paa.naytaIkkuna(*ikkuna);
    };
    tunti.suljeIkkuna = [ikkuna] {
        if (OppituntiIkkuna *w = *ikkuna) {
            *ikkuna = nullptr;
            // The window manager may have put the window in a frame; hiding and deleting that
            // parent takes the window with it.
            QWidget *kehys = w->parentWidget() ? w->parentWidget() : w;
            kehys->hide();
            // Deletion waits for the event loop, so the window is not deleted while one of its own
            // handlers is still running.
            kehys->deleteLater();
        }
    };
    // Once the window is closed the pointer is null, and these hooks do nothing.
    tunti.muuttui = [ikkuna] {
        if (OppituntiIkkuna *w = *ikkuna)
            w->paivita();
    };
    tunti.puheLisattiin = [ikkuna] {
        if (OppituntiIkkuna *w = *ikkuna)
            w->puheLisattiin();
    };
}
