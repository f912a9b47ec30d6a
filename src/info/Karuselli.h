#pragma once
// The all-pupils window's carousel: every figure on a turning ring, the chosen one in front.
// A turn is animated frame by frame (one frame per call of askel()), so the window drives it
// from a timer instead of waiting.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <deque>

class Karuselli
{
public:
    // Angle change between two animation frames, in radians.
    static constexpr double Askel = 0.15;

    explicit Karuselli(int hahmoja = 0)
        : n_(hahmoja)
    {
    }
    void asetaHahmoja(int hahmoja) { n_ = hahmoja; }
    int hahmoja() const { return n_; }

    // Rotation and position (which figure stands in front) once the present turn is over.
    double kulma = 0;
    int asema = 0;

    // Turns one figure with animation; the turns wait in a queue.
    void LiikutaOikealle() { jono_.push_back(1); }
    void LiikutaVasemmalle() { jono_.push_back(-1); }
    // NaytaOppilas: the turns that bring figure hahmoi (0 the player) to the front: left
    // while the target position is above the present one, else right.
    void NaytaOppilas(int hahmoi);
    // The position that puts figure hahmoi in front.
    int kohde(int hahmoi) const { return hahmoi == 0 ? 0 : n_ + 1 - hahmoi; }
    // The figure in front at `asema`.
    int edessa() const { return asema == 0 ? 0 : n_ - asema + 1; }
    bool kaantyy() const { return !jono_.empty(); }
    // The position the queued turns end at.
    int loppuasema() const;

    // One animation frame; false when nothing is turning.
    bool askel();
    // The angle drawn now: kulma, or on its way to the next one.
    double piirtokulma() const { return kulma + siirto_; }
    // Figure i's screen rectangle on a strip of the given size (kuvat(i)): nearer figures,
    // lower on the strip, are larger.
    QRectF kuva(int i, QSizeF koko) const;
    // The figure whose rectangle strictly contains the point, the last one in index order;
    // -1 for none.
    int kohdassa(QPointF piste, QSizeF koko) const;

private:
    double vali() const;
    void valmis(int suunta);

    int n_;
    std::deque<int> jono_;
    double siirto_ = 0;
};
