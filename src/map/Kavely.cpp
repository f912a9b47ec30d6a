#include "map/Kavely.h"

#include "core/Peli.h"
#include "core/Virhe.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The step tests run for every pixel the player walks, several times a frame: they read
// pixels straight from the scan lines and need no error guard, as no index can leave its
// table (pupils are counted up to the table's end, pictures are bounds-checked).

namespace {

constexpr int Laatikko = 32;

QImage rgb32(const QImage &kuva)
{
    return kuva.format() == QImage::Format_RGB32 ? kuva : kuva.convertToFormat(QImage::Format_RGB32);
}

// Direct reading of a 32-bit picture's pixels; other formats go through QImage::pixel, a
// parked floor through its own reading.
class Rivit
{
public:
    explicit Rivit(const QImage &kuva)
        : kuva_(&kuva)
        , w_(kuva.width())
        , h_(kuva.height())
        , bitit_(kuva.depth() == 32 ? kuva.constBits() : nullptr)
        , rivi_(kuva.bytesPerLine())
    {
    }
    explicit Rivit(const Kerroskuva &kerros)
        : kerros_(&kerros)
        , w_(kerros.width())
        , h_(kerros.height())
    {
        if (const QImage *elava = kerros.elava()) {
            bitit_ = elava->constBits();
            rivi_ = elava->bytesPerLine();
        }
    }
    QRgb vari(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return 0;
        if (!bitit_)
            return kerros_ ? kerros_->pikseli(x, y) : kuva_->pixel(x, y);
        return reinterpret_cast<const QRgb *>(bitit_ + qsizetype(y) * rivi_)[x];
    }

private:
    const QImage *kuva_ = nullptr;
    const Kerroskuva *kerros_ = nullptr;
    int w_, h_;
    const uchar *bitit_ = nullptr;
    qsizetype rivi_ = 0;
};

const Kerroskuva *kerroksenKuva(const Peli &p, int kerros)
{
    if (kerros < 1 || kerros > 2)
        return nullptr;
    return &p.karttakuvat.pKarttaT[kerros];
}

int hahmojaKartalla(const Peli &p)
{
    return std::clamp(p.hahmoja, 0, 20);
}

// The player in the way of a pupil at (hx, hy) stepping in suunta, or one pupil in the way of
// another: the box at (px, py) lies ahead within the margin m and overlaps sideways.
bool esteena(int suunta, int px, int py, int hx, int hy, int m)
{
    switch (suunta) {
    case 1:
        return px < hx && hx < px + m + Laatikko && py - Laatikko < hy && hy < py + Laatikko;
    case 2:
        return py < hy && hy < py + m + Laatikko && px - Laatikko < hx && hx < px + Laatikko;
    case 3:
        return px < hx + m + Laatikko && hx < px + Laatikko && py - Laatikko < hy && hy < py + Laatikko;
    case 4:
        return py < hy + m + Laatikko && hy < py + Laatikko && px - Laatikko < hx && hx < px + Laatikko;
    default:
        return false;
    }
}

bool paallekkain(int x1, int y1, int x2, int y2)
{
    return x1 < x2 + Laatikko && y1 < y2 + Laatikko && x2 < x1 + Laatikko && y2 < y1 + Laatikko;
}

} // namespace

namespace {
// The floor picture as kept, decoded once per file (and again when the file changed).
Rivipakattu lueKerroskuva(Peli &p, const QString &tiedosto)
{
    const QFileInfo tieto(tiedosto);
    if (!tieto.exists())
        return {};
    auto &luetut = p.karttakuvat.luetut;
    const QString avain = tieto.absoluteFilePath();
    if (auto it = luetut.find(avain);
        it != luetut.end() && it->second.muutettu == tieto.lastModified() && it->second.koko == tieto.size())
        return it->second.kuva;
    const Rivipakattu kuva{QImage(tiedosto)};
    if (kuva.isNull())
        return {};
    luetut[avain] = {tieto.lastModified(), tieto.size(), kuva};
    return kuva;
}
} // namespace

void LueAvainvarit(Peli &p, const QString &kansio)
{
    Proseduuri pr(p, "Sub Main()");
    Rivipakattu kuva;
    vaihe(p, 3, [&] {
        const QString tiedosto = QDir(kansio).filePath(QStringLiteral("kartta1.gif"));
        kuva = lueKerroskuva(p, tiedosto);
        if (kuva.isNull())
            throw AjoVirhe(Virhenro::EiTiedostoa, QStringLiteral("Tiedostoa ei löydy: %1")
                                                      .arg(QDir::toNativeSeparators(tiedosto))
                                                      .toStdString());
        p.VaaleanSininen = kuva.pixel(135, 135);
        p.TummanSininen = kuva.pixel(96, 106);
        p.TummanHarmaa = kuva.pixel(300, 300);
    });
    vaihe(p, 4, [&] {
        const QString tiedosto = QDir(kansio).filePath(QStringLiteral("kartta2.gif"));
        kuva = lueKerroskuva(p, tiedosto);
        if (kuva.isNull())
            throw AjoVirhe(Virhenro::EiTiedostoa, QStringLiteral("Tiedostoa ei löydy: %1")
                                                      .arg(QDir::toNativeSeparators(tiedosto))
                                                      .toStdString());
        p.VaaleanSininen2 = kuva.pixel(135, 135);
    });
}

void LataaKerroskuva(Peli &p, int kerros, const QString &tiedosto)
{
    // The colour keys come first if the start left them for later.
    if (auto lue = std::exchange(p.karttakuvat.lueAvaimetEnsin, nullptr))
        lue();
    const Rivipakattu kuva = lueKerroskuva(p, tiedosto);
    if (kuva.isNull())
        throw AjoVirhe(
            Virhenro::EiTiedostoa,
            QStringLiteral("Tiedostoa ei löydy: %1").arg(QDir::toNativeSeparators(tiedosto)).toStdString());
    p.karttakuvat.pohja[kerros] = kuva;
    // Loaded parked: the first frame drawn makes the player's floor the full picture. So no
    // full picture is held while the next file is decoded (into a 32-bit picture of its own).
    p.karttakuvat.pKarttaT[kerros].aseta(kuva, true);
    PalautaVapaaMuisti();
}

void PalautaVapaaMuisti()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void PalautaKerros(Peli &p, int kerros)
{
    Kerroskuva &kartta = p.karttakuvat.pKarttaT[kerros];
    kartta.aseta(p.karttakuvat.pohja[kerros], kartta.pysakoity());
}

void AsetaPelaajanSprite(Peli &p, const QImage &kuva)
{
    p.karttakuvat.pSprite = rgb32(kuva);
}

QRgb KerroksenPikseli(const Peli &p, int kerros, int x, int y)
{
    const Kerroskuva *kuva = kerroksenKuva(p, kerros);
    return kuva ? kuva->pikseli(x, y) : 0;
}

bool OnKavelyvari(const Peli &p, QRgb c)
{
    return c != 0
           && (c == p.VaaleanSininen || c == p.VaaleanSininen2 || c == p.TummanSininen
               || c == p.TummanHarmaa);
}

bool OnOikeanVarinen(Peli &p, int suunta)
{
    if (!TarkistaPLiike(p, suunta))
        return false;
    const Kerroskuva *kartta = kerroksenKuva(p, p.kerros);
    if (!kartta || kartta->isNull())
        return false;
    // Both pictures are read through plain pointers: this runs for every pixel walked (the
    // player's floor is the full picture).
    const Rivit lattia(*kartta);
    const Rivit hahmo(p.karttakuvat.pSprite);
    const int x = p.uusix, y = p.UusiY;
    const QRgb a1 = p.VaaleanSininen, a2 = p.VaaleanSininen2, a3 = p.TummanSininen, a4 = p.TummanHarmaa;
    // The floor just beyond the figure's outermost pixel on each scan line must be a key.
    auto ohi = [&](int fx, int fy) {
        const QRgb c = lattia.vari(fx, fy);
        return c != 0 && (c == a1 || c == a2 || c == a3 || c == a4);
    };
    auto figuuria = [&](int c, int r) { return (hahmo.vari(c, r) & 0x00ffffffu) != 0; };
    switch (suunta) {
    case 1:
        for (int r = 0; r < Laatikko; ++r)
            for (int c = 0; c <= 10; ++c)
                if (figuuria(c, r)) {
                    if (!ohi(x + c - 1, y + r))
                        return false;
                    break;
                }
        break;
    case 2:
        for (int c = 0; c < Laatikko; ++c)
            for (int r = 0; r <= 10; ++r)
                if (figuuria(c, r)) {
                    if (!ohi(x + c, y + r - 1))
                        return false;
                    break;
                }
        break;
    case 3:
        for (int r = 0; r < Laatikko; ++r)
            for (int c = 31; c >= 20; --c)
                if (figuuria(c, r)) {
                    if (!ohi(x + c + 1, y + r))
                        return false;
                    break;
                }
        break;
    case 4:
        for (int c = 31; c >= 0; --c)
            for (int r = 31; r >= 20; --r)
                if (figuuria(c, r)) {
                    if (!ohi(x + c, y + r + 1))
                        return false;
                    break;
                }
        break;
    default:
        break;
    }
    return true;
}

bool TarkistaPLiike(Peli &p, int suuntai)
{
    const int px = p.uusix, py = p.UusiY;
    for (int i = 1; i <= hahmojaKartalla(p); ++i) {
        const Hahmo &h = p.hahmot[i];
        if (h.kerros != p.kerros || h.huone != 0)
            continue;
        // The player's own step: a pupil ahead within two pixels, or overlapping from behind
        // when stepping right or down.
        if (esteena(suuntai, h.x, h.y, px, py, 2))
            return false;
    }
    return true;
}

bool TarkistaHLiike(Peli &p, int hahmoi, int suuntai, int moodi)
{
    if (hahmoi == 0)
        return OnOikeanVarinen(p, suuntai);
    const Hahmo &h = p.hahmot[hahmoi];
    const int hx = h.x, hy = h.y, hk = h.kerros;
    constexpr int m = 4;
    if (p.huone == 0 && p.kerros == hk && esteena(suuntai, p.uusix, p.UusiY, hx, hy, m)) {
        p.hsaiheuttaja = 0;
        return false;
    }
    for (int n = 1; n <= hahmojaKartalla(p); ++n) {
        if (n == hahmoi)
            continue;
        const Hahmo &t = p.hahmot[n];
        if (t.kerros != hk || t.huone != 0)
            continue;
        if (esteena(suuntai, t.x, t.y, hx, hy, m)) {
            p.hsaiheuttaja = n;
            return false;
        }
    }
    if (moodi != 1)
        return true;
    // A knocked-back pupil stays on floor 1's colours (the light blue of floor 2 stops it).
    auto lattiaa = [&](int x, int y) {
        const QRgb c = KerroksenPikseli(p, hk, x, y);
        return c != 0 && (c == p.VaaleanSininen || c == p.TummanSininen || c == p.TummanHarmaa);
    };
    switch (suuntai) {
    case 1:
        return lattiaa(hx - 1, hy + 1) && lattiaa(hx - 1, hy + 31);
    case 2:
        return lattiaa(hx + 1, hy - 1) && lattiaa(hx + 31, hy - 1);
    case 3:
        return lattiaa(hx + 33, hy + 1) && lattiaa(hx + 33, hy + 31);
    case 4:
        return lattiaa(hx + 1, hy + 33) && lattiaa(hx + 31, hy + 33);
    default:
        return true;
    }
}

bool Tarkistakohta(Peli &p, int X, int Y, int kerrosi)
{
    if (kerrosi == p.kerros && paallekkain(p.uusix, p.UusiY, X, Y))
        return false;
    for (int i = 1; i <= hahmojaKartalla(p); ++i) {
        const Hahmo &h = p.hahmot[i];
        if (h.kerros == kerrosi && h.huone == 0 && paallekkain(h.x, h.y, X, Y))
            return false;
    }
    return true;
}
