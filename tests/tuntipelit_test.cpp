// The activity lessons: basketball at the stand and in the sports lessons' tests, the piano
// tune of the music lesson, the drawing of the art lesson. Rules only, on the manual clock;
// the lessons that hand over to them are the real lesson runner with the week's scripts.
#include "activities/Koripallo.h"
#include "activities/Piano.h"
#include "activities/Piirtaminen.h"
#include "activities/Tietokone.h"
#include "activities/Tuntiarvosana.h"
#include "core/Aika.h"
#include "core/Data.h"
#include "core/Haut.h"
#include "ending/Arvosanat.h"
#include "lessons/Oppitunti.h"
#include "save/Tallennus.h"
#include "tuki/TestiPeli.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The map's messages are written in the view's font, which needs a GUI application.
void sovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "tuntipelit_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication a(argc, argv);
}

double klo(int h, int m, int s = 0)
{
    return Aika::hms(h, m, s);
}

// A throw to its end without the window, every place of the ball on the way.
KoriLento lenna(double xn, double yn, std::vector<KoriLento> *polku = nullptr)
{
    KoriLento l = AloitaHeitto(xn, yn);
    if (polku)
        polku->push_back(l);
    while (!l.ohi) {
        HeitonAskel(l);
        if (polku)
            polku->push_back(l);
    }
    return l;
}

// A drag in whole pixels (right and up) whose throw ends as asked.
struct Veto
{
    int dx = 0;
    int dy = 0;
};
Veto etsiVeto(const std::function<bool(const KoriLento &, const std::vector<KoriLento> &)> &ehto)
{
    for (int dx = 10; dx <= 120; ++dx)
        for (int dy = -40; dy >= -200; --dy) {
            std::vector<KoriLento> polku;
            const KoriLento l = lenna(dx / 7.0, dy / 5.0, &polku);
            if (ehto(l, polku))
                return {dx, dy};
        }
    ADD_FAILURE() << "no such throw";
    return {};
}
const Veto &osuva()
{
    static const Veto v = etsiVeto([](const KoriLento &l, const auto &) { return l.kori; });
    return v;
}
const Veto &huti()
{
    static const Veto v = etsiVeto([](const KoriLento &l, const auto &) { return !l.kori; });
    return v;
}

class Pohja : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sovellus();
        LataaData(p);
        VapautaTauot(p);
        // Tuesday's first sports lesson is under way by the timetable.
        p.paiva = 2;
        p.aika = klo(10, 20);
    }

    TestiPeli t;
    Peli &p = *t;
    Oppitunti oppitunti{p};
};

// --- Basketball: the flight

TEST(KoripallonLento, TakalautaKaantaaJaEdestaKehakin)
{
    // The ball's right edge past the board's face, its bottom below the board's top.
    KoriLento l = AloitaHeitto(4, 12);
    l.vasen = Kori::PaatyX - Kori::Pallo + 1;
    l.yla = Kori::PaatyY - Kori::Pallo + 1;
    l.korkeus = 50;
    HeitonAskel(l);
    EXPECT_EQ(l.suunta, -1);

    // The front of the rim: its end more than a quarter of the ball inside the ball.
    KoriLento r = AloitaHeitto(4, 12);
    r.vasen = Kori::KehaX - 10;
    r.yla = Kori::KehaY + 2;
    r.korkeus = 50;
    HeitonAskel(r);
    EXPECT_EQ(r.suunta, -1);
    EXPECT_FALSE(r.kori);

    // Grazing it with less than a quarter of the ball goes on.
    KoriLento ohi = AloitaHeitto(4, 12);
    ohi.vasen = Kori::KehaX - 4;
    ohi.yla = Kori::KehaY - 10;
    ohi.korkeus = 50;
    HeitonAskel(ohi);
    EXPECT_EQ(ohi.suunta, 1);
}

TEST(KoripallonLento, TakalaudastaVoiPudotaKoriin)
{
    bool kaantyi = false;
    etsiVeto([&](const KoriLento &l, const std::vector<KoriLento> &polku) {
        if (!l.kori)
            return false;
        // Turned back before it went in, and went on backwards from there.
        for (std::size_t i = 1; i < polku.size(); ++i)
            if (polku[i].suunta == -1 && !polku[i - 1].kori && polku[i].xsiirto < polku[i - 1].xsiirto) {
                kaantyi = true;
                return true;
            }
        return false;
    });
    EXPECT_TRUE(kaantyi);
}

TEST(KoripallonLento, KoriinMennytPutoaaSuoraanAlas)
{
    std::vector<KoriLento> polku;
    const Veto &v = osuva();
    const KoriLento loppu = lenna(v.dx / 7.0, v.dy / 5.0, &polku);
    ASSERT_TRUE(loppu.kori);
    std::size_t i = 0;
    while (!polku[i].kori)
        ++i;
    // From the step after the basket on: straight down by 6 a step, no bounce, until below
    // the throwing height.
    for (std::size_t j = i + 1; j < polku.size(); ++j) {
        EXPECT_DOUBLE_EQ(polku[j].vasen, polku[i].vasen);
        EXPECT_DOUBLE_EQ(polku[j].korkeus, polku[j - 1].korkeus - 6);
    }
    EXPECT_LT(loppu.korkeus, 0);
    EXPECT_GE(polku[polku.size() - 2].korkeus, 0);
}

TEST(KoripallonLento, OikeastaReunastaUlosOnHuti)
{
    // A fast throw over the board: it leaves the court as a miss.
    const KoriLento l = lenna(30, 25);
    EXPECT_TRUE(l.ohi);
    EXPECT_FALSE(l.kori);
    EXPECT_EQ(l.suunta, 1);
    EXPECT_GT(l.vasen + Kori::Pallo, Kori::Leveys);
    EXPECT_GE(l.korkeus, 0);
}

TEST(KoripallonLento, LiianMatalaLoppuuHeti)
{
    // Upward speed below g / 2: below the throwing height at once.
    const KoriLento l = AloitaHeitto(5, Kori::G / 2 - 0.01);
    EXPECT_TRUE(l.ohi);
    EXPECT_FALSE(AloitaHeitto(5, Kori::G / 2 + 0.01).ohi);
}

TEST(KoripallonLento, KorkeaHeittoNayttaaKorkeudenIkkunanYlla)
{
    std::vector<KoriLento> polku;
    lenna(1, 40, &polku);
    int naytetty = 0;
    for (const KoriLento &l : polku) {
        if (l.ylhaalla) {
            ++naytetty;
            EXPECT_GE(l.ylhaallaPx, Kori::Pallo);
        }
    }
    EXPECT_GT(naytetty, 0);
    // The number is the whole pixels above the window of the ball's top; the indicator
    // stands half a ball left of it.
    KoriLento k = AloitaHeitto(1, 40);
    k.vasen = 150.25;
    k.yla = -30.75;
    k.korkeus = 200;
    HeitonAskel(k);
    EXPECT_TRUE(k.ylhaalla);
    EXPECT_EQ(k.ylhaallaPx, 30);
    EXPECT_DOUBLE_EQ(k.ylhaallaX, 150.25 - Kori::Pallo / 2.0);
}

TEST(KoripallonArvio, OpettajanSanat)
{
    const QString pettynyt = QStringLiteral("Opettaja Kuovila on erittäin pettynyt tulokseesi.");
    const QString eiTyytyvainen = QStringLiteral("Opettaja Kuovila ei ole erityisen tyytyväinen tulokseesi.");
    const QString tyytyvainen = QStringLiteral("Opettaja Kuovila on tyytyväinen tulokseesi.");
    const QString kehuu = QStringLiteral("Opettaja Kuovila kehuu sinua taitavaksi koripallon pelaajaksi.");
    const QString odotettu[]
        = {pettynyt,    pettynyt,    pettynyt,    eiTyytyvainen, eiTyytyvainen, eiTyytyvainen,
           tyytyvainen, tyytyvainen, tyytyvainen, kehuu,         kehuu};
    for (int osumat = 0; osumat <= 10; ++osumat)
        EXPECT_EQ(KoripallonArvio(osumat), odotettu[osumat]) << osumat;
}

// --- Basketball: the scene

class KoripalloTesti : public Pohja
{
protected:
    void heita(const Veto &v)
    {
        k.painettu(200, 120);
        k.vapautettu(200 + v.dx, 120 + v.dy);
        for (int i = 0; i < 1000 && k.heittaa(); ++i)
            t.aikataulu.etene(Koripallo::AskelMs);
        ASSERT_FALSE(k.heittaa());
    }
    bool arvosanojaKirjattu()
    {
        for (int d = 1; d <= 5; ++d)
            for (int s = 1; s <= 7; ++s)
                if (p.arvosanat(d, s).pisteet != 0)
                    return true;
        return false;
    }

    Koripallo k{p, oppitunti};
};

TEST_F(KoripalloTesti, HarjoitusEiKirjaaMitaanJaPoisVieKartalle)
{
    p.aika = klo(10, 10); // the old rule's minute: a test would have gone to slot 2
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 0));
    EXPECT_EQ(p.huone, 6);
    EXPECT_TRUE(p.kohtaukset.karttaNakyvissa());
    EXPECT_FALSE(k.nakyvissa());
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    ASSERT_TRUE(k.nakyvissa());
    EXPECT_TRUE(k.nakyma().poisNakyvissa);
    EXPECT_FALSE(k.nakyma().tuloksetNakyvissa);
    EXPECT_EQ(k.nakyma().ohje, Koripallo::Ohje);

    for (int i = 0; i < 11; ++i)
        heita(i % 2 ? huti() : osuva());
    EXPECT_EQ(k.heitot(), 0);
    EXPECT_EQ(k.osumat(), 6);
    EXPECT_EQ(k.nakyma().ohje, QStringLiteral("KORI!"));
    EXPECT_FALSE(k.nakyma().tuloksetNakyvissa);
    EXPECT_TRUE(k.nakyvissa());
    EXPECT_FALSE(arvosanojaKirjattu());
    EXPECT_TRUE(t.dialogit.naytetyt.empty());

    k.pois();
    EXPECT_EQ(p.huone, 0);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Koripallo));
}

TEST_F(KoripalloTesti, TestiHarjoituksenJalkeenJaKymmenenHeittoa)
{
    // Practice first, then the test: no "Pois", the results shown from the start.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 0));
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    heita(osuva());
    k.pois();

    bool jatkui = false;
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 1, [&] { jatkui = true; }));
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    EXPECT_FALSE(k.nakyma().poisNakyvissa);
    EXPECT_TRUE(k.nakyma().tuloksetNakyvissa);
    EXPECT_EQ(k.nakyma().heittoja, QStringLiteral("Heittoja: 0/10"));
    EXPECT_EQ(k.nakyma().osumia, QStringLiteral("Osumia: 0"));
    k.pois(); // hidden in the test: nothing happens
    EXPECT_TRUE(k.nakyvissa());

    heita(huti());
    EXPECT_EQ(k.nakyma().ohje, QStringLiteral("Ohi meni!"));
    EXPECT_EQ(k.nakyma().heittoja, QStringLiteral("Heittoja: 1/10"));
    for (int i = 1; i < 10; ++i)
        heita(osuva());
    EXPECT_EQ(k.nakyma().osumia, QStringLiteral("Osumia: 9"));
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_EQ(t.dialogit.naytetyt[0].teksti,
              QStringLiteral("Opettaja Kuovila kehuu sinua taitavaksi koripallon pelaajaksi."));
    EXPECT_TRUE(jatkui);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Koripallo));
    // At the sports field the player stays in the lesson's room.
    EXPECT_EQ(p.huone, 0);
}

TEST_F(KoripalloTesti, IlmanTuntiaHarjoitusEiKirjaaJaPeittaaKartan)
{
    // Tuesday 10:20: the timetable has the sports lesson under way, but no lesson hands over
    // to the activities (the code console opens them): practice, which covers the map as the
    // lesson would and writes no mark anywhere.
    Piano piano{p, oppitunti};
    Piirtaminen piirto{p, oppitunti};
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 1));
    EXPECT_FALSE(p.kohtaukset.karttaNakyvissa());
    EXPECT_FALSE(t.nakyma.kartta);
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    for (int i = 0; i < 10; ++i)
        heita(osuva());
    EXPECT_FALSE(k.auki());
    EXPECT_EQ(t.dialogit.naytetyt.back().teksti, KoripallonArvio(10)) << "the verdict all the same";
    EXPECT_TRUE(t.nakyma.kartta);

    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piano, 0));
    EXPECT_FALSE(t.nakyma.kartta);
    piano.Esita();
    for (int i = 0; i < Piano::Nuotteja; ++i) {
        t.aikataulu.etene(1000);
        piano.nappain(Piano::melodia[std::size_t(i)]);
    }
    t.aikataulu.etene(Piano::Timer1Ms);
    EXPECT_FALSE(piano.auki());
    EXPECT_TRUE(t.nakyma.kartta);

    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piirto, 0));
    EXPECT_FALSE(t.nakyma.kartta);
    piirto.valmis();
    EXPECT_TRUE(t.nakyma.kartta);

    // Practice at the stand keeps the yard in view.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 0));
    EXPECT_TRUE(t.nakyma.kartta);
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    k.pois();

    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s) {
            EXPECT_EQ(p.arvosanat(d, s).pisteet, 0) << d << "/" << s;
            EXPECT_EQ(p.arvosanat(d, s).varalla, 0) << d << "/" << s;
        }
}

TEST_F(KoripalloTesti, TuomioOsumienMukaan)
{
    for (int osumia : {0, 2, 3, 5, 6, 8, 10}) {
        t.dialogit.naytetyt.clear();
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 1));
        t.aikataulu.etene(Koripallo::SiirtymaMs);
        for (int i = 0; i < 10; ++i)
            heita(i < osumia ? osuva() : huti());
        ASSERT_EQ(t.dialogit.naytetyt.size(), 1u) << osumia;
        EXPECT_EQ(t.dialogit.naytetyt[0].teksti, KoripallonArvio(osumia));
        EXPECT_FALSE(k.auki());
    }
}

TEST_F(KoripalloTesti, LentoSeisooTauollaJaAktivointiEiAloitaAlusta)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 1));
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    heita(osuva());
    k.painettu(200, 120);
    k.vapautettu(200 + osuva().dx, 120 + osuva().dy);
    t.aikataulu.etene(5 * Koripallo::AskelMs);
    const double x = k.nakyma().palloX, y = k.nakyma().palloY;
    {
        PidettyTauko tauko(p, Taukosyy::Dialogi);
        t.aikataulu.etene(3000);
        EXPECT_EQ(k.nakyma().palloX, x);
        EXPECT_EQ(k.nakyma().palloY, y);
        // A release during the flight does not throw again.
        k.painettu(0, 0);
        k.vapautettu(50, -50);
    }
    t.aikataulu.etene(Koripallo::AskelMs);
    EXPECT_NE(k.nakyma().palloY, y);
    // Home brings the window forward; the series goes on.
    p.kohtaukset.etualalle();
    for (int i = 0; i < 1000 && k.heittaa(); ++i)
        t.aikataulu.etene(Koripallo::AskelMs);
    EXPECT_EQ(k.heitot(), 2);
    EXPECT_EQ(k.osumat(), 2);
}

TEST_F(KoripalloTesti, SuljettuUlkoaEiKirjaaEikaTuomitse)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 0));
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    k.painettu(200, 120);
    k.vapautettu(200 + osuva().dx, 120 + osuva().dy);
    p.kohtaukset.suljeKaikki();
    EXPECT_FALSE(k.auki());
    EXPECT_EQ(p.huone, 0);
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
}

// --- The piano

TEST(PianonPisteet, NappainJaAjoitus)
{
    struct Tapaus
    {
        bool oikea;
        int virheMs;
        int pisteet;
    };
    const Tapaus tapaukset[] = {
        {true, 0, 10},  {false, 0, 5},    {true, -99, 10}, {true, 100, 9},  {true, -500, 5},
        {true, 950, 4}, {true, -1000, 4}, {false, 99, 5},  {false, 250, 4}, {true, -1010, 4},
    };
    for (const Tapaus &c : tapaukset)
        EXPECT_EQ(Piano::NuotinPisteet(c.oikea, c.virheMs), c.pisteet) << c.oikea << ' ' << c.virheMs;
}

TEST(PianonPisteet, LahimpaanTahtiinEdeltaJaJaljesta)
{
    struct Tapaus
    {
        std::int64_t eMs;
        std::int64_t tahti;
        std::int64_t virheMs;
    };
    const Tapaus tapaukset[] = {
        {6000, 6, 0},  {5990, 6, -10}, {6010, 6, 10}, {6499, 6, 499},   {6500, 7, -500}, {5501, 6, -499},
        {0, 1, -1000}, {400, 1, -600}, {1000, 1, 0},  {20990, 21, -10}, {21010, 21, 10}, {33000, 33, 0},
    };
    for (const Tapaus &c : tapaukset) {
        EXPECT_EQ(Piano::LahinTahti(c.eMs), c.tahti) << c.eMs;
        EXPECT_EQ(Piano::TahtiVirhe(c.eMs), c.virheMs) << c.eMs;
    }
    // Just before and just after a beat score the same.
    for (int ms : {10, 99, 100, 250, 499})
        EXPECT_EQ(Piano::NuotinPisteet(true, Piano::TahtiVirhe(8000 - ms)),
                  Piano::NuotinPisteet(true, Piano::TahtiVirhe(8000 + ms)))
            << ms;
}

TEST(PianonPisteet, ArvosanaKatkaistaanKahteenDesimaaliin)
{
    EXPECT_DOUBLE_EQ(Piano::PianonArvosana(210), 10);
    EXPECT_DOUBLE_EQ(Piano::PianonArvosana(84), 4);
    EXPECT_DOUBLE_EQ(Piano::PianonArvosana(140), 6.66); // 6.666...
    EXPECT_DOUBLE_EQ(Piano::PianonArvosana(198), 9.42); // 9.428...
    EXPECT_DOUBLE_EQ(Piano::PianonArvosana(100), 4.76);
    EXPECT_EQ(ArvosanaTekstina(6.66), QStringLiteral("6,66"));
    EXPECT_EQ(ArvosanaTekstina(7), QStringLiteral("7"));
    EXPECT_EQ(ArvosanaTekstina(4.5), QStringLiteral("4,5"));
    EXPECT_EQ(ArvosanaTekstina(9.7), QStringLiteral("9,7"));
}

class PianoTesti : public Pohja
{
protected:
    // Runs the performance's clock to e milliseconds after "Esitä!".
    void hetkeen(std::int64_t e) { t.aikataulu.etene(e - (t.aikataulu.nytMs() - alku)); }
    void esita()
    {
        piano.Esita();
        alku = t.aikataulu.nytMs();
    }
    int lyonteja() const { return int(std::count(t.aanet.soitetut.begin(), t.aanet.soitetut.end(), 106)); }

    Piano piano{p, oppitunti};
    std::int64_t alku = 0;
};

TEST_F(PianoTesti, AvausHarjoitusJaNuotinAani)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piano, 0));
    EXPECT_EQ(t.midi.komennot, (QStringList{QStringLiteral("stop musa"), QStringLiteral("close nuotit"),
                                            QStringLiteral("open nuotit <data>")}));
    t.midi.komennot.clear();
    // Practising: F5 (E) sounds its sixteenth, for 150 ms; nothing is scored.
    piano.nappain(2);
    piano.nappain(7);  // beyond F9
    piano.nappain(-1); // below F3
    EXPECT_EQ(piano.nakyma().soiva, 2);
    t.aikataulu.etene(Piano::AaniMs);
    // DATA 200 is at 90 beats a minute: a sixteenth is 166.67 ms.
    EXPECT_EQ(t.midi.komennot, (QStringList{QStringLiteral("seek nuotit to 333"),
                                            QStringLiteral("play nuotit"), QStringLiteral("stop nuotit")}));
    EXPECT_EQ(piano.nakyma().soiva, -1);
    EXPECT_EQ(piano.nuotti(), 0);
    EXPECT_TRUE(piano.lista().isEmpty());
    EXPECT_EQ(piano.tila(), 0);
}

TEST_F(PianoTesti, EsitysLyonnitNauhaJaTahdit)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piano, 0));
    // Practising, the strip shows the whole tune to be read and tried.
    QString savel = piano.nakyma().nauha;
    EXPECT_EQ(savel, Piano::Savel);
    QString nimet;
    for (int n : Piano::melodia)
        nimet += Piano::Nimet[n];
    EXPECT_EQ(savel.remove(QLatin1Char(' ')), nimet);
    EXPECT_EQ(QString(Piano::Nauha).remove(QLatin1Char(' ')), nimet);
    esita();
    EXPECT_EQ(piano.tila(), 2);
    EXPECT_EQ(piano.tahti(), 1);
    EXPECT_EQ(piano.nakyma().nauha, Piano::Nauha);
    hetkeen(500);
    EXPECT_NEAR(piano.nakyma().liuku, 0.5, 0.03);
    hetkeen(1000);
    EXPECT_EQ(piano.tahti(), 2);
    EXPECT_EQ(lyonteja(), 1);
    EXPECT_EQ(piano.nakyma().nauha, Piano::Nauha.mid(2));
    // "Esitä!" again does nothing.
    piano.Esita();
    EXPECT_EQ(piano.tahti(), 2);
    // Every beat is counted: none is skipped.
    for (int tahti = 3; tahti <= 34; ++tahti) {
        hetkeen((tahti - 1) * 1000);
        ASSERT_EQ(piano.tahti(), tahti);
    }
    EXPECT_EQ(lyonteja(), 33);
    EXPECT_EQ(piano.nakyma().nauha, Piano::Nauha.mid(66));
}

TEST_F(PianoTesti, EsitysPisteytetaanJaArvosanaKirjataan)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piano, 0));
    t.midi.komennot.clear();
    esita();
    // The right key on time, each note on its beat of the strip: just before it or just
    // after, alike to the end.
    for (int i = 0; i < Piano::Nuotteja; ++i) {
        hetkeen((i + 1) * 1000 + (i % 2 ? 10 : -10));
        if (i == 5) {
            // A box over the game: the performance's clock stands still meanwhile.
            PidettyTauko tauko(p, Taukosyy::Dialogi);
            const int tahti = piano.tahti();
            t.aikataulu.etene(4000);
            EXPECT_EQ(piano.tahti(), tahti);
            alku += 4000;
        }
        piano.nappain(Piano::melodia[std::size_t(i)]);
    }
    for (int i = 0; i < Piano::Nuotteja; ++i)
        EXPECT_EQ(piano.nuottipisteet(i), 10) << i;
    EXPECT_EQ(piano.nuottipisteet(21), 0);
    EXPECT_EQ(piano.lista().size(), 21);
    EXPECT_EQ(piano.lista().value(19), QStringLiteral("10 0.010 20 20.010"));
    EXPECT_EQ(piano.lista().value(20), QStringLiteral("10 -0.010 21 20.990"));
    EXPECT_EQ(piano.tila(), 3);
    EXPECT_DOUBLE_EQ(piano.arvosana(), 10);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_EQ(
        t.dialogit.naytetyt[0].teksti,
        QStringLiteral("Opettaja antoi arvosanaksesi sävelten oikeellisuuden ja rytmin perusteella 10"));
    // Played outside a lesson (from the code console): practice, no lesson's record gets it.
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s)
            EXPECT_EQ(p.arvosanat(d, s).pisteet, 0);
    EXPECT_TRUE(t.midi.komennot.contains(QStringLiteral("play musa")));

    // More keys and "Esitä!" change nothing; the window goes within a second.
    piano.nappain(0);
    piano.Esita();
    EXPECT_EQ(piano.tila(), 3);
    EXPECT_EQ(piano.nuotti(), 21);
    t.aikataulu.etene(Piano::Timer1Ms);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Piano));
    EXPECT_EQ(t.midi.komennot.last(), QStringLiteral("play musa"));
    EXPECT_FALSE(t.midi.auki.count(QStringLiteral("nuotit")));
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
}

TEST_F(PianoTesti, KaksikymmentayksiPainallustaMitaTahansa)
{
    p.musiikkiPaalla = false;
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piano, 0));
    t.midi.komennot.clear();
    esita();
    // All at once, the wrong key: each scores at least 4.
    for (int i = 0; i < 20; ++i)
        piano.nappain(6);
    EXPECT_EQ(piano.tila(), 2);
    piano.nappain(6);
    EXPECT_EQ(piano.tila(), 3);
    EXPECT_DOUBLE_EQ(piano.arvosana(), 4);
    // Music off: it stays off.
    EXPECT_FALSE(t.midi.komennot.contains(QStringLiteral("play musa")));
}

// --- The drawing

// A picture with `varit` colours (besides white) painted over the first `rivit` readable rows.
QImage kuvaRaidoin(int varit, int rivit)
{
    QImage k(Piirtaminen::Koko, Piirtaminen::Koko, QImage::Format_RGB32);
    k.fill(Qt::white);
    for (int y = 1; y <= rivit; ++y)
        for (int x = 0; x < Piirtaminen::Koko; ++x)
            k.setPixel(x, y, Piirtaminen::Varit[std::size_t(x * varit / Piirtaminen::Koko)]);
    return k;
}

TEST(PiirroksenArvio, VaritJaTasapaino)
{
    struct Tapaus
    {
        const char *nimi;
        QImage kuva;
        int varit;
        int prosentti;
        double arvosana;
    };
    QImage musta(Piirtaminen::Koko, Piirtaminen::Koko, QImage::Format_RGB32);
    musta.fill(Qt::black);
    QImage tyhja(Piirtaminen::Koko, Piirtaminen::Koko, QImage::Format_RGB32);
    tyhja.fill(Qt::white);
    const Tapaus tapaukset[] = {
        // white and "outside": varit 1, colour score 0, penalty 3 -> 0, raised to 4
        {"tyhja", tyhja, 1, 0, 4},
        // 60 rows of 199 readable pixels: 11 940 = 29.85 % -> 30
        {"seitseman 30 %", kuvaRaidoin(7, 60), 8, 30, 10},
        // no white: black and outside; 39 601 painted = 99 %, penalty 6.9
        {"yksi vari koko kuva", musta, 1, 99, 4},
        // colour score 7 - |13 - 8| = 2
        {"kaksitoista", kuvaRaidoin(12, 60), 13, 30, 5},
        {"seitseman 40 %", kuvaRaidoin(7, 80), 8, 40, 9},
    };
    for (const Tapaus &c : tapaukset) {
        const PiirroksenArvio a = ArvioiPiirros(c.kuva);
        EXPECT_EQ(a.varit, c.varit) << c.nimi;
        EXPECT_EQ(a.prosentti, c.prosentti) << c.nimi;
        EXPECT_DOUBLE_EQ(a.arvosana(), c.arvosana) << c.nimi;
    }
    // Row 0 and column 0 are never read.
    QImage reuna = tyhja;
    for (int i = 0; i < Piirtaminen::Koko; ++i) {
        reuna.setPixel(i, 0, qRgb(255, 0, 0));
        reuna.setPixel(0, i, qRgb(0, 0, 255));
    }
    EXPECT_EQ(ArvioiPiirros(reuna).peitto, 0);
}

TEST(PiirroksenArvio, PuolikasPyoristyyParilliseen)
{
    // 30.5 % rounds to 30, 31.5 % to 32.
    for (auto [peitto, prosentti] : {std::pair{12200, 30}, {12600, 32}, {12199, 30}, {12201, 31}}) {
        QImage k(Piirtaminen::Koko, Piirtaminen::Koko, QImage::Format_RGB32);
        k.fill(Qt::white);
        for (int i = 0; i < peitto; ++i)
            k.setPixel(1 + i % 199, 1 + i / 199, qRgb(255, 0, 0));
        EXPECT_EQ(ArvioiPiirros(k).prosentti, prosentti) << peitto;
    }
}

class PiirtoTesti : public Pohja
{
protected:
    int pikseleita(QRgb vari) const
    {
        int n = 0;
        for (int y = 0; y < Piirtaminen::Koko; ++y)
            for (int x = 0; x < Piirtaminen::Koko; ++x)
                n += piirto.kuva().pixel(x, y) == vari;
        return n;
    }

    Piirtaminen piirto{p, oppitunti};
};

TEST_F(PiirtoTesti, ViivatOvatKahdenPikselinLevyisiaJaPaletinVarisia)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piirto, 0));
    EXPECT_EQ(piirto.vari(), qRgb(0, 0, 0));
    EXPECT_EQ(pikseleita(qRgb(255, 255, 255)), 200 * 200);
    // A horizontal stroke from x 10 to 110: the pen covers 10..111 on two rows.
    piirto.valitseVari(Piirtaminen::Varit[12]);
    piirto.paina(10, 50);
    piirto.veda(110, 50);
    EXPECT_EQ(pikseleita(qRgb(255, 0, 0)), 102 * 2);
    // A slanted one in another colour: no blended pixel anywhere.
    piirto.valitseVari(Piirtaminen::Varit[9]);
    piirto.paina(20, 20);
    piirto.veda(150, 97);
    piirto.veda(199, 199); // to the edge: the pen is cut there
    EXPECT_EQ(pikseleita(qRgb(255, 255, 255)) + pikseleita(qRgb(255, 0, 0)) + pikseleita(qRgb(0, 0, 255)),
              200 * 200);
    // White from the strip erases.
    const int sinisia = pikseleita(qRgb(0, 0, 255));
    piirto.valitseVari(qRgb(255, 255, 255));
    piirto.paina(20, 20);
    piirto.veda(150, 97);
    EXPECT_LT(pikseleita(qRgb(0, 0, 255)), sinisia);
    piirto.tyhjenna();
    EXPECT_EQ(pikseleita(qRgb(255, 255, 255)), 200 * 200);
}

TEST_F(PiirtoTesti, ValmisKertooArvosananJaSulkee)
{
    bool jatkui = false;
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piirto, 0, [&] { jatkui = true; }));
    // Seven colours in thick bands over the top 30 % of the picture.
    for (int v = 0; v < 7; ++v) {
        piirto.valitseVari(Piirtaminen::Varit[std::size_t(v + 1)]);
        for (int y = 1; y < 61; y += 2) {
            piirto.paina(1 + v * 28, y);
            piirto.veda(v * 28 + 27 - (v == 6 ? 0 : 1), y);
        }
    }
    const PiirroksenArvio a = ArvioiPiirros(piirto.kuva());
    EXPECT_EQ(a.varit, 8);
    piirto.valmis();
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_EQ(t.dialogit.naytetyt[0].teksti,
              QStringLiteral("Opettaja antoi työllesi arvosanaksi värien ja väritasapainon perusteella ")
                  + ArvosanaTekstina(a.arvosana()));
    EXPECT_FLOAT_EQ(p.arvosanat(2, 3).pisteet, 0) << "no lesson handed over: no mark";
    EXPECT_TRUE(jatkui);
    EXPECT_FALSE(piirto.auki());

    // Opened again: an empty picture and a black brush.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piirto, 0));
    EXPECT_EQ(pikseleita(qRgb(255, 255, 255)), 200 * 200);
    EXPECT_EQ(piirto.vari(), qRgb(0, 0, 0));
    piirto.valmis();
    EXPECT_EQ(t.dialogit.naytetyt.back().teksti,
              QStringLiteral("Opettaja antoi työllesi arvosanaksi värien ja väritasapainon perusteella 4"));
}

TEST_F(PiirtoTesti, IlmanTuntiaEiKirjataMihinkaan)
{
    p.aika = klo(12, 20); // lunch: no lesson
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piirto, 0));
    piirto.valmis();
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s)
            EXPECT_EQ(p.arvosanat(d, s).pisteet, 0);
}

// --- The lessons hand over, and the marks go to their own records

class TuntiTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sovellus();
        LataaData(p);
        VapautaTauot(p);
        p.juoma = 300;
    }

    // The lesson of `paiva` at hh:00 with its whole class seated, run line by line (the
    // player answering the first choice) until the activity `id` is open.
    void tunnille(int paiva, int hh, const QString &id)
    {
        p.paiva = paiva;
        p.aika = klo(hh - 1, 58);
        const int huone = AnnaLuokka(p, klo(hh, 3));
        ASSERT_GE(huone, 99);
        for (int i = 1; i <= p.hahmoja; ++i) {
            p.hahmot[i].huone = huone;
            p.hahmot[i].luokkax = -5;
        }
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, huone));
        p.aika = klo(hh, 2);
        for (int i = 0; i < 20000 && !p.kohtaukset.auki(id); ++i) {
            if (oppitunti.nakyma().odottaa)
                oppitunti.jatka();
            vastaa();
            t.aikataulu.etene(60);
        }
        ASSERT_TRUE(p.kohtaukset.auki(id));
        ASSERT_TRUE(oppitunti.aktiviteetti());
    }
    void loppuun()
    {
        for (int i = 0; i < 20000 && oppitunti.auki(); ++i) {
            if (oppitunti.nakyma().odottaa)
                oppitunti.jatka();
            vastaa();
            t.aikataulu.etene(60);
        }
        ASSERT_FALSE(oppitunti.auki());
    }
    // A question to the player: the first answer of the list, or a wrong one.
    void vastaa()
    {
        if (!oppitunti.venaa() || !oppitunti.nakyma().vastausKaytossa)
            return;
        int rivi = 1;
        while (vaarin && oppitunti.nakyma().vastaukset.value(rivi) == oppitunti.oikeavastaus())
            ++rivi;
        oppitunti.valitse(rivi);
        oppitunti.sanoVastaus();
    }
    // The report card's mark of the subject taught on `paiva` in `tunti`.
    AineenArvosana aineenArvosana(int paiva, int tunti) const
    {
        const QString aine = p.aineet[p.lukujarjestys(paiva, tunti)].Nimi;
        for (const AineenArvosana &a : LaskeTodistus(p).aineet)
            if (a.aine == aine)
                return a;
        return {};
    }

    TestiPeli t;
    Peli &p = *t;
    Oppitunti oppitunti{p};
    bool vaarin = false;
};

TEST_F(TuntiTesti, TiistainKoripallotestitOmiinTunteihinsa)
{
    Koripallo k{p, oppitunti};
    auto testi = [&](int osumia, double lopussa) {
        t.aikataulu.etene(Koripallo::SiirtymaMs);
        ASSERT_TRUE(k.nakyvissa());
        // The sports field stays the player's room through the test.
        EXPECT_EQ(p.huone, 300);
        for (int i = 0; i < 10; ++i) {
            if (i == 9)
                p.aika = lopussa;
            const Veto &v = i < osumia ? osuva() : huti();
            k.painettu(200, 120);
            k.vapautettu(200 + v.dx, 120 + v.dy);
            for (int j = 0; j < 1000 && k.heittaa(); ++j)
                t.aikataulu.etene(Koripallo::AskelMs);
        }
        EXPECT_FALSE(k.auki());
        EXPECT_EQ(p.huone, 300);
    };

    tunnille(2, 10, KohtausId::Koripallo);
    EXPECT_EQ(oppitunti.tunti(), 3);
    testi(7, klo(10, 10, 30)); // minute 10: the old rule wrote slot 2
    p.aika = klo(10, 20);
    loppuun();
    tunnille(2, 11, KohtausId::Koripallo);
    EXPECT_EQ(oppitunti.tunti(), 4);
    testi(4, klo(11, 44, 58)); // the lesson's last seconds
    p.aika = klo(11, 20);
    loppuun();

    EXPECT_FLOAT_EQ(p.arvosanat(2, 3).pisteet, 7);
    EXPECT_FLOAT_EQ(p.arvosanat(2, 4).pisteet, 4);
    EXPECT_FLOAT_EQ(p.arvosanat(2, 2).pisteet, 0);
    EXPECT_FLOAT_EQ(p.arvosanat(2, 5).pisteet, 0);

    // The hits are kept in a saved game like any lesson's result.
    p.pelinumero = 7;
    for (int i = 1; i <= p.hahmoja; ++i)
        p.ystavyys[i] = 10;
    Pelitallenne luettu;
    ASSERT_EQ(lueTallenne(tallenteenTavut(otaTallenne(p)), tallenteenRajat(p), luettu), QString());
    EXPECT_FLOAT_EQ(luettu.arvosanat(2, 3).pisteet, 7);
    EXPECT_FLOAT_EQ(luettu.arvosanat(2, 4).pisteet, 4);
}

TEST_F(TuntiTesti, PianoJaPiirrosTunnilleVaikkaKelloOnYliViidenKymmenenViiden)
{
    Piano piano{p, oppitunti};
    Piirtaminen piirto{p, oppitunti};

    tunnille(3, 9, KohtausId::Piano);
    EXPECT_EQ(oppitunti.tunti(), 2);
    piano.Esita();
    p.aika = klo(9, 57);
    for (int i = 0; i < Piano::Nuotteja; ++i)
        piano.nappain(0);
    t.aikataulu.etene(Piano::Timer1Ms);
    EXPECT_FALSE(piano.auki());
    EXPECT_FLOAT_EQ(p.arvosanat(3, 2).pisteet, float(piano.arvosana()));
    EXPECT_GT(p.arvosanat(3, 2).pisteet, 0);
    EXPECT_FLOAT_EQ(p.arvosanat(3, 3).pisteet, 0);
    p.aika = klo(9, 20);
    loppuun();

    tunnille(1, 11, KohtausId::Piirto);
    EXPECT_EQ(oppitunti.tunti(), 4);
    p.aika = klo(11, 58);
    piirto.valmis();
    EXPECT_FLOAT_EQ(p.arvosanat(1, 4).pisteet, 4);
    EXPECT_FLOAT_EQ(p.arvosanat(1, 5).pisteet, 0);
}

TEST_F(TuntiTesti, TuntiTuleeEteenJaOttaaNappaimetAktiviteetinJalkeen)
{
    // The activity's last box (the verdict, the mark) takes the activation from its window:
    // the lesson is brought forward when the activity hands back, so the Down arrow reaches
    // it without a click.
    int esiin = 0;
    oppitunti.naytaIkkuna = [&] { ++esiin; };
    Koripallo kori{p, oppitunti};
    Piano piano{p, oppitunti};
    Piirtaminen piirto{p, oppitunti};

    tunnille(2, 10, KohtausId::Koripallo);
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    int ennen = esiin;
    for (int i = 0; i < 10; ++i) {
        kori.painettu(200, 120);
        kori.vapautettu(200 + huti().dx, 120 + huti().dy);
        for (int j = 0; j < 1000 && kori.heittaa(); ++j)
            t.aikataulu.etene(Koripallo::AskelMs);
    }
    EXPECT_FALSE(kori.auki());
    EXPECT_EQ(esiin, ennen + 1) << "basketball";
    loppuun();

    tunnille(3, 9, KohtausId::Piano);
    piano.Esita();
    for (int i = 0; i < Piano::Nuotteja; ++i)
        piano.nappain(0);
    ennen = esiin;
    t.aikataulu.etene(Piano::Timer1Ms);
    EXPECT_FALSE(piano.auki());
    EXPECT_EQ(esiin, ennen + 1) << "piano";
    loppuun();

    tunnille(1, 11, KohtausId::Piirto);
    ennen = esiin;
    piirto.valmis();
    EXPECT_EQ(esiin, ennen + 1) << "drawing";
}

TEST_F(TuntiTesti, AktiviteetinArvosanaOnTunninArvosanaTodistuksessa)
{
    // Every question of the lessons answered wrong: by the questions each would be a 4.
    vaarin = true;
    Koripallo kori{p, oppitunti};
    Piano piano{p, oppitunti};
    Piirtaminen piirto{p, oppitunti};
    Tietokone kone{p, &oppitunti};
    struct Tulos
    {
        const char *mika;
        int paiva;
        int tunti;
        const char *arvosana;
    };
    std::vector<Tulos> tulokset;

    // Basketball: seven hits of ten.
    tunnille(2, 10, KohtausId::Koripallo);
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    for (int i = 0; i < 10; ++i) {
        const Veto &v = i < 7 ? osuva() : huti();
        kori.painettu(200, 120);
        kori.vapautettu(200 + v.dx, 120 + v.dy);
        for (int j = 0; j < 1000 && kori.heittaa(); ++j)
            t.aikataulu.etene(Koripallo::AskelMs);
    }
    loppuun();
    tulokset.push_back({"basketball", 2, 3, "8,2"});

    // The piano: the tune's keys, each a moment before a beat.
    tunnille(3, 9, KohtausId::Piano);
    piano.Esita();
    for (int i = 0; i < Piano::Nuotteja; ++i) {
        t.aikataulu.etene(i == 0 ? 990 : 1000);
        piano.nappain(Piano::melodia[std::size_t(i)]);
    }
    t.aikataulu.etene(Piano::Timer1Ms);
    ASSERT_FALSE(piano.auki());
    const double pianolla = piano.arvosana();
    loppuun();

    // The drawing handed in empty: a 4.
    tunnille(1, 11, KohtausId::Piirto);
    piirto.valmis();
    loppuun();
    tulokset.push_back({"drawing", 1, 4, "6,4"});

    // The computer: the password right (+2) and a snake that never turns, for no points.
    t.dialogit.syotteet = {QStringLiteral("tarmokas")};
    tunnille(4, 11, KohtausId::Tietokone);
    for (int i = 0; i < 1000 && kone.auki(); ++i)
        t.aikataulu.etene(Tietokone::AskelMs);
    ASSERT_FALSE(kone.auki());
    loppuun();
    tulokset.push_back({"computer", 4, 4, "7,6"});

    for (const Tulos &r : tulokset) {
        SCOPED_TRACE(r.mika);
        EXPECT_GT(p.arvosanat(r.paiva, r.tunti).kysytty, 0) << "questions were put to the player";
        EXPECT_EQ(p.arvosanat(r.paiva, r.tunti).osumia, 0);
        const AineenArvosana a = aineenArvosana(r.paiva, r.tunti);
        EXPECT_TRUE(a.arvosteltu);
        EXPECT_EQ(a.teksti, QString::fromLatin1(r.arvosana));
    }
    SCOPED_TRACE("piano");
    EXPECT_GT(p.arvosanat(3, 2).kysytty, 0);
    EXPECT_GT(pianolla, 4);
    EXPECT_EQ(aineenArvosana(3, 2).kymmenykset, int(40 + 6 * pianolla + 1e-6));
}

} // namespace
