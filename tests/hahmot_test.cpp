// The other pupils' movement: single route decisions, a school morning tick by tick on the
// manual clock, breaks, blocked pupils and the game speed.
#include "characters/Liikkeet.h"
#include "characters/Sijoitus.h"
#include "core/Aika.h"
#include "core/Haut.h"
#include "kulku/Kulku.h"
#include "map/Kavely.h"
#include "map/Liike.h"
#include "map/Paikat.h"
#include "map/Piirto.h"
#include "social/Lyonnit.h"
#include "tuki/TestiPeli.h"

#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "hahmot_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

double klo(int h, int m, int s = 0)
{
    return Aika::hms(h, m, s);
}

bool paallekkain(int x1, int y1, int x2, int y2)
{
    return x1 < x2 + 32 && y1 < y2 + 32 && x2 < x1 + 32 && y2 < y1 + 32;
}

// The real school (14 pupils, the week's timetable, the places) with the game flow, whose
// construction hooks the pupils' movement in.
class HahmoTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        varmistaSovellus();
        LataaKarttaIkkuna(p);
        ASSERT_EQ(p.hahmoja, 14);
        p.paiva = 1;
        VapautaTauot(p);
    }
    // Everybody but pupil 1 inside some far room; the player far away on floor 1.
    void yksin(int x, int y, int k, int kuva = 4)
    {
        for (int i = 2; i <= p.hahmoja; ++i)
            p.hahmot[i].huone = 4;
        Hahmo &h = p.hahmot[1];
        h.huone = 0;
        h.x = x;
        h.y = y;
        h.kerros = k;
        h.kuva = kuva;
        h.jumissa = 0;
        h.poikkeaa = 0;
        LopetaKahakat(p);
        p.uusix = 900;
        p.UusiY = 740;
        p.kerros = 1;
        p.huone = 0;
    }
    void sijoita(int i, int x, int y, int k = 1, int kuva = 4)
    {
        Hahmo &h = p.hahmot[i];
        h.huone = 0;
        h.x = x;
        h.y = y;
        h.kerros = k;
        h.kuva = kuva;
    }
    // No two figures on the map overlap: pupils with each other and with the player.
    ::testing::AssertionResult eiPaallekkaisia()
    {
        for (int i = 1; i <= p.hahmoja; ++i) {
            const Hahmo &a = p.hahmot[i];
            if (a.huone != 0)
                continue;
            if (p.huone == 0 && a.kerros == p.kerros && paallekkain(a.x, a.y, p.uusix, p.UusiY))
                return ::testing::AssertionFailure() << "pupil " << i << " on the player";
            for (int j = 1; j < i; ++j) {
                const Hahmo &b = p.hahmot[j];
                if (b.huone == 0 && a.kerros == b.kerros && paallekkain(a.x, a.y, b.x, b.y))
                    return ::testing::AssertionFailure() << "pupils " << i << " and " << j << " overlap";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The centre of every figure on the map stands on walkable floor of its floor's picture as
    // loaded (the live one carries the drawn figures).
    ::testing::AssertionResult lattiallaKaikki()
    {
        for (int i = 1; i <= p.hahmoja; ++i) {
            const Hahmo &a = p.hahmot[i];
            if (a.huone != 0)
                continue;
            const Rivipakattu &pohja = p.karttakuvat.pohja[a.kerros];
            if (!OnKavelyvari(p, pohja.pixel(a.x + 16, a.y + 16)))
                return ::testing::AssertionFailure()
                       << "pupil " << i << " in a wall at " << a.x << "," << a.y << " floor " << a.kerros;
        }
        return ::testing::AssertionSuccess();
    }

    // The floor pictures as the game loads them (the walking tests read them).
    void lataaKerrokset()
    {
        LueAvainvarit(p, p.ohjelmakansio);
        for (int k = 1; k <= 2; ++k)
            LataaKerroskuva(p, k, QDir(p.ohjelmakansio).filePath(QStringLiteral("kartta%1.gif").arg(k)));
    }

    TestiPeli t;
    Peli &p = *t;
    Kulku kulku{p};
};

// --- One decision of the route to a door

struct Askel
{
    const char *mita;
    int x, y, k;    // the pupil
    int huonei;     // the target room
    int ex, ey, ek; // where it stands after one call
};

TEST_F(HahmoTesti, ReitinYksiAskelTaulukosta)
{
    const std::vector<Askel> tapaukset = {
        // Wrong floor: to the corridor line, along it to the stairs on the target's side.
        {"floor 2 room from the hall: up the lane", 300, 400, 1, 204, 301, 400, 1},
        {"floor 2 room, in the lane: up", 370, 400, 1, 204, 370, 399, 1},
        {"above the corridor line: down", 370, 150, 1, 204, 370, 151, 1},
        {"on the line, left-side target: left to the stairs", 300, 188, 1, 204, 299, 188, 1},
        {"on the line, left-side target: right to the stairs", 100, 188, 1, 204, 101, 188, 1},
        {"at the left stairs: changes floor", 200, 188, 1, 204, 200, 188, 2},
        {"on the line, right-side target: right to the stairs", 300, 188, 1, 211, 301, 188, 1},
        {"at the right stairs: changes floor", 600, 188, 1, 211, 600, 188, 2},
        {"left corridor below the line: up", 120, 400, 1, 211, 120, 399, 1},
        {"floor 2 towards floor 1 at the right stairs", 637, 188, 2, 107, 637, 188, 1},
        // Floor 1, top-corridor target (107 at 481, 91): vertical first, through the lane.
        {"E: hall, left of the lane", 300, 500, 1, 107, 301, 500, 1},
        {"E: hall, right of the lane", 450, 500, 1, 107, 449, 500, 1},
        {"E: corridor, below the spot: up", 600, 150, 1, 107, 600, 149, 1},
        {"E: level with the spot: left", 600, 91, 1, 107, 599, 91, 1},
        // Left corridor target (101 at 94, 608).
        {"F: hall to the lane first", 450, 300, 1, 101, 449, 300, 1},
        {"F: corridor line, right of it: left", 300, 188, 1, 101, 299, 188, 1},
        {"F: in the left corridor above it: down", 94, 300, 1, 101, 94, 301, 1},
        // The dining hall (640, 228) and the sports field (853, 548).
        {"lunch: right part of floor 1 walks left first", 700, 400, 1, 2, 699, 400, 1},
        {"G: right of the spot in the corridor: left", 700, 228, 1, 2, 699, 228, 1},
        {"H: sports field from the corridor line: down the lane", 300, 188, 1, 300, 301, 188, 1},
        {"H: below the spot in the lane: down", 370, 300, 1, 300, 370, 301, 1},
        // Floor 2 targets: 211 (652, 91) top corridor, 202 (145, 736) left corridor, 213 (632, 224).
        {"I: below the top-corridor spot: up", 652, 188, 2, 211, 652, 187, 2},
        {"J: right part below the line: up", 640, 300, 2, 202, 640, 299, 2},
        {"J: along the line: left", 400, 188, 2, 202, 399, 188, 2},
        {"K: left corridor below the line: up", 120, 400, 2, 213, 120, 399, 2},
        {"K: 213 from the line: right", 400, 188, 2, 213, 401, 188, 2},
    };
    for (const Askel &c : tapaukset) {
        yksin(c.x, c.y, c.k);
        int px = 0, py = 0;
        AnnaHuoneenOvenPaikka(p, c.huonei, px, py);
        int huone = c.huonei;
        LRPaikka(p, 1, c.huonei, px, py, AnnaHuoneenKerros(p, huone));
        const Hahmo &h = p.hahmot[1];
        EXPECT_EQ(h.huone, 0) << c.mita;
        EXPECT_EQ(QPoint(h.x, h.y), QPoint(c.ex, c.ey)) << c.mita;
        EXPECT_EQ(h.kerros, c.ek) << c.mita;
        EXPECT_EQ(h.jumissa, 0) << c.mita;
    }
}

TEST_F(HahmoTesti, SaapuuOvelleIkkunanSisalla)
{
    // The arrival window is 31 x 31 around the spot, strict on both sides; the step happens
    // first. Room 109's spot is (656, 134), reached in rule E by vertical steps then left.
    struct Tapaus
    {
        int x, y, k;
        bool sisaan;
    };
    const std::vector<Tapaus> tapaukset = {
        {656 + 16, 134, 1, true},  // steps left to 671, inside
        {656 + 17, 134, 1, false}, // steps to 672, still outside
        {656, 134 - 15, 1, true},  {656, 134 - 17, 1, false},
        {656, 134, 2, false}, // right spot, wrong floor: walks on to the stairs
        {656, 134, 1, true},  // on the spot: no step, in at once
    };
    for (const Tapaus &c : tapaukset) {
        yksin(c.x, c.y, c.k);
        LRPaikka(p, 1, 109, 656, 134, 1);
        EXPECT_EQ(p.hahmot[1].huone, c.sisaan ? 109 : 0) << c.x << "," << c.y << " floor " << c.k;
    }
    // Inside a room the route does nothing.
    yksin(600, 150, 1);
    p.hahmot[1].huone = 109;
    LRPaikka(p, 1, 107, 481, 91, 1);
    EXPECT_EQ(QPoint(p.hahmot[1].x, p.hahmot[1].y), QPoint(600, 150));
}

// --- A school morning on the real timers

TEST_F(HahmoTesti, AamullaLuokkaKavelleeOvelleJaSisaan)
{
    // Monday: the game starts 7:50 with everybody scattered over the hall.
    LueAvainvarit(p, p.ohjelmakansio);
    kulku.uusiPeli(0);
    // The game's one seed, fixed: the day's scatter is the same every run.
    p.Rnd.siemen(3);
    kulku.nappainPainettu(32);
    kulku.nappainVapautettu();
    ASSERT_TRUE(p.Paivitys);
    ASSERT_EQ(p.paiva, 1);
    const int luokka = AnnaLuokka(p, klo(8, 5));
    ASSERT_GT(luokka, 100);
    int px = 0, py = 0;
    AnnaHuoneenOvenPaikka(p, luokka, px, py);
    int lk = luokka;
    const int pk = AnnaHuoneenKerros(p, lk);
    // Keep the player out of everybody's way in the lower left corridor.
    p.uusix = 120;
    p.UusiY = 740;

    std::vector<Hahmo> ennen(p.hahmot.begin(), p.hahmot.end());
    // Until 7:55 they wander in the hall area.
    while (p.aika < klo(7, 54, 58)) {
        t.aikataulu.etene(60);
        ASSERT_TRUE(eiPaallekkaisia()) << Aika::minuutti(p.aika) << ":" << Aika::sekunti(p.aika);
        for (int i = 1; i <= p.hahmoja; ++i) {
            const Hahmo &h = p.hahmot[i];
            ASSERT_EQ(h.huone, 0);
            ASSERT_EQ(h.kerros, 1);
            ASSERT_TRUE(h.x >= 289 && h.x <= 476 && h.y >= 269 && h.y <= 746)
                << i << ": " << h.x << "," << h.y;
        }
    }
    int liikkuneita = 0;
    for (int i = 1; i <= p.hahmoja; ++i)
        liikkuneita += ennen[size_t(i - 1)].x != p.hahmot[i].x || ennen[size_t(i - 1)].y != p.hahmot[i].y;
    EXPECT_GE(liikkuneita, 10) << "the hall is not a still picture";

    // From 7:55 they walk, one pixel a pass, in the corridors to the door and go in (a pupil
    // knocked back by a blow flies faster).
    auto lyotavat = [&] {
        std::set<int> v;
        for (const Isku &i : p.kahakat.kaynnissa)
            v.insert(i.kohde);
        return v;
    };
    ennen.assign(p.hahmot.begin(), p.hahmot.end());
    while (p.aika < klo(8, 8) && HahmojaHuoneessa(p, luokka) < p.hahmoja) {
        std::set<int> lyotyja = lyotavat();
        t.aikataulu.etene(60);
        lyotyja.merge(lyotavat());
        ASSERT_TRUE(eiPaallekkaisia());
        ASSERT_TRUE(lattiallaKaikki());
        for (int i = 1; i <= p.hahmoja; ++i) {
            const Hahmo &h = p.hahmot[i];
            const Hahmo &e = ennen[size_t(i - 1)];
            if (h.huone != 0 || lyotyja.count(i))
                continue;
            ASSERT_LE(std::abs(h.x - e.x) + std::abs(h.y - e.y), 1) << "one pixel a pass at speed 1";
        }
        ennen.assign(p.hahmot.begin(), p.hahmot.end());
    }
    EXPECT_EQ(HahmojaHuoneessa(p, luokka), p.hahmoja) << "by 8:08 the class is in";
    EXPECT_LT(p.aika, klo(8, 8));
    for (int i = 1; i <= p.hahmoja; ++i) {
        EXPECT_EQ(p.hahmot[i].huone, luokka) << i;
        EXPECT_EQ(p.hahmot[i].kerros, pk) << i;
    }
    // A jam at the lane may end in a blow, but never at the player standing aside.
    EXPECT_EQ(p.kahakat.pelaajaaLyoty, 0);
}

TEST_F(HahmoTesti, JokaisenViikonTunninLuokkaanKaytaviaPitkin)
{
    // Every room of the week's timetable and the dining hall, each from a fresh scatter over
    // the hall, the player already inside: the whole class gets in, on corridors only. (With
    // nobody to see the map, a jam in the lane ends with the jammed pupils put inside.)
    LueAvainvarit(p, p.ohjelmakansio);
    for (int k = 1; k <= 2; ++k)
        LataaKerroskuva(p, k, QDir(p.ohjelmakansio).filePath(QStringLiteral("kartta%1.gif").arg(k)));
    std::set<int> huoneet;
    for (int paiva = 1; paiva <= 5; ++paiva) {
        p.paiva = paiva;
        for (int tunti : {8, 9, 10, 11, 12, 13, 14, 15}) {
            const int luokka = AnnaLuokka(p, klo(tunti, 5));
            if (luokka > 1 && huoneet.insert(luokka).second) {
                p.paiva = paiva;
                p.aika = klo(tunti - 1, 56);
                p.uusix = 120;
                p.UusiY = 740;
                p.kerros = 1;
                p.huone = 0;
                ArvoHahmoPaikat(p);
                p.huone = luokka;
                auto sisalla = [&] {
                    int n = 0;
                    for (int i = 1; i <= p.hahmoja; ++i)
                        n += p.hahmot[i].huone == luokka;
                    return n;
                };
                int tikkeja = 0;
                for (; tikkeja < 6000 && sisalla() < p.hahmoja; ++tikkeja) {
                    kulku.Timer1_Timer();
                    ASSERT_TRUE(eiPaallekkaisia()) << "room " << luokka << " tick " << tikkeja;
                    ASSERT_TRUE(lattiallaKaikki()) << "room " << luokka << " tick " << tikkeja;
                }
                int lk = luokka;
                const int kerros = AnnaHuoneenKerros(p, lk);
                for (int i = 1; i <= p.hahmoja; ++i) {
                    EXPECT_EQ(p.hahmot[i].huone, luokka) << "room " << luokka << " pupil " << i;
                    EXPECT_EQ(p.hahmot[i].kerros, kerros) << "room " << luokka << " pupil " << i;
                }
            }
        }
    }
    EXPECT_TRUE(huoneet.count(2));
    EXPECT_GE(huoneet.size(), 8u);
}

// --- Breaks

TEST_F(HahmoTesti, ValitunnillaUlosLuokastaJaHalliin)
{
    // The lesson ended in 207 on floor 2 (right stairs side, top corridor): everybody waits at
    // the door spot to come out; at 8:50 the timetable five minutes ahead is a break.
    p.aika = klo(8, 50);
    LueAvainvarit(p, p.ohjelmakansio);
    for (int k = 1; k <= 2; ++k)
        LataaKerroskuva(p, k, QDir(p.ohjelmakansio).filePath(QStringLiteral("kartta%1.gif").arg(k)));
    p.uusix = 900;
    p.UusiY = 740;
    p.kerros = 1;
    p.huone = 0;
    int px = 0, py = 0;
    AnnaHuoneenOvenPaikka(p, 211, px, py);
    for (int i = 1; i <= p.hahmoja; ++i) {
        sijoita(i, px, py, 2);
        p.hahmot[i].huone = 211 + 500;
    }
    std::vector<int> koskaHallissa(size_t(p.hahmoja + 1), -1);
    for (int tikki = 0; tikki < 8000; ++tikki) {
        kulku.Timer1_Timer();
        ASSERT_TRUE(eiPaallekkaisia()) << "tick " << tikki;
        ASSERT_TRUE(lattiallaKaikki()) << "tick " << tikki;
        for (int i = 1; i <= p.hahmoja; ++i) {
            const Hahmo &h = p.hahmot[i];
            const bool hallissa = h.huone == 0 && h.kerros == 1 && h.y >= 270 && h.x >= 190 && h.x <= 525;
            if (hallissa && koskaHallissa[size_t(i)] < 0)
                koskaHallissa[size_t(i)] = tikki;
            if (koskaHallissa[size_t(i)] >= 0) {
                // Once in, a wanderer keeps to the area x 290..475, y 270..745 (it may come in
                // at its edge).
                ASSERT_TRUE(hallissa) << i << " left the hall at " << h.x << "," << h.y;
            }
        }
    }
    for (int i = 1; i <= p.hahmoja; ++i) {
        EXPECT_GE(koskaHallissa[size_t(i)], 0) << "pupil " << i << " never reached the hall";
        EXPECT_EQ(p.hahmot[i].huone, 0);
    }
}

TEST_F(HahmoTesti, VaeltelijaKaantyyReunallaJaSeisooSaarrettuna)
{
    p.aika = klo(9, 50);
    // Facing left at the hall's left edge: it does not step left, it turns and steps elsewhere.
    for (int kerta = 0; kerta < 20; ++kerta) {
        yksin(290, 500, 1, 1);
        LRValitunti(p, 1);
        const Hahmo &h = p.hahmot[1];
        EXPECT_GE(h.x, 290);
        EXPECT_EQ(std::abs(h.x - 290) + std::abs(h.y - 500), 1);
        EXPECT_NE(h.kuva, 1);
    }
    // Facing 0 (never set): it does not wander, unless the rare random turn gives it one.
    yksin(400, 500, 1, 0);
    for (int kerta = 0; kerta < 200 && p.hahmot[1].kuva == 0; ++kerta) {
        LRValitunti(p, 1);
        if (p.hahmot[1].kuva == 0) {
            ASSERT_EQ(QPoint(p.hahmot[1].x, p.hahmot[1].y), QPoint(400, 500));
        }
    }
    // Boxed in by four pupils: 19 refused attempts and it stands still this pass.
    yksin(400, 500, 1, 1);
    sijoita(2, 366, 500);
    sijoita(3, 434, 500);
    sijoita(4, 400, 466);
    sijoita(5, 400, 534);
    LRValitunti(p, 1);
    EXPECT_EQ(QPoint(p.hahmot[1].x, p.hahmot[1].y), QPoint(400, 500));
    EXPECT_TRUE(p.hsvirhe);
}

TEST_F(HahmoTesti, SamanKierroksenVaeltelijatArpovatOmansa)
{
    // Every pupil at the hall's left edge facing left must draw a new facing in the same pass
    // (shown even when it cannot step). They draw from the one sequence of the game, so they do
    // not all turn the same way.
    p.aika = klo(9, 50);
    p.uusix = 900;
    p.UusiY = 740;
    for (int i = 1; i <= p.hahmoja; ++i)
        sijoita(i, 290, 275 + 34 * (i - 1), 1, 1);
    LaskeLiikeRadat(p);
    std::set<int> suunnat;
    for (int i = 1; i <= p.hahmoja; ++i) {
        ASSERT_NE(p.hahmot[i].kuva, 1) << i;
        suunnat.insert(p.hahmot[i].kuva);
    }
    EXPECT_GE(suunnat.size(), 2u);
}

TEST_F(HahmoTesti, VaeltelijaPysyyHallinSeinienSisalla)
{
    // In from the yard at x 525, facing down where the hall's right wall stands below the
    // yard's opening: it first steps back into the hall's area, then wanders inside it.
    p.aika = klo(9, 50);
    yksin(525, 560, 1, 4);
    for (int n = 1; n <= 50; ++n) {
        LRValitunti(p, 1);
        ASSERT_EQ(QPoint(p.hahmot[1].x, p.hahmot[1].y), QPoint(525 - n, 560)) << n;
    }
    for (int n = 0; n < 3000; ++n) {
        LRValitunti(p, 1);
        const Hahmo &h = p.hahmot[1];
        ASSERT_TRUE(h.x >= 290 && h.x <= 475 && h.y >= 270 && h.y <= 745) << h.x << "," << h.y;
    }
}

TEST_F(HahmoTesti, TullessaHuoneestaTaiKerroksestaEiVanhaaTaustaa)
{
    // Plain floors of two colours, the figures drawn on them.
    for (int k = 1; k <= 2; ++k) {
        QImage kuva(1000, 800, QImage::Format_RGB32);
        kuva.fill(k == 1 ? qRgb(10, 20, 30) : qRgb(200, 210, 220));
        p.karttakuvat.asetaKerros(k, kuva);
    }
    p.onkonse = false;
    yksin(200, 190, 1);
    p.hahmoja = 2;
    sijoita(2, 600, 300);
    p.uusix = 800;
    p.UusiY = 600;
    AlustaHahmojenKuvat(p);
    const Kerroskuva &k1 = p.karttakuvat.pKarttaT[1];
    const Kerroskuva &k2 = p.karttakuvat.pKarttaT[2];
    auto vierasta = [](const Kerroskuva &k, int x, int y, QRgb pohja) {
        int n = 0;
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c)
                n += k.pikseli(x + c, y + r) != pohja;
        return n;
    };

    // Pupil 1 goes upstairs and walks on: where it stood upstairs is floor 2, not a square of
    // floor 1 carried up.
    VaihdaKerros(p, 1, 2);
    PiirraKartta(p, 0);
    p.hahmot[1].x += 40;
    PiirraKartta(p, 0);
    EXPECT_EQ(vierasta(k2, 200, 190, qRgb(200, 210, 220)), 0);
    EXPECT_GT(vierasta(k2, 240, 190, qRgb(200, 210, 220)), 50);

    // Pupil 2 goes into a room (the floor is cleared), pupil 1 comes down and stands on its old
    // spot; pupil 2 comes out elsewhere: pupil 1's figure stays whole.
    const int ennen = vierasta(k1, 600, 300, qRgb(10, 20, 30));
    ASSERT_GT(ennen, 50);
    MeneHuoneeseen(p, 2, 101);
    Hahmo &h1 = p.hahmot[1];
    h1.kerros = 1;
    h1.x = 600;
    h1.y = 300;
    PiirraKartta(p, 0);
    const int yksi = vierasta(k1, 600, 300, qRgb(10, 20, 30));
    ASSERT_GT(yksi, 50);
    Hahmo &h2 = p.hahmot[2];
    h2.huone = 0;
    h2.x = 300;
    h2.y = 500;
    PiirraKartta(p, 0);
    EXPECT_EQ(vierasta(k1, 600, 300, qRgb(10, 20, 30)), yksi) << "no old background over pupil 1";
    EXPECT_GT(vierasta(k1, 300, 500, qRgb(10, 20, 30)), 50);
}

// --- Blocked pupils, the pupil next to the player, speed

TEST_F(HahmoTesti, JumissaLyoTaiMeneeSuoraanLuokkaan)
{
    // Pupil 1 walks left along floor 1's corridor line towards the left stairs (floor-2
    // target 204); the player stands right in front of it, and upstairs two classmates stand
    // on the stairs' line beyond him: there is nowhere to pass him to.
    // The blows under way: (victim, hitter, direction).
    auto lyonnit = [&] {
        std::vector<std::vector<int>> v;
        for (const Isku &i : p.kahakat.kaynnissa)
            v.push_back({i.kohde, i.lyoja, i.suunta});
        return v;
    };
    lataaKerrokset();
    int px = 0, py = 0;
    AnnaHuoneenOvenPaikka(p, 204, px, py);
    yksin(300, 188, 1, 1);
    sijoita(2, 208, 188, 2);
    sijoita(3, 240, 188, 2);
    p.uusix = 265;
    p.UusiY = 188;
    for (int n = 1; n <= 99; ++n) {
        LRPaikka(p, 1, 204, px, py, 2);
        ASSERT_EQ(p.hahmot[1].jumissa, n);
    }
    EXPECT_TRUE(lyonnit().empty());
    EXPECT_EQ(p.hahmot[1].x, 300);
    LRPaikka(p, 1, 204, px, py, 2);
    ASSERT_EQ(lyonnit().size(), 1u);
    EXPECT_EQ(lyonnit()[0], (std::vector<int>{0, 1, 1})) << "the player, by pupil 1, knocked left";
    EXPECT_EQ(p.hahmot[1].jumissa, 0);
    EXPECT_EQ(p.kahakat.pelaajaaLyoty, 1);

    // With the stairs free beyond him, the pupil passes him at once: up the stairs, just past
    // him, on floor.
    yksin(300, 188, 1, 1);
    p.uusix = 265;
    p.UusiY = 188;
    LRPaikka(p, 1, 204, px, py, 2);
    EXPECT_TRUE(lyonnit().empty());
    EXPECT_EQ(p.hahmot[1].kerros, 2);
    EXPECT_EQ(QPoint(p.hahmot[1].x, p.hahmot[1].y), QPoint(265, 188));
    EXPECT_EQ(p.hahmot[1].jumissa, 0);
    // On the same floor too: the player on floor 2's line, the pupil passes him to the first
    // free spot along its way.
    yksin(300, 188, 2, 1);
    p.kerros = 2;
    p.uusix = 200;
    p.UusiY = 188;
    for (int n = 0; n < 100; ++n)
        LRPaikka(p, 1, 204, px, py, 2);
    EXPECT_LE(p.hahmot[1].x, 200 - 32) << "past him";
    EXPECT_TRUE(eiPaallekkaisia());
    EXPECT_TRUE(lyonnit().empty());
    p.kerros = 1;

    // Blocked by another pupil: that one is hit. A refused step does not turn the pupil.
    yksin(300, 188, 1, 4);
    sijoita(6, 265, 188);
    for (int n = 1; n <= 100; ++n)
        LRPaikka(p, 1, 204, px, py, 2);
    ASSERT_EQ(lyonnit().size(), 1u);
    EXPECT_EQ(lyonnit()[0], (std::vector<int>{6, 1, 4}));
    EXPECT_EQ(p.hahmot[1].kuva, 4);

    // A step taken in between starts the count again.
    yksin(300, 188, 1, 1);
    p.hahmot[1].jumissa = 99;
    LRPaikka(p, 1, 204, px, py, 2);
    EXPECT_EQ(p.hahmot[1].jumissa, 0);

    // While the player sits in a room nobody sees the map: the 100th refusal puts the pupil
    // straight into its room on the other floor.
    yksin(300, 188, 1, 1);
    sijoita(6, 265, 188);
    p.huone = 204;
    for (int n = 1; n <= 100; ++n)
        LRPaikka(p, 1, 204, px, py, 2);
    const Hahmo &h = p.hahmot[1];
    EXPECT_TRUE(lyonnit().empty());
    EXPECT_EQ(h.huone, 204);
    EXPECT_EQ(h.kerros, 2);
    EXPECT_EQ(QPoint(h.x, h.y), QPoint(px, py));
    EXPECT_EQ(QPoint(h.vanhax, h.vanhay), QPoint(px, py));
    EXPECT_EQ(h.jumissa, 100);
}

TEST_F(HahmoTesti, KaistanJuurenTukosAukeaa)
{
    // Tuesday, five minutes before PE on the sports field: at the foot of the hall's lane pupils
    // come down as others come up, and meet head on. The measured case (5 at 360, 545 stepping
    // down, 14 at 389, 580 stepping up) with a pupil behind each, and a pair that knocks each
    // other back and forth for good when blows are all they have. The class still gets out.
    LueAvainvarit(p, p.ohjelmakansio);
    for (int k = 1; k <= 2; ++k)
        LataaKerroskuva(p, k, QDir(p.ohjelmakansio).filePath(QStringLiteral("kartta%1.gif").arg(k)));
    struct Oppilas
    {
        int i, x, y, kuva;
    };
    const std::vector<std::vector<Oppilas>> tapaukset = {
        {{5, 360, 545, 4}, {6, 360, 510, 4}, {14, 389, 580, 2}, {13, 389, 615, 2}},
        {{7, 408, 525, 4}, {12, 408, 560, 2}},
    };
    for (const auto &luokka : tapaukset) {
        p.paiva = 2;
        p.aika = klo(9, 56);
        p.juoma = 300;
        ASSERT_EQ(AnnaLuokka(p, Aika::lisaa(p.aika, 300)), 300);
        yksin(120, 740, 1);
        p.hahmot[1].huone = 4;
        p.uusix = 120;
        p.UusiY = 740;
        for (const Oppilas &o : luokka) {
            sijoita(o.i, o.x, o.y, 1, o.kuva);
            p.hahmot[o.i].jumissa = 0;
            p.hahmot[o.i].poikkeaa = 0;
        }
        auto kentalla = [&] {
            int n = 0;
            for (const Oppilas &o : luokka)
                n += p.hahmot[o.i].huone == 300;
            return n;
        };
        const int lyonteja = p.kahakat.oppilaidenLyonteja;
        // Until 10:08 at the most (ten past would be too late for the player).
        int kierros = 0;
        for (; kierros < 2000 && kentalla() < int(luokka.size()); ++kierros) {
            t.aikataulu.etene(60);
            ASSERT_TRUE(eiPaallekkaisia()) << "pass " << kierros;
            ASSERT_TRUE(lattiallaKaikki()) << "pass " << kierros;
        }
        EXPECT_EQ(kentalla(), int(luokka.size()))
            << "pupil " << luokka[0].i << "'s group, " << kierros << " passes";
        EXPECT_GT(p.kahakat.oppilaidenLyonteja, lyonteja) << "the blows come first";
    }
    EXPECT_EQ(p.kahakat.pelaajaaLyoty, 0);
}

TEST_F(HahmoTesti, LuokastaTullaanOvellaSeisovanPelaajanOhi)
{
    // After the 11 o'clock lesson in 212 the class waits at the door to come out; the player
    // stands right on that spot and does not move. The class comes out past him after a
    // moment, down the corridor towards the stairs, nobody on him or on another.
    lataaKerrokset();
    p.paiva = 4;
    p.aika = klo(11, 46);
    int px = 0, py = 0;
    AnnaHuoneenOvenPaikka(p, 212, px, py);
    for (int i = 1; i <= p.hahmoja; ++i) {
        Hahmo &h = p.hahmot[i];
        h.kerros = 2;
        h.x = px;
        h.y = py;
        h.huone = 712;
        h.jumissa = 0;
        h.poikkeaa = 0;
    }
    p.kerros = 2;
    p.uusix = px;
    p.UusiY = py;
    p.huone = 0;
    p.suunta = 4;
    int ulkona = 0;
    int kierros = 0;
    for (; kierros < 3000 && ulkona < p.hahmoja; ++kierros) {
        kulku.Timer1_Timer();
        ulkona = 0;
        for (int i = 1; i <= p.hahmoja; ++i)
            ulkona += p.hahmot[i].huone == 0;
        if (kierros < 40) {
            ASSERT_EQ(ulkona, 0) << "a moment for him to step aside";
        }
        ASSERT_TRUE(eiPaallekkaisia()) << "pass " << kierros;
        ASSERT_TRUE(lattiallaKaikki()) << "pass " << kierros;
    }
    EXPECT_EQ(ulkona, p.hahmoja) << kierros << " passes";
    EXPECT_EQ(QPoint(p.uusix, p.UusiY), QPoint(px, py)) << "nobody pushed him aside";
}

TEST_F(HahmoTesti, PelaajaPortaidenKulmassaEiLukitseLuokkaa)
{
    // Floor 2 at a break: the class comes up the left corridor from 204 and turns to the left
    // stairs; the player stands in the corner by the stairs, facing the corridor, and does not
    // move. Nobody stands still for him, nobody waits for him: every pupil gets down to the hall.
    lataaKerrokset();
    p.aika = klo(9, 47);
    for (int i = 1; i <= p.hahmoja; ++i) {
        Hahmo &h = p.hahmot[i];
        h.huone = 0;
        h.kerros = 2;
        h.x = 145;
        h.y = 240 + 35 * i;
        h.kuva = 2;
        h.jumissa = 0;
        h.poikkeaa = 0;
    }
    p.kerros = 2;
    p.uusix = 150;
    p.UusiY = 189;
    p.huone = 0;
    p.suunta = 4;
    auto alhaalla = [&] {
        int n = 0;
        for (int i = 1; i <= p.hahmoja; ++i)
            n += p.hahmot[i].kerros == 1;
        return n;
    };
    int kierros = 0;
    for (; kierros < 3000 && alhaalla() < p.hahmoja; ++kierros) {
        kulku.Timer1_Timer();
        ASSERT_TRUE(eiPaallekkaisia()) << "pass " << kierros;
        ASSERT_TRUE(lattiallaKaikki()) << "pass " << kierros;
    }
    EXPECT_EQ(alhaalla(), p.hahmoja) << kierros << " passes";
    EXPECT_EQ(p.kahakat.pelaajaaLyoty, 0);
}

TEST_F(HahmoTesti, NopeusJaLahellaOlevaSeisoo)
{
    // Lunch five minutes ahead: along the top corridor to the dining hall's spot (640, 228).
    p.aika = klo(11, 56);
    ASSERT_EQ(AnnaLuokka(p, Aika::lisaa(p.aika, 300)), 2);
    for (int nopeus = 1; nopeus <= 3; ++nopeus) {
        yksin(300, 188, 1, 2);
        p.pelinopeus = nopeus;
        for (int tikki = 0; tikki < 10; ++tikki)
            kulku.Timer1_Timer();
        EXPECT_EQ(p.hahmot[1].x, 300 + 10 * nopeus) << "speed " << nopeus;
        EXPECT_EQ(p.hahmot[1].y, 188);
        EXPECT_EQ(p.hahmot[1].kuva, 3) << "turned to face its steps";
    }
    // The pupil the player deals with (the one he faces, a pixel apart) goes on when it is on
    // its way somewhere, so that the class behind it is not held up by him...
    yksin(300, 188, 1, 2);
    sijoita(2, 400, 120);
    p.pelinopeus = 1;
    p.uusix = 267;
    p.UusiY = 188;
    p.suunta = 3;
    for (int tikki = 0; tikki < 10; ++tikki)
        kulku.Timer1_Timer();
    EXPECT_EQ(p.hahmot[1].x, 310);
    EXPECT_EQ(p.hahmot[2].x, 410);
    // ...and stands still where it would only wander: in the hall at a break.
    p.aika = klo(9, 50);
    yksin(350, 400, 1, 1);
    p.uusix = 317;
    p.UusiY = 400;
    p.suunta = 3;
    for (int tikki = 0; tikki < 10; ++tikki)
        kulku.Timer1_Timer();
    EXPECT_EQ(QPoint(p.hahmot[1].x, p.hahmot[1].y), QPoint(350, 400));
    EXPECT_EQ(p.hahmot[1].kuva, 1);
    // A stopped scene: nobody moves.
    p.aika = klo(11, 56);
    yksin(300, 188, 1, 2);
    PidaTauko(p, Taukosyy::Kohtaus);
    kulku.Timer1_Timer();
    EXPECT_EQ(p.hahmot[1].x, 300);
}

} // namespace
