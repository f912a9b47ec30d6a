/*
 * Lists the player and every pupil and turns their figures on a carousel strip. The list is
 * rebuilt on a 500 ms timer, but only when oppilaidenMuutossumma changes. Sprites and masks are
 * loaded once. PiirraHahmot composes them over the backdrop into the strip's buffer pKuvatT, which
 * KaruselliKuva paints; the strip reports mouse moves and presses back. Moves change karuselli_
 * and start a second timer, kaanto_, which calls kuvanAskel every 20 ms until askel() returns
 * false. A list click turns the figure to the front; a double-click, Enter or a click on the front
 * figure opens the pupil's window.
 */
#include "info/ikkunat/Oppilaat.h"

#include "core/Haut.h"
#include "core/Palvelut.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "info/Tiedot.h"
#include "info/ikkunat/Tietoikkunat.h"
#include "map/Hahmokuvat.h"
#include "shell/ikkunat/IkkunaApu.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The figure stretched to the rectangle: the mask ANDed, then the sprite XORed, pixel by
// pixel from the nearest source pixel.
void piirraVenyttaen(QImage &kohde, const QRect &r, const QImage &maski, const QImage &sprite)
{
    // Nothing is drawn for an empty rectangle, a mask and sprite of different sizes, or any image
    // that is not 32-bit, since the scan lines are read as quint32.
    if (r.width() <= 0 || r.height() <= 0 || maski.size() != sprite.size() || maski.depth() != 32
        || sprite.depth() != 32 || kohde.depth() != 32)
        return;
    // Clipping keeps scanLine in range; source positions are still measured from the whole r.
    const QRect alue = r.intersected(kohde.rect());
    for (int y = alue.top(); y <= alue.bottom(); ++y) {
        // Nearest source row: for r 64 px tall and a 32 px mask, y 10 px below r's top reads row
        // 5.
        const int sy = (y - r.top()) * maski.height() / r.height();
        auto *d = reinterpret_cast<quint32 *>(kohde.scanLine(y));
        const auto *m = reinterpret_cast<const quint32 *>(maski.constScanLine(sy));
        const auto *s = reinterpret_cast<const quint32 *>(sprite.constScanLine(sy));
        for (int x = alue.left(); x <= alue.right(); ++x) {
            const int sx = (x - r.left()) * maski.width() / r.width();
            // Bits the mask clears are cleared in the target, then the sprite's colour is XORed
            // in; the sprite's alpha byte is dropped and the result made opaque.
            d[x] = ((d[x] & m[sx]) ^ (s[sx] & 0x00ffffffu)) | 0xff000000u;
        }
    }
}

} // namespace

// --- pKuvat

KaruselliKuva::KaruselliKuva(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // The buffer covers the whole widget, so no background needs to be cleared first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KaruselliKuva::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(0, 0, pKuvatT);
}

void KaruselliKuva::mouseMoveEvent(QMouseEvent *e)
{
    // The point is in the strip's own coordinates, which is what Karuselli::kohdassa is given.
    emit liikkui(e->position().toPoint());
}

void KaruselliKuva::mousePressEvent(QMouseEvent *e)
{
    emit painettu(e->button());
}

// --- foppilaat

Oppilaat::Oppilaat(Peli &p, Tietoikkunat &avaaja, QWidget *parent)
    : Tietoikkuna(p, parent)
    , avaaja_(avaaja)
    , karuselli_(p.hahmoja)
{
    setObjectName(QStringLiteral("foppilaat"));
    auto *pino = new QVBoxLayout(this);
    pino->setContentsMargins(6, 6, 6, 6);

    pKuvat = new KaruselliKuva(this);
    pKuvat->setObjectName(QStringLiteral("pKuvat"));
    pKuvat->setFixedSize(380, 120);
    // RGB32 so the buffer passes piirraVenyttaen's 32-bit check.
    pKuvat->pKuvatT = QImage(pKuvat->size(), QImage::Format_RGB32);
    pino->addWidget(pKuvat, 0, Qt::AlignHCenter);

    loppilaat = new Rivilista(oppilaatOtsikko(), this);
    loppilaat->setObjectName(QStringLiteral("loppilaat"));
    // A narrow last column for the cheat-contract partner's "L".
    loppilaat->setColumnCount(6);
    loppilaat->headerItem()->setText(5, QString());
    loppilaat->headerItem()->setToolTip(5, QStringLiteral("Lunttisopimus"));
    loppilaat->setToolTip(QStringLiteral("Kaksoisnapsauta oppilasta nähdäksesi hänen tietonsa."));
    pino->addWidget(loppilaat);

    // The strip's backdrop: a stage lit from above, the ring's floor as an ellipse.
    tausta_ = QImage(pKuvat->size(), QImage::Format_RGB32);
    {
        QPainter g(&tausta_);
        QLinearGradient taivas(0, 0, 0, tausta_.height());
        taivas.setColorAt(0, QColor(0x1d, 0x2b, 0x45));
        taivas.setColorAt(1, QColor(0x3b, 0x55, 0x7a));
        g.fillRect(tausta_.rect(), taivas);
        g.setRenderHint(QPainter::Antialiasing);
        // Where the figures' feet go round: the ring of Karuselli::kuva.
        const QPointF keski(tausta_.width() / 2.0 + 5, tausta_.height() / 2.0 + 24);
        QRadialGradient lattia(keski, 150);
        lattia.setColorAt(0, QColor(0x8a, 0x9c, 0xb4));
        lattia.setColorAt(1, QColor(0x4a, 0x5e, 0x7c));
        g.setBrush(lattia);
        g.setPen(QPen(QColor(0xa8, 0xb8, 0xcc), 1));
        g.drawEllipse(keski, 158, 31);
    }

    // Indices 0 to hahmoja inclusive, the player and every pupil. Every index gets an entry even
    // when loading fails, so sprite_[i] and maski_[i] stay index i; null images are skipped when
    // drawing.
    for (int i = 0; i <= p_.hahmoja; ++i) {
        QImage s, m;
        hiljaa([&] {
            LataaHahmoKuva(p_, s, i, 1, 4);
            LataaHahmoKuva(p_, m, i, 2, 4);
        });
        sprite_ << s;
        maski_ << m;
    }

    // A single click turns the carousel, a double-click opens the window.
    connect(loppilaat, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *k) { NaytaOppilas(loppilaat->indexOfTopLevelItem(k)); });
    connect(loppilaat, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *k) { avaaja_.NaytaHahmo(loppilaat->indexOfTopLevelItem(k)); });
    connect(pKuvat, &KaruselliKuva::liikkui, this, &Oppilaat::hiiriLiikkui);
    connect(pKuvat, &KaruselliKuva::painettu, this, &Oppilaat::hiiriPainettu);

    // Created stopped; it is started only when a turn begins.
    kaanto_ = p_.aikataulu.uusiAjastin([this] { kuvanAskel(); });
    // muutossumma_ starts at -1, so this first call fills the list unless the sum itself is -1.
    paivitaLista();
    for (int c = 0; c < loppilaat->columnCount(); ++c)
        loppilaat->resizeColumnToContents(c);
    // At least the strip's width, and tall enough for all hahmoja + 1 rows.
    loppilaat->setMinimumSize(std::max(loppilaat->sisaltoLeveys() + 20, pKuvat->width()),
                              loppilaat->sizeHintForRow(0) * (p_.hahmoja + 1)
                                  + loppilaat->header()->sizeHint().height() + 8);
    PiirraHahmot();
    kaynnistaAjastin(PaivitysMs, [this] { paivitaLista(); });
    esikatseleNappaimet();
}

Oppilaat::~Oppilaat() = default;

void Oppilaat::aktivoitu()
{
    // Activation redraws the strip only; the list follows its own timer.
    PiirraHahmot();
}

void Oppilaat::paivitaLista()
{
    // An unchanged sum skips the whole rebuild, including the reselection below.
    const qint64 summa = oppilaidenMuutossumma(p_);
    if (summa == muutossumma_)
        return;
    muutossumma_ = summa;
    const QStringList rivit = oppilaatRivit(p_);
    // Remembered before the rows are rewritten and reselected afterwards.
    const int valittu = loppilaat->valittuRivi();
    for (int i = 0; i < rivit.size(); ++i) {
        // Fixed places: name, (empty), floor, room, intelligence, friendship, contract.
        const QStringList osat = rivit[i].split(QLatin1Char('\t'));
        QStringList sarakkeet;
        // Source field 1 is skipped; the six columns take fields 0 and 2 to 6, and missing fields
        // become empty.
        for (int k : {0, 2, 3, 4, 5, 6})
            sarakkeet << (k < osat.size() ? osat[k] : QString());
        // Columns given here bypass sarakkeet(); the UserRole still keeps the full text.
        loppilaat->asetaRivi(i, rivit[i], sarakkeet);
        QTreeWidgetItem *kohta = loppilaat->topLevelItem(i);
        const int kuvake = i == 0 ? 301 : p_.hahmot[i].kuvasarja + 300;
        // An icon is set only once per row, not on every rebuild.
        if (kohta->icon(0).isNull())
            kohta->setIcon(0, QIcon(::kuvake(kuvake)));
        kohta->setForeground(3, QColor(0x2a, 0x63, 0xc0));
        kohta->setForeground(4, QColor(0xc8, 0x55, 0x18));
        kohta->setForeground(5, QColor(0xb0, 0x10, 0x10));
        // The tooltip appears only on rows whose contract column has text.
        kohta->setToolTip(5, sarakkeet[5].isEmpty() ? QString() : QStringLiteral("Lunttisopimus"));
    }
    if (valittu >= 0)
        loppilaat->valitseRivi(valittu);
}

void Oppilaat::PiirraHahmot()
{
    QImage &puskuri = pKuvat->pKuvatT;
    // Each frame starts from a clean copy of the backdrop, so moved figures leave no trace.
    puskuri = tausta_.copy();
    // Figures are drawn in index order, later indices over earlier ones; the loop stops at the
    // smaller of the carousel's count and the loaded images.
    for (int i = 0; i <= karuselli_.hahmoja() && i < sprite_.size(); ++i) {
        if (sprite_[i].isNull() || maski_[i].isNull())
            continue;
        const QRectF r = karuselli_.kuva(i, puskuri.size());
        // The rectangle's coordinates and size are truncated to whole pixels.
        piirraVenyttaen(puskuri, QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height())), maski_[i],
                        sprite_[i]);
    }
    pKuvat->update();
}

void Oppilaat::LiikutaOikealle()
{
    karuselli_.LiikutaOikealle();
    // A move made during a turn only changes the carousel's target; the timer already running
    // carries it on.
    if (!kaanto_->kaynnissa())
        kaanto_->kaynnista(KuvaMs);
}

void Oppilaat::LiikutaVasemmalle()
{
    karuselli_.LiikutaVasemmalle();
    if (!kaanto_->kaynnissa())
        kaanto_->kaynnista(KuvaMs);
}

void Oppilaat::NaytaOppilas(int hahmoi)
{
    karuselli_.NaytaOppilas(hahmoi);
    // The timer starts only when the carousel reports a turn; otherwise the single redraw below is
    // enough.
    if (karuselli_.kaantyy() && !kaanto_->kaynnissa())
        kaanto_->kaynnista(KuvaMs);
    PiirraHahmot();
    // Keeps the list selection in step when the turn comes from a click on the strip.
    loppilaat->valitseRivi(hahmoi);
}

void Oppilaat::kuvanAskel()
{
    // The last frame is still drawn after the timer stops.
    if (!karuselli_.askel())
        kaanto_->pysayta();
    PiirraHahmot();
}

void Oppilaat::hiiriLiikkui(QPoint kohta)
{
    const int t = karuselli_.kohdassa(kohta, pKuvat->size());
    // tagi caches the figure under the mouse, so the tooltip and cursor change only when that
    // figure changes.
    if (t == pKuvat->tagi)
        return;
    pKuvat->tagi = t;
    if (t < 0) {
        pKuvat->setToolTip(QString());
        pKuvat->unsetCursor();
    } else {
        pKuvat->setToolTip(AnnaHahmonNimi(p_, t));
        pKuvat->setCursor(kasiKursori());
    }
}

void Oppilaat::hiiriPainettu(Qt::MouseButton nappi)
{
    const int t = pKuvat->tagi;
    if (t < 0)
        return;
    // In front once the turns under way are over.
    if (karuselli_.kohde(t) == karuselli_.loppuasema()) {
        avaaja_.NaytaHahmo(t);
        return;
    }
    NaytaOppilas(t);
    if (nappi == Qt::RightButton)
        avaaja_.NaytaHahmo(loppilaat->valittuRivi());
}

bool Oppilaat::eventFilter(QObject *o, QEvent *e)
{
    // Enter in the list opens the chosen pupil.
    if (o == loppilaat && e->type() == QEvent::KeyPress) {
        const int nappain = static_cast<QKeyEvent *>(e)->key();
        if (nappain == Qt::Key_Return || nappain == Qt::Key_Enter) {
            if (loppilaat->valittuRivi() >= 0)
                avaaja_.NaytaHahmo(loppilaat->valittuRivi());
            // Enter is consumed even with nothing chosen, so the common key handling never sees
            // it.
            return true;
        }
    }
    // Other keys go to the common preview.
    return Tietoikkuna::eventFilter(o, e);
}
