// The end of the week: the report card's marks and average, the ceremony on the manual clock,
// the high-score entry, the good ending's parade, and whole weeks of lessons played to their
// end through the real lesson runner and clock.
#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Data.h"
#include "core/Haut.h"
#include "ending/Arvosanat.h"
#include "ending/Paraati.h"
#include "ending/Todistustilaisuus.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "map/Paikat.h"
#include "tuki/TestiPeli.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

namespace {

// The map view and the lesson write text, which needs the fonts of a GUI application.
void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "loppu_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

// From the ceremony's opening to the end of its ten seconds.
constexpr int Kesto
    = Todistustilaisuus::EnsimmainenMs + 227 * Todistustilaisuus::AskelMs + Todistustilaisuus::LukuaikaMs;

struct Tunti
{
    int kysytty = 0;
    int osumia = 0;
    float pisteet = 0;
    int varalla = 0; // 1: an activity was played in the lesson
};

// A small school of its own: subjects by name, every slot free until a lesson is put in it.
class Koulu : public ::testing::Test
{
protected:
    void koulu(const QStringList &nimet)
    {
        p.aineita = int(nimet.size());
        p.aineet[0] = Aine{};
        for (int i = 1; i <= p.aineita; ++i) {
            p.aineet[i] = Aine{};
            p.aineet[i].Nimi = nimet[i - 1];
        }
        for (int d = 1; d <= 5; ++d)
            for (int s = 1; s <= 7; ++s)
                p.lukujarjestys(d, s) = 0;
        p.arvosanat = {};
        seuraava_ = 0;
    }
    // The subject's next lesson in the next free slot of the week, with its record.
    void tunti(int aine, Tunti t)
    {
        const int d = seuraava_ / 7 + 1;
        const int s = seuraava_ % 7 + 1;
        ++seuraava_;
        p.lukujarjestys(d, s) = aine;
        Arvosana &a = p.arvosanat(d, s);
        a.kysytty = t.kysytty;
        a.osumia = t.osumia;
        a.pisteet = t.pisteet;
        a.varalla = t.varalla;
    }
    // A lesson that gives subject `aine` the mark of `kymmenykset` tenths: 600 questions,
    // a tenth of a mark above it.
    void arvosana(int aine, int kymmenykset)
    {
        if (kymmenykset >= 100)
            tunti(aine, {600, 600, 0});
        else
            tunti(aine, {600, 10 * (kymmenykset - 40) + 1, 0});
    }

    TestiPeli t;
    Peli &p = *t;
    int seuraava_ = 0;
};

TEST_F(Koulu, AineenArvosanaTunneista)
{
    struct Tapaus
    {
        const char *nimi;
        std::vector<Tunti> tunnit;
        const char *arvosana;
    };
    const Tapaus tapaukset[] = {
        {"all right", {{4, 4, 0}}, "10"},
        {"half right", {{2, 1, 0}}, "7"},
        {"a third right: 3,333333 gives 5,9999998", {{3, 1, 0}}, "5,9"},
        {"two thirds: 6,666667 gives 8,0000002", {{3, 2, 0}}, "8"},
        {"a sixth: 1,666667 gives 5,0000002", {{6, 1, 0}}, "5"},
        {"95 % is cut, not rounded", {{20, 19, 0}}, "9,7"},
        {"99 % never makes 10", {{100, 99, 0}}, "9,9"},
        {"nothing right", {{5, 0, 0}}, "4"},
        {"an activity counts its points / 10", {{0, 0, 5}}, "7"},
        {"full points", {{0, 0, 10}}, "10"},
        {"a quarter of the points", {{0, 0, 2.5f}}, "5,5"},
        {"an activity's mark is its lesson's, whatever the questions gave", {{4, 1, 8}}, "8,8"},
        {"the same with the lesson marked as an activity's", {{4, 4, 5, 1}}, "7"},
        {"a test without a hit gives no mark, not the questions'", {{7, 7, 0, 1}}, "0"},
        {"nor does it lower the other lessons", {{2, 2, 0}, {3, 0, 0, 1}}, "10"},
        {"neither questions nor points: not counted", {{0, 0, 0}}, "0"},
        {"a missed lesson does not lower the mark", {{2, 2, 0}, {0, 0, 0}}, "10"},
        {"every lesson weighs the same", {{10, 10, 0}, {2, 0, 0}}, "7"},
        {"a lesson and an activity", {{1, 1, 0}, {0, 0, 4}}, "8,2"},
        {"single-precision sum of shares", {{1, 1, 0}, {3, 1, 0}}, "8"},
    };
    for (const Tapaus &tc : tapaukset) {
        SCOPED_TRACE(tc.nimi);
        koulu({QStringLiteral("Matematiikka")});
        for (const Tunti &tt : tc.tunnit)
            tunti(1, tt);
        const AineenArvosana a = LaskeArvosana(p, 1);
        EXPECT_EQ(a.teksti, QString::fromLatin1(tc.arvosana));
        EXPECT_EQ(a.arvosteltu, QString::fromLatin1(tc.arvosana) != QLatin1String("0"));
    }
}

TEST_F(Koulu, SamanNimisetTunnitOvatSamaaAinetta)
{
    // Two entries of the same name (a subject listed twice) share their lessons; a free slot
    // whose subject has no name belongs to nobody.
    koulu({QStringLiteral("Kemia"), QStringLiteral("Kemia"), QStringLiteral("Fysiikka")});
    tunti(1, {2, 2, 0});
    tunti(2, {2, 0, 0});
    tunti(0, {9, 9, 0});
    EXPECT_EQ(LaskeArvosana(p, 1).teksti, QStringLiteral("7"));
    EXPECT_EQ(LaskeArvosana(p, 2).teksti, QStringLiteral("7"));
    EXPECT_EQ(LaskeArvosana(p, 3).teksti, QStringLiteral("0"));
}

TEST_F(Koulu, KeskiarvoJaLapipaasy)
{
    struct Tapaus
    {
        const char *nimi;
        std::vector<int> arvosanat; // tenths; 0 = a subject with no counted lesson
        const char *keskiarvo;
        bool lapi;
    };
    const Tapaus tapaukset[] = {
        {"exactly 5 fails", {40, 60}, "5", false},
        {"5,01 passes", {50, 50, 50, 50, 50, 50, 50, 50, 50, 51}, "5,01", true},
        {"7, 7 and 6 give 6,66", {70, 70, 60}, "6,66", true},
        {"6,8 and 6,9 give 6,85", {68, 69}, "6,85", true},
        {"7,0 and 7,1 give 7,05", {70, 71}, "7,05", true},
        {"shortest form", {70}, "7", true},
        {"a tenth is written once", {72, 74}, "7,3", true},
        {"equal marks average to themselves", {72, 72, 72}, "7,2", true},
        {"fourteen subjects", {59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59}, "5,9", true},
        {"unmarked subjects stay out", {100, 0, 0}, "10", true},
        {"an unmarked subject does not save a bad one", {44, 0}, "4,4", false},
        {"no counted lesson at all", {0, 0, 0}, "0", false},
    };
    for (const Tapaus &tc : tapaukset) {
        SCOPED_TRACE(tc.nimi);
        QStringList nimet;
        for (std::size_t i = 0; i < tc.arvosanat.size(); ++i)
            nimet << QStringLiteral("Aine %1").arg(i + 1);
        koulu(nimet);
        for (std::size_t i = 0; i < tc.arvosanat.size(); ++i)
            if (tc.arvosanat[i] != 0)
                arvosana(int(i) + 1, tc.arvosanat[i]);
        const Todistus td = LaskeTodistus(p);
        for (std::size_t i = 0; i < tc.arvosanat.size(); ++i)
            EXPECT_EQ(td.aineet[qsizetype(i)].kymmenykset, tc.arvosanat[i]) << i;
        EXPECT_EQ(td.keskiarvoTeksti, QString::fromLatin1(tc.keskiarvo));
        EXPECT_EQ(td.lapi, tc.lapi);
        EXPECT_FLOAT_EQ(
            td.keskiarvo,
            QString::fromLatin1(tc.keskiarvo).replace(QLatin1Char(','), QLatin1Char('.')).toFloat());
    }
}

TEST(Todistus, KortinRivit)
{
    TestiPeli t;
    Peli &p = *t;
    LataaData(p);
    ASSERT_EQ(p.aineita, 14);
    ASSERT_EQ(p.aineet[1].Nimi, QStringLiteral("Äidinkieli"));
    // Finnish on Tuesday, Wednesday and Thursday: half right, all right, nothing asked.
    const int ai = 1;
    std::vector<std::pair<int, int>> tunnit;
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s)
            if (p.lukujarjestys(d, s) == ai)
                tunnit.push_back({d, s});
    ASSERT_EQ(tunnit.size(), 3u);
    p.arvosanat(tunnit[0].first, tunnit[0].second) = Arvosana{4, 2, 2, 0, 0};
    p.arvosanat(tunnit[1].first, tunnit[1].second) = Arvosana{3, 3, 0, 0, 0};
    // Music on Wednesday: the piano's points.
    p.arvosanat(3, 2).pisteet = 6;

    const Todistus td = LaskeTodistus(p);
    const QStringList rivit = td.teksti.split(QStringLiteral("\r\n"));
    ASSERT_EQ(rivit.size(), 16);
    EXPECT_FALSE(td.teksti.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(rivit[0],
              QStringLiteral("Äidinkieli") + QString(20, QLatin1Char('.')) + QStringLiteral(" 8,5"));
    EXPECT_EQ(rivit[9], QStringLiteral("Musiikki") + QString(22, QLatin1Char('.')) + QStringLiteral(" 7,6"));
    EXPECT_EQ(rivit[1],
              QStringLiteral("Matematiikka") + QString(18, QLatin1Char('.')) + QStringLiteral(" 0"));
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(rivit[i].size(), 30 + 1 + td.aineet[i].teksti.size()) << i;
        EXPECT_TRUE(rivit[i].startsWith(p.aineet[i + 1].Nimi)) << i;
    }
    EXPECT_EQ(rivit[14], QString(30, QLatin1Char('-')));
    // (8,5 + 7,6) / 2 = 8,05
    EXPECT_EQ(rivit[15],
              QStringLiteral("Keskiarvo") + QString(21, QLatin1Char('.')) + QStringLiteral(" 8,05"));
}

TEST(Todistus, ListanNimi)
{
    struct Tapaus
    {
        QString syote;
        QString nimi;
    };
    const Tapaus tapaukset[] = {
        {QStringLiteral("  Eetu Talvio \t"), QStringLiteral("Eetu Talvio")},
        {QStringLiteral("Äijä Öhman"), QStringLiteral("Äijä Öhman")},
        // A decomposed ä is composed first, so it is the single Latin-1 byte.
        {QStringLiteral("Ja\u0308rvinen"), QStringLiteral("Järvinen")},
        {QStringLiteral("Łukasz 😀"), QStringLiteral("?ukasz ?")},
        {QStringLiteral("rivi\r\nvaihto"), QStringLiteral("rivi  vaihto")},
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
    };
    for (const Tapaus &tc : tapaukset) {
        EXPECT_EQ(ListanNimi(tc.syote), tc.nimi) << tc.syote.toStdString();
        EXPECT_EQ(ListanNimi(tc.syote).toLatin1().size(), tc.nimi.size());
    }
    const QString pitka(70000, QLatin1Char('x'));
    EXPECT_EQ(ListanNimi(pitka).size(), 65535) << "the file's length field is 16 bits";
}

// --- The ceremony on the manual clock

class Tilaisuus : public Koulu
{
protected:
    Tilaisuus()
    {
        varmistaSovellus();
        p.enkat.Luo(10, QStringLiteral("testi"), QString());
        todistus.muuttui = [this] { ++muutoksia; };
        VapautaTauot(p);
    }
    // Every subject at `kymmenykset` tenths.
    void viikko(int aineita, int kymmenykset)
    {
        QStringList nimet;
        for (int i = 1; i <= aineita; ++i)
            nimet << QStringLiteral("Aine %1").arg(i);
        koulu(nimet);
        for (int i = 1; i <= aineita; ++i)
            arvosana(i, kymmenykset);
    }
    QString enkatPolku() const { return QDir(p.datakansio).filePath(QStringLiteral("parhaat.enk")); }
    int syotteita() const
    {
        int n = 0;
        for (const auto &d : t.dialogit.naytetyt)
            n += d.teksti.contains(QStringLiteral("Kirjoita nimesi:"));
        return n;
    }

    Todistustilaisuus todistus{p};
    HyvaLoppuKohtaus hyva{p};
    int muutoksia = 0;
};

TEST_F(Tilaisuus, KorttiNouseeMinuutinJaTulosKymmenenSekuntiaMyohemmin)
{
    viikko(3, 72);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    EXPECT_TRUE(p.kohtaukset.auki(KohtausId::Todistus));
    EXPECT_FALSE(p.kohtaukset.karttaNakyvissa());
    EXPECT_FALSE(p.Paivitys) << "the clock stands through the ceremony";
    EXPECT_FALSE(p.tilarivi.nakyvissa);
    EXPECT_EQ(t.midi.komennot,
              QStringList({QStringLiteral("stop musa"), QStringLiteral("close loppu"),
                           QStringLiteral("open loppu <data>"), QStringLiteral("play loppu")}));
    EXPECT_EQ(p.resurssidata, HaeResurssi(p, QStringLiteral(":/data/300")));
    EXPECT_EQ(todistus.todistus().keskiarvoTeksti, QStringLiteral("7,2"));

    // Changes to the records after the opening do not alter the card.
    p.arvosanat(1, 1).osumia = 0;

    EXPECT_EQ(todistus.kortinYla(), 4440);
    t.aikataulu.etene(2999);
    EXPECT_EQ(todistus.kortinYla(), 4440);
    t.aikataulu.etene(1);
    EXPECT_EQ(todistus.kortinYla(), 4420.5);
    t.aikataulu.etene(250);
    EXPECT_EQ(todistus.kortinYla(), 4401);

    // A box over the game holds the card.
    PidaTauko(p, Taukosyy::Dialogi);
    t.aikataulu.etene(5000);
    EXPECT_EQ(todistus.kortinYla(), 4401);
    VapautaTauko(p, Taukosyy::Dialogi);

    t.aikataulu.etene(226 * 250 - 1);
    EXPECT_EQ(todistus.vaiheNyt(), Todistustilaisuus::Vaihe::Nousee);
    t.aikataulu.etene(1);
    EXPECT_EQ(todistus.vaiheNyt(), Todistustilaisuus::Vaihe::Luetaan);
    EXPECT_EQ(todistus.kortinYla(), 4440 - 228 * 19.5);
    EXPECT_EQ(muutoksia, 228);
    t.aikataulu.etene(9999);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::HyvaLoppu));
    t.aikataulu.etene(1);
    EXPECT_EQ(todistus.todistus().keskiarvoTeksti, QStringLiteral("7,2"));
    EXPECT_EQ(p.enkat.HaeArvo(1), double(7.2f));
    EXPECT_TRUE(p.kohtaukset.auki(KohtausId::HyvaLoppu));
    EXPECT_TRUE(p.kohtaukset.auki(KohtausId::Todistus)) << "the ceremony stays behind its ending";
    t.aikataulu.etene(60000);
    EXPECT_EQ(todistus.kortinYla(), 4440 - 228 * 19.5) << "the card stays up";
}

TEST_F(Tilaisuus, ListalleVainTasanKymmenennenYli)
{
    // Ten rows of 6,66 (as a single-precision average is kept): 6,66 again gets no entry.
    for (int i = 0; i < 10; ++i)
        p.enkat.Lisaa(QStringLiteral("Rivi %1").arg(i), double(6.66f));
    koulu({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    arvosana(1, 70);
    arvosana(2, 70);
    arvosana(3, 60);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    t.aikataulu.etene(Kesto);
    EXPECT_EQ(syotteita(), 0);
    EXPECT_EQ(p.enkat.HaeNimi(10), QStringLiteral("Rivi 9"));
    EXPECT_TRUE(p.kohtaukset.auki(KohtausId::HyvaLoppu));
    EXPECT_FALSE(QFile::exists(enkatPolku())) << "nothing to save";

    // A new game; the next year averages 6,7 and beats the tenth row.
    p.kohtaukset.suljeKaikki();
    EXPECT_FALSE(todistus.auki());
    koulu({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    arvosana(1, 70);
    arvosana(2, 70);
    arvosana(3, 61);
    t.dialogit.syotteet.push_back(QStringLiteral("  Jänö Łasse \t"));
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    t.aikataulu.etene(Kesto - 1);
    EXPECT_EQ(syotteita(), 0);
    t.aikataulu.etene(1);
    ASSERT_EQ(syotteita(), 1);
    EXPECT_EQ(t.dialogit.naytetyt.back().teksti,
              QStringLiteral("Onneksi olkoon, pääsit listalle! \r\n\r\nKirjoita nimesi:"));
    EXPECT_EQ(p.enkat.HaeNimi(1), QStringLiteral("Jänö ?asse"));
    EXPECT_EQ(p.enkat.HaeArvo(1), double(6.7f));
    EXPECT_EQ(p.enkat.HaeNimi(10), QStringLiteral("Rivi 8"));
    // Saved, and it reads back whole: no message about an edited file.
    const std::size_t viesteja = t.dialogit.naytetyt.size();
    PeliEnkat luettu;
    luettu.Luo(10, QStringLiteral("testi"), QString());
    luettu.Avaa(t.dialogit, enkatPolku(), QString());
    EXPECT_EQ(t.dialogit.naytetyt.size(), viesteja);
    EXPECT_EQ(luettu.HaeNimi(1), QStringLiteral("Jänö ?asse"));
    EXPECT_EQ(luettu.HaeNimi(2), QStringLiteral("Rivi 0"));
    EXPECT_TRUE(p.kohtaukset.auki(KohtausId::HyvaLoppu));
}

TEST_F(Tilaisuus, PeruttuNimiKirjataanTyhjana)
{
    viikko(2, 90);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    t.aikataulu.etene(Kesto);
    EXPECT_EQ(syotteita(), 1);
    EXPECT_EQ(p.enkat.HaeNimi(1), QString());
    EXPECT_EQ(p.enkat.HaeArvo(1), 9.0);
}

TEST_F(Tilaisuus, HylattyVuosiEiKysyNimea)
{
    viikko(4, 50);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    t.aikataulu.etene(Kesto);
    EXPECT_EQ(syotteita(), 0) << "an empty list, but a failed year";
    EXPECT_EQ(p.enkat.HaeArvo(1), 0.0);
    EXPECT_TRUE(t.nakyma.tapahtumat.contains(QStringLiteral("huonoLoppu 0")));
    EXPECT_TRUE(p.kohtaukset.auki(KohtausId::HuonoLoppu));
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::HyvaLoppu));

    // When the ending goes, the ceremony goes with it: the tune stops.
    t.midi.komennot.clear();
    p.kohtaukset.sulje(KohtausId::HuonoLoppu);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Todistus));
    EXPECT_TRUE(t.midi.komennot.contains(QStringLiteral("close loppu")));
}

TEST_F(Tilaisuus, LopetaPeliAvaaTodistuksen)
{
    viikko(1, 100);
    t.avaaTestiKohtaus();
    t.nakyma.tapahtumat.clear();
    LopetaPeli(p, 7);
    EXPECT_EQ(t.nakyma.tapahtumat,
              QStringList({QStringLiteral("testi kiinni"), QStringLiteral("suljeIhanKaikki")}));
    EXPECT_TRUE(todistus.auki());
    EXPECT_TRUE(p.tauot.pitaa(Taukosyy::Loppu));
}

// --- The parade

TEST(Paraati, HahmotJarjestyksessa)
{
    TestiPeli t;
    Peli &p = *t;
    LataaData(p);
    const QList<ParaatinHahmo> h = ParaatinHahmot(p);
    ASSERT_EQ(h.size(), 1 + 14 + 14 + 4);
    EXPECT_EQ(h[0].kuvake, 301);
    EXPECT_EQ(h[0].nimi, QStringLiteral("Eetu Talvio"));
    EXPECT_EQ(h[1].kuvake, p.hahmot[1].kuvasarja + 300);
    EXPECT_EQ(h[1].nimi, p.hahmot[1].Nimi);
    EXPECT_EQ(h[15].kuvake, 401);
    EXPECT_EQ(h[15].nimi, QStringLiteral("op. ") + p.opettajat[1].Nimi);
    EXPECT_EQ(h[28].kuvake, 414);
    const QStringList aikuiset{QStringLiteral("Rehtori"), QStringLiteral("Eetun isä"),
                               QStringLiteral("Eetun äiti"), QStringLiteral("Kirjastonhoitaja")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(h[29 + i].kuvake, 450 + i);
        EXPECT_EQ(h[29 + i].nimi, aikuiset[i]);
    }
    // Without teachers the pupils are followed by the adults.
    p.opettajia = 0;
    const QList<ParaatinHahmo> ilman = ParaatinHahmot(p);
    ASSERT_EQ(ilman.size(), 19);
    EXPECT_EQ(ilman[14].nimi, p.hahmot[14].Nimi);
    EXPECT_EQ(ilman[15].kuvake, 450);
}

TEST(Paraati, LiukuSisaanJaUlos)
{
    const double W = Paraati::KaistanLeveys;
    const double w = Paraati::HahmonLeveys;
    const double keski = (W - w) / 2;
    EXPECT_GT(Paraati::Paikka(true, 0), W) << "enters from beyond the right edge";
    EXPECT_NEAR(Paraati::Paikka(true, Paraati::LiukuAskelia - 1), keski, 1.0) << "comes to rest centred";
    EXPECT_DOUBLE_EQ(Paraati::Paikka(false, 0), keski);
    EXPECT_LT(Paraati::Paikka(false, Paraati::LiukuAskelia - 1) + w, 0.0) << "leaves past the left edge";
    // 140 steps reach 3π/2 (in) and 7π/6 (out) without passing them.
    const double pii = std::numbers::pi;
    EXPECT_LE(5 * pii / 6 + (Paraati::LiukuAskelia - 1) * Paraati::KulmanAskel, 3 * pii / 2);
    EXPECT_GT(5 * pii / 6 + Paraati::LiukuAskelia * Paraati::KulmanAskel, 3 * pii / 2);
    // Slowing down on the way in, speeding up on the way out.
    auto askel = [](bool sisaan, int k) {
        return std::abs(Paraati::Paikka(sisaan, k + 1) - Paraati::Paikka(sisaan, k));
    };
    EXPECT_GT(askel(true, 0), 10 * askel(true, 138));
    EXPECT_LT(10 * askel(false, 0), askel(false, 138));
}

class ParaatiTesti : public ::testing::Test
{
protected:
    ParaatiTesti()
    {
        LataaData(p);
        hyva.paraati().muuttui = [this] {
            const Paraati &pr = hyva.paraati();
            tikit.push_back(t.aikataulu.nytNs() / Paraati::TimerinTikkiNs);
            paikat.push_back(pr.vasen());
            nimet.insert(pr.nimi());
        };
    }
    TestiPeli t;
    Peli &p = *t;
    HyvaLoppuKohtaus hyva{p};
    std::vector<std::int64_t> tikit;
    std::vector<double> paikat;
    std::set<QString> nimet;
};

TEST_F(ParaatiTesti, AskelJokaisellaAjastimenTikilla)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HyvaLoppu));
    EXPECT_EQ(t.midi.komennot,
              QStringList({QStringLiteral("close musa"), QStringLiteral("close loppu"),
                           QStringLiteral("open loppu <data>"), QStringLiteral("play loppu")}));
    EXPECT_EQ(p.resurssidata, HaeResurssi(p, QStringLiteral(":/data/301")));
    const Paraati &pr = hyva.paraati();
    EXPECT_EQ(pr.nimi(), QStringLiteral("Eetu Talvio"));
    EXPECT_EQ(pr.kuvake(), 301);
    ASSERT_EQ(paikat.size(), 1u);

    // The slide in: one step on each tick of 15,625 ms.
    t.aikataulu.etene(139 * 15625 / 1000 + 16);
    ASSERT_EQ(paikat.size(), 140u);
    for (std::size_t i = 1; i < tikit.size(); ++i)
        EXPECT_EQ(tikit[i], tikit[i - 1] + 1) << i;
    EXPECT_EQ(pr.vaiheNyt(), Paraati::Vaihe::Sisaan);
    // The last step's tick, then 200 ms at the middle, then the slide out.
    t.aikataulu.etene(200);
    EXPECT_EQ(paikat.size(), 140u);
    EXPECT_EQ(pr.vaiheNyt(), Paraati::Vaihe::Tauko);
    t.aikataulu.etene(1);
    EXPECT_EQ(pr.vaiheNyt(), Paraati::Vaihe::Ulos);
    EXPECT_DOUBLE_EQ(paikat.back(), Paraati::Paikka(false, 0));

    // The high-score list over the ending: the parade waits and goes on where it was.
    PidaTauko(p, Taukosyy::Dialogi);
    const std::size_t ennen = paikat.size();
    t.aikataulu.etene(5000);
    EXPECT_EQ(paikat.size(), ennen);
    VapautaTauko(p, Taukosyy::Dialogi);
    t.aikataulu.etene(40);
    EXPECT_GT(paikat.size(), ennen);
    EXPECT_EQ(pr.nimi(), QStringLiteral("Eetu Talvio"));

    // Opening the scene again while it is open does nothing; the parade runs once.
    EXPECT_FALSE(p.kohtaukset.avaa(KohtausId::HyvaLoppu));

    // To the end: every figure in and out, the name cleared after the last.
    t.aikataulu.etene(33 * 5000);
    EXPECT_EQ(pr.vaiheNyt(), Paraati::Vaihe::Valmis);
    EXPECT_EQ(pr.askelia(), 33 * 2 * Paraati::LiukuAskelia);
    EXPECT_EQ(pr.nimi(), QString());
    EXPECT_EQ(pr.hahmo(), -1);
    EXPECT_EQ(nimet.size(), 34u) << "33 names and the empty one";
    EXPECT_TRUE(nimet.count(QStringLiteral("Kirjastonhoitaja")));
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
}

TEST_F(ParaatiTesti, SivuutusPaattaaParaatinHeti)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HyvaLoppu));
    Paraati &pr = hyva.paraati();
    t.aikataulu.etene(3000);
    ASSERT_TRUE(pr.kaynnissa());
    ASSERT_GE(pr.hahmo(), 0);
    pr.sivuuta();
    EXPECT_FALSE(pr.kaynnissa());
    EXPECT_EQ(pr.vaiheNyt(), Paraati::Vaihe::Valmis);
    EXPECT_EQ(pr.hahmo(), -1);
    EXPECT_EQ(pr.nimi(), QString());
    EXPECT_EQ(nimet.count(QString()), 1u) << "the strip was told to empty";
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
    // Nothing moves afterwards; the tune and the ending stay.
    const std::size_t paikkoja = paikat.size();
    t.aikataulu.etene(10000);
    EXPECT_EQ(paikat.size(), paikkoja);
    EXPECT_TRUE(hyva.auki());
    EXPECT_NE(t.midi.komennot.last(), QStringLiteral("close loppu"));
    pr.sivuuta();
    EXPECT_EQ(paikat.size(), paikkoja);
}

// --- A whole week through the lesson runner and the clock

class Viikko : public ::testing::Test
{
protected:
    void SetUp() override
    {
        varmistaSovellus();
        LataaKarttaIkkuna(p);
        // The music list: one piece, which the new game starts.
        p.musia = 1;
        p.musat[1].tiedosto = QStringLiteral("/musiikit/kappale.mid");
        p.musat[1].nimi = QStringLiteral("kappale.mid");
        p.musat[1].soitetaan = true;
        p.musat[1].pituus = 100000;
        p.musiikkiPaalla = true;
        kulku.uusiPeli(0);
        kulku.nappainPainettu(32);
        kulku.nappainVapautettu();
    }

    // One lesson from the door to its end, answered right, or not answered at all.
    void tunti(int paiva, int tunti, bool vastaa)
    {
        const int h = tunti <= 4 ? tunti + 7 : tunti + 8;
        p.aika = Aika::hms(h - 1, 55, 0);
        p.juoma = 300;
        const int luokka = AnnaLuokka(p, Aika::lisaa(p.aika, 300));
        ASSERT_NE(luokka, 0) << paiva << "/" << tunti;
        for (int i = 1; i <= p.hahmoja; ++i)
            MeneHuoneeseen(p, i, luokka);
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, luokka)) << paiva << "/" << tunti;
        for (int n = 0; oppitunti.auki(); ++n) {
            ASSERT_LT(n, 100000) << "the lesson does not end";
            t.aikataulu.etene(50);
            const Luokkanakyma &nk = oppitunti.nakyma();
            if (nk.odottaa) {
                oppitunti.jatka();
            } else if (vastaa && nk.vastausKaytossa) {
                oppitunti.valitse(int(nk.vastaukset.indexOf(oppitunti.oikeavastaus())));
                oppitunti.sanoVastaus();
            }
        }
        EXPECT_EQ(oppitunti.paiva(), paiva);
        EXPECT_EQ(oppitunti.tunti(), tunti);
    }

    void pelaaViikko(bool vastaa)
    {
        for (int paiva = 1; paiva <= 5; ++paiva) {
            ASSERT_EQ(p.paiva, paiva);
            for (int s = 1; s <= 7; ++s)
                if (!p.aineet[p.lukujarjestys(paiva, s)].Nimi.isEmpty()) {
                    tunti(paiva, s, vastaa);
                    if (::testing::Test::HasFatalFailure())
                        return;
                    ++tunteja;
                }
            // The end of the day on the clock.
            p.aika = Aika::hms(15, 45, 58);
            kulku.PaivitaAikaM();
            if (paiva < 5) {
                ASSERT_TRUE(p.paivatieto);
                kulku.nappainPainettu(32);
                kulku.nappainVapautettu();
            }
        }
    }

    int kysyttyja() const
    {
        int n = 0;
        for (int d = 1; d <= 5; ++d)
            for (int s = 1; s <= 7; ++s)
                n += p.arvosanat(d, s).kysytty;
        return n;
    }

    TestiPeli t;
    Peli &p = *t;
    Kulku kulku{p};
    Oppitunti oppitunti{p};
    Todistustilaisuus todistus{p};
    HyvaLoppuKohtaus hyva{p};
    int tunteja = 0;
};

TEST_F(Viikko, OikeillaVastauksillaHyvaLoppu)
{
    t.dialogit.syotteet.push_back(QStringLiteral(" Eetu "));
    pelaaViikko(true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tunteja, 33);
    EXPECT_GT(kysyttyja(), 20);
    // The week is over: the ceremony.
    ASSERT_TRUE(todistus.auki());
    EXPECT_FALSE(p.Paivitys);
    const Todistus &td = todistus.todistus();
    EXPECT_EQ(td.keskiarvoTeksti, QStringLiteral("10"));
    int arvosteltuja = 0;
    for (const AineenArvosana &a : td.aineet) {
        EXPECT_TRUE(a.teksti == QLatin1String("10") || a.teksti == QLatin1String("0"))
            << a.aine.toStdString();
        arvosteltuja += a.arvosteltu;
    }
    EXPECT_GE(arvosteltuja, 10);
    EXPECT_TRUE(td.lapi);

    t.aikataulu.etene(Kesto);
    EXPECT_TRUE(p.kohtaukset.auki(KohtausId::HyvaLoppu));
    EXPECT_EQ(p.enkat.HaeNimi(1), QStringLiteral("Eetu"));
    EXPECT_EQ(p.enkat.HaeArvo(1), 10.0);
    EXPECT_TRUE(hyva.paraati().kaynnissa());

    // "Uusi peli": the ending and the ceremony close, and the background music comes back.
    t.midi.komennot.clear();
    kulku.uusiPeli(0);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::HyvaLoppu));
    EXPECT_FALSE(todistus.auki());
    EXPECT_FALSE(hyva.paraati().kaynnissa());
    EXPECT_TRUE(t.midi.komennot.contains(QStringLiteral("close loppu")));
    EXPECT_TRUE(p.tilarivi.nakyvissa);
    kulku.nappainPainettu(32);
    t.aikataulu.etene(1000);
    EXPECT_TRUE(t.midi.komennot.contains(QStringLiteral("open musa /musiikit/kappale.mid")));
    EXPECT_EQ(t.midi.komennot.last(), QStringLiteral("play musa"));
    EXPECT_TRUE(p.Paivitys);
    EXPECT_EQ(p.paiva, 1);
}

// Two weeks played one after the other, while another game on the same high-score file (another
// window of the program) ends its year in between: every year's entry stays, in the list and
// in the file, whichever game writes last, and leaving the program keeps them all.
TEST_F(Viikko, KahdenViikonJaToisenPelinRivitSailyvat)
{
    const QString polku = QDir(p.datakansio).filePath(QStringLiteral("parhaat.enk"));
    // The other game read the same (empty) list when it started, as this one did.
    TestiPeli t2;
    Peli &toinen = *t2;
    toinen.datakansio = p.datakansio;
    LataaKarttaIkkuna(toinen);
    Todistustilaisuus toisenTodistus{toinen};
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s)
            toinen.arvosanat(d, s) = Arvosana{10, 8, 2, 0, 0};
    VapautaTauot(toinen);

    t.dialogit.syotteet.push_back(QStringLiteral("Eka"));
    pelaaViikko(true);
    ASSERT_FALSE(HasFatalFailure());
    t.aikataulu.etene(Kesto);
    ASSERT_TRUE(p.kohtaukset.auki(KohtausId::HyvaLoppu));
    EXPECT_EQ(p.enkat.HaeNimi(1), QStringLiteral("Eka"));

    // The other game's year ends now, its list read before "Eka" was written.
    t2.dialogit.syotteet.push_back(QStringLiteral("Toinen"));
    ASSERT_TRUE(toinen.kohtaukset.avaa(KohtausId::Todistus));
    t2.aikataulu.etene(Kesto);
    ASSERT_TRUE(toisenTodistus.todistus().lapi);

    // "Uusi peli" from the good ending, and a second week.
    kulku.uusiPeli(0);
    kulku.nappainPainettu(32);
    kulku.nappainVapautettu();
    t.dialogit.syotteet.push_back(QStringLiteral("Toka"));
    pelaaViikko(true);
    ASSERT_FALSE(HasFatalFailure());
    t.aikataulu.etene(Kesto);
    ASSERT_TRUE(p.kohtaukset.auki(KohtausId::HyvaLoppu));

    PeliEnkat levylla;
    levylla.Luo(10, enkatAvain(p.asetukset), QString());
    auto rivit = [&] {
        levylla.Avaa(t.dialogit, polku, QString());
        QStringList r;
        for (int i = 1; i <= 10; ++i)
            if (levylla.HaeArvo(i) > 0)
                r << levylla.HaeNimi(i);
        return r;
    };
    const QStringList kaikki({QStringLiteral("Eka"), QStringLiteral("Toka"), QStringLiteral("Toinen")});
    EXPECT_EQ(rivit(), kaikki);
    EXPECT_EQ(p.enkat.HaeNimi(3), QStringLiteral("Toinen"));
    // Leaving the other game, and then this one, writes its list: nothing is lost either way.
    Kulku toisenKulku{toinen};
    toisenKulku.tallennaLopuksi();
    kulku.tallennaLopuksi();
    EXPECT_EQ(rivit(), kaikki);
    for (const auto &d : t.dialogit.naytetyt)
        EXPECT_FALSE(d.teksti.contains(QStringLiteral("muokattu"))) << "the file reads whole";
}

TEST_F(Viikko, VastaamattaHylattyVuosi)
{
    pelaaViikko(false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tunteja, 33);
    EXPECT_GT(kysyttyja(), 20);
    ASSERT_TRUE(todistus.auki());
    const Todistus &td = todistus.todistus();
    EXPECT_EQ(td.keskiarvoTeksti, QStringLiteral("4"));
    EXPECT_FALSE(td.lapi);
    t.aikataulu.etene(Kesto);
    EXPECT_TRUE(t.nakyma.tapahtumat.contains(QStringLiteral("huonoLoppu 0")));
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::HyvaLoppu));
    EXPECT_EQ(p.enkat.HaeArvo(1), 0.0);

    // A new game closes the ending and the ceremony cleanly; the music comes back.
    kulku.uusiPeli(0);
    EXPECT_FALSE(todistus.auki());
    EXPECT_TRUE(p.kohtaukset.avoimet().isEmpty());
    kulku.nappainPainettu(32);
    t.midi.komennot.clear();
    t.aikataulu.etene(1000);
    EXPECT_TRUE(t.midi.komennot.contains(QStringLiteral("play musa")));
}

} // namespace
