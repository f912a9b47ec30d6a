#include "characters/Liikkeet.h"

#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Liike.h"
#include "map/Paikat.h"
#include "map/Piirto.h"

namespace {

constexpr int Vasen = 1;
constexpr int Ylos = 2;
constexpr int Oikea = 3;
constexpr int Alas = 4;

// The map's fixed lines: the top corridor's walking line and the hall's lane up to it.
constexpr int Kaytava = 188;
constexpr int KaistaVasen = 345;
constexpr int KaistaOikea = 408;

constexpr int JumissaRaja = 100;
constexpr int Vaeltelukertoja = 19;

// Through the hall's lane: towards it from either side, else the rule's own direction.
int kaista(int x, int kolmas)
{
    if (x < KaistaVasen)
        return Oikea;
    if (x > KaistaOikea)
        return Vasen;
    return kolmas;
}

// Straight towards (px, py): across first, then up or down.
int vaakaEnsin(int x, int y, int px, int py)
{
    if (x < px)
        return Oikea;
    if (x > px)
        return Vasen;
    if (py < y)
        return Ylos;
    if (y < py)
        return Alas;
    return 0;
}

// Straight towards (px, py): up or down first, then across.
int pystyEnsin(int x, int y, int px, int py)
{
    if (py < y)
        return Ylos;
    if (y < py)
        return Alas;
    return vaakaEnsin(x, y, px, py);
}

// The step of one route rule; 0 when none (the pupil stands on the spot), -1 for the stairs.
constexpr int Portaat = -1;

int saantoS(int x, int y, int px)
{
    if (y < Kaytava)
        return Alas;
    if (y > Kaytava && x < 180)
        return Ylos;
    if (y > Kaytava && x > 600 && y < 275)
        return Ylos;
    if (y > Kaytava)
        return kaista(x, Ylos);
    // On the corridor line: the stairs on the target's side.
    if (px < 400) {
        if (x < 153)
            return Oikea;
        if (x > 265)
            return Vasen;
        return Portaat;
    }
    if (x < 525)
        return Oikea;
    if (x > 637)
        return Vasen;
    return Portaat;
}

int saantoE(int x, int y, int px, int py)
{
    if (py < y && 265 < x && x < 520)
        return kaista(x, Ylos);
    return pystyEnsin(x, y, px, py);
}

int saantoF(int x, int y, int px, int py)
{
    if (265 < x && x < 520 && y > Kaytava)
        return kaista(x, Ylos);
    if (x > px && x > 600 && y > Kaytava)
        return Ylos;
    return vaakaEnsin(x, y, px, py);
}

int saantoG(int x, int y, int px, int py)
{
    if (265 < x && x < 520 && y > Kaytava)
        return kaista(x, Ylos);
    if (x < px && x < 180 && y > Kaytava)
        return Ylos;
    return vaakaEnsin(x, y, px, py);
}

int saantoH(int x, int y, int px, int py)
{
    if (x < 200 && y > Kaytava)
        return Ylos;
    if (x > 525 && Kaytava < y && y < 270)
        return Ylos;
    if (y < py)
        return kaista(x, Alas);
    return pystyEnsin(x, y, px, py);
}

int saantoI(int x, int y, int px, int py)
{
    return pystyEnsin(x, y, px, py);
}

int saantoJ(int x, int y, int px, int py)
{
    if (x > px && x > 600 && y > Kaytava)
        return Ylos;
    return vaakaEnsin(x, y, px, py);
}

int saantoK(int x, int y, int px, int py)
{
    if (x < px && x < 180 && y > Kaytava)
        return Ylos;
    return vaakaEnsin(x, y, px, py);
}

int reitinAskel(int x, int y, int k, int px, int py, int pk)
{
    if (k != pk)
        return saantoS(x, y, px);
    if (pk == 1) {
        if (py < Kaytava)
            return saantoE(x, y, px, py);
        if (px < 200)
            return saantoF(x, y, px, py);
        if (px > 525 && py < 270)
            return saantoG(x, y, px, py);
        return saantoH(x, y, px, py);
    }
    if (py < Kaytava)
        return saantoI(x, y, px, py);
    if (px < 200)
        return saantoJ(x, y, px, py);
    return saantoK(x, y, px, py);
}

// Floor 2 at a break: to the left stairs and down.
int valituntiKerros2(int x, int y)
{
    if (y > 190)
        return Ylos;
    if (y < Kaytava)
        return Alas;
    if (x < 180)
        return Oikea;
    if (x > 240)
        return Vasen;
    return Portaat;
}

bool hallissa(int x, int y)
{
    return y >= 270 && x >= 190 && x <= 525;
}

// Floor 1 outside the hall: into it.
int halliin(int x, int y)
{
    if (y > 190 && (x > 525 || x < 190))
        return (x > 475 && y > 280) ? Vasen : Ylos;
    if (x < KaistaVasen)
        return Oikea;
    if (x > 405)
        return Vasen;
    return Alas;
}

// The area the pupils wander in: the hall inside its walls.
constexpr int VaellusVasen = 290;
constexpr int VaellusYla = 270;
constexpr int VaellusOikea = 475;
constexpr int VaellusAla = 745;

// May a wanderer facing suunta go on from (x, y) without leaving the hall's area?
bool vaellusalueella(int suunta, int x, int y)
{
    switch (suunta) {
    case Vasen:
        return x > VaellusVasen;
    case Ylos:
        return y > VaellusYla;
    case Oikea:
        return x < VaellusOikea;
    case Alas:
        return y < VaellusAla;
    default:
        return false;
    }
}

// In the hall but outside the wandering area (come in from the yard at x up to 525, where the
// hall's right wall stands below the yard's opening): the step back in, 0 when inside. Only
// inside the area are all four sides bounded.
int vaellusalueelle(int x, int y)
{
    if (x > VaellusOikea)
        return Vasen;
    if (x < VaellusVasen)
        return Oikea;
    if (y > VaellusAla)
        return Ylos;
    return 0;
}

} // namespace

void KytkeHahmojenLiike(Peli &p)
{
    p.laskeLiikeRadat = [&p] { LaskeLiikeRadat(p); };
}

void LaskeLiikeRadat(Peli &p)
{
    Proseduuri pr(p, "Public Sub LaskeLiikeRadat()");
    int lahella = 0;
    vaihe(p, 1, [&] {
        if (p.tarkistaLaheisyys)
            lahella = p.tarkistaLaheisyys();
    });
    // The door spot is shared by the whole pass, as every pupil goes to the same room.
    int px = 0;
    int py = 0;
    for (int i = 1; i <= p.hahmoja; ++i) {
        if (i == lahella)
            continue;
        vaihe(p, 2, [&] {
            int t = AnnaLuokka(p, Aika::lisaa(p.aika, 300));
            if (t == 0 || t == 1) {
                LRValitunti(p, i);
                return;
            }
            AnnaHuoneenOvenPaikka(p, t, px, py);
            const int pk = AnnaHuoneenKerros(p, t);
            LRPaikka(p, i, t, px, py, pk);
        });
    }
}

void LRPaikka(Peli &p, int hahmoi, int huonei, int px, int py, int pk)
{
    Proseduuri pr(p, "Public Sub LRPaikka(hahmoi As Integer, huonei As Integer, px As Integer, py As "
                     "Integer, pk As Integer)");
    if (hahmoi == 0)
        return;
    Hahmo &h = p.hahmot[hahmoi];
    if (h.huone != 0)
        return;
    // At lunch the right-hand part of floor 1 first empties to the left.
    if (huonei == 2 && h.kerros == 1 && h.x > KaistaOikea && h.y > 300) {
        vaihe(p, 1, [&] { SiirraHahmo(p, hahmoi, Vasen, 0); });
        return;
    }
    vaihe(p, 2, [&] {
        const int askel = reitinAskel(h.x, h.y, h.kerros, px, py, pk);
        if (askel == Portaat)
            VaihdaKerros(p, hahmoi, pk);
        else if (askel != 0)
            SiirraHahmo(p, hahmoi, askel, 0);
    });
    vaihe(p, 3, [&] {
        if (px - 16 < h.x && h.x < px + 16 && py - 16 < h.y && h.y < py + 16 && h.kerros == pk)
            MeneHuoneeseen(p, hahmoi, huonei);
    });
    vaihe(p, 4, [&] {
        // Whatever move came last decides, even another pupil's when this one did not step.
        if (!p.hsvirhe) {
            h.jumissa = 0;
            return;
        }
        if (++h.jumissa != JumissaRaja)
            return;
        if (p.huone != 0) {
            // Nobody sees the map: the pupil is simply put into its room.
            h.kerros = pk;
            h.x = px;
            h.y = py;
            h.vanhax = px;
            h.vanhay = py;
            MeneHuoneeseen(p, hahmoi, huonei);
            return;
        }
        const int kohde = p.hsaiheuttaja;
        h.jumissa = 0;
        if (p.hLyo)
            p.hLyo(kohde, hahmoi, h.kuva);
    });
}

void LRValitunti(Peli &p, int hahmoi)
{
    Proseduuri pr(p, "Public Sub LRValitunti(hahmoi As Integer)");
    // The generator runs on from the game's one seed: pupils deciding in the same pass draw
    // numbers of their own.
    Hahmo &h = p.hahmot[hahmoi];
    if (h.kerros == 2) {
        vaihe(p, 2, [&] {
            const int askel = valituntiKerros2(h.x, h.y);
            if (askel == Portaat)
                VaihdaKerros(p, hahmoi, 1);
            else
                SiirraHahmo(p, hahmoi, askel, 0);
        });
        return;
    }
    if (!hallissa(h.x, h.y)) {
        vaihe(p, 3, [&] { SiirraHahmo(p, hahmoi, halliin(h.x, h.y), 0); });
        return;
    }
    if (const int takaisin = vaellusalueelle(h.x, h.y)) {
        vaihe(p, 3, [&] { SiirraHahmo(p, hahmoi, takaisin, 0); });
        return;
    }
    vaihe(p, 4, [&] {
        // A facing chosen here is the pupil's at once, but its picture turns only with a step
        // (SiirraHahmo turns it when the step's direction differs from the shown facing).
        int suunta = h.kuva;
        bool kaannetty = false;
        auto uusiSuunta = [&] {
            suunta = int(p.Rnd() * 4) + 1;
            kaannetty = true;
        };
        for (int yritys = 0; yritys < Vaeltelukertoja; ++yritys) {
            if (int(p.Rnd() * 100) + 1 == 33)
                uusiSuunta();
            if (suunta < Vasen || suunta > Alas)
                break;
            if (!vaellusalueella(suunta, h.x, h.y)) {
                uusiSuunta();
                continue;
            }
            SiirraHahmo(p, hahmoi, suunta, 0);
            if (!p.hsvirhe)
                return;
        }
        // No step this time: the new facing still holds, and the picture must show it.
        if (kaannetty && suunta != h.kuva && suunta >= Vasen && suunta <= Alas)
            VaihdaHahmoKuva(p, hahmoi, suunta);
    });
}
