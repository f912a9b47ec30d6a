/*
 * Loads the figures' sprite and mask bitmaps as 32-bit pictures and draws them onto a floor
 * picture. HahmoKuvanNumero turns a figure, a sprite-or-mask choice and a facing into a bitmap
 * number. LataaHahmoKuva fetches that number through LataaBittikartta's cache. PiirraHahmo then
 * combines each destination pixel with the matching mask and sprite pixels through HahmonPikseli.
 */
#include "map/Hahmokuvat.h"

#include "core/Data.h"
#include "core/Kerroskuva.h"
#include "core/Kuvat.h"
#include "core/Peli.h"

#include <QHash>
#include <algorithm>

QImage LataaBittikartta(const Peli &p, int numero)
{
    const QString polku = QStringLiteral(":/bitmap/%1").arg(numero);
    // A test's own bytes for the resource are decoded each time and never kept.
    const bool korvattu = p.korvatutResurssit.contains(polku);
    // Keyed by number alone and shared by every Peli; an overridden resource skips both the lookup
    // and the insert, so test bytes never enter the cache.
    static QHash<int, QImage> valmiit;
    if (!korvattu) {
        if (auto it = valmiit.constFind(numero); it != valmiit.constEnd())
            return *it;
    }
    QImage kuva = PuraKuva(HaeResurssi(p, polku));
    if (kuva.isNull())
        throw AjoVirhe(Virhenro::Resurssi, "Kuvaa ei voi lukea");
    // Converted so that PiirraHahmo's depth-32 check passes and its scan lines can be read as
    // quint32.
    kuva = kuva.convertToFormat(QImage::Format_RGB32);
    if (!korvattu)
        valmiit.insert(numero, kuva);
    return kuva;
}

int HahmoKuvanNumero(const Peli &p, int hahmoi, int sm, int suunta)
{
    if (suunta == 0)
        return 0;
    // Player example: sm 2, facing 3 gives 200 + 3 + 100 = 303.
    if (hahmoi == 0)
        return sm * 100 + suunta + 100;
    const int sarja = p.hahmot[hahmoi].kuvasarja;
    if (sarja == 0)
        return 0;
    // Pupil example: set 5, sm 1, facing 2 gives 100 + 5 + 2 + 99 = 206.
    return sm * 100 + sarja + suunta + 99;
}

void LataaHahmoKuva(const Peli &p, QImage &kohde, int hahmoi, int sm, int suunta)
{
    const int numero = HahmoKuvanNumero(p, hahmoi, sm, suunta);
    if (numero != 0)
        kohde = LataaBittikartta(p, numero);
}

void PiirraHahmo(QImage &kohde, int x, int y, const QImage &maski, const QImage &sprite)
{
    if (kohde.depth() != 32 || maski.depth() != 32 || sprite.depth() != 32)
        return;
    const int w = std::min({32, maski.width(), sprite.width()});
    const int h = std::min({32, maski.height(), sprite.height()});
    // Clipping: x = -5 gives c0 = 5, so the five leftmost columns are skipped; an x past kohde's
    // width makes c1 <= 0 and nothing is drawn.
    const int c0 = std::max(0, -x);
    const int c1 = std::min(w, kohde.width() - x);
    const int r0 = std::max(0, -y);
    const int r1 = std::min(h, kohde.height() - y);
    for (int r = r0; r < r1; ++r) {
        auto *d = reinterpret_cast<quint32 *>(kohde.scanLine(y + r)) + x;
        const auto *m = reinterpret_cast<const quint32 *>(maski.constScanLine(r));
        const auto *s = reinterpret_cast<const quint32 *>(sprite.constScanLine(r));
        for (int c = c0; c < c1; ++c)
            d[c] = HahmonPikseli(d[c], m[c], s[c]);
    }
}
