/*
 * Holds what the information windows share. Tietoikkuna keeps the game reference, routes key
 * presses from its children and itself to NappaimistoK, calls aktivoitu on show and activation,
 * and owns one repeating timer on the game's scheduler. Linkki is a label that emits a signal on a
 * press, and Palkki draws a 0..20 bar with tick marks. Rivilista keeps each row's full text in
 * column 0's UserRole and splits it into columns with sarakkeet().
 */
#include "info/ikkunat/TietoApu.h"

#include "core/Peli.h"
#include "info/Tiedot.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

Tietoikkuna::Tietoikkuna(Peli &p, QWidget *parent)
    : QWidget(parent)
    , p_(p)
{
    // StrongFocus lets the window itself take keys when no child has focus.
    setFocusPolicy(Qt::StrongFocus);
}

Tietoikkuna::~Tietoikkuna() = default;

void Tietoikkuna::esikatseleNappaimet()
{
    // Qt's findChildren searches recursively by default, so nested widgets are filtered too.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void Tietoikkuna::kaynnistaAjastin(int valiMs, std::function<void()> kun)
{
    // A second call replaces the held timer, so the unique_ptr owns only the newest.
    ajastin_ = p_.aikataulu.uusiAjastin(std::move(kun));
    ajastin_->kaynnista(valiMs);
}

bool Tietoikkuna::eventFilter(QObject *o, QEvent *e)
{
    // NappaimistoK's result decides: true swallows the key, false lets the child handle it.
    if (e->type() == QEvent::KeyPress)
        return NappaimistoK(static_cast<QKeyEvent *>(e)->key(), this);
    return QWidget::eventFilter(o, e);
}

bool Tietoikkuna::event(QEvent *e)
{
    // Show and WindowActivate both trigger it, so a first showing can call aktivoitu twice.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        aktivoitu();
    return QWidget::event(e);
}

void Tietoikkuna::keyPressEvent(QKeyEvent *e)
{
    // Keys aimed at the window itself take the same path as the children's.
    if (!NappaimistoK(e->key(), this))
        QWidget::keyPressEvent(e);
}

// --- Linkki

Linkki::Linkki(QWidget *parent)
    : QLabel(parent)
{
}

void Linkki::asetaKasi(bool kasi)
{
    if (kasi)
        setCursor(kasiKursori());
    else
        unsetCursor();
    QFont f = font();
    f.setUnderline(kasi);
    setFont(f);
    QPalette pal = palette();
    // Without the hand, the text takes the palette's Text colour.
    pal.setColor(QPalette::WindowText, kasi ? QColor(0x1a, 0x4f, 0xa8) : palette().color(QPalette::Text));
    setPalette(pal);
}

void Linkki::mousePressEvent(QMouseEvent *e)
{
    // The signal follows any mouse button.
    QLabel::mousePressEvent(e);
    emit napsautettu();
}

// --- Palkki

Palkki::Palkki(const QColor &vari, QWidget *parent)
    : QWidget(parent)
    , vari_(vari)
{
    setMinimumSize(sizeHint());
}

void Palkki::asetaArvo(double arvo)
{
    // 25 becomes 20 and -3 becomes 0; repainting happens only when the value changes.
    arvo = std::clamp(arvo, 0.0, 20.0);
    if (arvo != arvo_) {
        arvo_ = arvo;
        update();
    }
}

void Palkki::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // Shrunk by one so the right and bottom lines fall inside the widget.
    const QRect ulko = rect().adjusted(0, 0, -1, -1);
    g.fillRect(ulko, QColor(0xe8, 0xe8, 0xe8));
    const QRect sisa = ulko.adjusted(2, 2, -1, -1);
    // The value's place, as the design puts the marker at width / 20 x value.
    const int leveys = int(sisa.width() * arvo_ / 20.0);
    if (leveys > 0) {
        QLinearGradient liuku(sisa.topLeft(), sisa.bottomLeft());
        liuku.setColorAt(0, vari_.lighter(140));
        liuku.setColorAt(1, vari_.darker(120));
        g.fillRect(QRect(sisa.left(), sisa.top(), leveys, sisa.height()), liuku);
    }
    g.setPen(QColor(0x70, 0x70, 0x70));
    // Dark top and left edges with white bottom and right edges give the sunken look.
    g.drawLine(ulko.topLeft(), ulko.topRight());
    g.drawLine(ulko.topLeft(), ulko.bottomLeft());
    g.setPen(Qt::white);
    g.drawLine(ulko.bottomLeft(), ulko.bottomRight());
    g.drawLine(ulko.topRight(), ulko.bottomRight());
    // Tick marks every five points.
    g.setPen(QColor(0, 0, 0, 60));
    // Ticks at 5, 10 and 15; the ends need none.
    for (int k = 5; k < 20; k += 5) {
        const int x = sisa.left() + sisa.width() * k / 20;
        g.drawLine(x, sisa.bottom() - 3, x, sisa.bottom());
    }
}

// --- Rivilista

Rivilista::Rivilista(const QString &otsikko, QWidget *parent)
    : QTreeWidget(parent)
{
    // The header labels are split from the title string the same way as the rows.
    setHeaderLabels(sarakkeet(otsikko));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);
}

void Rivilista::asetaRivit(const QStringList &rivit)
{
    const int valittu = valittuRivi();
    // Surplus rows are removed from the end; missing rows are added by asetaRivi.
    while (topLevelItemCount() > rivit.size())
        delete takeTopLevelItem(topLevelItemCount() - 1);
    for (int i = 0; i < rivit.size(); ++i)
        asetaRivi(i, rivit[i], sarakkeet(rivit[i]));
    // The earlier selection is restored by index if that row still exists.
    if (valittu >= 0 && valittu < rivit.size())
        valitseRivi(valittu);
}

void Rivilista::asetaRivi(int rivi, const QString &teksti, const QStringList &osat)
{
    // Grows with empty items up to the index, so a row can be set before those above it.
    while (topLevelItemCount() <= rivi)
        addTopLevelItem(new QTreeWidgetItem);
    QTreeWidgetItem *kohta = topLevelItem(rivi);
    kohta->setData(0, Qt::UserRole, teksti);
    for (int c = 0; c < columnCount(); ++c)
        kohta->setText(c, c < osat.size() ? osat[c].trimmed() : QString());
}

QStringList Rivilista::rivit() const
{
    QStringList t;
    for (int i = 0; i < topLevelItemCount(); ++i)
        t << topLevelItem(i)->data(0, Qt::UserRole).toString();
    return t;
}

int Rivilista::valittuRivi() const
{
    QTreeWidgetItem *k = currentItem();
    // -1 when there is no current item.
    return k ? indexOfTopLevelItem(k) : -1;
}

void Rivilista::valitseRivi(int rivi)
{
    // An index out of range gives a null item and is ignored.
    if (QTreeWidgetItem *k = topLevelItem(rivi))
        setCurrentItem(k);
}

int Rivilista::sisaltoLeveys() const
{
    int leveys = 0;
    for (int c = 0; c < columnCount(); ++c)
        leveys += std::max(sizeHintForColumn(c), header()->sectionSizeHint(c)) + 12;
    return leveys + 2 * frameWidth() + 4;
}
