#pragma once
// One floor's live picture. The floor the player walks on is a plain Format_RGB32 picture;
// the other floor can be parked: then only its picture as loaded is kept, plus the 32 x 32
// tiles whose pixels differ from it (figures drawn there, dissolving pixels, traces). Every
// operation gives exactly the pixels the full picture would have, parked or not.
#include "core/Rivipakattu.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <array>
#include <memory>
#include <vector>

// The figures' drawing rule: the mask ANDed, the sprite XORed, the pixel kept opaque.
inline quint32 HahmonPikseli(quint32 alla, quint32 maski, quint32 sprite)
{
    return ((alla & maski) ^ (sprite & 0x00ffffffu)) | 0xff000000u;
}

class Kerroskuva
{
public:
    static constexpr int Laatta = 32;

    // A new floor, or the floor wiped: the picture as loaded (kept shared, never changed) and
    // its pixels as the floor's; parked (no full picture made) or live. A floor already live
    // at that size is written over in place. A null picture leaves the floor empty.
    void aseta(const Rivipakattu &alkuperainen, bool pysakoityna = false);
    void aseta(const QImage &alkuperainen, bool pysakoityna = false)
    {
        aseta(Rivipakattu(alkuperainen), pysakoityna);
    }
    // Back to the original's pixels, parked or not.
    void pyyhi() { aseta(Rivipakattu(alkuperainen_), pysakoity_); }
    // The live picture set apart from the original (a picture drawn on already); the original
    // stays as it was. Parking needs an original of the same size.
    void asetaKuva(const QImage &kuva);

    bool isNull() const { return w_ <= 0 || h_ <= 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    QSize size() const { return QSize(w_, h_); }
    QRect rect() const { return QRect(0, 0, w_, h_); }

    bool pysakoity() const { return pysakoity_; }
    // Drops the full picture, keeping the tiles that differ from the original. A floor without
    // an original of its size stays as it is.
    void pysakoi();
    // The full picture again: the original with the kept tiles on it.
    void avaa();
    // The live picture, or nullptr while parked. Its pixels may be written freely.
    QImage *elava() { return pysakoity_ ? nullptr : &kuva_; }
    const QImage *elava() const { return pysakoity_ ? nullptr : &kuva_; }
    // Tiles kept while parked.
    int laattoja() const;

    // The pixel at (x, y); 0 outside the picture.
    QRgb pikseli(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return 0;
        if (!pysakoity_)
            return reinterpret_cast<const QRgb *>(kuva_.constScanLine(y))[x];
        return pysakoituPikseli(x, y);
    }
    // Sets the pixel at (x, y) (made opaque); nothing outside the picture.
    void asetaPikseli(int x, int y, QRgb c);
    // Copies a w x h block from (sx, sy) of this floor to (dx, dy) of kohde (32-bit), clipped
    // to both pictures.
    void kopioiUlos(int sx, int sy, QImage &kohde, int dx, int dy, int w, int h) const;
    // Copies a w x h block from (sx, sy) of lahde (32-bit) to (dx, dy) of this floor, clipped.
    void kopioiSisaan(const QImage &lahde, int sx, int sy, int dx, int dy, int w, int h);
    // Draws a figure at (x, y) through its mask (see HahmonPikseli), clipped to the floor.
    void piirraHahmo(int x, int y, const QImage &maski, const QImage &sprite);
    // The part of r inside the picture, as a picture of its own (null when none is).
    QImage alue(const QRect &r) const;
    // The whole picture as a new RGB32 picture, parked or not.
    QImage kokonaan() const;

private:
    using Laattakuva = std::array<QRgb, Laatta * Laatta>;

    QRgb pysakoituPikseli(int x, int y) const;
    // n pixels of the original's row y from x into kohde.
    void alkuperaisenRivi(int y, int x, int n, QRgb *kohde) const { alkuperainen_.rivi(y, x, n, kohde); }
    QImage alkuperainenRgb() const;
    bool voiPysakoida() const;
    int laatanIndeksi(int x, int y) const { return (y / Laatta) * laattaLeveys_ + x / Laatta; }
    QRect laatanAlue(int indeksi) const;
    // The tile at index, made from the original when it was not kept.
    Laattakuva &laatta(int indeksi);
    // Drops the tiles touching r that equal the original again.
    void siivoa(const QRect &r);
    bool samaKuinAlkuperainen(int indeksi) const;
    // Clips a block copy to a source of size lahde and a target of size kohde.
    static bool rajaa(QSize lahde, QSize kohde, int &sx, int &sy, int &dx, int &dy, int &w, int &h);

    int w_ = 0, h_ = 0;
    Rivipakattu alkuperainen_;
    QImage kuva_;         // while not parked
    bool pysakoity_ = false;
    int laattaLeveys_ = 0, laattaKorkeus_ = 0;
    std::vector<std::unique_ptr<Laattakuva>> laatat_; // while parked, by tile index
};
