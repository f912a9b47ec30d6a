/*
 * Animates a ring of n + 1 slots (the player and n pupils), where asema is the slot in front and
 * kulma the settled rotation. Turn requests go into a queue of +1 and -1 steps. Each askel() call
 * moves the drawn angle by Askel, and once a full slot gap is passed, valmis() removes the step
 * and updates asema and kulma. kuva() places each figure on a flat ellipse from the drawn angle,
 * and kohdassa() does hit tests over those rectangles.
 */
#include "info/Karuselli.h"

#include <cmath>
#include <numbers>

double Karuselli::vali() const
{
    // The angle between neighbouring slots: with 14 pupils, 15 slots give about 0.419 radians.
    return 2 * std::numbers::pi / (n_ + 1);
}

int Karuselli::loppuasema() const
{
    // Replays the queued steps from the present position with the same wrap rules as valmis(), so
    // new turns are planned from where the queue will leave the ring.
    int a = asema;
    for (int suunta : jono_) {
        a += suunta;
        if (a == n_ + 1)
            a = 0;
        else if (a == -1)
            a = n_;
    }
    return a;
}

void Karuselli::NaytaOppilas(int hahmoi)
{
    // An index outside 0..n queues nothing.
    if (hahmoi < 0 || hahmoi > n_)
        return;
    const int tavoite = kohde(hahmoi);
    int a = loppuasema();
    // Example with 14 pupils: figure 3 needs position 12, and from position 0 this gives -1, so 0
    // wraps to 14, then 13, then 12: three queued turns.
    const int suunta = tavoite > a ? -1 : 1;
    // Each turn moves the position by one with wrap-around, so this ends within n + 1 turns.
    while (a != tavoite) {
        jono_.push_back(suunta);
        a += suunta;
        if (a == n_ + 1)
            a = 0;
        else if (a == -1)
            a = n_;
    }
}

bool Karuselli::askel()
{
    if (jono_.empty())
        return false;
    const int suunta = jono_.front();
    siirto_ += suunta * Askel;
    // At 0.15 per frame a 0.419-radian gap ends on the third frame (0.45); the overshoot is
    // dropped when valmis() resets siirto_.
    if (std::abs(siirto_) > vali())
        valmis(suunta);
    return true;
}

void Karuselli::valmis(int suunta)
{
    jono_.pop_front();
    siirto_ = 0;
    // At a wrap the angle is reset instead of being accumulated, so kulma stays between 0 and 2π.
    if (suunta > 0) {
        kulma += vali();
        if (++asema == n_ + 1) {
            asema = 0;
            kulma = 0;
        }
    } else {
        kulma -= vali();
        if (--asema == -1) {
            asema = n_;
            kulma = 2 * std::numbers::pi - vali();
        }
    }
}

QRectF Karuselli::kuva(int i, QSizeF koko) const
{
    const double cx = koko.width() / 2;
    const double cy = koko.height() / 2;
    // Figure i sits i slot gaps round the ring from the drawn angle.
    const double a = i * vali() + piirtokulma();
    // A flat ellipse, 130 pixels to each side and 15 up and down around the centre, shifted by 16
    // pixels up and to the left.
    const double x = cx + 130 * std::sin(a) - 16;
    const double y = cy + 15 * std::cos(a) - 16;
    // Side length 0.95 × y, so figures drawn lower on the strip come out larger.
    return QRectF(x, y, 0.95 * y, 0.95 * y);
}

int Karuselli::kohdassa(QPointF piste, QSizeF koko) const
{
    int tulos = -1;
    // Later indices overwrite earlier hits, so where rectangles overlap the highest index wins.
    for (int i = 0; i <= n_; ++i) {
        const QRectF r = kuva(i, koko);
        if (piste.x() > r.left() && piste.x() < r.right() && piste.y() > r.top() && piste.y() < r.bottom())
            tulos = i;
    }
    return tulos;
}
