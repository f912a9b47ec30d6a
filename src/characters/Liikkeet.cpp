#include "characters/Liikkeet.h"

#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Kavely.h"
#include "map/Liike.h"
#include "map/Paikat.h"
#include "map/Piirto.h"
#include "social/Laheisyys.h"
#include "social/Lyonnit.h"

#include <utility>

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
// How far along its way a pupil that the player stands in the way of looks for a free spot
// beyond him: his box and the step's margin, and room to spare.
constexpr int OhitusMatka = 96;
// Passes a pupil waits to come out of a room while the player stands on its spot.
constexpr int UlosOdotus = 50;
// Passes after its blow in which a stuck pupil edges across when its way is still shut.
constexpr int PoikkeamaKierroksia = 150;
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

// May pupil hahmoi step towards suunta off its route: nobody in the way, and floor under the
// leading edge of its box (off the routes the map's colours are the only guide).
bool voiPoiketa(Peli &p, int hahmoi, int suunta)
{
    if (!TarkistaHLiike(p, hahmoi, suunta, 0))
        return false;
    const Hahmo &h = p.hahmot[hahmoi];
    int x1 = h.x, y1 = h.y, x2 = h.x, y2 = h.y;
    switch (suunta) {
    case Vasen:
        x1 = x2 = h.x - 1;
        y1 = h.y + 1;
        y2 = h.y + 31;
        break;
    case Ylos:
        y1 = y2 = h.y - 1;
        x1 = h.x + 1;
        x2 = h.x + 31;
        break;
    case Oikea:
        x1 = x2 = h.x + 32;
        y1 = h.y + 1;
        y2 = h.y + 31;
        break;
    case Alas:
        y1 = y2 = h.y + 32;
        x1 = h.x + 1;
        x2 = h.x + 31;
        break;
    default:
        return false;
    }
    // The floor as loaded: the live picture carries the figures drawn on it.
    if (h.kerros < 1 || h.kerros > 2)
        return false;
    const Rivipakattu &lattia = p.karttakuvat.pohja[h.kerros];
    const int xk = (x1 + x2) / 2, yk = (y1 + y2) / 2;
    for (const auto &[x, y] : {std::pair{x1, y1}, std::pair{xk, yk}, std::pair{x2, y2}})
        if (!lattia.valid(x, y) || !OnKavelyvari(p, lattia.pixel(x, y)))
            return false;
    return true;
}

// Does the box at (x, y) on floor k overlap the player on the map?
bool pelaajanPaalla(const Peli &p, int x, int y, int k)
{
    return p.huone == 0 && p.kerros == k && p.uusix < x + 32 && p.UusiY < y + 32 && x < p.uusix + 32
           && y < p.UusiY + 32;
}

// The player stands in the way of pupil hahmoi (or on the spot where it comes out of a room):
// it passes him, to the first free spot on floor beyond him along its own way. `reitti` gives
// the way's step from a spot as if nobody stood on it: 1..4, Portaat with the floor changed in
// place, 0 where the way ends. True when it passed; false when its way does not go through
// him or nothing beyond him is free yet (it waits).
template<typename Reitti>
bool ohitaPelaaja(Peli &p, int hahmoi, Reitti reitti)
{
    Hahmo &h = p.hahmot[hahmoi];
    int x = h.x;
    int y = h.y;
    int k = h.kerros;
    bool lapi = pelaajanPaalla(p, x, y, k);
    for (int n = 0; n < OhitusMatka; ++n) {
        const int askel = reitti(x, y, k);
        if (askel == 0)
            break;
        x += askel == Vasen ? -1 : askel == Oikea ? 1 : 0;
        y += askel == Ylos ? -1 : askel == Alas ? 1 : 0;
        if (pelaajanPaalla(p, x, y, k)) {
            lapi = true;
            continue;
        }
        if (!lapi || !Tarkistakohta(p, x, y, k) || k < 1 || k > 2)
            continue;
        const Rivipakattu &lattia = p.karttakuvat.pohja[k];
        if (!lattia.valid(x + 16, y + 16) || !OnKavelyvari(p, lattia.pixel(x + 16, y + 16)))
            continue;
        h.x = x;
        h.y = y;
        h.kerros = k;
        return true;
    }
    return false;
}

// The way of a pupil going to room huonei (door spot px, py on floor pk).
auto reittiHuoneeseen(int px, int py, int pk)
{
    return [=](int x, int y, int &k) {
        const int a = reitinAskel(x, y, k, px, py, pk);
        if (a == Portaat)
            k = pk;
        return a;
    };
}

// The way of a pupil at a break: down to floor 1 and into the hall (there it wanders).
int valitunninAskel(int x, int y, int &k)
{
    if (k == 2) {
        const int a = valituntiKerros2(x, y);
        if (a == Portaat)
            k = 1;
        return a;
    }
    return hallissa(x, y) ? 0 : halliin(x, y);
}

// Across the way the route wanted to step: towards where the route is heading (the door spot,
// or on the wrong floor the stairs on the corridor line) on the other axis; 0 when the pupil is
// level with it there.
int poikkeama(int askel, int x, int y, int k, int px, int py, int pk)
{
    if (k != pk) {
        py = Kaytava;
        px = px < 400 ? 209 : 581;
    }
    if (askel == Vasen || askel == Oikea)
        return y < py ? Alas : (y > py ? Ylos : 0);
    if (askel == Ylos || askel == Alas)
        return x < px ? Oikea : (x > px ? Vasen : 0);
    return 0;
}

} // namespace

bool TulePelaajanOhi(Peli &p, int hahmoi)
{
    Proseduuri pr(p, "Public Function TulePelaajanOhi(hahmoi As Integer) As Boolean");
    Hahmo &h = p.hahmot[hahmoi];
    if (!pelaajanPaalla(p, h.x, h.y, h.kerros))
        return false;
    // A moment for him to step aside first (the count is free while the pupil is inside).
    if (++h.jumissa < UlosOdotus)
        return false;
    h.jumissa = 0;
    // Out by the way it goes from here: to the lesson about to begin, or to the hall.
    const int t = AnnaLuokka(p, Aika::lisaa(p.aika, 300));
    if (t == 0 || t == 1)
        return ohitaPelaaja(p, hahmoi, valitunninAskel);
    int huone = t;
    int px = 0;
    int py = 0;
    AnnaHuoneenOvenPaikka(p, huone, px, py);
    return ohitaPelaaja(p, hahmoi, reittiHuoneeseen(px, py, AnnaHuoneenKerros(p, huone)));
}

void KytkeHahmojenLiike(Peli &p)
{
    p.laskeLiikeRadat = [&p] { LaskeLiikeRadat(p); };
}

void LaskeLiikeRadat(Peli &p)
{
    Proseduuri pr(p, "Public Sub LaskeLiikeRadat()");
    int lahella = 0;
    vaihe(p, 1, [&] { lahella = TarkistaLaheisyys(p); });
    // The timetable five minutes ahead and the door spot are the same for the whole pass, as
    // every pupil goes to the same room.
    int t = 0;
    int px = 0;
    int py = 0;
    int pk = 0;
    bool kartalla = false;
    for (int i = 1; i <= p.hahmoja && !kartalla; ++i)
        kartalla = p.hahmot[i].huone == 0;
    vaihe(p, 2, [&] {
        t = AnnaLuokka(p, Aika::lisaa(p.aika, 300));
        // In lesson time the routes do nothing for a pupil inside a room: with the whole class
        // inside (through most of every lesson) there is nothing to do.
        if (t == 0 || t == 1 || !kartalla)
            return;
        AnnaHuoneenOvenPaikka(p, t, px, py);
        pk = AnnaHuoneenKerros(p, t);
    });
    if (t != 0 && t != 1 && !kartalla)
        return;
    for (int i = 1; i <= p.hahmoja; ++i) {
        // The pupil the player deals with stands still, but only where it would wander: one on
        // its way (to a lesson, to the stairs, back to the hall) goes on, or the queue behind
        // it would wait for as long as the player stands there.
        if (i == lahella && (t == 0 || t == 1)) {
            const Hahmo &h = p.hahmot[i];
            if (h.kerros == 1 && hallissa(h.x, h.y))
                continue;
        }
        vaihe(p, 2, [&] {
            if (t == 0 || t == 1)
                LRValitunti(p, i);
            else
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
        bool pelaajaEdessa = false;
        if (askel == Portaat) {
            VaihdaKerros(p, hahmoi, pk);
            // The player on the spot upstairs (or down) stands in the way like one on the floor.
            if (h.kerros != pk && pelaajanPaalla(p, h.x, h.y, pk)) {
                p.hsvirhe = true;
                p.hsaiheuttaja = 0;
                pelaajaEdessa = true;
            }
        } else if (askel != 0) {
            SiirraHahmo(p, hahmoi, askel, 0);
            pelaajaEdessa = p.hsvirhe && p.hsaiheuttaja == 0;
        }
        if (h.poikkeaa > 0)
            --h.poikkeaa;
        // The player in its way: it passes him, as a class squeezes past somebody standing in
        // the corridor (no queue forms behind him, nobody is locked in by him). With nowhere
        // free beyond him it waits, and in the end hits him.
        if (pelaajaEdessa && ohitaPelaaja(p, hahmoi, reittiHuoneeseen(px, py, pk))) {
            p.hsvirhe = false;
            return;
        }
        if (askel < Vasen)
            return;
        if (p.hsvirhe && h.poikkeaa > 0) {
            // It has hit lately and the way is still shut (where the hall's two streams meet
            // head on at the foot of the lane, a victim is boxed in by the crowd, or walks
            // straight back): it edges across towards its door instead, and goes on along its
            // route once that is open.
            const int sivu = poikkeama(askel, h.x, h.y, h.kerros, px, py, pk);
            if (sivu != 0 && voiPoiketa(p, hahmoi, sivu))
                SiirraHahmo(p, hahmoi, sivu, 0);
        }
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
        h.poikkeaa = PoikkeamaKierroksia;
        HLyo(p, kohde, hahmoi, h.kuva);
    });
}

void LRValitunti(Peli &p, int hahmoi)
{
    Proseduuri pr(p, "Public Sub LRValitunti(hahmoi As Integer)");
    // The generator runs on from the game's one seed: pupils deciding in the same pass draw
    // numbers of their own.
    Hahmo &h = p.hahmot[hahmoi];
    // On its way to the hall it passes the player standing in its way (one still inside a
    // room is not on the map: it comes out past him, TarkistaTulo).
    auto ohita = [&](bool pelaajaEdessa) {
        if (pelaajaEdessa && h.huone == 0)
            ohitaPelaaja(p, hahmoi, valitunninAskel);
    };
    if (h.kerros == 2) {
        vaihe(p, 2, [&] {
            const int askel = valituntiKerros2(h.x, h.y);
            if (askel == Portaat) {
                VaihdaKerros(p, hahmoi, 1);
                ohita(h.kerros != 1 && pelaajanPaalla(p, h.x, h.y, 1));
            } else {
                SiirraHahmo(p, hahmoi, askel, 0);
                ohita(p.hsvirhe && p.hsaiheuttaja == 0);
            }
        });
        return;
    }
    if (!hallissa(h.x, h.y)) {
        vaihe(p, 3, [&] {
            SiirraHahmo(p, hahmoi, halliin(h.x, h.y), 0);
            ohita(p.hsvirhe && p.hsaiheuttaja == 0);
        });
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
