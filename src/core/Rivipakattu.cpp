/*
 * Turns a picture into runs for each row, storing each run's exclusive end and its colour. The
 * colour goes through a table of 256 or fewer, or else a whole colour is stored per run. `ajo`
 * binary-searches a row's runs, and `pixel`, `rivi` and `kuvana` all read through it. The encoded
 * data is built once and then shared as const.
 */
#include "core/Rivipakattu.h"

#include <QHash>
#include <algorithm>

namespace {
// This is OR'd into every colour, so each run is opaque, and pixels that differ only in the unused
// alpha byte fall into one run.
constexpr QRgb Peitto = 0xff000000u;
} // namespace

Rivipakattu::Rivipakattu(const QImage &kuva)
{
    // Run ends are `quint16`, so a width must fit in 65535; a rejected or null picture leaves `d_`
    // null.
    if (kuva.isNull() || kuva.width() > 65535)
        return;
    // An indexed picture is read by its indices (no 32-bit copy of it is made); any other is
    // read from its RGB32 conversion.
    const bool indeksoitu = kuva.format() == QImage::Format_Indexed8;
    const QImage rgb = indeksoitu || kuva.format() == QImage::Format_RGB32
                           ? kuva
                           : kuva.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> lahdeTaulu;
    if (indeksoitu) {
        const QList<QRgb> t = kuva.colorTable();
        // Indices past the picture's colour table read as opaque black.
        lahdeTaulu.assign(256, Peitto);
        for (qsizetype i = 0; i < std::min<qsizetype>(t.size(), 256); ++i)
            lahdeTaulu[std::size_t(i)] = t[i] | Peitto;
    }
    auto d = std::make_shared<Tiedot>();
    d->w = kuva.width();
    d->h = kuva.height();
    // There are h + 1 offsets, so row y's runs are `[rivinAlku[y], rivinAlku[y+1])`.
    d->rivinAlku.reserve(std::size_t(d->h) + 1);
    std::vector<QRgb> varit; // each run's colour, put in the table afterwards if it fits
    for (int y = 0; y < d->h; ++y) {
        d->rivinAlku.push_back(quint32(d->loppu.size()));
        const uchar *ind = indeksoitu ? rgb.constScanLine(y) : nullptr;
        const auto *rivi = indeksoitu ? nullptr : reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        auto vari = [&](int x) { return ind ? lahdeTaulu[ind[x]] : (rivi[x] | Peitto); };
        QRgb edellinen = vari(0);
        for (int x = 1; x < d->w; ++x) {
            const QRgb c = vari(x);
            // A run closes at the first differing x, so colours A A B give ends 2 and 3.
            if (c != edellinen) {
                d->loppu.push_back(quint16(x));
                varit.push_back(edellinen);
                edellinen = c;
            }
        }
        // The row's last run always ends at the width.
        d->loppu.push_back(quint16(d->w));
        varit.push_back(edellinen);
    }
    d->rivinAlku.push_back(quint32(d->loppu.size()));
    // A table of its own colours when there are at most 256 of them.
    QHash<QRgb, quint8> indeksit;
    bool mahtuu = true;
    for (QRgb c : varit) {
        if (indeksit.contains(c))
            continue;
        // A 257th distinct colour abandons the table.
        if (d->taulu.size() == 256) {
            mahtuu = false;
            break;
        }
        indeksit.insert(c, quint8(d->taulu.size()));
        d->taulu.push_back(c);
    }
    if (mahtuu) {
        d->indeksi.reserve(varit.size());
        for (QRgb c : varit)
            d->indeksi.push_back(indeksit.value(c));
    } else {
        // The fallback keeps each run's whole colour instead.
        d->taulu.clear();
        d->vari = std::move(varit);
    }
    d->loppu.shrink_to_fit();
    d_ = std::move(d);
}

std::size_t Rivipakattu::ajo(int y, int x) const
{
    const auto alku = d_->loppu.begin() + d_->rivinAlku[std::size_t(y)];
    const auto loppu = d_->loppu.begin() + d_->rivinAlku[std::size_t(y) + 1];
    // `upper_bound` on exclusive ends finds the first end greater than x: with ends [2, 3], x = 1
    // gives run 0 and x = 2 gives run 1. The index is global across all rows.
    return std::size_t(std::upper_bound(alku, loppu, quint16(x)) - d_->loppu.begin());
}

QRgb Rivipakattu::pixel(int x, int y) const
{
    if (!valid(x, y))
        return 0;
    return ajonVari(ajo(y, x));
}

void Rivipakattu::rivi(int y, int x, int n, QRgb *kohde) const
{
    if (n <= 0)
        return;
    std::size_t i = ajo(y, x);
    const int loppu = x + n;
    while (x < loppu) {
        // Each pass fills up to the run's end or the requested end, whichever is first.
        const int ajonLoppu = std::min<int>(d_->loppu[i], loppu);
        std::fill(kohde, kohde + (ajonLoppu - x), ajonVari(i));
        kohde += ajonLoppu - x;
        x = ajonLoppu;
        ++i;
    }
}

QImage Rivipakattu::kuvana() const
{
    if (!d_)
        return {};
    QImage kuva(d_->w, d_->h, QImage::Format_RGB32);
    // If the allocation fails, the null image is returned as it is.
    if (kuva.isNull())
        return kuva;
    for (int y = 0; y < d_->h; ++y)
        rivi(y, 0, d_->w, reinterpret_cast<QRgb *>(kuva.scanLine(y)));
    return kuva;
}

qsizetype Rivipakattu::tavuja() const
{
    if (!d_)
        return 0;
    // This counts the sizes of the vectors, not their capacities.
    return qsizetype(d_->rivinAlku.size() * sizeof(quint32) + d_->loppu.size() * sizeof(quint16)
                     + d_->indeksi.size() + d_->vari.size() * sizeof(QRgb) + d_->taulu.size() * sizeof(QRgb));
}
