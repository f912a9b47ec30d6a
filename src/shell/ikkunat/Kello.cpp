/*
 * Draws an analogue clock into a square picture: a white ground, a circle and a centre dot, then a
 * minute hand and an hour hand of the same length. Aika's helpers split the time into seconds,
 * minutes and hours, and there is no second hand.
 */
#include "shell/ikkunat/Kello.h"

#include "core/Aika.h"

#include <QPainter>
#include <cmath>
#include <numbers>

void PiirraKello(QImage &kello, double aika)
{
    if (kello.isNull())
        return;
    const double s = Aika::sekunti(aika);
    const double m = Aika::minuutti(aika);
    const double h = Aika::tunti(aika);
    // Only the width is read, so `c` serves as both the centre and the radius base: a width of 100
    // gives c = 45, a face radius of about 40.9 and hands of 37.5.
    const double c = kello.width() / 2.0 * 0.9;
    const double pii = std::numbers::pi;
    kello.fill(Qt::white);
    QPainter maalari(&kello);
    maalari.setPen(QPen(Qt::black, 2));
    maalari.drawEllipse(QPointF(c, c), c / 1.1, c / 1.1);
    maalari.setPen(QPen(Qt::black, 1));
    maalari.drawPoint(QPointF(c, c));
    // The angles run clockwise from twelve: x uses the sine and y subtracts the cosine, because
    // screen y grows downward. At 15 minutes 30 seconds, the angle is 2π/60 × 15.5.
    const double a1 = 2 * pii / 60 * (m + s / 60);
    maalari.drawLine(QPointF(c, c), QPointF(c + std::sin(a1) * c / 1.2, c - std::cos(a1) * c / 1.2));
    // One turn covers 12 hours, so 15 o'clock points the same way as 3.
    const double a2 = 2 * pii / 12 * (h + m / 60);
    maalari.drawLine(QPointF(c, c), QPointF(c + std::sin(a2) * c / 1.2, c - std::cos(a2) * c / 1.2));
}
