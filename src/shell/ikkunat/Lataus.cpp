/*
 * Draws the loading strip. asetaLeveys stores the bar's width and repaints at once when the strip
 * is visible. paintEvent fills a white box with a black border, draws a 7-pixel blue bar along the
 * bottom, and centres the text in the room above the bar.
 */
#include "shell/ikkunat/Lataus.h"

#include <QPainter>

Lataus::Lataus(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("lataus"));
    setFixedSize(Leveys, Korkeus);
    setFocusPolicy(Qt::StrongFocus);
}

void Lataus::asetaLeveys(int leveys)
{
    leveys_ = leveys;
    // A hidden strip is not painted; the width is used at its next paint.
    if (isVisible())
        repaint();
}

void Lataus::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    g.setPen(Qt::black);
    g.drawRect(rect().adjusted(0, 0, -1, -1));
    const int palkki = 7;
    // The width is capped at two pixels less than the strip, so the bar stays inside the border: a
    // width of 300 on a 249-pixel strip draws 247.
    g.fillRect(QRect(1, height() - 1 - palkki, std::min(leveys_, width() - 2), palkki), Qt::blue);
    QFont f = font();
    f.setPointSizeF(13.5);
    g.setFont(f);
    g.drawText(QRect(0, 0, width(), height() - palkki), Qt::AlignCenter, QStringLiteral("Ladataan..."));
}
