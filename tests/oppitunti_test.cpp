// Lessons: entering a classroom, the class sitting down, the script stepper, questions and the
// countdown, the end of a lesson. The school is the real one (14 pupils, the week's timetable);
// the scripts are small fixtures of the test's own. Time moves only on the manual clock; the
// game's own clock is set by hand, so the rules of the lesson are seen alone.
#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Merkkijonot.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "map/Paikat.h"
#include "social/Lunttiehdot.h"
#include "tuki/TestiPeli.h"

#include <QGuiApplication>
#include <QSet>
#include <gtest/gtest.h>

namespace {

void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "oppitunti_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

double klo(int h, int m, int s = 0)
{
    return Aika::hms(h, m, s);
}

// A script's bytes as the data compiler writes them: Latin-1, one quoted item a line, CR LF,
// the last line without a line end, NULs to a multiple of 4.
QByteArray skripti(const QStringList &rivit)
{
    QByteArray b;
    for (int i = 0; i < rivit.size(); ++i) {
        b += '"' + rivit[i].toLatin1() + '"';
        if (i + 1 < rivit.size())
            b += "\r\n";
    }
    while (b.size() % 4 != 0)
        b += '\0';
    return b;
}

class Tunti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        varmistaSovellus();
        LataaKarttaIkkuna(p);
        tunti.naytaIkkuna = [this] { ++ikkunoita; };
        tunti.suljeIkkuna = [this] { ++suljettuja; };
        // A running Monday, nobody holding the game; no clock timer runs here.
        VapautaTauot(p);
        p.paiva = 1;
        p.aika = klo(8, 57);
        for (int i = 1; i <= p.hahmoja; ++i)
            p.hahmot[i].huone = 0;
    }
    // Monday's 9 o'clock lesson (Kotitalous in 101) with script `rivit`, opened at 8:57
    // with the class seated and the script started.
    void tunnilla(const QStringList &rivit, int luokassa = 14)
    {
        p.korvatutResurssit[QStringLiteral(":/data/12")] = skripti(rivit);
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
        t.aikataulu.etene(Oppitunti::SiirtymaMs);
        for (int i = 1; i <= luokassa; ++i) {
            p.hahmot[i].huone = 101;
            p.hahmot[i].luokkax = -5;
        }
        t.aikataulu.etene(Oppitunti::AnimaatioMs + 2);
    }
    // Steps until the lesson waits for the player (or for an answer, or has ended).
    void eteenpain() { t.aikataulu.etene(5); }
    QStringList puheet() const
    {
        QStringList r = tunti.nakyma().puheet.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
        return r;
    }
    QString viimeinen() const { return puheet().value(puheet().size() - 1); }
    const Arvosana &tiedot() { return p.arvosanat(1, 2); }
    // The row of an answer in the list the player sees.
    int rivi(const QString &vastaus) const { return int(tunti.nakyma().vastaukset.indexOf(vastaus)); }

    TestiPeli t;
    Peli &p = *t;
    Oppitunti tunti{p};
    int ikkunoita = 0;
    int suljettuja = 0;
};

TEST_F(Tunti, OveltaPaaseeSisaanViidestaYliNeljaantoistaYli)
{
    struct Tapaus
    {
        double aika;
        int luokka;
        bool aukeaa;
    } tapaukset[] = {
        {klo(8, 55), 101, true},  // five to nine: the 9 o'clock lesson
        {klo(9, 9), 101, true},   // nine past
        {klo(9, 14, 58), 101, true},
        {klo(8, 52), 101, false}, // the clock plus five is still in the break
        {klo(9, 15), 101, false}, // a quarter past: too late
        {klo(8, 57), 102, false}, // not this lesson's classroom
        {klo(7, 56), 102, true},  // Monday 8 o'clock: history in 102
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(c.aika * 24).arg(c.luokka)));
        TestiPeli t2;
        Peli &q = *t2;
        LataaKarttaIkkuna(q);
        Oppitunti o(q);
        VapautaTauot(q);
        q.paiva = 1;
        q.aika = c.aika;
        EXPECT_EQ(q.kohtaukset.avaa(KohtausId::Oppitunti, c.luokka), c.aukeaa);
        EXPECT_EQ(q.huone, c.aukeaa ? c.luokka : 0);
        EXPECT_EQ(q.kohtaukset.karttaNakyvissa(), !c.aukeaa);
    }
}

TEST_F(Tunti, SisaanmenoKirjoittaaKarttaanJaAvaaIkkunanPuolenSekunninPaasta)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
    EXPECT_TRUE(t.nakyma.kartta) << "the map shows its message for a moment";
    EXPECT_EQ(ikkunoita, 0);
    t.aikataulu.etene(Oppitunti::SiirtymaMs);
    EXPECT_EQ(ikkunoita, 1);
    EXPECT_FALSE(t.nakyma.kartta);
    EXPECT_EQ(tunti.nakyma().otsikko, QStringLiteral("Oppitunti: kotitalous (Hiltunen)"));
    EXPECT_EQ(tunti.nakyma().opettajanKuvake, 400 + AnnaOpettajanIndeksi(p, QStringLiteral("Hiltunen")));
    EXPECT_FALSE(p.tilarivi.kelloNakyvissa);
    EXPECT_TRUE(p.Paivitys) << "the clock runs in a lesson";
    EXPECT_FALSE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101)) << "one lesson at a time";
}

TEST_F(Tunti, LuokkaKaveleeSisaanJaSkriptiAlkaaKunKaikkiPaitsiYksiIstuvat)
{
    p.korvatutResurssit[QStringLiteral(":/data/12")] = skripti({QStringLiteral("0s!Huomenta."), QStringLiteral("0#!")});
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
    t.aikataulu.etene(Oppitunti::SiirtymaMs);
    // Twelve were in the room before the player: they sit at once. Nothing starts yet.
    for (int i = 1; i <= 12; ++i) {
        p.hahmot[i].huone = 101;
        p.hahmot[i].luokkax = -5;
    }
    t.aikataulu.etene(10 * Oppitunti::AnimaatioMs);
    EXPECT_FALSE(tunti.kaynnissa());
    EXPECT_EQ(p.hahmot[2].luokkax, 28 + 40 * 2 + 4);
    EXPECT_EQ(p.hahmot[2].luokkay, 111 - 26) << "even numbers in the front row";
    EXPECT_EQ(p.hahmot[7].luokkay, 166 - 26) << "odd numbers behind";
    // The thirteenth walks in from the doorway: down to his aisle, left, up into his seat.
    p.hahmot[13].huone = 101;
    p.hahmot[13].luokkax = Oppitunti::OvelleX;
    p.hahmot[13].luokkay = Oppitunti::OvelleY;
    t.aikataulu.etene(Oppitunti::AnimaatioMs);
    EXPECT_EQ(p.hahmot[13].luokkay, Oppitunti::OvelleY + 4);
    EXPECT_EQ(tunti.nakyma().suunta[13], 4);
    int kehyksia = 1;
    while (!tunti.kaynnissa() && kehyksia < 500) {
        t.aikataulu.etene(Oppitunti::AnimaatioMs);
        ++kehyksia;
    }
    EXPECT_TRUE(tunti.kaynnissa());
    EXPECT_EQ(p.hahmot[13].luokkax, 28 + 40 * 6 + 4);
    EXPECT_EQ(p.hahmot[13].luokkay, 166 - 26);
    EXPECT_GT(tunti.nakyma().omax, 32) << "the player may still be walking";
    EXPECT_EQ(viimeinen(), QStringLiteral("Opettaja: Huomenta."));
}

TEST_F(Tunti, SkriptiKulkeeAlastaNuolellaJaLoppuuVarttiaVaille)
{
    tunnilla({QStringLiteral("0s!Tervetuloa."), QStringLiteral("0o!0"), QStringLiteral("3s!Vain muunnelmassa kolme."),
              QStringLiteral("0m!Ketkä muka?"), QStringLiteral("0x!Shakki"), QStringLiteral("0#!0")});
    EXPECT_EQ(tunti.paiva(), 1);
    EXPECT_EQ(tunti.tunti(), 2);
    EXPECT_EQ(viimeinen(), QStringLiteral("Opettaja: Tervetuloa."));
    EXPECT_TRUE(tunti.nakyma().odottaa);
    // The arrow blinks while the lesson waits; nothing moves on without the player.
    const bool nuoli = tunti.nakyma().nuoliValkoinen;
    t.aikataulu.etene(Oppitunti::VilkkuMs);
    EXPECT_NE(tunti.nakyma().nuoliValkoinen, nuoli);
    t.aikataulu.etene(10000);
    EXPECT_EQ(puheet().size(), 1);

    tunti.jatka();
    eteenpain();
    // A remark comes from a pupil of this lesson whose intelligence is below 10.
    const QString huomautus = viimeinen();
    ASSERT_TRUE(huomautus.endsWith(QStringLiteral(": Ketkä muka?"))) << qPrintable(huomautus);
    const int puhuja = AnnaHahmonIndeksi(p, huomautus.left(huomautus.indexOf(QLatin1Char(':'))));
    ASSERT_GE(puhuja, 1);
    EXPECT_LT(p.hahmot[puhuja].alykkyys, 10);
    EXPECT_EQ(puheet().contains(QStringLiteral("Opettaja: Vain muunnelmassa kolme.")), tunti.muunnelma() == 3);

    // An unknown activity is passed over; "0#!0" ends the lesson like "0#!".
    p.aika = klo(9, 12, 30);
    tunti.jatka();
    eteenpain();
    EXPECT_FALSE(tunti.auki());
    EXPECT_EQ(suljettuja, 1);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Oppitunti));
    EXPECT_TRUE(t.nakyma.kartta);
    EXPECT_EQ(p.huone, 0);
    EXPECT_TRUE(p.tilarivi.kelloNakyvissa);
    EXPECT_EQ(Aika::tunti(p.aika), 9);
    EXPECT_EQ(Aika::minuutti(p.aika), 45);
    EXPECT_EQ(Aika::sekunti(p.aika), 30);
    for (int i = 1; i <= p.hahmoja; ++i)
        EXPECT_EQ(p.hahmot[i].huone, 601) << "every pupil leaves the room";
}

TEST_F(Tunti, KysymyksenVastaukset)
{
    // Questions without "&" always go to the player.
    const QString k = QStringLiteral("0k!Mikä on sähkövirran yksikkö?|ampeeri|voltti|Watti|ähky| ");
    tunnilla({k, k, k, k, QStringLiteral("0#!")});
    // 1. The right answer, said in time.
    EXPECT_EQ(viimeinen(), QStringLiteral("Opettaja: Mikä on sähkövirran yksikkö?"));
    EXPECT_FALSE(tunti.nakyma().odottaa) << "the question to the player does not wait for Down";
    EXPECT_EQ(tunti.nakyma().vastaukset,
              QStringList({QStringLiteral("(valitse vastaus)"), QStringLiteral("Watti"), QStringLiteral("ampeeri"),
                           QStringLiteral("voltti"), QStringLiteral("ähky")}))
        << "sorted by character codes";
    EXPECT_EQ(tunti.oikeavastaus(), QStringLiteral("ampeeri"));
    EXPECT_EQ(tiedot().kysytty, 1);
    t.aikataulu.etene(1000);
    EXPECT_TRUE(tunti.nakyma().aikaNakyvissa);
    EXPECT_EQ(tunti.nakyma().aikaa, 19);
    tunti.sanoVastaus(); // "(valitse vastaus)" says nothing
    EXPECT_TRUE(tunti.nakyma().vastausKaytossa);
    tunti.valitse(rivi(QStringLiteral("ampeeri")));
    tunti.sanoVastaus();
    EXPECT_EQ(viimeinen(), QStringLiteral("Eetu Talvio: ampeeri"));
    EXPECT_FALSE(tunti.nakyma().vastausKaytossa);
    // The countdown stops on its next tick; the answer waits for the player to read it, however
    // long that takes.
    t.aikataulu.etene(30000);
    EXPECT_FALSE(tunti.nakyma().aikaNakyvissa);
    EXPECT_EQ(tiedot().osumia, 0);
    tunti.jatka();
    eteenpain();
    EXPECT_EQ(tiedot().osumia, 1);
    const QString kehu = viimeinen();
    bool kehuttu = false;
    for (int n = 201; n <= 210; ++n)
        kehuttu = kehuttu || kehu == QStringLiteral("Opettaja: ") + Merkkijono(n).replace(QLatin1Char('&'), QStringLiteral("Eetu Talvio"));
    EXPECT_TRUE(kehuttu) << qPrintable(kehu);

    // 2. A wrong answer; the list is closed once said, so a later pick is not what is judged.
    tunti.jatka();
    eteenpain();
    tunti.valitse(rivi(QStringLiteral("voltti")));
    tunti.sanoVastaus();
    tunti.valitse(rivi(QStringLiteral("ampeeri")));
    tunti.jatka();
    eteenpain();
    EXPECT_EQ(tiedot().vaarin, 1);
    EXPECT_EQ(tiedot().osumia, 1);

    // 3. An answer picked but never said: time runs out at 20 seconds.
    tunti.jatka();
    eteenpain();
    tunti.valitse(rivi(QStringLiteral("ampeeri")));
    t.aikataulu.etene(19000);
    EXPECT_TRUE(tunti.venaa());
    t.aikataulu.etene(1000);
    EXPECT_FALSE(tunti.nakyma().vastausKaytossa);
    const QString enTieda = viimeinen();
    bool omaSana = false;
    for (int n = 236; n <= 240; ++n)
        omaSana = omaSana || enTieda == QStringLiteral("Eetu Talvio: ") + Merkkijono(n);
    EXPECT_TRUE(omaSana) << qPrintable(enTieda);
    tunti.jatka();
    eteenpain();
    EXPECT_EQ(tiedot().vaarin, 2);
    EXPECT_EQ(tiedot().osumia, 1);
    bool nuhdeltu = false;
    for (int n = 231; n <= 235; ++n)
        nuhdeltu = nuhdeltu || viimeinen() == QStringLiteral("Opettaja: ") + Merkkijono(n).replace(QLatin1Char('&'), QStringLiteral("Eetu Talvio"));
    EXPECT_TRUE(nuhdeltu) << qPrintable(viimeinen());

    // 4. Said at the last second: it counts.
    tunti.jatka();
    eteenpain();
    t.aikataulu.etene(19000);
    ASSERT_EQ(tunti.nakyma().aikaa, 1);
    tunti.valitse(rivi(QStringLiteral("ampeeri")));
    tunti.sanoVastaus();
    t.aikataulu.etene(2000);
    tunti.jatka();
    eteenpain();
    EXPECT_EQ(tiedot().osumia, 2);
    EXPECT_EQ(tiedot().kysytty, 4);
    EXPECT_EQ(tiedot().vaarin, 2);
}

TEST_F(Tunti, LuokkakaverinVastausAlykkyydenMukaan)
{
    // Only pupil 4 (made as clever as 19) and pupil 1 (2) are in the room, one at a time.
    for (const auto &[alykkyys, odotus] : {std::pair{19, 0.925}, std::pair{2, 0.2875}}) {
        TestiPeli t2;
        Peli &q = *t2;
        LataaKarttaIkkuna(q);
        Oppitunti o(q);
        VapautaTauot(q);
        q.paiva = 1;
        q.aika = klo(8, 57);
        q.Rnd.siemen(7);
        for (int i = 1; i <= q.hahmoja; ++i)
            q.hahmot[i].huone = 0;
        q.hahmoja = 2; // the script starts with one seated
        q.hahmot[1].alykkyys = alykkyys;
        q.hahmot[2].huone = 0;
        // A script holds at most 500 lines: five lessons of 450 questions each.
        QStringList rivit;
        for (int i = 0; i < 450; ++i)
            rivit << QStringLiteral("0k!Paljonko on & kertaa kaksi?|oikea|vaara1|vaara2|vaara3|");
        rivit << QStringLiteral("0#!");
        q.korvatutResurssit[QStringLiteral(":/data/12")] = skripti(rivit);
        int kavereille = 0;
        int oikein = 0;
        int kysytty = 0;
        const QString nimi = AnnaHahmonNimi(q, 1);
        for (int kerta = 0; kerta < 5; ++kerta) {
            q.aika = klo(8, 57);
            q.hahmot[1].huone = 0;
            ASSERT_TRUE(q.kohtaukset.avaa(KohtausId::Oppitunti, 101));
            t2.aikataulu.etene(Oppitunti::SiirtymaMs);
            q.hahmot[1].huone = 101;
            q.hahmot[1].luokkax = -5;
            t2.aikataulu.etene(Oppitunti::AnimaatioMs + 2);
            ASSERT_TRUE(o.kaynnissa());
            while (o.auki()) {
                if (o.venaa()) // the player lets his own questions pass
                    t2.aikataulu.etene(21000);
                const QString viime = o.nakyma().puheet.section(QStringLiteral("\n\n"), -2, -2);
                if (viime.startsWith(nimi + QStringLiteral(": "))) {
                    ++kavereille;
                    oikein += viime.endsWith(QStringLiteral(" oikea"));
                }
                o.jatka();
                t2.aikataulu.etene(5);
                q.aika = klo(9, 5); // the lesson's minutes go on for ever here
            }
            kysytty += q.arvosanat(1, 2).kysytty;
        }
        ASSERT_GT(kavereille, 700);
        EXPECT_NEAR(double(oikein) / kavereille, odotus, 0.05) << alykkyys;
        // 6 in 10 questions go to the player.
        EXPECT_NEAR(kysytty / 2250.0, 0.6, 0.03);
    }
}

TEST_F(Tunti, TuntiLoppuuOmanTuntinsaVarttiaVaille)
{
    // A player who reads slowly, or not at all: the script runs through the lesson's own
    // minutes and the lesson ends at a quarter to its hour on whatever line, as the end line
    // would.
    tunnilla({QStringLiteral("0s!Yksi."), QStringLiteral("0m!Kaksi."), QStringLiteral("0s!Kolme."), QStringLiteral("0#!")});
    p.arvosanat(1, 2).kysytty = 2;
    p.aika = klo(9, 41);
    tunti.jatka();
    eteenpain();
    EXPECT_EQ(puheet().size(), 2) << "nine forty-one is still the lesson's";
    p.aika = klo(9, 44, 58);
    t.aikataulu.etene(Oppitunti::AnimaatioMs);
    ASSERT_TRUE(tunti.auki());
    p.aika = klo(9, 45, 0);
    t.aikataulu.etene(Oppitunti::AnimaatioMs);
    EXPECT_FALSE(tunti.auki());
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Oppitunti));
    EXPECT_TRUE(t.nakyma.kartta);
    EXPECT_EQ(p.huone, 0);
    EXPECT_EQ(p.aika, klo(9, 45, 0)) << "the clock is not moved";
    EXPECT_EQ(p.arvosanat(1, 2).kysytty, 2) << "what the lesson recorded stays";
    for (int i = 1; i <= p.hahmoja; ++i)
        EXPECT_EQ(p.hahmot[i].huone, 601) << "every pupil leaves the room";

    // Waiting for an answer, or in an activity opened from the script: the same. The activity
    // goes with the lesson.
    p.aika = klo(8, 57);
    tunnilla({QStringLiteral("0s!Piirretään."), QStringLiteral("0x!piirto"), QStringLiteral("0#!")});
    Kohtaus piirto;
    piirto.kelloKay = true;
    piirto.avaa = [](int) { return true; };
    bool piirtoSuljettu = false;
    piirto.sulje = [&] { piirtoSuljettu = true; };
    p.kohtaukset.rekisteroi(KohtausId::Piirto, piirto);
    tunti.jatka();
    eteenpain();
    ASSERT_TRUE(tunti.aktiviteetti());
    ASSERT_TRUE(p.kohtaukset.auki(KohtausId::Piirto));
    p.aika = klo(9, 45, 0);
    t.aikataulu.etene(Oppitunti::AnimaatioMs);
    EXPECT_FALSE(tunti.auki());
    EXPECT_TRUE(piirtoSuljettu);
    EXPECT_TRUE(p.kohtaukset.avoimet().isEmpty());
    EXPECT_TRUE(t.nakyma.kartta);
}

TEST_F(Tunti, LopussaKelloVainEteenpainJaPidettyynEiPaluuta)
{
    // The end sets a quarter to the lesson's own hour, and only forward: a lesson read
    // through before its hour does not send the clock back to a quarter to the hour before,
    // and its door does not open again.
    struct Tapaus
    {
        double sisaan, loppu, odotus;
    } tapaukset[] = {
        {klo(8, 55), klo(8, 59, 10), klo(9, 45, 10)},
        {klo(8, 57), klo(9, 30, 20), klo(9, 45, 20)},
        {klo(9, 5), klo(9, 44, 58), klo(9, 45, 58)},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1").arg(c.loppu * 24)));
        for (int i = 1; i <= p.hahmoja; ++i)
            p.hahmot[i].huone = 0;
        p.aika = c.sisaan;
        tunnilla({QStringLiteral("0k!Kysymys?|a|b|c|d|"), QStringLiteral("0#!")});
        ASSERT_TRUE(tunti.venaa() || tunti.nakyma().odottaa);
        p.aika = c.loppu;
        tunti.lopeta();
        EXPECT_EQ(p.aika, c.odotus);
        const Arvosana ennen = p.arvosanat(1, 2);
        EXPECT_FALSE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101)) << "held already";
        EXPECT_EQ(p.arvosanat(1, 2).kysytty, ennen.kysytty);
    }
}

TEST_F(Tunti, VajaaLuokkaAloittaaTuntinsaTasalta)
{
    // Five of the class came in; the others are somewhere else. The script does not wait for
    // them beyond the lesson's hour, and those who come late sit down as they come.
    p.korvatutResurssit[QStringLiteral(":/data/12")] = skripti({QStringLiteral("0s!Huomenta."), QStringLiteral("0#!")});
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
    t.aikataulu.etene(Oppitunti::SiirtymaMs);
    for (int i = 1; i <= 5; ++i) {
        p.hahmot[i].huone = 101;
        p.hahmot[i].luokkax = -5;
    }
    t.aikataulu.etene(20 * Oppitunti::AnimaatioMs);
    EXPECT_FALSE(tunti.kaynnissa()) << "before nine the class may still fill";
    p.aika = klo(9, 0, 0);
    t.aikataulu.etene(Oppitunti::AnimaatioMs);
    EXPECT_TRUE(tunti.kaynnissa());
    EXPECT_EQ(viimeinen(), QStringLiteral("Opettaja: Huomenta."));
    // A late one walks in from the doorway to his seat.
    MeneHuoneeseen(p, 6, 101);
    EXPECT_EQ(QPoint(p.hahmot[6].luokkax, p.hahmot[6].luokkay), QPoint(Oppitunti::OvelleX, Oppitunti::OvelleY));
    t.aikataulu.etene(200 * Oppitunti::AnimaatioMs);
    EXPECT_EQ(QPoint(p.hahmot[6].luokkax, p.hahmot[6].luokkay), QPoint(28 + 40 * 6 + 4, 84));

    // Entered late with nobody in: the script starts at once.
    tunti.lopeta();
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = 0;
    p.aika = klo(9, 6);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
    t.aikataulu.etene(Oppitunti::SiirtymaMs + Oppitunti::AnimaatioMs);
    EXPECT_TRUE(tunti.kaynnissa());
}

TEST_F(Tunti, PelaajaKaveleePulpetilleJaSiirtymanAikanaTulleetIstuvat)
{
    // A pupil who comes in while "Siirrytään huoneeseen..." is on the map was there before
    // the player saw the room: he sits at once.
    p.korvatutResurssit[QStringLiteral(":/data/12")] = skripti({QStringLiteral("0s!Huomenta."), QStringLiteral("0#!")});
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
    MeneHuoneeseen(p, 4, 101);
    t.aikataulu.etene(Oppitunti::SiirtymaMs + Oppitunti::AnimaatioMs);
    EXPECT_EQ(QPoint(p.hahmot[4].luokkax, p.hahmot[4].luokkay), QPoint(28 + 40 * 4 + 4, 111 - 26));
    // The player walks two steps of two pixels a frame from the doorway to desk 0: down 96,
    // left 324, up 28 pixels, 224 steps, 112 frames (6.7 s).
    int kehyksia = 1;
    while (QPoint(tunti.nakyma().omax, tunti.nakyma().omay) != QPoint(32, 84) && kehyksia < 1000) {
        t.aikataulu.etene(Oppitunti::AnimaatioMs);
        ++kehyksia;
    }
    EXPECT_EQ(kehyksia, 112);
}

TEST_F(Tunti, KukaanEiKelpaaHuomauttajaksiTaiVastaajaksi)
{
    // Only clever pupils in class: the remark is skipped; a question with "&" goes to the player.
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].alykkyys = 15;
    tunnilla({QStringLiteral("0m!Tylsää."), QStringLiteral("0s!Jatketaan."), QStringLiteral("0#!")});
    EXPECT_EQ(puheet(), QStringList{QStringLiteral("Opettaja: Jatketaan.")});

    tunti.lopeta();
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = 0;
    p.aika = klo(8, 57);
    // Nobody of the class in the room (the script was started by hand): the question is the player's.
    p.korvatutResurssit[QStringLiteral(":/data/12")] =
        skripti({QStringLiteral("0k!Mitä &, tiedät?|a|b|c|d|"), QStringLiteral("0#!")});
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
    t.aikataulu.etene(Oppitunti::SiirtymaMs);
    tunti.askel(); // as the animation would once the class sat
    EXPECT_TRUE(tunti.venaa());
    EXPECT_EQ(viimeinen(), QStringLiteral("Opettaja: Mitä Eetu Talvio, tiedät?"));
}

TEST_F(Tunti, KorjauksetLopettamattomatTunnit)
{
    // A script without an end line ends after its last line, as if it had one.
    tunnilla({QStringLiteral("0s!Ainoa rivi.")});
    tunti.jatka();
    eteenpain();
    EXPECT_FALSE(tunti.auki());
    EXPECT_TRUE(t.nakyma.kartta);

    // A lesson left in the middle (a new game, an ending) does not leave its line behind: the
    // next lesson starts its own script from line 1.
    p.aika = klo(8, 57);
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = 0;
    tunnilla({QStringLiteral("0s!Eka."), QStringLiteral("0s!Toka."), QStringLiteral("0#!")});
    tunti.jatka();
    eteenpain();
    ASSERT_EQ(tunti.rivinro(), 2);
    p.kohtaukset.suljeKaikki();
    EXPECT_FALSE(tunti.auki());
    p.aika = klo(8, 57);
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = 0;
    tunnilla({QStringLiteral("0s!Eka."), QStringLiteral("0s!Toka."), QStringLiteral("0#!")});
    EXPECT_EQ(puheet(), QStringList{QStringLiteral("Opettaja: Eka.")});
    EXPECT_EQ(tunti.rivinro(), 1);

    // A script that cannot be read is reported and the lesson ends, the game goes on.
    tunti.lopeta();
    p.aika = klo(8, 57);
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = 0;
    p.korvatutResurssit[QStringLiteral(":/data/12")] = QByteArray();
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
    t.aikataulu.etene(Oppitunti::SiirtymaMs);
    for (int i = 1; i <= 14; ++i) {
        p.hahmot[i].huone = 101;
        p.hahmot[i].luokkax = -5;
    }
    t.aikataulu.etene(Oppitunti::AnimaatioMs + 2);
    EXPECT_FALSE(tunti.auki());
    EXPECT_FALSE(t.dialogit.naytetyt.empty());
}

TEST_F(Tunti, PaivanLoppuSulkeeAvoimenTunnin)
{
    // The game flow on top: the 15 o'clock lesson still open at 15:46.
    Kulku kulku(p);
    kulku.uusiPeli(0);
    kulku.nappainPainettu(32);
    p.arvosanat(1, 7).kysytty = 3;
    p.paiva = 1;
    p.aika = klo(14, 57);
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = 0;
    p.korvatutResurssit[QStringLiteral(":/data/17")] = skripti({QStringLiteral("0s!Ikuinen tunti."), QStringLiteral("0#!")});
    const int luokka = AnnaLuokka(p, klo(15, 2));
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, luokka));
    t.aikataulu.etene(Oppitunti::SiirtymaMs);
    EXPECT_TRUE(tunti.auki());
    p.aika = klo(15, 44, 58);
    t.aikataulu.etene(600);
    EXPECT_FALSE(tunti.auki()) << "the lesson ended before the day did";
    EXPECT_EQ(p.paiva, 1);
    EXPECT_EQ(Aika::minuutti(p.aika), 45);
    EXPECT_TRUE(t.nakyma.kartta);
    // A minute later on the map the day changes as usual.
    t.aikataulu.etene(31000);
    EXPECT_EQ(p.paiva, 2);
    EXPECT_TRUE(p.paivatieto);

    // A new game starts an empty week.
    p.arvosanat(1, 7).pisteet = 7.5f;
    p.lunttikaveri = 3;
    kulku.uusiPeli(0);
    EXPECT_EQ(p.arvosanat(1, 7).kysytty, 0);
    EXPECT_EQ(p.arvosanat(1, 7).pisteet, 0.0f);
    EXPECT_EQ(p.lunttikaveri, 0);
}

// --- Cheat notes

const QString Kiinni = QStringLiteral(
    "Opettaja: Eetulla näyttää olevan siellä lunttilappu. Minua ei huijata, miinusta tulee numeroosi!");

// A lesson of `n` questions to the player, whose right answer is "oikea".
QStringList kysymyksia(int n, const QString &vastaukset = QStringLiteral("oikea|vaara1|vaara2|vaara3|"))
{
    QStringList r;
    for (int i = 0; i < n; ++i)
        r << QStringLiteral("0k!Mitä tiedät?|") + vastaukset;
    r << QStringLiteral("0#!");
    return r;
}

class Lunttilappu : public Tunti
{
protected:
    // A contract with pupil `kaveri` of intelligence `alykkyys`, and money to spend.
    void sopimus(int kaveri, int alykkyys, Valuutta rahat = euroina(100))
    {
        p.lunttikaveri = kaveri;
        p.hahmot[kaveri].alykkyys = alykkyys;
        p.rahat = rahat;
    }
    // Says `vastaus`, reads the teacher's reply and goes on to the next line.
    void vastaa(const QString &vastaus)
    {
        tunti.valitse(rivi(vastaus));
        tunti.sanoVastaus();
        tunti.jatka();
        eteenpain();
        tunti.jatka();
        eteenpain();
    }
    // Looks at the note until the teacher catches the player; the number of looks.
    int katsoKunnesKiinni()
    {
        for (int kerta = 1; kerta <= 500; ++kerta) {
            tunti.katsoLappu();
            if (viimeinen() == Kiinni)
                return kerta;
        }
        return 0;
    }
    std::size_t viesteja() const { return t.dialogit.naytetyt.size(); }
    QString viimeViesti() const
    {
        return t.dialogit.naytetyt.empty() ? QString() : t.dialogit.naytetyt.back().teksti;
    }
};

TEST_F(Lunttilappu, NappienKaytossaOloJaKieltaytymiset)
{
    tunnilla(kysymyksia(3));
    EXPECT_TRUE(tunti.nakyma().ostaKaytossa) << "a question to the player opens the buying";
    EXPECT_FALSE(tunti.nakyma().katsoKaytossa);

    // No contract: refused, nothing paid, and the button stays open.
    p.rahat = euroina(5);
    tunti.ostaLappu();
    EXPECT_EQ(viimeViesti(), QStringLiteral("Et ole solminut kenenkään kanssa lunttaussopimusta!"));
    EXPECT_TRUE(tunti.nakyma().ostaKaytossa);
    EXPECT_EQ(p.rahat, euroina(5));

    // A cent too little (intelligence 14: 0,35): refused, and closed until the next question.
    sopimus(4, 14, lunttiehdot::lappuhinta(14) - lunttiehdot::Sentti);
    const std::size_t ennen = viesteja();
    tunti.ostaLappu();
    EXPECT_EQ(viesteja(), ennen + 1);
    EXPECT_EQ(viimeViesti(), QStringLiteral("Sinulla on liian vähän rahaa lunttilapun ostoon!"));
    EXPECT_FALSE(tunti.nakyma().ostaKaytossa);
    EXPECT_EQ(p.rahat, euroina(0.34));
    tunti.ostaLappu(); // a closed button does nothing
    EXPECT_EQ(viesteja(), ennen + 1);
    t.aikataulu.etene(3000);
    EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
    EXPECT_EQ(tunti.nakyma().lappux, 0);

    // Exactly the price is enough and leaves nothing, paid with the money sound.
    vastaa(QStringLiteral("oikea"));
    ASSERT_TRUE(tunti.venaa());
    EXPECT_TRUE(tunti.nakyma().ostaKaytossa) << "the next question opens it again";
    p.rahat = euroina(0.35);
    t.aanet.soitetut.clear();
    tunti.ostaLappu();
    EXPECT_EQ(p.rahat, 0);
    EXPECT_EQ(t.aanet.soitetut, std::vector<int>{103});
    EXPECT_FALSE(tunti.nakyma().ostaKaytossa) << "one note a question";
    EXPECT_EQ(viesteja(), ennen + 1);
    t.aikataulu.etene(2 * Oppitunti::LappuAskelMs); // pupil 4 sits in column 4 of the front row
    EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
    t.aikataulu.etene(3 * Oppitunti::LappuAskelMs);
    EXPECT_TRUE(tunti.nakyma().katsoKaytossa);

    // Saying the answer closes both buttons; the note lying on the desk stays until clicked.
    vastaa(QStringLiteral("vaara1"));
    ASSERT_TRUE(tunti.venaa());
    tunti.valitse(rivi(QStringLiteral("oikea")));
    tunti.sanoVastaus();
    EXPECT_FALSE(tunti.nakyma().ostaKaytossa) << "the answer is final once said";
    EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
    tunti.jatka();
    EXPECT_FALSE(tunti.nakyma().ostaKaytossa);
    EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
    EXPECT_EQ(tunti.nakyma().lappux, 28);
    tunti.katsoLappu();
    tunti.ostaLappu();
    EXPECT_FALSE(tunti.nakyma().lappuNakyvissa);
    EXPECT_EQ(p.rahat, 0);
}

TEST_F(Lunttilappu, VastauksenJalkeenEiOstetaEikaKatsota)
{
    enum Loppu { Sanottu, AikaLoppui };
    for (Loppu loppu : {Sanottu, AikaLoppui}) {
        SCOPED_TRACE(int(loppu));
        p.aika = klo(8, 57);
        tunnilla(kysymyksia(3));
        sopimus(2, 12);
        // The note bought and arrived; the next one bought and on its way along the row.
        tunti.ostaLappu();
        t.aikataulu.etene(3 * Oppitunti::LappuAskelMs);
        ASSERT_TRUE(tunti.nakyma().katsoKaytossa);
        if (loppu == Sanottu) {
            tunti.valitse(rivi(QStringLiteral("vaara1")));
            tunti.sanoVastaus();
        } else {
            t.aikataulu.etene(20 * Oppitunti::LaskuriMs);
        }
        ASSERT_TRUE(tunti.nakyma().odottaa) << "the player's words wait to be read";
        EXPECT_FALSE(tunti.nakyma().ostaKaytossa);
        EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
        // Clicks meanwhile neither pay, nor show the note, nor risk the five wrong answers.
        const Valuutta rahaa = p.rahat;
        for (int i = 0; i < 200; ++i) {
            tunti.katsoLappu();
            tunti.ostaLappu();
        }
        EXPECT_EQ(p.rahat, rahaa);
        EXPECT_FALSE(tunti.nakyma().lappuNakyvissa);
        EXPECT_NE(viimeinen(), Kiinni);
        tunti.jatka();
        EXPECT_EQ(tiedot().kysytty, 1);
        EXPECT_EQ(tiedot().vaarin, 1);
        tunti.jatka();
        eteenpain();

        // A note still on its way when the answer is final is not passed on (from the last
        // desk of the row it takes 1,75 s).
        ASSERT_TRUE(tunti.venaa());
        tunti.piilotaLappu();
        sopimus(6, 12);
        if (loppu == AikaLoppui)
            t.aikataulu.etene(19 * Oppitunti::LaskuriMs);
        tunti.ostaLappu();
        t.aikataulu.etene(Oppitunti::LappuAskelMs);
        ASSERT_TRUE(tunti.lappuMatkalla());
        if (loppu == Sanottu) {
            tunti.valitse(rivi(QStringLiteral("oikea")));
            tunti.sanoVastaus();
        } else {
            t.aikataulu.etene(Oppitunti::LaskuriMs);
            ASSERT_TRUE(tunti.nakyma().odottaa);
        }
        EXPECT_FALSE(tunti.lappuMatkalla());
        t.aikataulu.etene(10 * Oppitunti::LappuAskelMs);
        EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
        EXPECT_EQ(tunti.nakyma().lappux, 0);
        tunti.lopeta();
    }
}

TEST_F(Lunttilappu, VastausaikaSeisooKunOpettajanHuomautusOdottaa)
{
    tunnilla(kysymyksia(2));
    sopimus(2, 12);
    tunti.ostaLappu();
    t.aikataulu.etene(3 * Oppitunti::LappuAskelMs);
    // Twelve seconds to go when the teacher sees the note.
    t.aikataulu.etene(8 * Oppitunti::LaskuriMs);
    ASSERT_EQ(tunti.nakyma().aikaa, 12);
    ASSERT_GT(katsoKunnesKiinni(), 0);
    t.aikataulu.etene(30 * Oppitunti::LaskuriMs);
    EXPECT_EQ(tunti.nakyma().aikaa, 12) << "the countdown stands while his words wait";
    EXPECT_EQ(viimeinen(), Kiinni);
    EXPECT_TRUE(tunti.nakyma().vastausKaytossa);
    tunti.jatka();
    // Read: the twelve seconds are the player's again.
    t.aikataulu.etene(11 * Oppitunti::LaskuriMs);
    EXPECT_EQ(tunti.nakyma().aikaa, 1);
    EXPECT_TRUE(tunti.nakyma().vastausKaytossa);
    vastaa(QStringLiteral("oikea"));
    EXPECT_EQ(tiedot().osumia, 1);
    EXPECT_EQ(tiedot().kysytty, 7);
}

TEST_F(Lunttilappu, LappuKulkeeKaverinRiviaPitkinPaikkaKerrallaan)
{
    struct Tapaus
    {
        int kaveri;
        int sarake; // the partner's column; -1: on no route
        int y;
    } tapaukset[] = {
        {6, 6, Oppitunti::LappuEtuY},  {13, 6, Oppitunti::LappuTakaY}, {8, 1, Oppitunti::LappuEtuY},
        {1, 1, Oppitunti::LappuTakaY}, {2, 2, Oppitunti::LappuEtuY},   {14, -1, 0},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.kaveri);
        tunti.lopeta();
        p.aika = klo(8, 57);
        for (int i = 1; i <= p.hahmoja; ++i)
            p.hahmot[i].huone = 0;
        tunnilla(kysymyksia(1));
        sopimus(c.kaveri, 10);
        tunti.ostaLappu();
        ASSERT_EQ(p.rahat, euroina(100) - lunttiehdot::lappuhinta(10));
        if (c.sarake < 0) {
            EXPECT_TRUE(tunti.nakyma().katsoKaytossa) << "no desk to pass it along";
            EXPECT_EQ(tunti.nakyma().lappux, 0);
            continue;
        }
        EXPECT_EQ(tunti.nakyma().lappux, 0);
        // The note appears on the partner's desk after a step, then moves a desk left a step.
        for (int sarake = c.sarake; sarake >= 0; --sarake) {
            EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
            t.aikataulu.etene(Oppitunti::LappuAskelMs - 1);
            EXPECT_NE(tunti.nakyma().lappux, 28 + 40 * sarake);
            t.aikataulu.etene(1);
            EXPECT_EQ(tunti.nakyma().lappux, 28 + 40 * sarake) << sarake;
            EXPECT_EQ(tunti.nakyma().lappuy, c.y);
        }
        // Arrived after (column + 1) steps, at the player's side: readable now.
        EXPECT_TRUE(tunti.nakyma().katsoKaytossa);
        EXPECT_FALSE(tunti.lappuMatkalla());
        t.aikataulu.etene(5 * Oppitunti::LappuAskelMs);
        EXPECT_EQ(tunti.nakyma().lappux, 28) << "it rests there";
    }
}

TEST_F(Lunttilappu, KulkuEiPysaytaTuntiaJaLoppuuKysymykseen)
{
    tunnilla(kysymyksia(2));
    sopimus(6, 10);
    // While the note travels the countdown and the classroom go on, and the player may answer.
    tunti.ostaLappu();
    t.aikataulu.etene(4 * Oppitunti::LappuAskelMs);
    EXPECT_EQ(tunti.nakyma().aikaa, 19);
    EXPECT_TRUE(tunti.nakyma().aikaNakyvissa);
    EXPECT_EQ(tunti.nakyma().lappux, 28 + 40 * 3);
    EXPECT_TRUE(tunti.lappuMatkalla());
    // The answer is judged before the note arrives: the note is not passed on, and the next
    // question does not receive it.
    vastaa(QStringLiteral("vaara2"));
    ASSERT_TRUE(tunti.venaa());
    EXPECT_FALSE(tunti.lappuMatkalla());
    EXPECT_EQ(tunti.nakyma().lappux, 0);
    t.aikataulu.etene(10 * Oppitunti::LappuAskelMs);
    EXPECT_EQ(tunti.nakyma().lappux, 0);
    EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
    EXPECT_TRUE(tunti.nakyma().ostaKaytossa);

    // Bought again, then the lesson closes under it: nothing moves afterwards.
    tunti.ostaLappu();
    t.aikataulu.etene(Oppitunti::LappuAskelMs);
    tunti.lopeta();
    EXPECT_FALSE(tunti.lappuMatkalla());
    t.aikataulu.etene(10 * Oppitunti::LappuAskelMs);
    EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
    EXPECT_EQ(tunti.nakyma().lappux, 0);
}

TEST_F(Lunttilappu, LapunTekstiKaverinAlykkyydenMukaan)
{
    struct Tapaus
    {
        int alykkyys;
        QString vastaukset;
        double oikein; // the share of right notes
    } tapaukset[] = {
        {19, QStringLiteral("oikea|vaara1|vaara2|vaara3|"), 18.0 / 20},
        {2, QStringLiteral("oikea|vaara1|vaara2|vaara3|"), 1.0 / 20},
        // The right answer written twice more: a wrong note must still be the one wrong answer.
        {2, QStringLiteral("oikea|oikea|vaara|oikea|"), 1.0 / 20},
        // Nothing but the right answer: there is nothing else to write.
        {2, QStringLiteral("oikea|oikea|oikea|oikea|"), 1.0},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(c.alykkyys).arg(c.vastaukset)));
        TestiPeli t2;
        Peli &q = *t2;
        LataaKarttaIkkuna(q);
        Oppitunti o(q);
        VapautaTauot(q);
        q.paiva = 1;
        q.Rnd.siemen(11);
        q.lunttikaveri = 8; // column 1 of the front row
        q.hahmot[8].alykkyys = c.alykkyys;
        q.rahat = euroina(10000);
        q.korvatutResurssit[QStringLiteral(":/data/12")] = skripti(kysymyksia(450, c.vastaukset));
        int lappuja = 0;
        int oikein = 0;
        QSet<QString> vaarat;
        for (int kerta = 0; kerta < 3; ++kerta) {
            q.aika = klo(8, 57);
            for (int i = 1; i <= q.hahmoja; ++i) {
                q.hahmot[i].huone = 0;
                q.hahmot[i].luokkax = -5;
            }
            ASSERT_TRUE(q.kohtaukset.avaa(KohtausId::Oppitunti, 101));
            t2.aikataulu.etene(Oppitunti::SiirtymaMs);
            for (int i = 1; i <= q.hahmoja; ++i)
                q.hahmot[i].huone = 101;
            t2.aikataulu.etene(Oppitunti::AnimaatioMs + 2);
            while (o.auki()) {
                ASSERT_TRUE(o.venaa());
                o.ostaLappu();
                t2.aikataulu.etene(2 * Oppitunti::LappuAskelMs);
                ASSERT_TRUE(o.nakyma().katsoKaytossa);
                const QString lappu = o.nakyma().lapunTeksti;
                ++lappuja;
                if (lappu == QLatin1String("oikea"))
                    ++oikein;
                else
                    vaarat << lappu;
                // Time runs out; the reply is read; on to the next question.
                t2.aikataulu.etene(20000);
                o.jatka();
                t2.aikataulu.etene(5);
                o.jatka();
                t2.aikataulu.etene(5);
                q.aika = klo(9, 5);
            }
        }
        ASSERT_EQ(lappuja, 1350);
        EXPECT_NEAR(double(oikein) / lappuja, c.oikein, 0.025);
        QSet<QString> mahdolliset;
        for (const QString &v : c.vastaukset.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            if (v != QLatin1String("oikea"))
                mahdolliset << v;
        EXPECT_EQ(vaarat, mahdolliset) << "every wrong note is one of the wrong answers";
    }
}

TEST_F(Lunttilappu, KatsominenJaKiinnijaaminen)
{
    tunnilla(kysymyksia(4));
    sopimus(2, 12);
    tunti.ostaLappu();
    t.aikataulu.etene(3 * Oppitunti::LappuAskelMs);
    ASSERT_TRUE(tunti.nakyma().katsoKaytossa);

    // Each look shows the note; the button stays for more looks, until the teacher sees it.
    const int katseita = katsoKunnesKiinni();
    ASSERT_GT(katseita, 0);
    EXPECT_EQ(tiedot().kysytty, 6) << "five more questions at once";
    EXPECT_EQ(tiedot().vaarin, 5) << "all of them wrong";
    EXPECT_TRUE(tunti.nakyma().odottaa);
    t.aikataulu.etene(Oppitunti::LappuNakyyMs);
    EXPECT_FALSE(tunti.nakyma().lappuNakyvissa);
    // The note shows for a second and a half once the player has read the teacher.
    tunti.jatka();
    EXPECT_TRUE(tunti.nakyma().lappuNakyvissa);
    EXPECT_FALSE(tunti.nakyma().lapunTeksti.isEmpty());
    EXPECT_TRUE(tunti.venaa()) << "the question is still open";
    t.aikataulu.etene(Oppitunti::LappuNakyyMs - 1);
    EXPECT_TRUE(tunti.nakyma().lappuNakyvissa);
    t.aikataulu.etene(1);
    EXPECT_FALSE(tunti.nakyma().lappuNakyvissa);
    // Answering right after being caught: 1 right of 6 asked.
    vastaa(QStringLiteral("oikea"));
    EXPECT_EQ(tiedot().osumia, 1);
    EXPECT_EQ(tiedot().kysytty, 7) << "the 6 and the next question";
    EXPECT_EQ(tiedot().vaarin, 5);

    // Clicking the note's text puts it away, the box and the note on the desk.
    EXPECT_EQ(tunti.nakyma().lappux, 28);
    tunti.katsoLappu(); // closed with the answer
    EXPECT_FALSE(tunti.nakyma().lappuNakyvissa);
    tunti.piilotaLappu();
    EXPECT_EQ(tunti.nakyma().lappux, 0);

    // Once the answer is said, the note is not looked at any more: no catch, whatever the
    // number of clicks, while the answer waits to be read.
    tunti.ostaLappu();
    t.aikataulu.etene(3 * Oppitunti::LappuAskelMs);
    tunti.valitse(rivi(QStringLiteral("vaara3")));
    tunti.sanoVastaus();
    EXPECT_EQ(katsoKunnesKiinni(), 0);
    EXPECT_FALSE(tunti.nakyma().katsoKaytossa);
    tunti.jatka();
    EXPECT_EQ(tiedot().vaarin, 6);
    EXPECT_EQ(tiedot().kysytty, 7);
    tunti.jatka();
    eteenpain();

    // Caught with the time running: the whole answer time is left after reading the teacher,
    // and the player says he does not know only when it has run out.
    tunti.ostaLappu();
    t.aikataulu.etene(3 * Oppitunti::LappuAskelMs);
    ASSERT_GT(katsoKunnesKiinni(), 0);
    t.aikataulu.etene(20000);
    EXPECT_EQ(viimeinen(), Kiinni);
    tunti.jatka();
    EXPECT_EQ(viimeinen(), Kiinni);
    t.aikataulu.etene(20000);
    const QString enTieda = viimeinen();
    bool omaSana = false;
    for (int n = 236; n <= 240; ++n)
        omaSana = omaSana || enTieda == QStringLiteral("Eetu Talvio: ") + Merkkijono(n);
    EXPECT_TRUE(omaSana) << qPrintable(enTieda);
    tunti.jatka();
    EXPECT_EQ(tiedot().kysytty, 13);
    EXPECT_EQ(tiedot().vaarin, 12);
    tunti.jatka();
    eteenpain();

    // One look in ten is seen; every catch waits for the player to read it.
    ASSERT_TRUE(tunti.venaa());
    tunti.ostaLappu();
    t.aikataulu.etene(3 * Oppitunti::LappuAskelMs);
    const int ennen = int(puheet().size());
    for (int i = 0; i < 2000; ++i)
        tunti.katsoLappu();
    const int kiinni = int(puheet().size()) - ennen;
    EXPECT_NEAR(kiinni, 200, 45);
    EXPECT_EQ(tiedot().kysytty, 14 + 5 * kiinni);
    for (int i = 0; i < kiinni; ++i) {
        ASSERT_TRUE(tunti.nakyma().odottaa);
        tunti.jatka();
    }
    EXPECT_FALSE(tunti.nakyma().odottaa);
    EXPECT_TRUE(tunti.venaa());
}
} // namespace
