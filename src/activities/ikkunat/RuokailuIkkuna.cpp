/*
 * Shows the lunch guessing game for a Ruokailu object and hands it every letter the player picks,
 * by mouse or by keyboard. Kirjainrivi draws Ruokailu::kirjaimet in a fixed-width font, so a
 * letter's column is just the x position divided by one character width. Picked letters turn green
 * when the dish's word holds them and red when it does not, and they are struck through. The
 * window shows sanaNakyvissa, the tray, and a glass whose water level comes from vesi.
 * KytkeRuokailu hooks the rules' naytaIkkuna, suljeIkkuna and muuttui to the window; muuttui
 * repaints only when jos returns a window.
 */
#include "activities/ikkunat/RuokailuIkkuna.h"

#include "activities/Ruokailu.h"
#include "activities/ikkunat/Kohtausikkuna.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>

namespace {
// The glass's inside in its picture (tools/kuvat/toimet.py): from y 2 to 66, the walls from
// 3 px in at the top to 6 px in at the bottom; 37 x 73 in all.
constexpr int LasiLeveys = 37;
constexpr int LasiKorkeus = 73;
constexpr int SisaYla = 2;
constexpr int SisaAla = 66;
constexpr double SeinaYla = 3;
// seina interpolates the wall's inset between these two values: 3 at SisaYla and 6 at SisaAla.
constexpr double SeinaAla = 6;
const QColor Vesi(150, 235, 245);

QFont tasalevyinen()
{
    // The fixed width matters, because kohta and the strip's width both count in one character's
    // advance.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(15);
    f.setBold(true);
    return f;
}
} // namespace

// --- The strip

Kirjainrivi::Kirjainrivi(Ruokailu &ruokailu, QWidget *parent)
    : QWidget(parent)
    , ruokailu_(ruokailu)
{
    setObjectName(QStringLiteral("pKirjaimet"));
    setFont(tasalevyinen());
    setMouseTracking(true);
    setCursor(kasiKursori());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

int Kirjainrivi::kirjaimenLeveys() const
{
    // At least 1, so that kohta never divides by zero.
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('a')));
}

int Kirjainrivi::kohta(int x) const
{
    // With a 9-pixel letter, x 20 gives 20 / 9 + 1 = 3, the third letter. Division truncates
    // toward zero, so x from -8 to -1 would give 1 without the x >= 0 test.
    const int k = x / kirjaimenLeveys() + 1;
    return x >= 0 && k <= Ruokailu::kirjaimet().size() ? k : 0;
}

void Kirjainrivi::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const QString kirjaimet = Ruokailu::kirjaimet();
    const int w = kirjaimenLeveys();
    // This baseline centres the glyphs vertically: it is half of the height plus the ascent minus
    // the descent.
    const int perus = (height() + fontMetrics().ascent() - fontMetrics().descent()) / 2;
    for (int i = 0; i < kirjaimet.size(); ++i) {
        const QChar c = kirjaimet[i];
        const bool kaytetty = ruokailu_.kaytetty(c);
        const bool oikein = ruokailu_.sana().contains(c);
        g.setPen(!kaytetty ? QColor(20, 20, 60) : (oikein ? QColor(40, 140, 60) : QColor(190, 60, 50)));
        g.drawText(i * w, perus, QString(c));
        if (kaytetty) {
            g.setPen(QPen(QColor(40, 40, 40), 2));
            // The strike line runs across the letter's cell just below the middle.
            g.drawLine(i * w, height() / 2 + 1, (i + 1) * w - 1, height() / 2 + 1);
        }
    }
}

void Kirjainrivi::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // A press past the last letter passes 0.
    ruokailu_.valitse(kohta(int(e->position().x())));
}

void Kirjainrivi::mouseMoveEvent(QMouseEvent *e)
{
    // Mouse tracking is on, so this runs without a button held; the tool tip names the letter
    // under the pointer and hides beyond the strip.
    const int k = kohta(int(e->position().x()));
    if (k == 0) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(e->globalPosition().toPoint(), QString(Ruokailu::kirjaimet()[k - 1]), this);
}

// --- The window

RuokailuIkkuna::RuokailuIkkuna(Peli &, Ruokailu &ruokailu, QWidget *parent)
    : QWidget(parent)
    , ruokailu_(ruokailu)
{
    setObjectName(QStringLiteral("fruokailu"));
    setFixedSize(Leveys, Korkeus);
    setFocusPolicy(Qt::StrongFocus);
    lasi_ = lataaKuva({QStringLiteral(":/kuva/lasi")});
    tarjotin_ = lataaKuva({QStringLiteral(":/kuva/tarjotin")});

    Label1 = new QLabel(QStringLiteral("Ravirira zuvidezen keittiö tarjoaa:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont lihava = font();
    lihava.setBold(true);
    Label1->setFont(lihava);
    Label1->setGeometry(10, 8, Leveys - 20, 16);

    lSana = new QLabel(this);
    lSana->setObjectName(QStringLiteral("lSana"));
    lSana->setAlignment(Qt::AlignCenter);
    lSana->setAutoFillBackground(true);
    QPalette harmaa = lSana->palette();
    harmaa.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    harmaa.setColor(QPalette::WindowText, QColor(20, 20, 60));
    lSana->setPalette(harmaa);
    lSana->setFrameShape(QFrame::StyledPanel);
    lSana->setGeometry(10, 28, Leveys - 20, 40);

    pKirjaimet = new Kirjainrivi(ruokailu_, this);
    // The strip is exactly as wide as its letters and is centred in the window.
    const int leveys = pKirjaimet->kirjaimenLeveys() * int(Ruokailu::kirjaimet().size());
    pKirjaimet->setGeometry((Leveys - leveys) / 2, 76, leveys, 22);

    lOhje = new QLabel(QStringLiteral("Mitä lautaselta löytyy tänään? Mitä nopeammin arvaat ruokalajin "
                                      "nimen, sen enemmän saat juodaksesi - ja eivät eurokolikotkaan "
                                      "mahdottomia ole."),
                       this);
    lOhje->setObjectName(QStringLiteral("lOhje"));
    lOhje->setWordWrap(true);
    lOhje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont pieni = font();
    pieni.setPointSizeF(pieni.pointSizeF() * 0.9);
    lOhje->setFont(pieni);
    // A 168-pixel column on the left, which leaves the right side to the tray and the glass.
    lOhje->setGeometry(10, 106, 168, Korkeus - 106 - 6);
    // Called last, because it needs lSana's width and needs pKirjaimet to exist.
    paivita();
}

void RuokailuIkkuna::paivita()
{
    const QString sana = ruokailu_.sanaNakyvissa().trimmed();
    // 18 points, smaller when a long dish does not fit; letters and blanks in even columns.
    QFont f = tasalevyinen();
    f.setPointSizeF(18);
    // Goes down a point at a time from 18 until the word fits in the label less 12 pixels, and
    // stops at 9 even if the word still does not fit.
    while (f.pointSizeF() > 9 && QFontMetrics(f).horizontalAdvance(sana) > lSana->width() - 12)
        f.setPointSizeF(f.pointSizeF() - 1);
    lSana->setFont(f);
    lSana->setText(sana);
    pKirjaimet->update();
    // Only the glass and a 2-pixel margin around it are repainted; the tray does not change.
    update(LasiX - 2, LasiY - 2, LasiLeveys + 4, LasiKorkeus + 4);
}

void RuokailuIkkuna::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (!tarjotin_.isNull())
        g.drawPixmap(LasiX - 12 - tarjotin_.width(), LasiY + LasiKorkeus - tarjotin_.height(), tarjotin_);
    // The water stands on the glass's bottom: a full allowance of 10 fills five sixths of it.
    const int h = (SisaAla - SisaYla) * std::max(0, ruokailu_.vesi()) / 12;
    if (h > 0) {
        // The wall's inset at height y: for a water top at 13 (vesi 10) it is 3 + 3 * 11 / 64,
        // about 3.5 pixels.
        auto seina
            = [](double y) { return SeinaYla + (SeinaAla - SeinaYla) * (y - SisaYla) / (SisaAla - SisaYla); };
        const double yla = SisaAla - h;
        QPainterPath vesi;
        // A trapezoid from the surface to the bottom that narrows with the walls.
        vesi.moveTo(LasiX + seina(yla), LasiY + yla);
        vesi.lineTo(LasiX + LasiLeveys - seina(yla), LasiY + yla);
        vesi.lineTo(LasiX + LasiLeveys - SeinaAla, LasiY + SisaAla);
        vesi.lineTo(LasiX + SeinaAla, LasiY + SisaAla);
        vesi.closeSubpath();
        g.setRenderHint(QPainter::Antialiasing);
        g.fillPath(vesi, Vesi);
        g.setPen(QPen(Vesi.lighter(115), 1.5));
        // A lighter line marks the surface; the half-pixel shift keeps the antialiased line inside
        // the water.
        g.drawLine(QPointF(LasiX + seina(yla) + 0.5, LasiY + yla + 0.5),
                   QPointF(LasiX + LasiLeveys - seina(yla) - 0.5, LasiY + yla + 0.5));
    }
    // The glass is drawn over the water so that its walls hide the water's edges; without the
    // picture only a black frame is drawn.
    if (!lasi_.isNull()) {
        g.drawPixmap(LasiX, LasiY, lasi_);
    } else {
        g.setPen(Qt::black);
        g.setBrush(Qt::NoBrush);
        g.drawRect(LasiX, LasiY, LasiLeveys - 1, LasiKorkeus - 1);
    }
}

void RuokailuIkkuna::keyPressEvent(QKeyEvent *e)
{
    // A letter of the strip typed on the keyboard picks it as a click on it would.
    const QString teksti = e->text().toLower();
    // Letters typed with Ctrl, Alt or Meta go on to the shortcuts.
    const bool muokattu = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (teksti.size() == 1 && !muokattu) {
        const qsizetype i = Ruokailu::kirjaimet().indexOf(teksti[0]);
        if (i >= 0) {
            // A held key is swallowed but picks the letter only once; valitse takes 1-based
            // places, the same as kohta gives.
            if (!e->isAutoRepeat())
                ruokailu_.valitse(int(i) + 1);
            return;
        }
    }
    if (NappaimistoK(e->key(), this))
        return;
    QWidget::keyPressEvent(e);
}

std::shared_ptr<LaiskaIkkuna> KytkeRuokailu(Peli &p, Ruokailu &ruokailu, Ikkunoija &paa)
{
    // The factory keeps p and ruokailu by reference, so both must outlive the window.
    auto ikkuna = std::make_shared<LaiskaIkkuna>(paa, QStringLiteral("Ruokatunti"),
                                                 [&p, &ruokailu] { return new RuokailuIkkuna(p, ruokailu); });
    ruokailu.naytaIkkuna = [&paa, ikkuna] {
        auto *w = static_cast<RuokailuIkkuna *>(ikkuna->hae());
        // The window is refreshed before it is shown, so it never appears with an old word or
        // water level.
        w->paivita();
        Kohtausikkuna::nayta(paa, w);
    };
    ruokailu.suljeIkkuna = [ikkuna] { Kohtausikkuna::piilota(ikkuna->jos()); };
    ruokailu.muuttui = [ikkuna] {
        if (auto *w = static_cast<RuokailuIkkuna *>(ikkuna->jos()))
            w->paivita();
    };
    return ikkuna;
}
