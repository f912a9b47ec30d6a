/*
 * Keeps a floor picture in one of two forms: live, as a full Format_RGB32 image in kuva_, or
 * parked, with no full image and only the square tiles that differ from the run-length original
 * alkuperainen_ kept in laatat_. pysakoi builds the tiles from the live picture and then drops it;
 * avaa rebuilds the picture from the original plus the tiles. Every write and read branches on
 * pysakoity_. Live writes go straight into kuva_, while parked writes go into tiles made on demand
 * by laatta() from the original, after which siivoa drops tiles that match the original again.
 */
#include "core/Kerroskuva.h"

#include <algorithm>
#include <cstring>

namespace {
// Writes force the top byte to 0xff, the form in which Format_RGB32 keeps its pixels.
constexpr QRgb Peitto = 0xff000000u;
} // namespace

void Kerroskuva::aseta(const Rivipakattu &alkuperainen, bool pysakoityna)
{
    alkuperainen_ = alkuperainen;
    w_ = alkuperainen_.width();
    h_ = alkuperainen_.height();
    laatat_.clear();
    // Tile columns and rows round up, so a partial tile covers the right and bottom edges.
    laattaLeveys_ = (w_ + Laatta - 1) / Laatta;
    laattaKorkeus_ = (h_ + Laatta - 1) / Laatta;
    if (alkuperainen_.isNull()) {
        kuva_ = QImage();
        pysakoity_ = false;
        return;
    }
    // When parked from the start every tile slot is empty, so every read comes from the original.
    if (pysakoityna) {
        kuva_ = QImage();
        laatat_.resize(std::size_t(laattaLeveys_) * std::size_t(laattaKorkeus_));
        pysakoity_ = true;
        return;
    }
    pysakoity_ = false;
    // A wipe writes into the live picture's own pixels: no new picture for every wipe.
    if (kuva_.size() == alkuperainen_.size() && kuva_.format() == QImage::Format_RGB32) {
        for (int y = 0; y < h_; ++y)
            alkuperaisenRivi(y, 0, w_, reinterpret_cast<QRgb *>(kuva_.scanLine(y)));
        return;
    }
    // Otherwise a fresh RGB32 copy of the original becomes the live picture.
    kuva_ = alkuperainenRgb();
}

void Kerroskuva::asetaKuva(const QImage &kuva)
{
    kuva_ = kuva.format() == QImage::Format_RGB32 || kuva.isNull() ? kuva
                                                                    : kuva.convertToFormat(QImage::Format_RGB32);
    w_ = kuva_.width();
    h_ = kuva_.height();
    laattaLeveys_ = (w_ + Laatta - 1) / Laatta;
    laattaKorkeus_ = (h_ + Laatta - 1) / Laatta;
    laatat_.clear();
    // A picture set this way is live, and it can be parked only while the original has the same
    // size (voiPysakoida).
    pysakoity_ = false;
}

bool Kerroskuva::voiPysakoida() const
{
    return !alkuperainen_.isNull() && alkuperainen_.size() == size();
}

void Kerroskuva::pysakoi()
{
    if (pysakoity_ || !voiPysakoida())
        return;
    laatat_.clear();
    laatat_.resize(std::size_t(laattaLeveys_) * std::size_t(laattaKorkeus_));
    // One row of the original at a time: the tiles of the row that differ anywhere are kept.
    std::vector<QRgb> rivi(static_cast<std::size_t>(w_));
    // eroaa marks tiles already found to differ, so later rows skip comparing them.
    std::vector<char> eroaa(laatat_.size(), 0);
    for (int y = 0; y < h_; ++y) {
        alkuperaisenRivi(y, 0, w_, rivi.data());
        const auto *elava = reinterpret_cast<const QRgb *>(kuva_.constScanLine(y));
        const int ty = y / Laatta;
        for (int tx = 0; tx < laattaLeveys_; ++tx) {
            char &e = eroaa[std::size_t(ty * laattaLeveys_ + tx)];
            if (e)
                continue;
            const int x = tx * Laatta;
            const int n = std::min(Laatta, w_ - x);
            if (std::memcmp(elava + x, rivi.data() + x, std::size_t(n) * sizeof(QRgb)) != 0)
                e = 1;
        }
    }
    for (std::size_t i = 0; i < laatat_.size(); ++i) {
        if (!eroaa[i])
            continue;
        auto laatta = std::make_unique<Laattakuva>();
        // Zero-filling first gives defined values to the part of an edge tile outside the picture,
        // since only the clipped area is copied.
        laatta->fill(0);
        const QRect r = laatanAlue(int(i));
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(laatta->data() + (y - r.top()) * Laatta,
                        reinterpret_cast<const QRgb *>(kuva_.constScanLine(y)) + r.left(),
                        std::size_t(r.width()) * sizeof(QRgb));
        laatat_[i] = std::move(laatta);
    }
    // The live picture is dropped only after every differing tile holds its pixels.
    kuva_ = QImage();
    pysakoity_ = true;
}

void Kerroskuva::avaa()
{
    if (!pysakoity_)
        return;
    // The original is the base, and the kept tiles are pasted over it, clipped to the picture by
    // laatanAlue.
    QImage kuva = alkuperainenRgb();
    for (std::size_t i = 0; i < laatat_.size(); ++i) {
        if (!laatat_[i])
            continue;
        const QRect r = laatanAlue(int(i));
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(reinterpret_cast<QRgb *>(kuva.scanLine(y)) + r.left(),
                        laatat_[i]->data() + (y - r.top()) * Laatta, std::size_t(r.width()) * sizeof(QRgb));
    }
    laatat_.clear();
    // shrink_to_fit gives back the tile vector's memory while the floor is live.
    laatat_.shrink_to_fit();
    kuva_ = std::move(kuva);
    pysakoity_ = false;
}

int Kerroskuva::laattoja() const
{
    return int(std::count_if(laatat_.begin(), laatat_.end(), [](const auto &l) { return l != nullptr; }));
}

QRgb Kerroskuva::pysakoituPikseli(int x, int y) const
{
    // A parked pixel comes from its tile's cell when the tile is kept, and from the original
    // otherwise.
    if (const auto &laatta = laatat_[std::size_t(laatanIndeksi(x, y))])
        return (*laatta)[std::size_t((y % Laatta) * Laatta + x % Laatta)];
    return alkuperainen_.pixel(x, y);
}

QImage Kerroskuva::alkuperainenRgb() const
{
    return alkuperainen_.kuvana();
}

QRect Kerroskuva::laatanAlue(int indeksi) const
{
    // Index i is column i % laattaLeveys_ and row i / laattaLeveys_, and intersecting with rect()
    // clips the edge tiles.
    return QRect((indeksi % laattaLeveys_) * Laatta, (indeksi / laattaLeveys_) * Laatta, Laatta, Laatta) & rect();
}

Kerroskuva::Laattakuva &Kerroskuva::laatta(int indeksi)
{
    auto &laatta = laatat_[std::size_t(indeksi)];
    // A new tile starts as a copy of the original's area, so a partial write leaves its other
    // pixels matching the original.
    if (!laatta) {
        laatta = std::make_unique<Laattakuva>();
        laatta->fill(0);
        const QRect r = laatanAlue(indeksi);
        for (int y = r.top(); y <= r.bottom(); ++y)
            alkuperaisenRivi(y, r.left(), r.width(), laatta->data() + (y - r.top()) * Laatta);
    }
    return *laatta;
}

bool Kerroskuva::samaKuinAlkuperainen(int indeksi) const
{
    const QRect r = laatanAlue(indeksi);
    // The tile must exist; only the clipped area is compared, so the zero fill outside the picture
    // never counts.
    const Laattakuva &laatta = *laatat_[std::size_t(indeksi)];
    QRgb rivi[Laatta];
    for (int y = r.top(); y <= r.bottom(); ++y) {
        alkuperaisenRivi(y, r.left(), r.width(), rivi);
        if (std::memcmp(rivi, laatta.data() + (y - r.top()) * Laatta, std::size_t(r.width()) * sizeof(QRgb)) != 0)
            return false;
    }
    return true;
}

void Kerroskuva::siivoa(const QRect &alue)
{
    const QRect r = alue & rect();
    // Only a parked floor has tiles to drop, and each tile the area touches is freed when it holds
    // nothing but the original's pixels.
    if (!pysakoity_ || r.isEmpty())
        return;
    for (int ty = r.top() / Laatta; ty <= r.bottom() / Laatta; ++ty)
        for (int tx = r.left() / Laatta; tx <= r.right() / Laatta; ++tx) {
            const int i = ty * laattaLeveys_ + tx;
            if (laatat_[std::size_t(i)] && samaKuinAlkuperainen(i))
                laatat_[std::size_t(i)].reset();
        }
}

void Kerroskuva::asetaPikseli(int x, int y, QRgb c)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    c |= Peitto;
    if (!pysakoity_) {
        reinterpret_cast<QRgb *>(kuva_.scanLine(y))[x] = c;
        return;
    }
    const int i = laatanIndeksi(x, y);
    // Whether the tile existed before this write decides both the early return and the later
    // check: a newly made tile with a changed pixel cannot equal the original.
    const bool oli = laatat_[std::size_t(i)] != nullptr;
    if (!oli && pysakoituPikseli(x, y) == c)
        return; // nothing changes
    laatta(i)[std::size_t((y % Laatta) * Laatta + x % Laatta)] = c;
    // Only a pixel put back as it was can make the tile the original again.
    if (oli && c == alkuperainen_.pixel(x, y))
        siivoa(QRect(x, y, 1, 1));
}

bool Kerroskuva::rajaa(QSize lahde, QSize kohde, int &sx, int &sy, int &dx, int &dy, int &w, int &h)
{
    // A start before an edge moves both starts on and shortens the run by as much.
    const auto alku = [](int &oma, int &toinen, int &pituus) {
        if (oma < 0) {
            toinen -= oma;
            pituus += oma;
            oma = 0;
        }
    };
    // sx = -3, dx = 10, w = 20 becomes sx = 0, dx = 13, w = 17; the destination's start is then
    // clipped the same way with the roles swapped.
    alku(sx, dx, w);
    alku(sy, dy, h);
    alku(dx, sx, w);
    alku(dy, sy, h);
    // The run is then cut to what fits in both pictures, and false means nothing is left to copy.
    w = std::min({w, lahde.width() - sx, kohde.width() - dx});
    h = std::min({h, lahde.height() - sy, kohde.height() - dy});
    return w > 0 && h > 0;
}

void Kerroskuva::kopioiUlos(int sx, int sy, QImage &kohde, int dx, int dy, int w, int h) const
{
    // The target must have 32-bit pixels, and the clipped coordinates replace the arguments.
    if (isNull() || kohde.isNull() || kohde.depth() != 32 || !rajaa(size(), kohde.size(), sx, sy, dx, dy, w, h))
        return;
    if (!pysakoity_) {
        for (int r = 0; r < h; ++r)
            std::memcpy(reinterpret_cast<QRgb *>(kohde.scanLine(dy + r)) + dx,
                        reinterpret_cast<const QRgb *>(kuva_.constScanLine(sy + r)) + sx, std::size_t(w) * 4);
        return;
    }
    for (int r = 0; r < h; ++r) {
        auto *rivi = reinterpret_cast<QRgb *>(kohde.scanLine(dy + r)) + dx;
        const int y = sy + r;
        // Tile by tile along the row: a kept tile or the original.
        for (int x = sx; x < sx + w;) {
            // n is the part of the run left in the current tile, so each memcpy stays inside one
            // tile row.
            const int n = std::min(Laatta - x % Laatta, sx + w - x);
            if (const auto &laatta = laatat_[std::size_t(laatanIndeksi(x, y))])
                std::memcpy(rivi + (x - sx), laatta->data() + (y % Laatta) * Laatta + x % Laatta, std::size_t(n) * 4);
            else
                alkuperaisenRivi(y, x, n, rivi + (x - sx));
            x += n;
        }
    }
}

void Kerroskuva::kopioiSisaan(const QImage &lahde, int sx, int sy, int dx, int dy, int w, int h)
{
    if (isNull() || lahde.isNull() || lahde.depth() != 32 || !rajaa(lahde.size(), size(), sx, sy, dx, dy, w, h))
        return;
    if (!pysakoity_) {
        for (int r = 0; r < h; ++r)
            std::memcpy(reinterpret_cast<QRgb *>(kuva_.scanLine(dy + r)) + dx,
                        reinterpret_cast<const QRgb *>(lahde.constScanLine(sy + r)) + sx, std::size_t(w) * 4);
        return;
    }
    for (int r = 0; r < h; ++r) {
        const auto *rivi = reinterpret_cast<const QRgb *>(lahde.constScanLine(sy + r)) + sx;
        const int y = dy + r;
        for (int x = dx; x < dx + w;) {
            const int n = std::min(Laatta - x % Laatta, dx + w - x);
            std::memcpy(laatta(laatanIndeksi(x, y)).data() + (y % Laatta) * Laatta + x % Laatta, rivi + (x - dx),
                        std::size_t(n) * 4);
            x += n;
        }
    }
    // Tiles made for the copy that came out equal to the original are dropped again.
    siivoa(QRect(dx, dy, w, h));
}

void Kerroskuva::piirraHahmo(int x, int y, const QImage &maski, const QImage &sprite)
{
    if (isNull() || maski.depth() != 32 || sprite.depth() != 32)
        return;
    // The figure is cut to one tile's size and to the smaller of the mask and the sprite.
    const int w = std::min({Laatta, maski.width(), sprite.width()});
    const int h = std::min({Laatta, maski.height(), sprite.height()});
    // c0..c1 and r0..r1 are the figure's columns and rows that fall inside the floor: x = -5 gives
    // c0 = 5, and a figure reaching past the right edge stops at w_ - x.
    const int c0 = std::max(0, -x);
    const int c1 = std::min(w, w_ - x);
    const int r0 = std::max(0, -y);
    const int r1 = std::min(h, h_ - y);
    if (c0 >= c1 || r0 >= r1)
        return;
    for (int r = r0; r < r1; ++r) {
        const auto *m = reinterpret_cast<const quint32 *>(maski.constScanLine(r));
        const auto *s = reinterpret_cast<const quint32 *>(sprite.constScanLine(r));
        if (!pysakoity_) {
            auto *d = reinterpret_cast<quint32 *>(kuva_.scanLine(y + r)) + x;
            for (int c = c0; c < c1; ++c)
                d[c] = HahmonPikseli(d[c], m[c], s[c]);
            continue;
        }
        const int py = y + r;
        for (int c = c0; c < c1;) {
            const int px = x + c;
            const int n = std::min(Laatta - px % Laatta, c1 - c);
            QRgb *d = laatta(laatanIndeksi(px, py)).data() + (py % Laatta) * Laatta + px % Laatta;
            for (int k = 0; k < n; ++k)
                d[k] = HahmonPikseli(d[k], m[c + k], s[c + k]);
            c += n;
        }
    }
    // Only the area actually drawn is checked for tiles to drop.
    siivoa(QRect(x + c0, y + r0, c1 - c0, r1 - r0));
}

QImage Kerroskuva::alue(const QRect &r) const
{
    const QRect s = r & rect();
    if (s.isEmpty())
        return {};
    if (!pysakoity_)
        return kuva_.copy(s);
    QImage tulos(s.size(), QImage::Format_RGB32);
    // For a parked floor the area is put together in a new picture from tiles and original rows.
    kopioiUlos(s.x(), s.y(), tulos, 0, 0, s.width(), s.height());
    return tulos;
}

QImage Kerroskuva::kokonaan() const
{
    // A live floor hands out its own picture, shared through Qt's implicit sharing until one side
    // writes to it.
    if (!pysakoity_)
        return kuva_;
    QImage tulos(size(), QImage::Format_RGB32);
    kopioiUlos(0, 0, tulos, 0, 0, w_, h_);
    return tulos;
}
