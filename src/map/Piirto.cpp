#include "map/Piirto.h"

#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Hahmokuvat.h"
#include "map/Kavely.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Copies a w x h block between two 32-bit pictures, clipped to both.
void kopioi(const QImage &lahde, int sx, int sy, QImage &kohde, int dx, int dy, int w, int h)
{
    if (lahde.isNull() || kohde.isNull() || lahde.depth() != 32 || kohde.depth() != 32)
        return;
    if (sx < 0) {
        dx -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        h += sy;
        sy = 0;
    }
    if (dx < 0) {
        sx -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        h += dy;
        dy = 0;
    }
    w = std::min({w, lahde.width() - sx, kohde.width() - dx});
    h = std::min({h, lahde.height() - sy, kohde.height() - dy});
    if (w <= 0 || h <= 0)
        return;
    const std::size_t tavuja = std::size_t(w) * 4;
    for (int r = 0; r < h; ++r)
        std::memcpy(kohde.scanLine(dy + r) + std::size_t(dx) * 4,
                    lahde.constScanLine(sy + r) + std::size_t(sx) * 4, tavuja);
}

// The saved background: the 32 x 32 square at (x, y) of the floor, outside parts black.
void tallennaTausta(const QImage &kerros, int x, int y, QImage &tausta)
{
    if (tausta.size() != QSize(32, 32) || tausta.format() != QImage::Format_RGB32)
        tausta = QImage(32, 32, QImage::Format_RGB32);
    if (x < 0 || y < 0 || x + 32 > kerros.width() || y + 32 > kerros.height())
        tausta.fill(Qt::black);
    kopioi(kerros, x, y, tausta, 0, 0, 32, 32);
}

int pyorista(double v)
{
    return int(std::lrint(v)); // to nearest, halves to even
}

QImage &kerroskuva(Peli &p, int kerros)
{
    return p.karttakuvat.pKarttaT[kerros];
}

// Outer size: the picture plus its 2-pixel frame on each side.
int ulkoLeveys(Peli &p, int kerros)
{
    return kerroskuva(p, kerros).width() + 4;
}
int ulkoKorkeus(Peli &p, int kerros)
{
    return kerroskuva(p, kerros).height() + 4;
}

void piirraPaikalleen(QImage &kerros,
                      QImage &tausta,
                      int vanhax,
                      int vanhay,
                      int x,
                      int y,
                      const QImage &maski,
                      const QImage &sprite)
{
    if (!tausta.isNull())
        kopioi(tausta, 0, 0, kerros, vanhax, vanhay, 32, 32);
    tallennaTausta(kerros, x, y, tausta);
    if (!maski.isNull() && !sprite.isNull())
        PiirraHahmo(kerros, x, y, maski, sprite);
}

// One piece of a transition: the view-relative block (sx, sy) of the floor to the view's (dx, dy).
struct Pala
{
    double sx, sy, dx, dy, w, h;
};

} // namespace

int NakymanAlku(int paikka, int nakymanKoko, int kuvanKoko)
{
    const float keskipiste = float(nakymanKoko) / 2 - 16;
    if (keskipiste > float(paikka))
        return 0;
    if (float(paikka + 32) > float(kuvanKoko) - keskipiste)
        return kuvanKoko - nakymanKoko;
    return pyorista(double(float(paikka) - keskipiste));
}

std::vector<SiirtymaPala> SiirtymanPalat(int efekti, int k, int W, int H)
{
    std::vector<Pala> palat;
    const double w = W, h = H;
    switch (efekti) {
    case 1:
        palat.push_back({0, 0, k * w / 80, 0, w, h});
        break;
    case 2:
        palat.push_back({0, 0, 0, k * h / 80, w, h});
        break;
    case 3:
        palat.push_back({0, 0, -k * w / 80, 0, w, h});
        break;
    case 4:
        palat.push_back({0, 0, 0, -k * h / 80, w, h});
        break;
    case 5:
        palat.push_back({0, 0, -k * w / 160, -k * h / 160, w / 2, h / 2});
        palat.push_back({w / 2, 0, w / 2 + k * w / 160, -k * h / 160, w / 2, h / 2});
        palat.push_back({w / 2, h / 2, w / 2 + k * w / 160, h / 2 + k * h / 160, w / 2, h / 2});
        palat.push_back({0, h / 2, -k * w / 160, h / 2 + k * h / 160, w / 2, h / 2});
        break;
    case 6:
        palat.push_back({0, 0, -k * w / 160, 0, w / 2, h});
        palat.push_back({w / 2, 0, w / 2 + k * w / 160, 0, w / 2, h});
        break;
    case 7:
        palat.push_back({0, 0, 0, -k * h / 160, w, h / 2});
        palat.push_back({0, h / 2, 0, h / 2 + k * h / 160, w, h / 2});
        break;
    case 8:
        palat.push_back({0, 0, -k * w / 160, 0, w / 2, h / 2});
        palat.push_back({w / 2, 0, w / 2, -k * h / 160, w / 2, h / 2});
        palat.push_back({w / 2, h / 2, w / 2 + k * w / 160, h / 2, w / 2, h / 2});
        // The bottom-left quarter's offset goes by the view's width.
        palat.push_back({0, h / 2, 0, h / 2 + k * w / 160, w / 2, h / 2});
        break;
    case 9: {
        const int s = pyorista(w / 15);
        const double leveys = w / 30;
        for (int c = 0; s > 0 && c <= W; c += s) {
            palat.push_back({double(c), 0, double(c), k * h / 80, leveys, h});
            palat.push_back({c + leveys, 0, c + leveys, -k * h / 80, leveys, h});
        }
        break;
    }
    case 10: {
        const int s = pyorista(h / 15);
        const double korkeus = h / 30;
        // The rows run while r stays within the view's width, as they always have.
        for (int r = 0; s > 0 && r <= W; r += s) {
            palat.push_back({0, double(r), k * w / 80, double(r), w, korkeus});
            palat.push_back({0, r + korkeus, -k * w / 80, r + korkeus, w, korkeus});
        }
        break;
    }
    default:
        break;
    }
    std::vector<SiirtymaPala> tulos;
    tulos.reserve(palat.size());
    for (const Pala &pl : palat)
        tulos.push_back({pyorista(pl.sx), pyorista(pl.sy), pyorista(pl.dx), pyorista(pl.dy), pyorista(pl.w),
                         pyorista(pl.h)});
    return tulos;
}

void PiirraKartta(Peli &p, int tapa)
{
    Proseduuri pr(p, "Public Sub PiirraKartta(Optional efekti As Integer)");
    Nakymakuvat &nk = p.nakymakuvat;
    // While the floor change's message is up, the view keeps it.
    if (nk.kerrosVaihtuu)
        return;

    vaihe(p, 1, [&] {
        if (p.haihtumisvaihe > 0) {
            QImage &kuva = kerroskuva(p, p.haihtuvakerros);
            for (int n = 0; n < 32; ++n) {
                const int dx = int(p.Rnd() * 32) + 1;
                const int dy = int(p.Rnd() * 32) + 1;
                const int x = p.haihtuvax + dx, y = p.haihtuvay + dy;
                if (x >= 0 && y >= 0 && x < kuva.width() && y < kuva.height())
                    kuva.setPixel(x, y, p.VaaleanSininen);
            }
            --p.haihtumisvaihe;
            nk.muuttunut = true;
        } else if (p.haihtuva != 0) {
            TyhjennaKerros(p, p.haihtuvakerros);
            p.haihtuva = 0;
        }
    });

    vaihe(p, 2, [&] {
        for (int i = 1; i <= p.hahmoja; ++i) {
            Hahmo &h = p.hahmot[i];
            if (h.huone != 0)
                continue;
            if (nk.pHSprite[i - 1].isNull() && h.kuva != 0)
                VaihdaHahmoKuva(p, i, h.kuva);
            if ((h.x != h.vanhax || h.y != h.vanhay) && h.kerros == p.kerros)
                nk.muuttunut = true;
            // Out of a room or onto another floor: what lay under the old image belongs elsewhere.
            QImage &tausta = nk.pHTyhja[i - 1];
            if (nk.pHTyhjaKerros[i - 1] != h.kerros
                || nk.pHTyhjaTyhjennys[i - 1] != nk.tyhjennyksia[h.kerros])
                tausta = QImage();
            piirraPaikalleen(kerroskuva(p, h.kerros), tausta, h.vanhax, h.vanhay, h.x, h.y, nk.pHMask[i - 1],
                             nk.pHSprite[i - 1]);
            nk.pHTyhjaKerros[i - 1] = h.kerros;
            nk.pHTyhjaTyhjennys[i - 1] = nk.tyhjennyksia[h.kerros];
            h.vanhax = h.x;
            h.vanhay = h.y;
        }
    });

    vaihe(p, 3, [&] {
        if (p.huone != 0)
            return;
        if (p.suunta != nk.piirrettySuunta) {
            nk.piirrettySuunta = p.suunta;
            nk.muuttunut = true;
        }
        piirraPaikalleen(kerroskuva(p, p.kerros), nk.pTyhja, p.vanhax, p.vanhay, p.uusix, p.UusiY, nk.pMask,
                         p.karttakuvat.pSprite);
        if (p.uusix != p.vanhax || p.UusiY != p.vanhay || tapa == 2) {
            const int x = NakymanAlku(p.uusix, NakymaLeveys, ulkoLeveys(p, p.kerros));
            const int y = NakymanAlku(p.UusiY, NakymaKorkeus, ulkoKorkeus(p, p.kerros));
            if (x != p.nakyx || y != p.nakyy || p.uusix != p.vanhax || p.UusiY != p.vanhay)
                nk.muuttunut = true;
            p.nakyx = x;
            p.nakyy = y;
        }
    });

    // The last effect frame still shows the pieces a little off; the next frame puts them right.
    bool efektiLoppui = false;
    vaihe(p, 4, [&] {
        if (nk.pKartta.size() != QSize(NakymaLeveys, NakymaKorkeus)) {
            nk.pKartta = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
            nk.pKartta.fill(Qt::white);
            nk.muuttunut = true;
        }
        const QImage &kerros = kerroskuva(p, p.kerros);
        if (p.paivatieto) {
            // The day's programme covers the view; what lies under it stays blank.
            nk.pKartta.fill(Qt::white);
        } else if (p.siirtymaefekti >= 1 && p.siirtymaefekti <= 10) {
            for (const SiirtymaPala &pl :
                 SiirtymanPalat(p.siirtymaefekti, p.efektivaihe, NakymaLeveys, NakymaKorkeus))
                kopioi(kerros, p.nakyx + pl.sx, p.nakyy + pl.sy, nk.pKartta, pl.dx, pl.dy, pl.w, pl.h);
            if (--p.efektivaihe <= 0) {
                p.siirtymaefekti = 0;
                efektiLoppui = true;
            }
            nk.muuttunut = true;
        } else if (nk.muuttunut) {
            // Beyond the picture's edge lies its frame.
            if (p.nakyx + NakymaLeveys > kerros.width() || p.nakyy + NakymaKorkeus > kerros.height())
                nk.pKartta.fill(Qt::black);
            kopioi(kerros, p.nakyx, p.nakyy, nk.pKartta, 0, 0, NakymaLeveys, NakymaKorkeus);
        }
    });

    p.vanhax = p.uusix;
    p.vanhay = p.UusiY;
    if (nk.muuttunut) {
        nk.muuttunut = efektiLoppui;
        if (nk.nakymaMuuttui)
            nk.nakymaMuuttui();
    }
}

void TyhjennaKerros(Peli &p, int kerros)
{
    Proseduuri pr(p, "Private Sub TyhjennaKerros(kerros As Integer)");
    vaihe(p, 1, [&] {
        PalautaKerros(p, kerros);
        ++p.nakymakuvat.tyhjennyksia[kerros];
        p.nakymakuvat.muuttunut = true;
    });
}

void KirjoitaK(QImage &kohde, const QString &teksti, const QFont &fontti)
{
    if (kohde.isNull())
        return;
    QPainter maalari(&kohde);
    maalari.setFont(fontti);
    maalari.setPen(Qt::black);
    const QFontMetrics mitat(fontti);
    const int leveys = mitat.horizontalAdvance(teksti);
    const int korkeus = mitat.height();
    // The drawing position is the text's top-left corner.
    maalari.drawText(kohde.width() / 2 - leveys / 2, kohde.height() / 2 - korkeus / 2 + mitat.ascent(),
                     teksti);
}

QFont KarttaFontti()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8);
    return f;
}

void TyhjennaNakyma(Peli &p)
{
    Nakymakuvat &nk = p.nakymakuvat;
    if (nk.pKartta.size() != QSize(NakymaLeveys, NakymaKorkeus))
        nk.pKartta = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
    nk.pKartta.fill(Qt::white);
}

void PaivitaNakyma(Peli &p)
{
    Nakymakuvat &nk = p.nakymakuvat;
    if (nk.pKartta.size() != QSize(NakymaLeveys, NakymaKorkeus))
        nk.pKartta = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
    const QImage &kerros = kerroskuva(p, p.kerros);
    if (p.nakyx + NakymaLeveys > kerros.width() || p.nakyy + NakymaKorkeus > kerros.height())
        nk.pKartta.fill(Qt::black);
    kopioi(kerros, p.nakyx, p.nakyy, nk.pKartta, 0, 0, NakymaLeveys, NakymaKorkeus);
    if (nk.nakymaMuuttui)
        nk.nakymaMuuttui();
}

void KirjoitaKarttaan(Peli &p, const QString &teksti)
{
    Proseduuri pr(p, "Public Sub KirjoitaK(kohde As Object, teksti As String)");
    vaihe(p, 1, [&] {
        TyhjennaNakyma(p);
        KirjoitaK(p.nakymakuvat.pKartta, teksti, KarttaFontti());
        if (p.nakymakuvat.nakymaMuuttui)
            p.nakymakuvat.nakymaMuuttui();
    });
}

void VaihdaHahmoKuva(Peli &p, int hahmoi, int kuvai)
{
    Proseduuri pr(p, "Public Sub VaihdaHahmoKuva(hahmoi As Integer, kuvai As Integer)");
    vaihe(p, 1, [&] {
        Hahmo &h = p.hahmot[hahmoi];
        LataaHahmoKuva(p, p.nakymakuvat.pHSprite[hahmoi - 1], hahmoi, 1, kuvai);
        LataaHahmoKuva(p, p.nakymakuvat.pHMask[hahmoi - 1], hahmoi, 2, kuvai);
        h.kuva = kuvai;
        p.nakymakuvat.muuttunut = true;
    });
}

void LataaPelaajanKuva(Peli &p)
{
    LataaHahmoKuva(p, p.karttakuvat.pSprite, 0, 1, p.suunta);
    LataaHahmoKuva(p, p.nakymakuvat.pMask, 0, 2, p.suunta);
}

void AlustaHahmojenKuvat(Peli &p)
{
    Proseduuri pr(p, "Private Sub AlustaHahmojenKuvat()");
    Nakymakuvat &nk = p.nakymakuvat;
    vaihe(p, 1, [&] {
        LataaPelaajanKuva(p);
        nk.pTyhja = QImage();
        p.vanhax = p.uusix;
        p.vanhay = p.UusiY;
        if (p.huone == 0)
            piirraPaikalleen(kerroskuva(p, p.kerros), nk.pTyhja, p.uusix, p.UusiY, p.uusix, p.UusiY, nk.pMask,
                             p.karttakuvat.pSprite);
    });
    for (int i = 1; i <= p.hahmoja; ++i) {
        vaihe(p, 2, [&] {
            Hahmo &h = p.hahmot[i];
            nk.pHSprite[i - 1] = QImage();
            nk.pHMask[i - 1] = QImage();
            nk.pHTyhja[i - 1] = QImage();
            if (h.kuva != 0)
                VaihdaHahmoKuva(p, i, h.kuva);
            h.vanhax = h.x;
            h.vanhay = h.y;
            if (h.huone == 0) {
                piirraPaikalleen(kerroskuva(p, h.kerros), nk.pHTyhja[i - 1], h.x, h.y, h.x, h.y,
                                 nk.pHMask[i - 1], nk.pHSprite[i - 1]);
                nk.pHTyhjaKerros[i - 1] = h.kerros;
                nk.pHTyhjaTyhjennys[i - 1] = nk.tyhjennyksia[h.kerros];
            }
        });
    }
    nk.muuttunut = true;
}
