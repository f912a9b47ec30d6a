// The game's flow: a new game, the clock tick, the day's programme, pause, fast-forward, the
// frame driver, and the places of the map. Everything runs on the manual clock.
#include "activities/Koripallo.h"
#include "characters/Sijoitus.h"
#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Tilarivi.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "map/Kavely.h"
#include "map/Paikat.h"
#include "save/Tallennus.h"
#include "tuki/TestiPeli.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// The map view writes text, which needs the fonts of a GUI application.
void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "kulku_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

double klo(int h, int m, int s = 0)
{
    return Aika::hms(h, m, s);
}

QString kelloTekstina(double aika)
{
    return QStringLiteral("%1:%2:%3")
        .arg(Aika::tunti(aika))
        .arg(Aika::minuutti(aika), 2, 10, QLatin1Char('0'))
        .arg(Aika::sekunti(aika), 2, 10, QLatin1Char('0'));
}

// The real school (14 pupils, the week's timetable, the places) and the flow on top of it.
class KulkuTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        varmistaSovellus();
        LataaKarttaIkkuna(p);
    }

    // A running day: the clock at aika on day paiva, the player on the map in the corridor.
    // Nobody holds the game, so its timers are armed (the manual clock moves only when told).
    void kaynnissa(int paiva, double aika)
    {
        p.paiva = paiva;
        p.aika = aika;
        VapautaTauot(p);
        p.huone = 0;
        p.juoma = 300;
    }
    // A new game, its day's programme read: the game runs from here.
    void uusiPeliKaynnissa()
    {
        kulku.uusiPeli(0);
        kulku.nappainPainettu(32);
        kulku.nappainVapautettu();
    }
    int aaniaNumero(int numero) const
    {
        return int(std::count(t.aanet.soitetut.begin(), t.aanet.soitetut.end(), numero));
    }

    TestiPeli t;
    Peli &p = *t;
    Kulku kulku{p};
};

TEST_F(KulkuTesti, UusiPeliAsettaaPelinJaNayttaaPaivanOhjelman)
{
    ASSERT_EQ(p.hahmoja, 14);
    p.hahmot[1].alykkyys = 7;
    p.hahmot[2].alykkyys = 19;
    p.hahmot[3].alykkyys = 2;
    p.rahat = euroina(99);
    p.paiva = 4;

    kulku.uusiPeli(0);

    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("7:50:02")) << "the set-up runs one tick";
    std::vector<int> leveydet{40, 50, 55, 60, 75, 100, 125, 150, 157, 165, 170, 175, 180};
    for (int i = 1; i <= 14; ++i)
        leveydet.push_back(180 + 2 * i);
    leveydet.push_back(225);
    leveydet.push_back(-1);
    EXPECT_EQ(t.nakyma.latausleveydet, leveydet);
    EXPECT_EQ(p.paiva, 1);
    EXPECT_EQ(p.rahat, euroina(10));
    EXPECT_EQ(p.juoma, 300);
    EXPECT_EQ(p.ystavyys[1], 15.0f);
    EXPECT_EQ(p.ystavyys[2], 3.0f);
    EXPECT_EQ(p.ystavyys[3], 10.0f);
    EXPECT_GE(p.pelinumero, 1);
    EXPECT_FALSE(p.karttakuvat.pKarttaT[1].isNull()) << "the floor pictures are loaded";
    EXPECT_TRUE(t.dialogit.naytetyt.empty());

    // The day's programme holds the game until the space key.
    EXPECT_TRUE(p.paivatieto);
    EXPECT_FALSE(p.Paivitys);
    EXPECT_EQ(t.nakyma.tapahtumat.filter(QStringLiteral("menut")),
              QStringList({QStringLiteral("menut 1"), QStringLiteral("menut 0")}));
    EXPECT_EQ(p.paivaohjelma.otsikko, QStringLiteral("Päivä 1: maanantai"));
    EXPECT_EQ(
        p.paivaohjelma.aineet,
        QStringList({QStringLiteral("Historia"), QStringLiteral("Kotitalous"), QStringLiteral("Kotitalous"),
                     QStringLiteral("Kuvaamataito"), QStringLiteral("Englanti"),
                     QStringLiteral("Matematiikka"), QStringLiteral("Terveystieto")}));
    EXPECT_EQ(p.paivaohjelma.kehote, QStringLiteral("(paina välilyöntiä)"));
    t.aikataulu.etene(5000);
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("7:50:02")) << "the clock waits for the programme";

    kulku.nappainPainettu(39); // other keys do not end it
    EXPECT_TRUE(p.paivatieto);
    kulku.nappainPainettu(32);
    EXPECT_FALSE(p.paivatieto);
    EXPECT_TRUE(p.Paivitys);
    EXPECT_TRUE(t.nakyma.menut);
    EXPECT_EQ(p.uusix, 150);
    EXPECT_EQ(p.UusiY, 730);
    EXPECT_EQ(p.suunta, 4);
    EXPECT_EQ(p.kerros, 1);
    for (int i = 1; i <= p.hahmoja; ++i) {
        const Hahmo &a = p.hahmot[i];
        EXPECT_EQ(a.kerros, 1);
        EXPECT_EQ(a.huone, 0);
        EXPECT_TRUE(a.x >= 290 && a.x <= 454 && a.y >= 275 && a.y <= 599) << i;
        for (int j = 1; j < i; ++j) {
            const Hahmo &b = p.hahmot[j];
            EXPECT_FALSE(a.x < b.x + 32 && b.x < a.x + 32 && a.y < b.y + 32 && b.y < a.y + 32)
                << i << " overlaps " << j;
        }
    }
    // The clock (500 ms) runs on; 80 frames a second come from the frame driver (the frame
    // count lFR shows what each half second ran).
    const double a0 = p.aika;
    int kehyksia = 0;
    for (int puoli = 0; puoli < 20; ++puoli) {
        t.aikataulu.etene(500);
        kehyksia += p.karttarivi.fr.toInt();
    }
    EXPECT_EQ(std::llround((p.aika - a0) * Aika::SekuntejaPaivassa), 40);
    EXPECT_GE(kehyksia, 799);
    EXPECT_LE(kehyksia, 801);
    EXPECT_TRUE(p.karttarivi.fr == QStringLiteral("40") || p.karttarivi.fr == QStringLiteral("39")
                || p.karttarivi.fr == QStringLiteral("41"))
        << qPrintable(p.karttarivi.fr);
    EXPECT_NEAR(p.Hidaste, 1000, 60) << "the pacing settles at 40 frames a half second";
}

TEST_F(KulkuTesti, UusiPeliLoppuneenJalkeenAlkaaPuhtaalta)
{
    // A game lost in the middle of a lesson: pupils in their classroom, the place panel up.
    uusiPeliKaynnissa();
    for (int i = 1; i <= p.hahmoja; ++i) {
        p.hahmot[i].huone = 102;
        p.hahmot[i].x = 100 + i;
    }
    p.paikkapaneeli.otsikko = QStringLiteral("Luokka 102");
    p.paikkapaneeli.nakyvissa = true;
    p.huone = 102;
    // A pupil faced in the corridor with the chat list open, a blow under way, a pupil stuck.
    p.oppilaspaneeli.nakyvissa = true;
    p.oppilaspaneeli.hahmo = 4;
    p.oppilaspaneeli.otsikko = p.hahmot[4].Nimi;
    p.oppilaspaneeli.juttelu = true;
    p.oppilaspaneeli.juttelurivit = QStringList({QStringLiteral("Moi")});
    p.kahakat.kaynnissa.push_back(Isku{false, 3, 4, 1, 10, 2, 0});
    p.hahmot[5].jumissa = 7;
    p.hahmot[5].poikkeaa = 4;
    kulku.uusiPeli(0);
    for (int i = 1; i <= p.hahmoja; ++i)
        EXPECT_EQ(p.hahmot[i].huone, 0) << i;
    EXPECT_EQ(p.huone, 0);
    EXPECT_FALSE(p.paikkapaneeli.nakyvissa) << "no old panel under the new day's programme";
    EXPECT_TRUE(p.paikkapaneeli.otsikko.isEmpty());
    EXPECT_FALSE(p.oppilaspaneeli.nakyvissa) << "no pupil panel of the game before";
    EXPECT_EQ(p.oppilaspaneeli.hahmo, 0);
    EXPECT_FALSE(p.oppilaspaneeli.juttelu) << "nor its chat list";
    EXPECT_TRUE(p.oppilaspaneeli.juttelurivit.isEmpty());
    EXPECT_TRUE(p.kahakat.kaynnissa.empty());
    EXPECT_EQ(p.hahmot[5].jumissa, 0);
    EXPECT_EQ(p.hahmot[5].poikkeaa, 0);
    kulku.nappainPainettu(32);
    int huoneissa = 0;
    for (int i = 1; i <= p.hahmoja; ++i)
        huoneissa += p.hahmot[i].huone != 0;
    EXPECT_EQ(huoneissa, 0);
}

TEST_F(KulkuTesti, UusiPeliHaastattelullaJaLadattuna)
{
    t.kirjaaKohtaus(KohtausId::Kanslia);
    kulku.uusiPeli(2);
    EXPECT_TRUE(t.nakyma.tapahtumat.contains(QStringLiteral("kanslia 2")));
    EXPECT_TRUE(p.paivatieto) << "the programme follows the talk";

    kulku.uusiPeli(3);
    EXPECT_EQ(t.nakyma.latauksia, 1);
    EXPECT_FALSE(p.paivatieto) << "a loaded game never shows the programme";
    EXPECT_TRUE(p.Paivitys);

    // Nothing loaded (cancelled, or a damaged file): the new game goes on with its programme.
    t.nakyma.latausOnnistuu = false;
    kulku.uusiPeli(3);
    EXPECT_EQ(t.nakyma.latauksia, 2);
    EXPECT_TRUE(p.paivatieto);
}

TEST_F(KulkuTesti, MyohastyminenKymmenenYliTunnilla)
{
    struct Tapaus
    {
        int paiva;
        double ennen; // the time before the tick
        int huone;
        bool loppuu;
    } tapaukset[] = {
        {1, klo(8, 9, 58), 0, true},    // Monday 8:10, in the corridor
        {1, klo(8, 9, 58), 3, false},   // in the library: any room will do
        {1, klo(8, 9, 58), 102, false}, // in the classroom
        {4, klo(9, 9, 58), 0, true},    // Thursday, lesson 2
        {4, klo(10, 9, 58), 0, false},  // Thursday 10:10, a free lesson
        {1, klo(12, 9, 58), 0, false},  // lunch
        {1, klo(8, 10, 0), 0, false},   // 8:10:02: the rule looks at 10:00 and 10:01 only
        {1, klo(7, 9, 58), 0, false},   // before school
    };
    for (const Tapaus &c : tapaukset) {
        TestiPeli t2;
        Peli &q = *t2;
        varmistaSovellus();
        LataaKarttaIkkuna(q);
        Kulku k(q);
        q.paiva = c.paiva;
        q.aika = c.ennen;
        VapautaTauot(q);
        q.huone = c.huone;
        q.juoma = 300;
        k.PaivitaAikaM();
        const bool loppui = t2.nakyma.tapahtumat.contains(QStringLiteral("huonoLoppu 2"));
        EXPECT_EQ(loppui, c.loppuu) << c.paiva << " " << qPrintable(kelloTekstina(c.ennen)) << " " << c.huone;
        if (c.loppuu) {
            EXPECT_EQ(t2.nakyma.tapahtumat,
                      QStringList({QStringLiteral("suljeIhanKaikki"), QStringLiteral("huonoLoppu 2")}));
            EXPECT_FALSE(q.Paivitys);
        }
    }
}

TEST_F(KulkuTesti, KelloSoiTasatunneinJaJuomaLoppuu)
{
    kaynnissa(2, klo(7, 49, 58));
    p.huone = 101; // in a room all day: never late
    p.juoma = 100000;
    QStringList soitot;
    while (p.aika < klo(15, 45, 0)) {
        const int ennen = aaniaNumero(105);
        kulku.PaivitaAikaM();
        if (aaniaNumero(105) != ennen)
            soitot << kelloTekstina(p.aika);
    }
    EXPECT_EQ(soitot,
              QStringList({QStringLiteral("8:00:00"), QStringLiteral("9:00:00"), QStringLiteral("10:00:00"),
                           QStringLiteral("11:00:00"), QStringLiteral("12:00:00"), QStringLiteral("13:00:00"),
                           QStringLiteral("14:00:00"), QStringLiteral("15:00:00")}));
    EXPECT_EQ(p.juoma, 100000 - (15 * 60 + 45 - (7 * 60 + 50) + 1))
        << "one unit a game minute, 7:50 .. 15:45";

    kaynnissa(2, klo(15, 59, 58));
    const int ennen = aaniaNumero(105);
    kulku.PaivitaAikaM();
    EXPECT_EQ(aaniaNumero(105), ennen) << "16:00 does not ring";

    // The drink icon: steady grey down to 31, blinking from 30 on, back to grey after a drink.
    kaynnissa(2, klo(9, 20, 58));
    p.juoma = 32;
    kulku.PaivitaAikaM(); // 9:21:00, 31 left
    std::vector<int> kuvakkeet;
    for (int i = 0; i < 3; ++i) {
        kuvakkeet.push_back(p.tilarivi.juomaKuvake);
        kulku.PaivitaAikaM();
    }
    EXPECT_EQ(kuvakkeet, (std::vector<int>{202, 202, 202}));
    EXPECT_EQ(p.tilarivi.juomaVihje, QStringLiteral("Juoman riittäminen: 31 min"));
    p.juoma = 30;
    kuvakkeet.clear();
    for (int i = 0; i < 4; ++i) {
        kulku.PaivitaAikaM();
        kuvakkeet.push_back(p.tilarivi.juomaKuvake);
    }
    EXPECT_EQ(kuvakkeet, (std::vector<int>{201, 202, 201, 202}));
    kulku.PaivitaAikaM(); // red again
    p.juoma = 90;
    kulku.PaivitaAikaM();
    EXPECT_EQ(p.tilarivi.juomaKuvake, 202);
    EXPECT_EQ(p.tilarivi.juomaTagi, QStringLiteral("0"));
    EXPECT_EQ(p.tilarivi.juomaVihje, QStringLiteral("Juoman riittäminen: 1 h 30 min"));

    // The last drop: the next whole minute ends the game.
    kaynnissa(2, klo(9, 30, 54));
    p.juoma = 1;
    kulku.PaivitaAikaM();
    kulku.PaivitaAikaM();
    EXPECT_TRUE(t.nakyma.tapahtumat.isEmpty());
    kulku.PaivitaAikaM(); // 9:31:00
    EXPECT_EQ(t.nakyma.tapahtumat,
              QStringList({QStringLiteral("suljeIhanKaikki"), QStringLiteral("huonoLoppu 1")}));
    EXPECT_FALSE(p.Paivitys);
    EXPECT_EQ(p.juoma, 0);
    const double seis = p.aika;
    kulku.PaivitaAikaM();
    EXPECT_EQ(p.aika, seis) << "the clock stands once the game is over";
}

TEST_F(KulkuTesti, PaivanJaViikonLoppu)
{
    kaynnissa(4, klo(15, 45, 58));
    p.rahat = euroina(2);
    p.juoma = 200;
    // Thursday afternoon at a door, facing a classmate.
    p.paikkapaneeli.otsikko = QStringLiteral("Luokka 102");
    p.paikkapaneeli.nakyvissa = true;
    p.oppilaspaneeli.nakyvissa = true;
    p.oppilaspaneeli.hahmo = 3;
    t.nakyma.tilarivinPaivityksia = 0;
    kulku.PaivitaAikaM();
    EXPECT_EQ(p.paiva, 5);
    EXPECT_EQ(p.rahat, euroina(5));
    // The strip over the programme shows the new morning and the day's money at once.
    EXPECT_EQ(p.tilarivi.kello, QStringLiteral("7.50  perjantai"));
    EXPECT_EQ(p.tilarivi.rahat, QStringLiteral("Rahat: 5 €"));
    EXPECT_GE(t.nakyma.tilarivinPaivityksia, 1);
    EXPECT_FALSE(p.paikkapaneeli.nakyvissa) << "no panel of yesterday under the programme";
    EXPECT_FALSE(p.oppilaspaneeli.nakyvissa);
    EXPECT_EQ(aaniaNumero(104), 1) << "the daily money comes with its sound";
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("7:50:00"));
    EXPECT_TRUE(p.paivatieto);
    EXPECT_FALSE(p.Paivitys);
    EXPECT_EQ(p.paivaohjelma.otsikko, QStringLiteral("Päivä 5: perjantai"));
    EXPECT_EQ(p.paivaohjelma.aineet[3], QString()) << "Friday's fourth lesson is free";
    EXPECT_EQ(p.juoma, 200) << "the rest of the tick waits for the programme";

    // Ticks meanwhile only look after the music and the pause command.
    kulku.PaivitaAikaM();
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("7:50:00"));

    kulku.nappainPainettu(32);
    EXPECT_TRUE(p.Paivitys);
    EXPECT_EQ(p.uusix, 380);
    EXPECT_EQ(p.UusiY, 740);
    EXPECT_EQ(p.suunta, 2);
    EXPECT_EQ(p.juoma, 199) << "7:50:00 is a whole minute: the interrupted tick drinks";
    EXPECT_EQ(p.tilarivi.kello, QStringLiteral("7.50  perjantai"));

    kaynnissa(5, klo(15, 45, 58));
    t.nakyma.tapahtumat.clear();
    kulku.PaivitaAikaM();
    EXPECT_EQ(p.paiva, 6);
    EXPECT_EQ(t.nakyma.tapahtumat,
              QStringList({QStringLiteral("suljeIhanKaikki"), QStringLiteral("todistus")}));
    EXPECT_FALSE(p.Paivitys);
    EXPECT_FALSE(p.paivatieto);
}

TEST_F(KulkuTesti, TilarivinTekstit)
{
    double summa = 0;
    for (int i = 1; i <= 14; ++i) {
        p.ystavyys[i] = i <= 10 ? 11 : 10;
        summa += p.ystavyys[i];
    }
    ASSERT_EQ(summa, 150);
    p.rahat = euroina(10);
    struct Tapaus
    {
        double ennen;
        QString kello;
        QString vihje;
        int aikaKuvake;
    } tapaukset[] = {
        {klo(13, 19, 58), QStringLiteral("13.20  maanantai"),
         QStringLiteral("Aikaa seuraavan tunnin alkamiseen: 40 min"), 206},
        {klo(15, 19, 58), QStringLiteral("15.20  maanantai"), QStringLiteral("Koulu on kiinni"), 206},
        {klo(7, 57, 58), QStringLiteral("7.58  maanantai"),
         QStringLiteral("Aikaa seuraavan tunnin alkamiseen: 2 min"), 205},
        {klo(14, 57, 58), QStringLiteral("14.58  maanantai"),
         QStringLiteral("Aikaa seuraavan tunnin alkamiseen: 2 min"), 205},
        {klo(15, 57, 58), QStringLiteral("15.58  maanantai"), QStringLiteral("Koulu on kiinni"), 206},
    };
    for (const Tapaus &c : tapaukset) {
        kaynnissa(1, c.ennen);
        p.huone = 102;
        p.tilarivi.aikaTagi = QStringLiteral("0");
        p.tilarivi.aikaKuvake = 206;
        const int paivityksia = t.nakyma.tilarivinPaivityksia;
        kulku.PaivitaAikaM();
        EXPECT_EQ(p.tilarivi.kello, c.kello);
        EXPECT_EQ(p.tilarivi.aikaVihje, c.vihje) << qPrintable(c.kello);
        EXPECT_EQ(p.tilarivi.aikaKuvake, c.aikaKuvake) << qPrintable(c.kello);
        EXPECT_EQ(t.nakyma.tilarivinPaivityksia, paivityksia + 1);
    }
    EXPECT_EQ(p.tilarivi.rahat, QStringLiteral("Rahat: 10 €"));
    EXPECT_EQ(p.tilarivi.valit, QStringLiteral("Suhteet: 53%"));
    EXPECT_EQ(p.karttarivi.kerros, QStringLiteral("Kerros 1"));

    // Pupils on the player's floor, the player counted where he is.
    for (int i = 1; i <= 14; ++i) {
        p.hahmot[i].kerros = i <= 8 ? 1 : 2;
        p.hahmot[i].huone = i <= 3 ? 102 : 0;
    }
    kaynnissa(1, klo(9, 50, 0));
    kulku.PaivitaAikaM();
    EXPECT_EQ(p.karttarivi.oppilaat, QStringLiteral("käytävällä: 6\nhuoneissa: 3"));
    EXPECT_TRUE(p.tilarivi.eteenNakyvissa);
    EXPECT_TRUE(p.tilarivi.tallennusKaytossa);
    EXPECT_TRUE(p.tilarivi.pysaytysKaytossa);
    kaynnissa(1, klo(9, 54, 58));
    kulku.PaivitaAikaM();
    EXPECT_FALSE(p.tilarivi.eteenNakyvissa) << "no fast-forward from minute 55";

    // In a room scene: fast-forward until everybody is in, no saving, no pause.
    t.avaaTestiKohtaus();
    kaynnissa(1, klo(9, 56, 0));
    p.huone = 102;
    kulku.PaivitaAikaM();
    EXPECT_TRUE(p.tilarivi.eteenNakyvissa);
    EXPECT_FALSE(p.tilarivi.tallennusKaytossa);
    EXPECT_FALSE(p.tilarivi.pysaytysKaytossa);
    for (int i = 1; i <= 14; ++i)
        p.hahmot[i].huone = 102;
    kulku.PaivitaAikaM();
    EXPECT_FALSE(p.tilarivi.eteenNakyvissa);
}

TEST_F(KulkuTesti, PysaytysPysayttaaKellonJaAjastimet)
{
    uusiPeliKaynnissa();
    EXPECT_EQ(t.aikataulu.aktiivisia(), 3) << "clock, wipe, frames (the pupils step on the frames' wakes)";
    int askelia = 0;
    p.laskeLiikeRadat = [&] { ++askelia; };

    kulku.pysaytaTaiJatka();
    EXPECT_FALSE(p.Paivitys);
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
    EXPECT_FALSE(t.nakyma.menut);
    EXPECT_EQ(t.nakyma.tapahtumat.last(), QStringLiteral("pysaytys 1"));
    const double seis = p.aika;
    t.aikataulu.etene(5000);
    EXPECT_EQ(p.aika, seis);
    EXPECT_EQ(askelia, 0);

    kulku.pysaytaTaiJatka();
    EXPECT_TRUE(p.Paivitys);
    EXPECT_TRUE(t.nakyma.menut);
    EXPECT_TRUE(t.nakyma.tapahtumat.contains(QStringLiteral("pysaytys 0")));
    EXPECT_EQ(t.aikataulu.aktiivisia(), 3);
    t.aikataulu.etene(5000);
    EXPECT_EQ(std::llround((p.aika - seis) * Aika::SekuntejaPaivassa), 20);
    EXPECT_EQ(askelia, 5000 / 60);

    // At double speed the pupils step twice per tick.
    askelia = 0;
    p.pelinopeus = 2;
    t.aikataulu.etene(600);
    EXPECT_EQ(askelia, 20);

    // Without frames (nothing on the map to draw) the pupils' own timer takes over, at the
    // same pace; with the frames back it gives way again.
    p.pelinopeus = 1;
    kulku.kehyksetKayttoon(false);
    EXPECT_FALSE(kulku.kehyksetKaynnissa());
    EXPECT_EQ(t.aikataulu.aktiivisia(), 2) << "clock, pupils";
    askelia = 0;
    t.aikataulu.etene(600);
    EXPECT_EQ(askelia, 10);
    kulku.kehyksetKayttoon(true);
    EXPECT_EQ(t.aikataulu.aktiivisia(), 3);
    askelia = 0;
    t.aikataulu.etene(6000);
    EXPECT_EQ(askelia, 100);
}

TEST_F(KulkuTesti, EteenKerissaMinuuttiin55)
{
    // No game timers run here (no game is set up, the updating is forced on): only
    // fast-forward moves the clock.
    auto kaynnissa = [&](int paiva, double aika) {
        p.paiva = paiva;
        p.aika = aika;
        p.Paivitys = true;
        p.huone = 0;
        p.juoma = 300;
    };
    kaynnissa(1, klo(9, 50, 0));
    int askelia = 0;
    p.laskeLiikeRadat = [&] { ++askelia; };
    kulku.eteen();
    EXPECT_TRUE(kulku.eteenKaynnissa());
    EXPECT_TRUE(t.nakyma.tiimalasi) << "the hourglass for as long as it runs";
    EXPECT_EQ(p.aika, klo(9, 50, 0)) << "nothing runs inside the click";
    t.aikataulu.etene(0);
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("9:50:06")) << "three ticks a piece";
    EXPECT_EQ(askelia, 3);
    t.aikataulu.etene(5000);
    EXPECT_FALSE(kulku.eteenKaynnissa());
    // Nine batches of 36 seconds: the minute is looked at between batches only.
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("9:55:24"));
    EXPECT_EQ(askelia, 9 * 18);
    EXPECT_FALSE(p.tilarivi.eteenNakyvissa);
    EXPECT_FALSE(t.nakyma.tiimalasi);

    // Pausing stops it at once.
    kaynnissa(1, klo(10, 50, 0));
    kulku.eteen();
    t.aikataulu.etene(0);
    kulku.pysaytaTaiJatka();
    t.aikataulu.etene(5000);
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("10:50:06"));
    EXPECT_FALSE(kulku.eteenKaynnissa());

    // In a classroom: one tick and nine steps at a time until the class is in.
    t.avaaTestiKohtaus();
    kaynnissa(1, klo(9, 56, 0));
    p.huone = 101;
    for (int i = 1; i <= 14; ++i)
        p.hahmot[i].huone = 0;
    int sisalla = 0;
    p.laskeLiikeRadat = [&] {
        if (sisalla < 14)
            p.hahmot[++sisalla].huone = 101;
    };
    kulku.eteen();
    t.aikataulu.etene(5000);
    EXPECT_FALSE(kulku.eteenKaynnissa());
    EXPECT_EQ(sisalla, 14);
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("9:56:04"))
        << "nine came in with the first tick, the rest with the second";

    // A class that never fills: it ends when the lesson's minutes are over, not hours later.
    kaynnissa(1, klo(10, 2, 0));
    p.huone = 101;
    for (int i = 1; i <= 14; ++i)
        p.hahmot[i].huone = 0;
    p.laskeLiikeRadat = [] {};
    kulku.eteen();
    for (int i = 0; i < 2000 && kulku.eteenKaynnissa(); ++i)
        t.aikataulu.etene(Kulku::HeratysMs);
    EXPECT_FALSE(kulku.eteenKaynnissa());
    EXPECT_EQ(Aika::tunti(p.aika), 10);
    EXPECT_EQ(Aika::minuutti(p.aika), 41) << "the clock plus five went past the lesson's 45 minutes";
}

// --- Pauses and scenes

TEST_F(KulkuTesti, TaukoPidetaanSyittainYksiJatkaRiittaa)
{
    uusiPeliKaynnissa();
    ASSERT_TRUE(kulku.kelloKaynnissa());
    // The player pauses, then a box (the About window) opens and closes over the pause.
    kulku.pysaytaTaiJatka();
    ASSERT_FALSE(p.Paivitys);
    {
        PidettyTauko tieto(p, Taukosyy::Dialogi);
        EXPECT_FALSE(p.Paivitys);
    }
    EXPECT_FALSE(p.Paivitys) << "the player's pause still holds";
    EXPECT_FALSE(kulku.kelloKaynnissa());
    EXPECT_EQ(t.nakyma.tapahtumat.last(), QStringLiteral("pysaytys 1")) << "the caption stays \"&Jatka\"";
    // One "Jatka" is enough.
    kulku.pysaytaTaiJatka();
    EXPECT_TRUE(p.Paivitys);
    EXPECT_TRUE(kulku.kelloKaynnissa());
    EXPECT_TRUE(t.nakyma.menut);

    // A box opened while running stops the timers only while it is open.
    {
        PidettyTauko tieto(p, Taukosyy::Dialogi);
        EXPECT_FALSE(kulku.kelloKaynnissa());
        EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
    }
    EXPECT_TRUE(kulku.kelloKaynnissa());
    EXPECT_TRUE(t.nakyma.menut) << "a box never touches the menus";
}

TEST_F(KulkuTesti, VirheilmoitusTikinAikanaPysayttaaKellon)
{
    uusiPeliKaynnissa();
    p.aika = klo(8, 59, 58);
    p.aanetPaalla = true;
    // The bell's sound is missing: the tick reports it and goes on.
    p.korvatutResurssit[QStringLiteral(":/wave/105")] = QByteArray();
    bool kelloAuki = true;
    bool paivitysAuki = true;
    t.dialogit.auki = [&] {
        kelloAuki = kulku.kelloKaynnissa();
        paivitysAuki = p.Paivitys;
    };
    t.aikataulu.etene(500);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_FALSE(kelloAuki) << "the clock stands while the report is open";
    EXPECT_FALSE(paivitysAuki);
    EXPECT_TRUE(kulku.kelloKaynnissa()) << "and goes on once it is closed";
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("9:00:00"));
}

TEST_F(KulkuTesti, KohtausAukeaaOvestaJaPeittaaKartan)
{
    for (const bool kelloKay : {true, false}) {
        SCOPED_TRACE(kelloKay ? "clock runs" : "clock stops");
        TestiPeli t2;
        Peli &q = *t2;
        varmistaSovellus();
        LataaKarttaIkkuna(q);
        Kulku k(q);
        k.uusiPeli(0);
        k.nappainPainettu(32);
        ASSERT_TRUE(q.Paivitys);
        QStringList kutsut;
        Kohtaus testi;
        testi.kelloKay = kelloKay;
        testi.avaa = [&](int luokka) {
            kutsut << QStringLiteral("auki %1").arg(luokka);
            return true;
        };
        testi.sulje = [&] { kutsut << QStringLiteral("kiinni"); };
        testi.etualalle = [&] { kutsut << QStringLiteral("eteen"); };
        q.kohtaukset.rekisteroi(KohtausId::Oppitunti, testi);

        // Monday 7:56 at the door of 105, the 8 o'clock classroom.
        q.aika = klo(7, 56, 0);
        const Paikka &ovi = q.paikat(1, 4);
        q.kerros = 1;
        q.uusix = ovi.x1 - 31;
        q.UusiY = ovi.y1 - 31;
        TarkistaPaikat(q);
        PaikanToiminto(q);
        EXPECT_EQ(kutsut.value(0), QStringLiteral("auki 101"));
        EXPECT_TRUE(q.kohtaukset.auki(KohtausId::Oppitunti));
        EXPECT_FALSE(q.kohtaukset.karttaNakyvissa());
        EXPECT_FALSE(t2.nakyma.kartta) << "the map window is hidden";
        EXPECT_EQ(k.kelloKaynnissa(), kelloKay);
        EXPECT_EQ(q.Paivitys, kelloKay);
        EXPECT_FALSE(q.tilarivi.pysaytysKaytossa) << "no pause command inside a scene";

        // Home finds it; a scene cannot be opened twice.
        EXPECT_TRUE(q.kohtaukset.etualalle());
        EXPECT_FALSE(q.kohtaukset.avaa(KohtausId::Oppitunti, 101));

        // Closing everything (a new game, the end of the week) closes it; the map comes back.
        q.kohtaukset.suljeKaikki();
        EXPECT_EQ(kutsut, QStringList({kutsut.value(0), QStringLiteral("eteen"), QStringLiteral("kiinni")}));
        EXPECT_TRUE(q.kohtaukset.karttaNakyvissa());
        EXPECT_TRUE(t2.nakyma.kartta);
        EXPECT_TRUE(q.Paivitys);
        EXPECT_TRUE(k.kelloKaynnissa());
        EXPECT_FALSE(q.kohtaukset.etualalle()) << "nothing open: Home goes to the map";
    }
}

// Loading while a scene is open (a lesson behind its door, practice at the basketball stand):
// the scene goes with the game before, and so does everything a saved game does not hold. The
// commands follow the scenes at once, not at the next tick.
TEST_F(KulkuTesti, LatausSulkeeKohtauksenJaKaikenMitaTallennusEiPida)
{
    // The floors' colour keys, as the game reads them before a file is judged against them.
    LueAvainvarit(p, p.ohjelmakansio);
    Oppitunti tunti(p);
    Koripallo kori(p, tunti);
    for (const bool harjoitus : {false, true}) {
        SCOPED_TRACE(harjoitus ? "basketball practice" : "lesson");
        uusiPeliKaynnissa();
        kaynnissa(1, klo(7, 51));
        const QString tiedosto = QDir(t.kansio.path()).filePath(QStringLiteral("aamu.tvk"));
        ASSERT_TRUE(TallennaPeli(p, tiedosto));

        // The lesson as its door opens it: the player goes into its room and the map is covered.
        QStringList tunnilla;
        Kohtaus oppitunti;
        oppitunti.kelloKay = true;
        oppitunti.avaa = [&](int luokka) {
            p.huone = luokka;
            tunnilla << QStringLiteral("auki %1").arg(luokka);
            return true;
        };
        oppitunti.sulje = [&] { tunnilla << QStringLiteral("kiinni"); };
        p.kohtaukset.rekisteroi(KohtausId::Oppitunti, oppitunti);
        if (harjoitus) {
            ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 0));
            t.aikataulu.etene(600);
            ASSERT_TRUE(kori.auki());
            EXPECT_EQ(p.huone, 6);
            EXPECT_TRUE(p.tilarivi.tallennusKaytossa) << "the map stays up behind the court";
        } else {
            p.aika = klo(7, 56);
            const Paikka &ovi = p.paikat(1, 4);
            p.uusix = ovi.x1 - 31;
            p.UusiY = ovi.y1 - 31;
            TarkistaPaikat(p);
            PaikanToiminto(p);
            ASSERT_EQ(tunnilla, QStringList({QStringLiteral("auki 101")}));
            EXPECT_FALSE(p.tilarivi.tallennusKaytossa) << "no saving, loading or new game from the door on";
            EXPECT_FALSE(p.tilarivi.pysaytysKaytossa);
        }
        // What only the running game knows: a blow under way, a stuck pupil, a held key, the
        // pupil panel with its chat list.
        p.kahakat.kaynnissa.push_back(Isku{false, 3, 4, 1, 10, 2, 0});
        p.hahmot[5].jumissa = 7;
        p.hahmot[5].poikkeaa = 4;
        p.uKeyCode = 37;
        p.oppilaspaneeli.nakyvissa = true;
        p.oppilaspaneeli.hahmo = 2;
        p.oppilaspaneeli.juttelu = true;
        const int huoneNyt = p.huone;

        // A cancelled dialog leaves the game as it was.
        EXPECT_FALSE(kulku.lataa());
        EXPECT_EQ(p.kohtaukset.avoimet().size(), 1);
        EXPECT_EQ(p.huone, huoneNyt);

        t.dialogit.syotteet.push_back(tiedosto);
        ASSERT_TRUE(kulku.lataa()) << qPrintable(
            t.dialogit.naytetyt.empty() ? QString() : t.dialogit.naytetyt.back().teksti);
        EXPECT_TRUE(p.kohtaukset.avoimet().isEmpty()) << qPrintable(p.kohtaukset.avoimet().join(' '));
        EXPECT_FALSE(kori.auki());
        if (!harjoitus) {
            EXPECT_EQ(tunnilla.value(1), QStringLiteral("kiinni"));
        }
        EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("7:51:00"));
        EXPECT_EQ(p.huone, 0) << "out on the map, where the file put him";
        EXPECT_TRUE(p.kahakat.kaynnissa.empty());
        EXPECT_EQ(p.hahmot[5].jumissa, 0);
        EXPECT_EQ(p.hahmot[5].poikkeaa, 0);
        EXPECT_EQ(p.uKeyCode, 0);
        EXPECT_FALSE(p.oppilaspaneeli.nakyvissa);
        EXPECT_FALSE(p.oppilaspaneeli.juttelu);
        EXPECT_TRUE(t.nakyma.kartta);
        EXPECT_TRUE(p.Paivitys);
        EXPECT_TRUE(kulku.kelloKaynnissa());
        EXPECT_TRUE(p.tilarivi.tallennusKaytossa);
        EXPECT_TRUE(p.tilarivi.pysaytysKaytossa);

        // The loaded game is the one that runs: the player on the map at 8:10 is late.
        t.nakyma.tapahtumat.clear();
        p.aika = klo(8, 9, 58);
        kulku.PaivitaAikaM();
        EXPECT_TRUE(t.nakyma.tapahtumat.contains(QStringLiteral("huonoLoppu 2")))
            << qPrintable(t.nakyma.tapahtumat.join(QLatin1Char('|')));
        // The next round starts from a new game.
        p.kohtaukset.rekisteroi(KohtausId::Oppitunti, Kohtaus{});
    }
}

// A new game over an ending that came in the middle of a lesson's activity: everything of the
// game before closes, and nothing of it goes on afterwards (the lesson does not resume after
// its activity, as it would when the activity ended by itself).
TEST_F(KulkuTesti, UusiPeliSulkeeKaikenJatkamattaMitaan)
{
    uusiPeliKaynnissa();
    QStringList kutsut;
    auto kohtaus = [&](const QString &nimi) {
        Kohtaus k;
        k.kelloKay = true;
        k.avaa = [&kutsut, nimi](int) {
            kutsut << nimi + QStringLiteral(" auki");
            return true;
        };
        k.sulje = [&kutsut, nimi] { kutsut << nimi + QStringLiteral(" kiinni"); };
        return k;
    };
    p.kohtaukset.rekisteroi(KohtausId::Oppitunti, kohtaus(QStringLiteral("tunti")));
    p.kohtaukset.rekisteroi(KohtausId::Piano, kohtaus(QStringLiteral("piano")));
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 103));
    // The lesson goes on with its script, and opens its window again, when the piano is done.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piano, 1, [&] {
        kutsut << QStringLiteral("tunti jatkuu");
        p.kohtaukset.avaa(KohtausId::Piano, 2);
    }));
    // The drink runs out at the piano.
    p.juoma = 1;
    p.aika = klo(11, 20, 58);
    kulku.PaivitaAikaM();
    EXPECT_TRUE(t.nakyma.tapahtumat.contains(QStringLiteral("huonoLoppu 1")));
    EXPECT_EQ(kutsut, QStringList({QStringLiteral("tunti auki"), QStringLiteral("piano auki"),
                                   QStringLiteral("piano kiinni"), QStringLiteral("tunti kiinni")}));
    ASSERT_EQ(p.kohtaukset.avoimet(), QStringList({KohtausId::HuonoLoppu}));

    // "Uusi peli" from the ending.
    kutsut.clear();
    kulku.uusiPeli(0);
    EXPECT_TRUE(p.kohtaukset.avoimet().isEmpty());
    kulku.nappainPainettu(32);
    t.aikataulu.etene(60000);
    EXPECT_TRUE(kutsut.isEmpty()) << qPrintable(kutsut.join(QLatin1Char('|')));
    EXPECT_TRUE(p.kohtaukset.avoimet().isEmpty());
    EXPECT_TRUE(p.Paivitys);
}

TEST_F(KulkuTesti, ViikonLoppuIlmanTodistustaOnHylattyVuosi)
{
    uusiPeliKaynnissa();
    // A report card that declines to open: the week ends as a failed year.
    Kohtaus kieltaytyy;
    kieltaytyy.avaa = [](int) { return false; };
    p.kohtaukset.rekisteroi(KohtausId::Todistus, kieltaytyy);
    kaynnissa(5, klo(15, 45, 58));
    t.nakyma.tapahtumat.clear();
    kulku.PaivitaAikaM();
    EXPECT_EQ(t.nakyma.tapahtumat, QStringList({QStringLiteral("suljeIhanKaikki"), QStringLiteral("huonoLoppu 0")}));
    EXPECT_FALSE(p.Paivitys);
    EXPECT_FALSE(kulku.kelloKaynnissa());
    // A new game lets go of the ending.
    kulku.uusiPeli(0);
    kulku.nappainPainettu(32);
    EXPECT_TRUE(p.Paivitys);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::HuonoLoppu));
}

// --- Places

class PaikkaTesti : public KulkuTesti
{
protected:
    // The player's box just touching place i of floor k.
    void seiso(int k, int i)
    {
        const Paikka &pk = p.paikat(k, i);
        p.kerros = k;
        p.uusix = pk.x1 - 31;
        p.UusiY = pk.y1 - 31;
        TarkistaPaikat(p);
    }
    Paikkapaneeli &pp = p.paikkapaneeli;
};

TEST_F(PaikkaTesti, PortaidenNappiSeuraaKerrosta)
{
    // Both floors call the same stairs "Portaat (1)": the button still names the other floor.
    kaynnissa(1, klo(8, 30, 0));
    seiso(1, 2);
    EXPECT_EQ(pp.nappi, QStringLiteral("&Mene 2. kerrokseen"));
    seiso(2, 1);
    EXPECT_EQ(pp.otsikko, QStringLiteral("Portaat (1)"));
    EXPECT_EQ(pp.nappi, QStringLiteral("&Mene 1. kerrokseen"));
}

TEST_F(PaikkaTesti, PaneelinTekstitJaNapit)
{
    kaynnissa(1, klo(8, 30, 0));
    p.hahmot[1].huone = 101;
    p.hahmot[2].huone = 3;
    struct Tapaus
    {
        int kerros, i;
        QString otsikko, teksti, nappi;
        bool kaytossa;
    } tapaukset[] = {
        {1, 1, QStringLiteral("Kola-automaatti"),
         QStringLiteral("Automaatista voit ostaa virvoittavan juoman hintaan 1 €."),
         QStringLiteral("O&sta juoma"), true},
        {1, 2, QStringLiteral("Portaat (1)"),
         QStringLiteral("Portaiden kautta pääset koulun eri kerroksiin."),
         QStringLiteral("&Mene 2. kerrokseen"), true},
        {2, 2, QStringLiteral("Portaat (2)"),
         QStringLiteral("Portaiden kautta pääset koulun eri kerroksiin."),
         QStringLiteral("&Mene 1. kerrokseen"), true},
        // 8:35 is the history lesson in 102: 101's door is shut, 102's open.
        {1, 4, QStringLiteral("Luokka 101"),
         QStringLiteral("Tämä on opettaja Hiltusen luokkahuone. Huoneessa on 1 oppilas."),
         QStringLiteral("&Mene sisään"), false},
        {1, 5, QStringLiteral("Luokka 102"),
         QStringLiteral("Tämä on opettaja Pakarisen luokkahuone. Huoneessa on 0 oppilasta."),
         QStringLiteral("&Mene sisään"), true},
        {1, 6, QStringLiteral("Luokka 103"),
         QStringLiteral("Tämä on tyhjä luokkahuone. Huoneessa on 0 oppilasta."),
         QStringLiteral("&Mene sisään"), false},
        {2, 3, QStringLiteral("Luokka 201"),
         QStringLiteral("Tämä on opettaja Vaahteran luokkahuone. Huoneessa on 0 oppilasta."),
         QStringLiteral("&Mene sisään"), true},
        {2, 16, QStringLiteral("Kirjasto"),
         QStringLiteral("Voit saada sivistystä täältä. Huoneessa on 1 oppilas."),
         QStringLiteral("&Mene sisään"), true},
        {1, 13, QStringLiteral("Ruokala"),
         QStringLiteral("Ihanat kouluruoat odottavat... Huoneessa on 0 oppilasta."),
         QStringLiteral("&Mene sisään"), true},
        {1, 15, QStringLiteral("Opettajainhuone (2)"),
         QStringLiteral("Älä vieraile liian usein. Huoneessa on 0 oppilasta."),
         QStringLiteral("&Mene sisään"), true},
        {1, 16, QStringLiteral("Rehtorin kanslia"),
         QStringLiteral("Harkitse kahdesti ennen kuin menet. Huoneessa on 0 oppilasta."),
         QStringLiteral("&Mene sisään"), true},
        {1, 17, QStringLiteral("Urheilukenttä"),
         QStringLiteral("Juoksurata kutsuu... Huoneessa on 0 oppilasta."), QStringLiteral("&Mene kentälle"),
         true},
        {1, 18, QStringLiteral("Koulun portti"), QStringLiteral("Tie vapauteen..."),
         QStringLiteral("&Poistu koulusta"), false},
        {1, 20, QStringLiteral("Koripalloteline (2)"),
         QStringLiteral("Voit harjoitella koripallotaitojasi tämän avulla."),
         QStringLiteral("&Harjoittele koripalloa"), true},
    };
    for (const Tapaus &c : tapaukset) {
        seiso(c.kerros, c.i);
        EXPECT_TRUE(pp.nakyvissa) << qPrintable(c.otsikko);
        EXPECT_EQ(pp.otsikko, c.otsikko);
        EXPECT_EQ(pp.teksti, c.teksti);
        EXPECT_EQ(pp.nappi, c.nappi);
        EXPECT_EQ(pp.kaytossa, c.kaytossa) << qPrintable(c.otsikko);
    }

    // Off every place the panel goes; one pixel less and the box no longer touches the door.
    const Paikka &ovi = p.paikat(1, 4);
    p.uusix = ovi.x1 - 32;
    TarkistaPaikat(p);
    EXPECT_FALSE(pp.nakyvissa);
    EXPECT_TRUE(pp.otsikko.isEmpty());

    // Floor 2's places are not matched on floor 1, though the stairs lie at the same spot.
    seiso(2, 16);
    p.kerros = 1;
    TarkistaPaikat(p);
    EXPECT_FALSE(pp.nakyvissa);

    // Standing on: the panel is not refreshed until the player comes back.
    kaynnissa(1, klo(8, 50, 0));
    seiso(1, 4);
    EXPECT_FALSE(pp.kaytossa);
    p.aika = klo(8, 55, 0);
    p.hahmot[3].huone = 101;
    TarkistaPaikat(p);
    EXPECT_FALSE(pp.kaytossa);
    EXPECT_TRUE(pp.teksti.endsWith(QStringLiteral("1 oppilas.")));
    p.uusix -= 10;
    TarkistaPaikat(p);
    seiso(1, 4);
    EXPECT_TRUE(pp.kaytossa);
    EXPECT_TRUE(pp.teksti.endsWith(QStringLiteral("2 oppilasta.")));
}

TEST_F(PaikkaTesti, PaikkojenToiminnot)
{
    kaynnissa(1, klo(8, 30, 0));
    // The cola machine: the last euro buys a drink, then there is no money.
    seiso(1, 1);
    p.rahat = euroina(1);
    p.juoma = 100;
    PaikanToiminto(p);
    EXPECT_EQ(p.rahat, 0);
    EXPECT_EQ(p.juoma, 160);
    EXPECT_EQ(aaniaNumero(103), 1);
    PaikanToiminto(p);
    EXPECT_EQ(p.juoma, 160);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_EQ(t.dialogit.naytetyt[0].teksti, QStringLiteral("Sinulla on liian vähän rahaa juoman ostoon!"));
    EXPECT_TRUE(pp.nakyvissa) << "the panel stays after an action that did not leave the map";

    // Nothing while the game stands.
    p.rahat = euroina(5);
    PidaTauko(p, Taukosyy::Pelaaja);
    PaikanToiminto(p);
    EXPECT_EQ(p.rahat, euroina(5));
    VapautaTauko(p, Taukosyy::Pelaaja);

    // The scenes of other parts are reached through the registry.
    for (const QString &id : {KohtausId::Oppitunti, KohtausId::Kanslia, KohtausId::Koripallo,
                              KohtausId::Ruokala, KohtausId::Tietokone})
        t.kirjaaKohtaus(id);
    t.nakyma.tapahtumat.clear();
    seiso(1, 4); // the door is shut, but the action key still tries it
    ASSERT_FALSE(pp.kaytossa);
    PaikanToiminto(p);
    seiso(1, 16);
    PaikanToiminto(p);
    seiso(1, 19);
    PaikanToiminto(p);
    seiso(1, 17);
    PaikanToiminto(p);
    seiso(1, 13); // lunch only when it is on in five minutes
    PaikanToiminto(p);
    p.aika = klo(11, 56, 0);
    PaikanToiminto(p);
    seiso(1, 18); // the gate does nothing
    PaikanToiminto(p);
    seiso(2, 16); // the library is closed until Thursday
    PaikanToiminto(p);
    p.paiva = 4;
    PaikanToiminto(p);
    seiso(1, 14);
    PaikanToiminto(p);
    EXPECT_EQ(t.nakyma.tapahtumat,
              QStringList({QStringLiteral("oppitunti 101"), QStringLiteral("kanslia 0"),
                           QStringLiteral("koripallo 0"), QStringLiteral("oppitunti 300"),
                           QStringLiteral("ruokala 0"), QStringLiteral("tietokone 0")}));
    ASSERT_EQ(t.dialogit.naytetyt.size(), 3u);
    EXPECT_EQ(t.dialogit.naytetyt[1].teksti,
              QStringLiteral("Sinulla on kirjastoon porttikielto torstaihin asti."));
    EXPECT_EQ(t.dialogit.naytetyt[2].teksti, QStringLiteral("Tänne sinulla ei ole asiaa!"));
}

TEST_F(PaikkaTesti, HuoneeseenMenoJaOvenPaikka)
{
    struct Tapaus
    {
        int huone, x, y;
    } tapaukset[] = {
        {101, 94, 608}, {202, 145, 736}, {109, 656, 134}, {213, 632, 224},
        {2, 640, 228},  {300, 853, 548}, {105, 140, 91},  {212, 656, 134},
    };
    for (const Tapaus &c : tapaukset) {
        int hx = -1;
        int hy = -1;
        EXPECT_EQ(AnnaHuoneenOvenPaikka(p, c.huone, hx, hy), 0);
        EXPECT_EQ(QPoint(hx, hy), QPoint(c.x, c.y)) << c.huone;
    }
    // Rooms without a door of their own keep the caller's spot, adjusted the same way.
    int hx = 690;
    int hy = 300;
    AnnaHuoneenOvenPaikka(p, 3, hx, hy);
    EXPECT_EQ(QPoint(hx, hy), QPoint(658, 268));
    hx = 180;
    hy = 100;
    AnnaHuoneenOvenPaikka(p, 6, hx, hy);
    EXPECT_EQ(QPoint(hx, hy), QPoint(148, 100));

    MeneHuoneeseen(p, 0, 3);
    EXPECT_EQ(p.huone, 3);
    MeneHuoneeseen(p, 4, 101);
    EXPECT_EQ(p.hahmot[4].huone, 101);
    EXPECT_EQ(QPoint(p.hahmot[4].luokkax, p.hahmot[4].luokkay), QPoint(-5, 16))
        << "seated at once with the map in sight";
    t.avaaTestiKohtaus();
    MeneHuoneeseen(p, 5, 101);
    EXPECT_EQ(QPoint(p.hahmot[5].luokkax, p.hahmot[5].luokkay), QPoint(356, 16))
        << "walks in at the lesson's door";
}

TEST_F(KulkuTesti, TulijatPaasevatKartalleKunPaikkaVapautuu)
{
    kaynnissa(1, klo(9, 46, 0));
    for (int i = 1; i <= 14; ++i) {
        p.hahmot[i].huone = 0;
        p.hahmot[i].kerros = 2;
        p.hahmot[i].x = 40 * i;
        p.hahmot[i].y = 100;
    }
    p.kerros = 1;
    p.uusix = 200;
    p.UusiY = 400;
    p.hahmot[1] = Hahmo{};
    p.hahmot[1].kerros = 1;
    p.hahmot[1].x = 210; // on the player
    p.hahmot[1].y = 410;
    p.hahmot[1].huone = 601;
    p.hahmot[2].huone = 601;
    p.hahmot[2].kerros = 1;
    p.hahmot[2].x = 600;
    p.hahmot[2].y = 600;
    TarkistaTulo(p);
    EXPECT_EQ(p.hahmot[1].huone, 601);
    EXPECT_EQ(p.hahmot[2].huone, 0);
    p.uusix = 100;
    TarkistaTulo(p);
    EXPECT_EQ(p.hahmot[1].huone, 0);
}

TEST_F(KulkuTesti, HuoneVapauttaaOppilaansaKunSenAikaOnOhi)
{
    // Nobody held a lesson in these rooms (the player skipped it, or did not eat): the pupils
    // leave when the room's time is over all the same, at a quarter to the hour.
    kaynnissa(2, klo(9, 30));
    p.uusix = 120;
    p.UusiY = 740;
    p.kerros = 1;
    auto huoneisiin = [&](int huone) {
        for (int i = 1; i <= p.hahmoja; ++i) {
            Hahmo &h = p.hahmot[i];
            h.huone = huone;
            h.kerros = 1;
            h.x = 300 + 40 * (i % 5);
            h.y = 300 + 40 * (i / 5);
        }
    };
    struct Tapaus
    {
        double aika;
        int huone;
        bool pysyy;
    } tapaukset[] = {
        {klo(9, 44, 58), AnnaLuokka(p, klo(9, 30)), true}, // the lesson's minutes
        {klo(9, 45, 0), AnnaLuokka(p, klo(9, 30)), false},  // a quarter to: over
        {klo(9, 56), AnnaLuokka(p, klo(10, 1)), true},      // the class gathers for ten o'clock
        {klo(9, 56), AnnaLuokka(p, klo(9, 30)), false},
        {klo(12, 44, 58), 2, true}, // lunch
        {klo(12, 45, 0), 2, false},
        {klo(13, 20), 4, true}, // the staff room has no hours of its own
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 in %2").arg(kelloTekstina(c.aika)).arg(c.huone)));
        p.aika = c.aika;
        huoneisiin(c.huone);
        TarkistaTulo(p);
        for (int i = 1; i <= p.hahmoja; ++i)
            ASSERT_EQ(p.hahmot[i].huone, c.pysyy ? c.huone : 0) << "pupil " << i;
    }
    // Through the game's own timers: the clock reaches a quarter to and the pupils come out.
    p.aika = klo(9, 44, 50);
    huoneisiin(AnnaLuokka(p, klo(9, 30)));
    t.aikataulu.etene(10000);
    EXPECT_GE(p.aika, klo(9, 45, 0));
    for (int i = 1; i <= p.hahmoja; ++i)
        EXPECT_EQ(p.hahmot[i].huone, 0) << "pupil " << i;
}

TEST_F(KulkuTesti, LopuksiTallennetaanAsetuksetJaParhaat)
{
    // The list is written at the exit only when this run changed it and has not written it:
    // a list nobody touched (or one damaged and moved aside) is not replaced by empty rows.
    const QString enkat = QDir(t.kansio.path()).filePath(QStringLiteral("parhaat.enk"));
    ASSERT_TRUE(QFile::exists(enkat)) << "made empty at the start";
    ASSERT_TRUE(QFile::remove(enkat));
    p.euromerkki = QStringLiteral("e");
    kulku.tallennaLopuksi();
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
    EXPECT_FALSE(QFile::exists(enkat));
    EXPECT_EQ(t.asetukset->hae(QStringLiteral("Tiedot"), QStringLiteral("Euromerkki"), {}),
              QStringLiteral("e"));

    p.enkat.Lisaa(QStringLiteral("Eetu"), 7.5);
    kulku.tallennaLopuksi();
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
    EXPECT_TRUE(QFile::exists(enkat));
    EXPECT_FALSE(p.enkat.muuttunut());
}

TEST(Kello, Teksti)
{
    EXPECT_EQ(kellonTeksti(klo(7, 50), 1), QStringLiteral("7.50  maanantai"));
    EXPECT_EQ(kellonTeksti(klo(13, 5), 5), QStringLiteral("13.05  perjantai"));
}

} // namespace
