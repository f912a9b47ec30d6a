/*
 * Loads pictures from the built-in resources through QPixmapCache, keyed by path, builds the hand
 * cursor once, and keeps a window's tag as a dynamic Qt property. It also places and sizes windows
 * against the free area of the screen a window is on. keskitaRuudulle and ruudulleMahtuva share
 * vapaaAlue, which falls back to the primary screen and gives an empty rectangle when there is no
 * screen; both then leave the window as it is.
 */
#include "shell/ikkunat/IkkunaApu.h"

#include "core/Kuvat.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {
// The one property name that both asetaTagi and tagi use.
const char *const TagiOminaisuus = "tagi";
}

// The paths are tried in order, and a cached path returns at once. A decoded picture is cached
// only when it is not null, so a missing path is read again on the next call.
QPixmap lataaKuva(const QStringList &polut)
{
    for (const QString &polku : polut) {
        QPixmap p;
        if (QPixmapCache::find(polku, &p))
            return p;
        p = QPixmap::fromImage(LueKuva(polku));
        if (!p.isNull()) {
            QPixmapCache::insert(polku, p);
            return p;
        }
    }
    return {};
}

QPixmap bittikartta(int numero)
{
    const QString n = QString::number(numero);
    return lataaKuva({QStringLiteral(":/bitmap/") + n, QStringLiteral(":/kuva/") + n});
}

QPixmap kuvake(int numero)
{
    return lataaKuva({QStringLiteral(":/icon/") + QString::number(numero)});
}

QCursor kasiKursori()
{
    // The static is made on the first call only, and every later call returns the same cursor.
    static const QCursor kursori = [] {
        const QImage kuva = LueKuva(QStringLiteral(":/cursor/101"));
        if (kuva.isNull())
            return QCursor(Qt::PointingHandCursor);
        // The finger tip of the hand points at the top left quarter.
        return QCursor(QPixmap::fromImage(kuva), kuva.width() / 4, 0);
    }();
    return kursori;
}

void asetaTagi(QWidget *ikkuna, const QString &tagi)
{
    ikkuna->setProperty(TagiOminaisuus, tagi);
}

QString tagi(const QWidget *ikkuna)
{
    if (!ikkuna)
        return {};
    const QVariant oma = ikkuna->property(TagiOminaisuus);
    // A window's own tag wins, even an empty one that was set on it; only an untagged MDI frame
    // defers to its content widget.
    if (oma.isValid())
        return oma.toString();
    if (auto *kehys = qobject_cast<const QMdiSubWindow *>(ikkuna); kehys && kehys->widget())
        return kehys->widget()->property(TagiOminaisuus).toString();
    return {};
}

QFont ohjelmanFontti(double koko, bool lihava, bool alleviivattu)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    // If the named face is missing, the style hint lets Qt substitute a sans serif.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(koko);
    f.setBold(lihava);
    f.setUnderline(alleviivattu);
    return f;
}

QPoint keskelle(const QRect &alue, QSize koko)
{
    // For an area at (0, 0) of 1000 x 800 and a window of 1200 x 600, the result is (0, 100): the
    // overhang gives 0, not -100.
    return {alue.x() + std::max(0, (alue.width() - koko.width()) / 2),
            alue.y() + std::max(0, (alue.height() - koko.height()) / 2)};
}

namespace {
QRect vapaaAlue(const QWidget *ikkuna)
{
    const QScreen *ruutu = ikkuna->screen() ? ikkuna->screen() : QGuiApplication::primaryScreen();
    return ruutu ? ruutu->availableGeometry() : QRect();
}
} // namespace

void keskitaRuudulle(QWidget *ikkuna)
{
    const QRect alue = vapaaAlue(ikkuna);
    if (alue.isEmpty())
        return;
    // A window's position is its frame's (known once it has been shown; before that the
    // window's own size stands for it).
    ikkuna->move(keskelle(alue, ikkuna->frameGeometry().size()));
}

QSize ruudulleMahtuva(const QWidget *ikkuna, QSize toive)
{
    const QRect alue = vapaaAlue(ikkuna);
    if (alue.isEmpty())
        return toive;
    // A tenth of the screen for the frame and title bar the window manager adds.
    return toive.boundedTo(alue.size() * 9 / 10).expandedTo(ikkuna->minimumSizeHint());
}
