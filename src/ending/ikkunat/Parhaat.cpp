/*
 * Shows the ten best results in a modal list and lets the player clear them. The constructor
 * builds the list and two buttons, installs a row delegate and fills the list through tayta(). The
 * delegate splits each row at its first tab and draws the name left, cut to fit, and the value
 * right. tyhjenna() asks for confirmation, resets and saves the table on Yes, and then refills the
 * list in either case.
 */
#include "ending/ikkunat/Parhaat.h"

#include "core/Peli.h"
#include "core/Virhe.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// A row of the list is the name, two tabs and the value. Drawn as it stands, the tabs' stops
// pushed the value past the list's right edge at a large font (the player's own average out
// of sight behind a scroll bar): the name goes left, cut to what fits, and the value right.
class RivinPiirtaja : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *g, const QStyleOptionViewItem &valinnat, const QModelIndex &kohta) const override
    {
        // The style draws the row's background, selection and focus with the text emptied, so the
        // raw tabbed text never appears; the two halves are drawn by hand below.
        QStyleOptionViewItem o = valinnat;
        initStyleOption(&o, kohta);
        const QString teksti = o.text;
        o.text.clear();
        const QWidget *w = o.widget;
        QStyle *tyyli = w ? w->style() : QApplication::style();
        tyyli->drawControl(QStyle::CE_ItemViewItem, &o, g, w);

        // "Matti\t\t8,5" splits at index 5: the name is "Matti", and mid(5) trimmed drops both
        // tabs, leaving "8,5". A row with no tab is all name and no value.
        const qsizetype tabi = teksti.indexOf(QLatin1Char('\t'));
        const QString nimi = tabi < 0 ? teksti : teksti.left(tabi).trimmed();
        const QString arvo = tabi < 0 ? QString() : teksti.mid(tabi).trimmed();
        // Two pixels of padding on the left and four on the right inside the style's text
        // rectangle.
        const QRect ala = tyyli->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(2, 0, -4, 0);
        const QFontMetrics fm(o.font);
        const int arvonLeveys = fm.horizontalAdvance(arvo);
        g->save();
        g->setFont(o.font);
        g->setPen(
            o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        g->drawText(ala, Qt::AlignRight | Qt::AlignVCenter, arvo);
        // The name's area stops one value width plus two spaces short of the right edge, so an
        // elided name never runs into the value.
        const QRect nimenAla
            = ala.adjusted(0, 0, -(arvonLeveys + fm.horizontalAdvance(QStringLiteral("  "))), 0);
        g->drawText(nimenAla, Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(nimi, Qt::ElideRight, nimenAla.width()));
        g->restore();
    }
};
} // namespace

Parhaat::Parhaat(Peli &p, QWidget *parent)
    : TaukoDialogi(p, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , p_(p)
{
    setObjectName(QStringLiteral("fparhaat"));
    setWindowTitle(QStringLiteral("Parhaat arvosanat"));
    setModal(true);

    auto *pino = new QVBoxLayout(this);
    lLista = new QListWidget(this);
    lLista->setObjectName(QStringLiteral("lLista"));
    QFont f = lLista->font();
    // The rows use a fixed, larger point size; the delegate above keeps the value visible at this
    // size.
    f.setPointSizeF(13.5);
    lLista->setFont(f);
    lLista->setItemDelegate(new RivinPiirtaja(lLista));
    // The delegate does its own cutting, so the list neither scrolls sideways nor elides the whole
    // row.
    lLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lLista->setTextElideMode(Qt::ElideNone);
    pino->addWidget(lLista, 1);

    auto *napit = new QHBoxLayout;
    cOK = new QPushButton(QStringLiteral("OK"), this);
    cOK->setDefault(true);
    cTyhjenna = new QPushButton(QStringLiteral("Tyhjennä lista"), this);
    napit->addWidget(cOK);
    napit->addStretch(1);
    napit->addWidget(cTyhjenna);
    pino->addLayout(napit);
    connect(cOK, &QPushButton::clicked, this, &Parhaat::accept);
    connect(cTyhjenna, &QPushButton::clicked, this, &Parhaat::tyhjenna);

    setFixedSize(326, 289); // 4 890 x 4 335 twips
    // Centres the dialog on the available area of its screen; no move happens if there is no
    // screen.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    tayta();
}

void Parhaat::tayta()
{
    // Cleared first so that a refill after clearing replaces the rows instead of appending ten
    // more.
    lLista->clear();
    // The table's ranks are 1-based, 1 to 10.
    for (int i = 1; i <= 10; ++i)
        lLista->addItem(PeliEnkat::rivinTeksti(p_.enkat.HaeNimi(i), p_.enkat.HaeArvo(i)));
}

void Parhaat::tyhjenna()
{
    Proseduuri pr(p_, "Private Sub Command2_Click()");
    if (p_.dialogit.kysy(QStringLiteral("Haluatko varmasti tyhjentää listan?"))) {
        // The table is reset with the placeholder name and a value of 0 before it is saved.
        vaihe(p_, 1, [&] { p_.enkat.Nollaa(QStringLiteral("(nimetön)"), 0); });
        vaihe(p_, 2, [&] {
            p_.enkat.TallennaTaiKerro(p_.dialogit,
                                      QDir(p_.datakansio).filePath(QStringLiteral("parhaat.enk")));
        });
    }
    // Runs on No too; it then just redraws the unchanged table.
    tayta();
}

void Parhaat::accept()
{
    QDialog::accept();
}
