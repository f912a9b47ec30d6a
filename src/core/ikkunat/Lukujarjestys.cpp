/*
 * Shows the timetable window. LjKuva paints a grid in user units from lukujarjestys, aineet and
 * opettajat. The window stacks that picture above a wrapping label holding lukujarjestysTieto's
 * line. paivita refreshes both. It runs at construction, on show and activation, and whenever the
 * timer started with PaivitysMs fires. Keys go to NappaimistoK first.
 */
#include "core/ikkunat/Lukujarjestys.h"

#include "core/Haut.h"
#include "core/Peli.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// pLJ: the grid in user units, 5.75 wide (the time column and five days) and 8.5 high
// (a header and the hours 8 to 15).
class LjKuva : public QWidget
{
public:
    LjKuva(Peli &p, QWidget *parent)
        : QWidget(parent)
        , p_(p)
    {
        setFixedSize(633, 476);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        // These are the pixels per user unit: at 633 × 476, sx = 632 / 5.75 ≈ 109.9 and sy = 475 /
        // 8.5 ≈ 55.9. Taking 1 off keeps the far edge inside the widget.
        const double sx = (width() - 1) / 5.75;
        const double sy = (height() - 1) / 8.5;
        auto piste = [&](double x, double y) { return QPointF(x * sx, y * sy); };
        QFont tavallinen = font();
        tavallinen.setPointSizeF(8);
        QFont lihava = tavallinen;
        lihava.setBold(true);
        const double rivi = QFontMetricsF(tavallinen).height();
        // Text whose top left corner is at the user point.
        auto teksti = [&](double x, double y, const QString &t, double alas = 0) {
            const QPointF a = piste(x, y);
            g.drawText(QPointF(a.x(), a.y() + alas + QFontMetricsF(g.font()).ascent()), t);
        };

        g.setPen(QPen(Qt::black, 2));
        // The 2-pixel frame is pulled in by one pixel so that half of the pen is not clipped at
        // the widget edge.
        g.drawRect(QRectF(piste(0, 0), piste(5.75, 8.5)).adjusted(1, 1, -1, -1));
        g.setPen(QPen(Qt::black, 1));
        // Row lines fall at 0.5, 1.5, … 7.5. This leaves a half-unit header and eight one-unit
        // rows.
        for (double y = 0.5; y < 8; y += 1)
            g.drawLine(piste(0, y), piste(5.75, y));
        // Column lines fall at 0.75, 1.75, … 4.75. The time column is 0.75 wide and each day is
        // one unit. Stopping below 5.7 leaves the right edge to the frame.
        for (double x = 0.75; x < 5.7; x += 1)
            g.drawLine(piste(x, 0), piste(x, 8.5));

        g.setFont(lihava);
        teksti(0.05, 0.05, QStringLiteral("klo"));
        // Day d's column begins at d - 0.25, so text at d - 0.2 sits just inside it.
        for (int d = 1; d <= 5; ++d)
            teksti(d - 0.2, 0.05, ViikonPaiva(d));
        g.setFont(tavallinen);
        for (int i = 1; i <= 8; ++i) {
            // Row i spans i - 0.5 to i + 0.5. For i = 1, "8:00" is drawn with "8:45" one font line
            // below it.
            teksti(0.05, i - 0.45, QStringLiteral("%1:00").arg(i + 7));
            teksti(0.05, i - 0.45, QStringLiteral("%1:45").arg(i + 7), rivi);
        }
        for (int d = 1; d <= 5; ++d) {
            // Lunch fills row 5 (4.5..5.5). So lesson 4 lands at 3.55 and lesson 5 at 5.55, in row
            // 6.
            teksti(d - 0.2, 4.55, QStringLiteral("Ruokatunti"));
            for (int s = 1; s <= 7; ++s) {
                // Afternoon lessons sit one row lower, below lunch.
                const double y = s <= 4 ? s - 0.45 : s + 0.55;
                const int aine = p_.lukujarjestys(d, s);
                const Aine &a = p_.aineet[aine];
                // Subject 0 means a free period, with no teacher lines.
                if (aine == 0) {
                    teksti(d - 0.2, y, QStringLiteral("Hyppytunti"));
                    continue;
                }
                teksti(d - 0.2, y, a.Nimi);
                const Opettaja &o = p_.opettajat[a.opettaja];
                // The teacher's name goes half a row lower, with the classroom at d + 0.45 on the
                // same line.
                teksti(d - 0.2, y + 0.5, o.Nimi);
                teksti(d + 0.45, y + 0.5, o.luokka);
            }
        }
    }

private:
    Peli &p_;
};

} // namespace

Lukujarjestys::Lukujarjestys(Peli &p, QWidget *parent)
    : QWidget(parent)
    , p_(p)
{
    setObjectName(QStringLiteral("flj"));
    setWindowTitle(QStringLiteral("Lukujärjestys"));
    setFocusPolicy(Qt::StrongFocus);
    auto *pino = new QVBoxLayout(this);
    pino->setContentsMargins(6, 6, 6, 6);
    pLJ = new LjKuva(p_, this);
    pLJ->setObjectName(QStringLiteral("pLJ"));
    pino->addWidget(pLJ);
    lTieto = new QLabel(this);
    lTieto->setObjectName(QStringLiteral("lTieto"));
    lTieto->setWordWrap(true);
    lTieto->setMinimumHeight(2 * fontMetrics().height());
    pino->addWidget(lTieto);
    // The fixed-size picture and the label decide the window's size.
    setFixedSize(sizeHint());
    Timer1 = p_.aikataulu.uusiAjastin([this] { paivita(); });
    Timer1->kaynnista(PaivitysMs);
    paivita();
}

Lukujarjestys::~Lukujarjestys() = default;

void Lukujarjestys::paivita()
{
    lTieto->setText(lukujarjestysTieto(p_));
    pLJ->update();
}

QString Lukujarjestys::tieto() const
{
    return lTieto->text();
}

bool Lukujarjestys::event(QEvent *e)
{
    // Refreshing on show or activation makes the line match the clock at once, rather than after
    // up to five seconds.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        paivita();
    return QWidget::event(e);
}

void Lukujarjestys::keyPressEvent(QKeyEvent *e)
{
    // Keys that NappaimistoK does not take go to QWidget's default handling.
    if (!NappaimistoK(e->key(), this))
        QWidget::keyPressEvent(e);
}
