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

// The saved background: the 32 x 32 square at (x, y) of the floor, outside parts black.
void tallennaTausta(const Kerroskuva &kerros, int x, int y, QImage &tausta)
{
    if (tausta.size() != QSize(32, 32) || tausta.format() != QImage::Format_RGB32)
        tausta = QImage(32, 32, QImage::Format_RGB32);
    if (x < 0 || y < 0 || x + 32 > kerros.width() || y + 32 > kerros.height())
        tausta.fill(Qt::black);
    kerros.kopioiUlos(x, y, tausta, 0, 0, 32, 32);
}

int pyorista(double v)
{
    return int(std::lrint(v)); // to nearest, halves to even
}

Kerroskuva &kerroskuva(Peli &p, int kerros)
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

void piirraPaikalleen(Kerroskuva &kerros,
                      QImage &tausta,
                      int vanhax,
                      int vanhay,
                      int x,
                      int y,
                      const QImage &maski,
                      const QImage &sprite)
{
    if (!tausta.isNull())
        kerros.kopioiSisaan(tausta, 0, 0, vanhax, vanhay, 32, 32);
    tallennaTausta(kerros, x, y, tausta);
    if (!maski.isNull() && !sprite.isNull())
        kerros.piirraHahmo(x, y, maski, sprite);
}

// One piece of a transition: the view-relative block (sx, sy) of the floor to the view's (dx, dy).
struct Pala
{
    double sx, sy, dx, dy, w, h;
};

QRect laatikko(int x, int y)
{
    return QRect(x, y, 32, 32);
}

// A figure of one frame's drawing: its floor, its last box and its box now.
struct Kuvio
{
    int i = 0; // the pupil, 0 the player
    int kerros = 0;
    QRect vanha, uusi;
    bool piirretaan = false;
    bool palauttaa = false; // drawing it puts back a saved background at its old box
};

// The boxes that changed on the floors during one frame; a fixed table, nothing allocated.
struct Muutokset
{
    static constexpr int Enintaan = 2 * 21 + 1;
    int kerros[Enintaan];
    QRect alue[Enintaan];
    int maara = 0;

    void lisaa(int k, const QRect &r)
    {
        if (maara < Enintaan) {
            kerros[maara] = k;
            alue[maara++] = r;
        }
    }
    void lisaa(const Kuvio &k)
    {
        lisaa(k.kerros, k.uusi);
        if (k.vanha != k.uusi)
            lisaa(k.kerros, k.vanha);
    }
    bool osuu(int k, const QRect &r) const
    {
        for (int n = 0; n < maara; ++n)
            if (kerros[n] == k && alue[n].intersects(r))
                return true;
        return false;
    }
    // Some change lies inside the player's view.
    bool nakyvissa(const Peli &p) const
    {
        return osuu(p.kerros, QRect(p.nakyx, p.nakyy, NakymaLeveys, NakymaKorkeus));
    }
};

// Fills black the parts of the view outside `kuva` (the floor picture in view coordinates).
void taytaReunat(QImage &nakyma, const QRect &kuva)
{
    const QRect koko = nakyma.rect();
    const QRect sisa = kuva & koko;
    if (sisa == koko)
        return;
    if (sisa.isEmpty()) {
        nakyma.fill(Qt::black);
        return;
    }
    QPainter maalari(&nakyma);
    const QRect palat[] = {
        QRect(QPoint(0, 0), QPoint(koko.right(), sisa.top() - 1)),                       // above
        QRect(QPoint(0, sisa.bottom() + 1), koko.bottomRight()),                         // below
        QRect(QPoint(0, sisa.top()), QPoint(sisa.left() - 1, sisa.bottom())),            // left
        QRect(QPoint(sisa.right() + 1, sisa.top()), QPoint(koko.right(), sisa.bottom())), // right
    };
    for (const QRect &r : palat)
        if (r.isValid())
            maalari.fillRect(r, Qt::black);
}

// The whole view picture from floor kerros at (x, y); beyond the picture's edge lies its frame.
void kopioiNakyma(Peli &p, int kerros, int x, int y)
{
    Nakymakuvat &nk = p.nakymakuvat;
    nk.kerroksessa = false;
    if (nk.pKartta.size() != QSize(NakymaLeveys, NakymaKorkeus))
        nk.pKartta = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
    const Kerroskuva &kuva = kerroskuva(p, kerros);
    taytaReunat(nk.pKartta, QRect(-x, -y, kuva.width(), kuva.height()));
    kuva.kopioiUlos(x, y, nk.pKartta, 0, 0, NakymaLeveys, NakymaKorkeus);
    nk.kopioituKerros = kerros;
    nk.kopioituX = x;
    nk.kopioituY = y;
}

// The view picture from the floor picture it lies in, if the frames left it there.
void irrota(Peli &p)
{
    const Nakymakuvat &nk = p.nakymakuvat;
    if (nk.kerroksessa)
        kopioiNakyma(p, nk.kopioituKerros, nk.kopioituX, nk.kopioituY);
}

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
    // The player's floor is the full picture, the other one parked.
    p.karttakuvat.elavaksi(p.kerros);
    // While the floor change's message is up, the view keeps it.
    if (nk.kerrosVaihtuu)
        return;

    // What changed on the floors this frame: the dissolving square and the boxes of the
    // figures drawn again (where they were and where they are).
    Muutokset muutokset;

    vaihe(p, 1, [&] {
        if (p.haihtumisvaihe > 0) {
            Kerroskuva &kuva = kerroskuva(p, p.haihtuvakerros);
            for (int n = 0; n < 32; ++n) {
                const int dx = int(p.Rnd() * 32) + 1;
                const int dy = int(p.Rnd() * 32) + 1;
                kuva.asetaPikseli(p.haihtuvax + dx, p.haihtuvay + dy, p.VaaleanSininen);
            }
            --p.haihtumisvaihe;
            muutokset.lisaa(p.haihtuvakerros, QRect(p.haihtuvax + 1, p.haihtuvay + 1, 32, 32));
        } else if (p.haihtuva != 0) {
            TyhjennaKerros(p, p.haihtuvakerros);
            p.haihtuva = 0;
        }
    });

    // A wipe, a new floor or a new game: everybody is drawn and the whole view copied.
    const bool kaikki = nk.muuttunut || nk.kaikkiJokaKehys;

    // The figures on the map in drawing order (the pupils by index, the player last) and which
    // of them are drawn again this frame.
    Kuvio kuviot[21];
    int kuvioita = 0;
    vaihe(p, 2, [&] {
        for (int i = 1; i <= p.hahmoja && kuvioita < 20; ++i) {
            Hahmo &h = p.hahmot[i];
            if (h.huone != 0) {
                nk.piirretty[i - 1] = false;
                continue;
            }
            if (nk.pHSprite[i - 1].isNull() && h.kuva != 0)
                VaihdaHahmoKuva(p, i, h.kuva);
            // Out of a room or onto another floor: what lay under the old image belongs elsewhere.
            QImage &tausta = nk.pHTyhja[i - 1];
            if (nk.pHTyhjaKerros[i - 1] != h.kerros
                || nk.pHTyhjaTyhjennys[i - 1] != nk.tyhjennyksia[h.kerros])
                tausta = QImage();
            const bool muuttui = kaikki || !nk.piirretty[i - 1] || tausta.isNull() || nk.tahrattu[i - 1]
                                 || h.x != h.vanhax || h.y != h.vanhay
                                 || nk.pHSprite[i - 1].cacheKey() != nk.piirrettyKuva[i - 1]
                                 || nk.pHMask[i - 1].cacheKey() != nk.piirrettyMaski[i - 1];
            kuviot[kuvioita++] = {i, h.kerros, laatikko(h.vanhax, h.vanhay), laatikko(h.x, h.y), muuttui,
                                  !tausta.isNull()};
        }
    });
    if (p.huone == 0) {
        const bool muuttui = kaikki || !nk.pelaajaPiirretty || nk.pelaajanKerros != p.kerros || nk.pTyhja.isNull()
                             || p.uusix != p.vanhax || p.UusiY != p.vanhay || p.suunta != nk.piirrettySuunta
                             || p.karttakuvat.pSprite.cacheKey() != nk.pelaajanKuva
                             || nk.pMask.cacheKey() != nk.pelaajanMaski;
        kuviot[kuvioita++] = {0, p.kerros, laatikko(p.vanhax, p.vanhay), laatikko(p.uusix, p.UusiY), muuttui,
                              !nk.pTyhja.isNull()};
    } else {
        nk.pelaajaPiirretty = false;
    }

    // A figure that overlaps a changed box is drawn again too (and so on): drawn in order,
    // the figures that change then lie over and under each other exactly as if everybody had
    // been drawn. A figure apart from every change would only put back what it shows now.
    if (!kaikki) {
        for (int k = 0; k < kuvioita; ++k)
            if (kuviot[k].piirretaan)
                muutokset.lisaa(kuviot[k]);
        for (bool lisattiin = true; lisattiin;) {
            lisattiin = false;
            for (int k = 0; k < kuvioita; ++k)
                if (!kuviot[k].piirretaan && muutokset.osuu(kuviot[k].kerros, kuviot[k].uusi)) {
                    kuviot[k].piirretaan = true;
                    muutokset.lisaa(kuviot[k]);
                    lisattiin = true;
                }
        }
    } else {
        for (int k = 0; k < kuvioita; ++k)
            kuviot[k].piirretaan = true;
    }

    vaihe(p, 2, [&] {
        for (int k = 0; k < kuvioita; ++k) {
            const int i = kuviot[k].i;
            if (i == 0)
                continue;
            Hahmo &h = p.hahmot[i];
            if (kuviot[k].piirretaan) {
                // A figure drawn after this one that puts back its old background over this
                // one's box does it after this one's background is taken.
                bool tahra = false;
                for (int m = k + 1; m < kuvioita && !tahra; ++m)
                    tahra = kuviot[m].piirretaan && kuviot[m].palauttaa && kuviot[m].kerros == kuviot[k].kerros
                            && kuviot[m].vanha.intersects(kuviot[k].uusi);
                nk.tahrattu[i - 1] = tahra;
                piirraPaikalleen(kerroskuva(p, h.kerros), nk.pHTyhja[i - 1], h.vanhax, h.vanhay, h.x, h.y,
                                 nk.pHMask[i - 1], nk.pHSprite[i - 1]);
                nk.pHTyhjaKerros[i - 1] = h.kerros;
                nk.pHTyhjaTyhjennys[i - 1] = nk.tyhjennyksia[h.kerros];
            }
            nk.piirretty[i - 1] = true;
            nk.piirrettyKuva[i - 1] = nk.pHSprite[i - 1].cacheKey();
            nk.piirrettyMaski[i - 1] = nk.pHMask[i - 1].cacheKey();
            h.vanhax = h.x;
            h.vanhay = h.y;
        }
    });

    vaihe(p, 3, [&] {
        if (p.huone != 0)
            return;
        if (kuviot[kuvioita - 1].piirretaan) {
            nk.piirrettySuunta = p.suunta;
            piirraPaikalleen(kerroskuva(p, p.kerros), nk.pTyhja, p.vanhax, p.vanhay, p.uusix, p.UusiY, nk.pMask,
                             p.karttakuvat.pSprite);
        }
        nk.pelaajaPiirretty = true;
        nk.pelaajanKerros = p.kerros;
        nk.pelaajanKuva = p.karttakuvat.pSprite.cacheKey();
        nk.pelaajanMaski = nk.pMask.cacheKey();
        if (p.uusix != p.vanhax || p.UusiY != p.vanhay || tapa == 2) {
            p.nakyx = NakymanAlku(p.uusix, NakymaLeveys, ulkoLeveys(p, p.kerros));
            p.nakyy = NakymanAlku(p.UusiY, NakymaKorkeus, ulkoKorkeus(p, p.kerros));
        }
    });

    // The last effect frame still shows the pieces a little off; the next frame puts them right.
    bool efektiLoppui = false;
    bool muuttui = false;
    vaihe(p, 4, [&] {
        const QRect nakyma(0, 0, NakymaLeveys, NakymaKorkeus);
        // Nothing copied yet (or the picture let go): the whole view.
        const bool koko = kaikki || nk.kopioituKerros != p.kerros || nk.kopioituX != p.nakyx
                          || nk.kopioituY != p.nakyy || (!nk.kerroksessa && nk.pKartta.isNull());
        const Kerroskuva &kerros = kerroskuva(p, p.kerros);
        if (p.paivatieto) {
            // The day's programme covers the view; what lies under it stays blank (a view
            // picture let go reads as white).
            nk.kerroksessa = false;
            nk.pKartta = QImage();
            nk.kopioituKerros = 0;
            nk.paivitettava = QRegion();
            muuttui = koko || muutokset.nakyvissa(p);
        } else if (p.siirtymaefekti >= 1 && p.siirtymaefekti <= 10) {
            // The pieces move over what the view showed.
            QImage &kuva = NakymanKuva(p);
            for (const SiirtymaPala &pl :
                 SiirtymanPalat(p.siirtymaefekti, p.efektivaihe, NakymaLeveys, NakymaKorkeus))
                kerros.kopioiUlos(p.nakyx + pl.sx, p.nakyy + pl.sy, kuva, pl.dx, pl.dy, pl.w, pl.h);
            if (--p.efektivaihe <= 0) {
                p.siirtymaefekti = 0;
                efektiLoppui = true;
            }
            nk.kopioituKerros = 0;
            nk.paivitettava = QRegion();
            muuttui = true;
        } else if (koko && !nk.kaikkiJokaKehys) {
            // A scrolled view is not copied at all: the window paints it from the floor, and
            // the view picture is let go until something asks for it (NakymanKuva).
            nk.kerroksessa = true;
            nk.pKartta = QImage();
            nk.kopioituKerros = p.kerros;
            nk.kopioituX = p.nakyx;
            nk.kopioituY = p.nakyy;
            nk.paivitettava = QRegion();
            muuttui = true;
        } else if (koko) {
            kopioiNakyma(p, p.kerros, p.nakyx, p.nakyy);
            nk.paivitettava = QRegion();
            muuttui = true;
        } else {
            // The same view as before: only the changed boxes inside it are copied again.
            for (int k = 0; k < muutokset.maara; ++k) {
                if (muutokset.kerros[k] != p.kerros)
                    continue;
                const QRect r = muutokset.alue[k].translated(-p.nakyx, -p.nakyy) & nakyma;
                if (r.isEmpty())
                    continue;
                if (!nk.kerroksessa)
                    kerros.kopioiUlos(p.nakyx + r.x(), p.nakyy + r.y(), nk.pKartta, r.x(), r.y(), r.width(),
                                      r.height());
                nk.paivitettava += r;
                muuttui = true;
            }
        }
    });

    p.vanhax = p.uusix;
    p.vanhay = p.UusiY;
    nk.muuttunut = efektiLoppui;
    if (muuttui && nk.nakymaMuuttui)
        nk.nakymaMuuttui();
}

void TyhjennaKerros(Peli &p, int kerros)
{
    Proseduuri pr(p, "Private Sub TyhjennaKerros(kerros As Integer)");
    // The view keeps showing the figures until the next frame draws them again.
    if (p.nakymakuvat.kerroksessa && p.nakymakuvat.kopioituKerros == kerros)
        irrota(p);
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
    nk.kerroksessa = false;
    if (nk.pKartta.size() != QSize(NakymaLeveys, NakymaKorkeus))
        nk.pKartta = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
    nk.pKartta.fill(Qt::white);
    // The next frame copies the whole view over what was written here.
    nk.kopioituKerros = 0;
    nk.paivitettava = QRegion();
}

void PaivitaNakyma(Peli &p)
{
    Nakymakuvat &nk = p.nakymakuvat;
    kopioiNakyma(p, p.kerros, p.nakyx, p.nakyy);
    nk.paivitettava = QRegion();
    if (nk.nakymaMuuttui)
        nk.nakymaMuuttui();
}

QImage &NakymanKuva(Peli &p)
{
    irrota(p);
    Nakymakuvat &nk = p.nakymakuvat;
    if (nk.pKartta.isNull()) {
        nk.pKartta = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
        nk.pKartta.fill(Qt::white);
    }
    return nk.pKartta;
}

void MaalaaNakyma(const Peli &p, QPainter &maalari, const QRegion &alue)
{
    const Nakymakuvat &nk = p.nakymakuvat;
    if (!nk.kerroksessa) {
        if (nk.pKartta.isNull()) {
            maalari.fillRect(QRect(0, 0, NakymaLeveys, NakymaKorkeus), Qt::white);
            return;
        }
        for (const QRect &r : alue)
            maalari.drawImage(r, nk.pKartta, r);
        return;
    }
    // The floor picture in view coordinates; beyond its edge the view is black. The floor is
    // the live one but for a moment after a floor change, when its parts are put together.
    const Kerroskuva &kerros = p.karttakuvat.pKarttaT[nk.kopioituKerros];
    const QImage *elava = kerros.elava();
    const QRect kuva(-nk.kopioituX, -nk.kopioituY, kerros.width(), kerros.height());
    for (const QRect &r : alue) {
        const QRect sisa = r & kuva;
        if (sisa != r)
            maalari.fillRect(r, Qt::black);
        if (sisa.isEmpty())
            continue;
        const QRect lahde = sisa.translated(nk.kopioituX, nk.kopioituY);
        if (elava)
            maalari.drawImage(sisa, *elava, lahde);
        else
            maalari.drawImage(sisa.topLeft(), kerros.alue(lahde));
    }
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
    });
}

void LataaPelaajanKuva(Peli &p)
{
    Nakymakuvat &nk = p.nakymakuvat;
    nk.ladattuSuunta = 0;
    LataaHahmoKuva(p, p.karttakuvat.pSprite, 0, 1, p.suunta);
    LataaHahmoKuva(p, nk.pMask, 0, 2, p.suunta);
    nk.ladattuSuunta = p.suunta;
    nk.ladattuSprite = p.karttakuvat.pSprite.cacheKey();
    nk.ladattuMaski = nk.pMask.cacheKey();
}

void PaivitaPelaajanKuva(Peli &p)
{
    const Nakymakuvat &nk = p.nakymakuvat;
    if (p.suunta != 0 && p.suunta == nk.ladattuSuunta && !nk.pMask.isNull()
        && p.karttakuvat.pSprite.cacheKey() == nk.ladattuSprite && nk.pMask.cacheKey() == nk.ladattuMaski)
        return;
    LataaPelaajanKuva(p);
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
