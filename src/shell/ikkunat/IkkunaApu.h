#pragma once
// Small helpers the game's windows share: pictures from the built-in resources with a
// fallback, the hand cursor, the "nounload" tag, twips, and windows kept on the screen.
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QStringList>

class QWidget;

// The first of the resource paths that loads; a null pixmap when none does.
QPixmap lataaKuva(const QStringList &polut);
// Bitmap resource `numero` (":/bitmap/N", or ":/kuva/N" where the illustrations lie).
QPixmap bittikartta(int numero);
// Icon resource `numero` (":/icon/N").
QPixmap kuvake(int numero);
// The windows' own typeface ("MS Sans Serif", or the system's sans serif where it is missing).
QFont ohjelmanFontti(double koko = 8.25, bool lihava = false, bool alleviivattu = false);
// Cursor resource 101, the hand; the system's pointing hand when the resource is missing.
QCursor kasiKursori();

// Windows tagged "nounload" survive the closing commands. The tag is kept on the window's
// own widget (the content of an MDI child); tagi() looks there and on the frame around it.
void asetaTagi(QWidget *ikkuna, const QString &tagi);
QString tagi(const QWidget *ikkuna);
inline bool onNounload(const QWidget *ikkuna)
{
    return tagi(ikkuna) == QLatin1String("nounload");
}

// The design's sizes are in twips; the game runs at 15 twips a pixel.
constexpr int twipeista(int twips)
{
    return twips / 15;
}

// Where a window of size `koko` stands centred over `alue`. One larger than `alue` keeps its
// top-left corner (its title bar) inside it; the rest goes past the far edges, where the main
// window's area scrolls to it.
QPoint keskelle(const QRect &alue, QSize koko);
// A window of its own (a dialog) centred on its screen's free area, its title bar on it.
void keskitaRuudulle(QWidget *ikkuna);
// `toive` made small enough for the free area of the screen `ikkuna` is on, with room for
// the window manager's frame; never below the window's own least size.
QSize ruudulleMahtuva(const QWidget *ikkuna, QSize toive);
