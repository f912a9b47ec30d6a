// The opening story, the principal's office, lunch and the library computer: their timed states
// on the manual clock, what they write into the game, and how a new game or the end of the
// week closes them. The school is the real one (pupils, teachers, places).
#include "activities/Kanslia.h"
#include "activities/Ruokailu.h"
#include "activities/Tarina.h"
#include "activities/Tietokone.h"
#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Haut.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "map/Paikat.h"
#include "tuki/TestiPeli.h"

#include <QGuiApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Creates a QGuiApplication once when the process has none. The function-local static keeps it,
// and argc and argv, alive until the process ends.
void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "arkikohtaukset_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

// Game time for a clock reading, e.g. klo(7, 50) for 7:50:00; seconds default to 0.
double klo(int h, int m, int s = 0)
{
    return Aika::hms(h, m, s);
}

// Formats game time as h:mm:ss. The hour is unpadded and minutes and seconds are padded to two
// digits, so 7:50 reads "7:50:00".
QString kelloTekstina(double aika)
{
    return QStringLiteral("%1:%2:%3")
        .arg(Aika::tunti(aika))
        .arg(Aika::minuutti(aika), 2, 10, QLatin1Char('0'))
        .arg(Aika::sekunti(aika), 2, 10, QLatin1Char('0'));
}

// A running game on the real school, without the game flow: time moves only on the manual
// clock and the game's own clock stands unless a test moves it.
class Kohtaukset : public ::testing::Test
{
protected:
    // Each test starts from the same state: the map window loaded, pauses released, day 1 at
    // 10:20, 300 units of drink and 10 euros. The water and money checks below add to these known
    // amounts.
    void SetUp() override
    {
        varmistaSovellus();
        LataaKarttaIkkuna(p);
        VapautaTauot(p);
        p.paiva = 1;
        p.aika = klo(10, 20);
        p.juoma = 300;
        p.rahat = euroina(10);
    }
    // Moves the manual clock by ms; timed scene steps run only through this.
    void etene(std::int64_t ms) { t.aikataulu.etene(ms); }
    // The texts of every box the game has shown, in the order shown.
    QStringList viestit() const
    {
        QStringList v;
        for (const auto &n : t.dialogit.naytetyt)
            v << n.teksti;
        return v;
    }

    TestiPeli t;
    Peli &p = *t;
};

// --- The opening story

class TarinaTesti : public Kohtaukset
{
protected:
    // The hooks count window shows and closes and record each start mode passed to aloitaPeli, so
    // a test sees exactly what the story asked of its owner.
    void SetUp() override
    {
        Kohtaukset::SetUp();
        tarina.naytaIkkuna = [this] { ++naytetty; };
        tarina.suljeIkkuna = [this] { ++suljettu; };
        tarina.aloitaPeli = [this](int tapa) { tavat << tapa; };
    }
    Tarina tarina{p};
    int naytetty = 0;
    int suljettu = 0;
    QList<int> tavat;
};

TEST_F(TarinaTesti, RuksiTallentuuSivuutarekseksiJaValitseeUudenPelinTavan)
{
    // No Sivuutareksi value exists before the first choice, so the default "-" comes back.
    EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("Sivuutareksi"), QStringLiteral("-")),
              QStringLiteral("-"));
    struct Tapaus
    {
        bool sivuuta;
        int tapa;
        const char *tallennettu;
    } tapaukset[] = {{true, 0, "1"}, {false, 2, "0"}, {true, 0, "1"}};
    bool edellinen = false; // a missing setting counts as unticked
    // There are three rounds: ticked, unticked, ticked. Ticked starts mode 0 and stores "1",
    // unticked starts mode 2 and stores "0", and each opening shows the box as the previous round
    // left it.
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.tallennettu);
        tavat.clear();
        // Cleared each round so that only this round's loading widths, 10, 15 and 25, are
        // compared.
        t.nakyma.latausleveydet.clear();
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tarina));
        EXPECT_EQ(tarina.sivuuta(), edellinen) << "the box is as the last game left it";
        EXPECT_FALSE(p.kohtaukset.karttaNakyvissa());
        tarina.jatka(c.sivuuta);
        EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("Sivuutareksi"), {}),
                  QString::fromLatin1(c.tallennettu));
        EXPECT_EQ(tavat, QList<int>{c.tapa});
        EXPECT_EQ(t.nakyma.latausleveydet, (std::vector<int>{10, 15, 25}));
        EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Tarina));
        EXPECT_TRUE(t.nakyma.kartta) << "the map window is shown for the new game";
        edellinen = c.sivuuta;
    }
    // One show and one close per round.
    EXPECT_EQ(naytetty, 3);
    EXPECT_EQ(suljettu, 3);
}

TEST_F(TarinaTesti, PallotLentavatKaarellaPaanYliJaPalaavatMatalalla)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tarina));
    // kadet is the ball's y at the hands: the hand height less half the ball size.
    const double kadet = Tarina::KasienKorkeus - Tarina::PallonKoko / 2.0;
    // The minimum y per ball starts high so any real position lowers it. Smaller y is higher up,
    // so each minimum is that ball's arc top, expected at kadet - 400.
    std::array<int, 3> ylin{99999, 99999, 99999};
    std::array<int, 3> palautuksia{};
    std::array<bool, 3> oliTakaisin{};
    // 400 ticks of JongleerausMs. Each tick checks that the juggler's sway stays within Harhailu
    // and records each ball's height and returns.
    for (int i = 0; i < 400; ++i) {
        etene(Tarina::JongleerausMs);
        EXPECT_LE(std::abs(tarina.jonglooja()), Tarina::Harhailu);
        for (int b = 0; b < 3; ++b) {
            const Tarina::Pallo &pallo = tarina.pallot()[std::size_t(b)];
            ylin[std::size_t(b)] = std::min(ylin[std::size_t(b)], pallo.y);
            // A return is counted when a ball's takaisin flag turns from true to false, ending one
            // pass back.
            if (oliTakaisin[std::size_t(b)] && !pallo.takaisin)
                ++palautuksia[std::size_t(b)];
            oliTakaisin[std::size_t(b)] = pallo.takaisin;
            // Never lower than a little below the hands.
            EXPECT_LE(pallo.y, kadet + 100);
        }
    }
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        // The top of the arc, 400 twips above the hands.
        EXPECT_NEAR(ylin[std::size_t(b)], kadet - 400, 5);
        // About 26 ticks a round: each ball is passed back many times in 400 ticks.
        EXPECT_GE(palautuksia[std::size_t(b)], 12);
    }
    // With a box open the juggling stands.
    const auto ennen = tarina.pallot();
    // A Dialogi pause freezes angle and position for 1000 ms, and is released afterwards.
    PidaTauko(p, Taukosyy::Dialogi);
    etene(1000);
    EXPECT_EQ(tarina.pallot()[0].kulma, ennen[0].kulma);
    EXPECT_EQ(tarina.pallot()[0].x, ennen[0].x);
    VapautaTauko(p, Taukosyy::Dialogi);
}

TEST_F(TarinaTesti, JatkaAloittaaPelinKansliastaTaiSuoraanPaivanOhjelmaan)
{
    // Each case gets its own game and Kulku, so the two starts share no state. aloitaPeli is
    // routed into Kulku::uusiPeli so the real new-game path runs.
    for (bool sivuuta : {false, true}) {
        SCOPED_TRACE(sivuuta);
        TestiPeli t2;
        Peli &q = *t2;
        LataaKarttaIkkuna(q);
        Kulku kulku(q);
        Tarina tarina(q);
        Kanslia kanslia(q);
        tarina.aloitaPeli = [&](int tapa) { kulku.uusiPeli(tapa); };
        ASSERT_TRUE(q.kohtaukset.avaa(KohtausId::Tarina));
        tarina.jatka(sivuuta);
        EXPECT_TRUE(q.paivatieto) << "the day's programme is there in both";
        // Unticked opens the office in style 2 in room 5 with the map hidden; ticked goes straight
        // to the map. The day's programme is up in both.
        EXPECT_EQ(kanslia.auki(), !sivuuta);
        EXPECT_EQ(t2.nakyma.kartta, sivuuta);
        if (sivuuta)
            continue;
        EXPECT_EQ(kanslia.tyyli(), 2);
        EXPECT_EQ(q.huone, 5);
        // The programme holds the clock, not the walk into the office.
        t2.aikataulu.etene(Kanslia::KavelyMs * 10);
        // Ten walking steps move the player 10*Askel left from AlkuX even though the programme's
        // pause is on.
        EXPECT_EQ(kanslia.nakyma().pelaajax, Kanslia::AlkuX - 10 * Kanslia::Askel);
        // Skipping ends the talk, shows the map and sets the clock to 7:50:00.
        kanslia.sivuuta();
        EXPECT_FALSE(kanslia.auki());
        EXPECT_TRUE(t2.nakyma.kartta);
        EXPECT_EQ(kelloTekstina(q.aika), QStringLiteral("7:50:00"));
        EXPECT_TRUE(q.paivatieto) << "the programme follows the talk";
    }
}

// --- The principal's office

class KansliaTesti : public Kohtaukset
{
protected:
    void SetUp() override
    {
        Kohtaukset::SetUp();
        kanslia.naytaIkkuna = [this] { ++naytetty; };
        kanslia.suljeIkkuna = [this] { ++suljettu; };
    }
    const Kansliannakyma &n() const { return kanslia.nakyma(); }
    // The said lines are separated by blank lines in puheet. Empty parts are dropped, so no talk
    // yields an empty list.
    QStringList sanotut() const { return n().puheet.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts); }

    Kanslia kanslia{p};
    int naytetty = 0;
    int suljettu = 0;
};

TEST_F(KansliaTesti, MyohempiKayntiKaveleeSisaanJaUlosAskelmittainJaVainNuoliJatkaa)
{
    // In style 0 the map keeps its message for SiirtymaMs. Only then does the window show and the
    // player enter room 5.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Kanslia, 0));
    EXPECT_TRUE(t.nakyma.kartta) << "the map shows its message for a moment";
    EXPECT_EQ(naytetty, 0);
    etene(Kanslia::SiirtymaMs);
    EXPECT_EQ(naytetty, 1);
    EXPECT_FALSE(t.nakyma.kartta);
    EXPECT_EQ(p.huone, 5);
    EXPECT_FALSE(n().linkki) << "only the opening talk can be skipped";

    // In: 108 steps left, 14 up, then the talk.
    etene(Kanslia::KavelyMs * 108);
    // 108 steps left end at x 360 and frame 201. Then 14 steps up take y from 1200 to 780, 30 per
    // step, with frame 202.
    EXPECT_EQ(n().pelaajax, 360);
    EXPECT_EQ(n().pelaajay, 1200);
    EXPECT_EQ(n().kuva, 201);
    etene(Kanslia::KavelyMs * 14);
    EXPECT_EQ(n().pelaajay, 780);
    EXPECT_EQ(n().kuva, 202);
    EXPECT_TRUE(sanotut().isEmpty());
    // The step after arriving says the principal's first line.
    etene(Kanslia::KavelyMs);
    EXPECT_EQ(sanotut(), QStringList{QStringLiteral("Rehtori: Älä häiritse minua, kun teen työtä.")});

    // Nothing but the Down arrow moves the talk on, and the player is told so while it waits.
    EXPECT_TRUE(n().nuoliVihje);
    // Twenty seconds pass with no new line: a later visit waits for jatka.
    etene(20000);
    EXPECT_EQ(sanotut().size(), 1);
    EXPECT_TRUE(kanslia.odottaa());
    kanslia.jatka();
    EXPECT_EQ(sanotut().last(), QStringLiteral("Eetu Talvio: Okei"));
    EXPECT_EQ(kanslia.vaihe(), 1) << "a later visit waits after its last line too";
    EXPECT_TRUE(n().nuoliVihje);
    // The second jatka, after Eetu's last line, starts the walk out (vaihe 2), and the hint goes.
    kanslia.jatka();
    EXPECT_EQ(kanslia.vaihe(), 2);
    EXPECT_FALSE(n().nuoliVihje);

    // Out: 14 down, 108 right, then the visit ends.
    etene(Kanslia::KavelyMs * 14);
    // Fourteen steps down bring y from 780 back to 1200 with frame 204.
    EXPECT_EQ(n().pelaajay, 1200);
    EXPECT_EQ(n().kuva, 204);
    // 108 steps right take x from 360 to 3600, 30 per step, with frame 203; the scene stays open
    // until one step more.
    etene(Kanslia::KavelyMs * 108);
    EXPECT_EQ(n().pelaajax, 3600);
    EXPECT_EQ(n().kuva, 203);
    EXPECT_TRUE(kanslia.auki());
    // That last step closes the scene, calls suljeIkkuna once, shows the map and puts the player
    // in room 0.
    etene(Kanslia::KavelyMs);
    EXPECT_FALSE(kanslia.auki());
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Kanslia));
    EXPECT_EQ(suljettu, 1);
    EXPECT_TRUE(t.nakyma.kartta);
    EXPECT_EQ(p.huone, 0);
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("10:20:00")) << "a later visit leaves the clock alone";
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
}

TEST_F(KansliaTesti, AvauspuheNeljanSekunninTahdissaTaiNuolella)
{
    // Thirteen lines of the principal and eight of Eetu, in this order.
    QString puhujat;
    // Every line starts with one of the two speaker names, and their 21-line order is fixed.
    for (const QString &rivi : Kanslia::avauspuhe()) {
        ASSERT_TRUE(rivi.startsWith(QStringLiteral("Rehtori: "))
                    || rivi.startsWith(QStringLiteral("Eetu Talvio: ")));
        puhujat += rivi.startsWith(QStringLiteral("Rehtori: ")) ? QLatin1Char('R') : QLatin1Char('E');
    }
    EXPECT_EQ(puhujat, QStringLiteral("RERERERERRERRERRRERER"));

    // Style 2 shows the window with no map message and offers the skip link.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Kanslia, 2));
    EXPECT_EQ(naytetty, 1) << "the opening goes straight in";
    EXPECT_TRUE(n().linkki);
    EXPECT_EQ(kanslia.tyyli(), 2);
    // A Down arrow on the way in lets the first wait pass at once.
    etene(1000);
    kanslia.jatka();
    // The rest of the 123 steps, so arrival falls at the same total time. Two lines are out then,
    // because the early arrow cut the first four-second wait.
    etene(Kanslia::KavelyMs * 123 - 1000);
    ASSERT_EQ(kanslia.tila(), Kanslia::Tila::Puhuu);
    EXPECT_EQ(sanotut().size(), 2);
    // Then a line every four seconds from the arrival, the arrow in between on top.
    etene(3999);
    EXPECT_EQ(sanotut().size(), 2);
    etene(1);
    EXPECT_EQ(sanotut().size(), 3);
    etene(1000);
    EXPECT_FALSE(n().nuoliVihje) << "the opening talk goes on by itself";
    kanslia.jatka();
    EXPECT_EQ(sanotut().size(), 4);
    etene(3000);
    EXPECT_EQ(sanotut().size(), 5) << "the four seconds keep their own rhythm";
    // The last line is not waited after: out at once.
    etene(4000 * 16);
    EXPECT_EQ(sanotut().size(), 21);
    EXPECT_EQ(sanotut(), Kanslia::avauspuhe());
    EXPECT_EQ(kanslia.vaihe(), 2);
    etene(Kanslia::KavelyMs * 123);
    EXPECT_FALSE(kanslia.auki());
    // After the walk out, the opening leaves the clock at 7:50:00 and its style back at 0.
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("7:50:00"));
    EXPECT_EQ(kanslia.tyyli(), 0);
}

TEST_F(KansliaTesti, SivuutusLopettaaKavelynJaPuheenHeti)
{
    struct Tapaus
    {
        const char *milloin;
        int ms;
    } tapaukset[] = {{"on the way in", 1000}, {"in the middle of the talk", Kanslia::KavelyMs * 123 + 9000}};
    // Skipped 1000 ms into the walk in, and again 9 seconds into the talk after the 123 arrival
    // steps.
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.milloin);
        // The clock is set past 7:50 for each case, so the check below shows that the skip sets
        // 7:50:00 even when this moves the clock back.
        p.aika = klo(7, 53, 14);
        p.huone = 0;
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Kanslia, 2));
        etene(c.ms);
        // The link blinks meanwhile.
        bool nakyi = n().linkkiTeksti;
        // The link's text flag flips every VilkkuMs, so one period later it differs.
        etene(Kanslia::VilkkuMs);
        EXPECT_NE(n().linkkiTeksti, nakyi);
        const int rivit = int(sanotut().size());
        kanslia.sivuuta();
        EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Kanslia));
        EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("7:50:00"));
        EXPECT_TRUE(t.nakyma.kartta);
        EXPECT_EQ(p.huone, 0);
        // Its waits went with it.
        EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
        // Ten more seconds add no lines, since no timed step is left.
        etene(10000);
        EXPECT_EQ(sanotut().size(), rivit);
    }
}

TEST_F(KansliaTesti, KavelyJaVilkkuSeisovatTauolla)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Kanslia, 2));
    // Four steps in, the state is recorded. Dialogi and Pelaaja pauses each hold the position and
    // the link's blink for 2000 ms.
    etene(Kanslia::KavelyMs * 4);
    const Kansliannakyma ennen = n();
    for (Taukosyy syy : {Taukosyy::Dialogi, Taukosyy::Pelaaja}) {
        PidaTauko(p, syy);
        etene(2000);
        EXPECT_EQ(n().pelaajax, ennen.pelaajax);
        EXPECT_EQ(n().linkkiTeksti, ennen.linkkiTeksti);
        VapautaTauko(p, syy);
    }
    // The day's programme behind the opening talk does not stop it.
    PidaTauko(p, Taukosyy::PaivanOhjelma);
    etene(Kanslia::KavelyMs);
    // A PaivanOhjelma pause alone still lets one step move x by exactly Askel.
    EXPECT_EQ(n().pelaajax, ennen.pelaajax - Kanslia::Askel);
}

// --- Lunch

class RuokailuTesti : public Kohtaukset
{
protected:
    void SetUp() override
    {
        Kohtaukset::SetUp();
        p.aika = klo(11, 58);
        ruokailu.naytaIkkuna = [this] { ++naytetty; };
        ruokailu.suljeIkkuna = [this] { ++suljettu; };
    }
    // The canteen open with dish `ruoka`.
    void poydassa(int ruoka = 0)
    {
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Ruokala));
        etene(Ruokailu::SiirtymaMs);
        ASSERT_TRUE(ruokailu.pelissa());
        ruokailu.aloita(ruoka);
    }
    // Strip positions passed to Ruokailu::valitse are 1-based: the letter at index i of
    // kirjaimet() is chosen as i + 1.
    void valitse(QChar c) { ruokailu.valitse(int(Ruokailu::kirjaimet().indexOf(c)) + 1); }
    void valitse(const QString &kirjaimet)
    {
        for (QChar c : kirjaimet)
            valitse(c);
    }

    Ruokailu ruokailu{p};
    int naytetty = 0;
    int suljettu = 0;
};

TEST_F(RuokailuTesti, JokainenRuokaKirjoitetaanNauhanKirjaimilla)
{
    const QStringList &ruoat = Ruokailu::ruokalajit();
    // 36 dishes are drawn from a strip of 24 letters. Every letter of every dish must be on the
    // strip, or the dish could never be finished by picking.
    ASSERT_EQ(ruoat.size(), 36);
    EXPECT_EQ(Ruokailu::kirjaimet().size(), 24);
    for (const QString &ruoka : ruoat) {
        SCOPED_TRACE(qPrintable(ruoka));
        EXPECT_FALSE(ruoka.isEmpty());
        for (QChar c : ruoka)
            EXPECT_TRUE(Ruokailu::kirjaimet().contains(c))
                << "cannot be picked: " << QString(c).toStdString();
    }
    EXPECT_EQ(ruoat.first(), QStringLiteral("makkarakastike"));
    EXPECT_EQ(ruoat.last(), QStringLiteral("kasvissosekeitto"));
}

TEST_F(RuokailuTesti, ToistuvatKirjaimetRiittaaValitaKerran)
{
    poydassa(0); // makkarakastike
    // The class in the canteen, but for one gone ahead to the one o'clock lesson and one on
    // the map.
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = 2;
    // hahmot runs from 1 to hahmoja, and all start in room 2, the canteen. Pupil 13 is then moved
    // to room 201 and 14 onto the map, room 0.
    p.hahmot[13].huone = 201;
    p.hahmot[14].huone = 0;
    // makkarakastike has 14 letters, each shown as an underscore and a space.
    EXPECT_EQ(ruokailu.sanaNakyvissa(), QStringLiteral("_ _ _ _ _ _ _ _ _ _ _ _ _ _ "));
    // k sits at positions 3, 4, 8 and 13.
    valitse(QLatin1Char('k'));
    EXPECT_EQ(ruokailu.sanaNakyvissa(), QStringLiteral("_ _ k k _ _ _ k _ _ _ _ k _ ")) << "every k at once";
    valitse(QStringLiteral("marsti"));
    EXPECT_TRUE(ruokailu.pelissa());
    EXPECT_EQ(ruokailu.vesi(), 10);
    valitse(QLatin1Char('e'));
    // Eight distinct letters for fourteen: solved, the glass full.
    EXPECT_FALSE(ruokailu.pelissa());
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Ruokala));
    // Drink rises by 10 per water left: 300 + 10 * 10 = 400. Solving within 20 seconds adds 3
    // euros (10 to 13), and the clock moves forward to 12:45:00.
    EXPECT_EQ(p.juoma, 400);
    EXPECT_EQ(
        viestit(),
        QStringList({Ruokailu::viesti(10),
                     QStringLiteral("Ratkaisit sanan alle 20 sekunnissa, saat 3 euron lisän rahoihisi!")}));
    EXPECT_EQ(p.rahat, euroina(13));
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("12:45:00"));
    EXPECT_EQ(p.huone, 0);
    // Pupils 1 to 12 leave for room 502. Pupil 13 stays in its lesson room, and 14 goes from the
    // map to 502.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(p.hahmot[i].huone, 502) << "the class leaves the canteen";
    EXPECT_EQ(p.hahmot[13].huone, 201) << "not called back from the lesson";
    EXPECT_EQ(p.hahmot[14].huone, 502) << "on the map: back at once where he stands";
    EXPECT_EQ(suljettu, 1);
    EXPECT_TRUE(t.nakyma.kartta);
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
}

TEST_F(RuokailuTesti, VesiJuomaJaLisaRahaTapauksittain)
{
    struct Tapaus
    {
        const char *vaarat;
        int sekunteja;
        int vesi;
        int viesti;
        bool lisa;
    } tapaukset[] = {
        {"", 5, 10, 10, true},          {"bbc", 19, 7, 7, true}, // the same wrong letter twice costs two
        {"bcd", 20, 7, 7, false},                                // the twentieth second is too late
        {"bcdfgh", 3, 4, 4, true},                               // little water, but solved quickly
        {"bcdfghjlno", 2, 0, 0, false},                          // the tenth wrong letter empties the glass
    };
    // Every case starts at 12:02 with 100 drink and 10 euros. Drink afterwards is 100 + 10 *
    // water, so 7 waters give 170, and the clock ends at 12:45:00 either way.
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.vaarat);
        t.dialogit.naytetyt.clear();
        p.juoma = 100;
        p.rahat = euroina(10);
        p.aika = klo(12, 2);
        poydassa(0);
        etene(c.sekunteja * 1000);
        EXPECT_EQ(ruokailu.sekunnit(), c.sekunteja);
        valitse(QString::fromUtf8(c.vaarat));
        // With no water left the wrong letters have already ended the game, so the word is
        // finished only when water remains.
        if (c.vesi > 0)
            valitse(QStringLiteral("makrstie"));
        EXPECT_FALSE(ruokailu.pelissa());
        EXPECT_EQ(p.juoma, 100 + 10 * c.vesi);
        ASSERT_FALSE(viestit().isEmpty());
        EXPECT_EQ(viestit().first(), Ruokailu::viesti(c.viesti));
        EXPECT_EQ(viestit().size(), c.lisa ? 2 : 1);
        EXPECT_EQ(p.rahat, euroina(c.lisa ? 13 : 10));
        EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("12:45:00"));
    }
    EXPECT_TRUE(Ruokailu::viesti(8).startsWith(QStringLiteral("Hienoa!")));
    EXPECT_TRUE(Ruokailu::viesti(5).startsWith(QStringLiteral("Jäit hieman")));
    EXPECT_TRUE(Ruokailu::viesti(4).startsWith(QStringLiteral("Nyt et kyllä")));
}

TEST_F(RuokailuTesti, MyohainenRuokailuEiKaannaKelloaTaaksepain)
{
    // Sat down at 12:40 and still eating at 12:47: the end keeps the clock where it is.
    p.aika = klo(12, 40);
    poydassa(0);
    // The clock is moved past 12:45 while eating, and the end leaves 12:47:10 instead of setting
    // 12:45:00.
    p.aika = klo(12, 47, 10);
    valitse(QStringLiteral("makrstie"));
    ASSERT_FALSE(ruokailu.pelissa());
    EXPECT_EQ(kelloTekstina(p.aika), QStringLiteral("12:47:10"));
}

TEST_F(RuokailuTesti, JokainenAvausOnUusiPeliSatunnaislukujenJatkuessa)
{
    for (int kerta = 0; kerta < 3; ++kerta) {
        SCOPED_TRACE(kerta);
        // A copy of the generator predicts the opening's draw: the dish is
        // ruokalajit()[valitse(36) - 1], a 1-based pick. The next values of both must agree, so
        // the opening draws as one valitse(36) does.
        Satunnainen kopio = p.Rnd;
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Ruokala));
        EXPECT_FALSE(ruokailu.pelissa()) << "the map's message first";
        etene(Ruokailu::SiirtymaMs);
        EXPECT_EQ(ruokailu.sana(), Ruokailu::ruokalajit()[kopio.valitse(36) - 1]);
        EXPECT_EQ(p.Rnd(), kopio()) << "the one sequence goes on, never reseeded";
        EXPECT_EQ(ruokailu.vesi(), 10);
        EXPECT_EQ(ruokailu.sekunnit(), 0);
        for (QChar c : Ruokailu::kirjaimet())
            EXPECT_FALSE(ruokailu.kaytetty(c));
        // Each opening puts the player in room 2 and hides the map, with water 10, seconds 0 and
        // no letters used.
        EXPECT_EQ(p.huone, 2);
        EXPECT_FALSE(t.nakyma.kartta);
        // Seconds stand while a box is open.
        PidaTauko(p, Taukosyy::Dialogi);
        etene(5000);
        EXPECT_EQ(ruokailu.sekunnit(), 0);
        VapautaTauko(p, Taukosyy::Dialogi);
        valitse(ruokailu.sana());
        EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Ruokala));
    }
    EXPECT_EQ(naytetty, 3);
}

TEST_F(RuokailuTesti, RuokalanOviAvautuuKahdentoistaTunnille)
{
    // The canteen door is place 13 on floor 1, and the player stands at (x1 - 31, y1 - 31) for
    // both times.
    const Paikka &ovi = p.paikat(1, 13);
    ASSERT_EQ(ovi.nimi, QStringLiteral("Ruokala"));
    p.kerros = 1;
    p.uusix = ovi.x1 - 31;
    p.UusiY = ovi.y1 - 31;
    // At 10:30 the door stays shut; at 11:56 it opens. paikkapaneeli is reset before each check so
    // the first check's panel does not carry into the second.
    for (auto [aika, aukeaa] : {std::pair{klo(10, 30), false}, std::pair{klo(11, 56), true}}) {
        p.aika = aika;
        p.paikkapaneeli = {};
        TarkistaPaikat(p);
        PaikanToiminto(p);
        EXPECT_EQ(p.kohtaukset.auki(KohtausId::Ruokala), aukeaa);
    }
    // The opened door leads into a running game once SiirtymaMs passes.
    etene(Ruokailu::SiirtymaMs);
    EXPECT_TRUE(ruokailu.pelissa());
}

// --- The library computer

class KoneTesti : public Kohtaukset
{
protected:
    void SetUp() override
    {
        Kohtaukset::SetUp();
        p.paiva = 4;
        kone.naytaIkkuna = [this] { ++naytetty; };
        kone.suljeIkkuna = [this] { ++suljettu; };
    }
    // '\r' acts as Enter and '\b' as Backspace, as the login cases show.
    void kirjoita(const QString &teksti)
    {
        for (QChar c : teksti)
            kone.kirjoita(c);
    }
    // Logged in and the first game of snake under way.
    void pelissa()
    {
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tietokone, 0));
        kirjoita(QStringLiteral("tarmokas\r"));
        etene(Tietokone::AskelMs * (Tietokone::OikeinAskelia + Tietokone::OtsikkoAskelia));
        ASSERT_TRUE(kone.pelaa());
    }
    // The head is the first cell; value(0) gives QPoint(0, 0) if the snake is empty.
    QPoint paa() const { return kone.mato().value(0); }

    Tietokone kone{p};
    int naytetty = 0;
    int suljettu = 0;
};

TEST_F(KoneTesti, KirjautuminenVaatiiSalasananTasmalleen)
{
    // The wrong ones first: the right one goes on to the game.
    struct Tapaus
    {
        QString kirjoitettu;
        int tahtia; // the stars on the screen
        bool oikein;
    } tapaukset[] = {
        {QStringLiteral("Tarmokas"), 8, false},
        {QStringLiteral("tarmokas "), 9, false},
        {QStringLiteral("tarmokas\b"), 7, false}, // Backspace takes back the last character
        {QString(), 0, false},
        {QStringLiteral("\btarmokaz\bs"), 8, true}, // a typo mended; nothing to take back at first
    };
    // The window is shown only by a zero-delay scheduled step, so it appears once etene(0) runs,
    // along with the note, the Pois button and the four-line login screen.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tietokone, 0));
    EXPECT_EQ(naytetty, 0) << "the window comes once the door's click is over";
    etene(0);
    EXPECT_EQ(naytetty, 1);
    EXPECT_TRUE(kone.muistilappu());
    EXPECT_TRUE(kone.poisNakyvissa());
    EXPECT_EQ(kone.naytto().rivit,
              QStringList({QStringLiteral("Verkkoon kirjautuminen"), QStringLiteral("----------------------"),
                           QString(), QStringLiteral("Anna salasana: ")}));
    // The wrong cases run first, each returning to the login screen. The right one goes on to the
    // game, and the loop stops there.
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(qPrintable(c.kirjoitettu));
        ASSERT_EQ(kone.vaihe(), 1);
        kirjoita(c.kirjoitettu);
        // One star per character held. "tarmokas " gives 9 and "tarmokas\b" gives 7.
        // "\btarmokaz\bs" gives 8, since the first Backspace has nothing to remove.
        EXPECT_EQ(kone.kirjoitettu().size(), c.tahtia);
        EXPECT_EQ(kone.naytto().rivit.last(),
                  QStringLiteral("Anna salasana: ") + QString(c.tahtia, QLatin1Char('*')));
        // Enter empties the input and prints the verdict as the second-to-last screen line.
        kone.kirjoita(QLatin1Char('\r'));
        EXPECT_TRUE(kone.kirjoitettu().isEmpty());
        EXPECT_EQ(kone.naytto().rivit.value(kone.naytto().rivit.size() - 2),
                  c.oikein ? QStringLiteral("Salasana oikein!") : QStringLiteral("Salasana väärin!"));
        if (!c.oikein) {
            // A wrong password holds vaihe 3 for VaarinAskelia steps, ignoring typing, and returns
            // to vaihe 1 only on the last millisecond.
            EXPECT_EQ(kone.vaihe(), 3);
            kirjoita(QStringLiteral("x")); // nothing is typed meanwhile
            etene(Tietokone::AskelMs * Tietokone::VaarinAskelia - 1);
            EXPECT_EQ(kone.vaihe(), 3);
            etene(1);
            EXPECT_EQ(kone.vaihe(), 1);
            EXPECT_EQ(kone.naytto().rivit.size(), 4) << "the login screen again";
            continue;
        }
        EXPECT_EQ(kone.vaihe(), 2);
        // After OikeinAskelia steps the title shows on blue at text cell (10, 9). After
        // OtsikkoAskelia more, the game runs on black.
        etene(Tietokone::AskelMs * Tietokone::OikeinAskelia);
        EXPECT_EQ(kone.naytto().tausta, Tietokone::Sininen);
        ASSERT_EQ(kone.naytto().tekstit.size(), 1);
        EXPECT_EQ(kone.naytto().tekstit[0].teksti, QStringLiteral("VavazOvov"));
        EXPECT_EQ(QPoint(kone.naytto().tekstit[0].x, kone.naytto().tekstit[0].y), QPoint(10, 9));
        etene(Tietokone::AskelMs * Tietokone::OtsikkoAskelia);
        EXPECT_TRUE(kone.pelaa());
        EXPECT_EQ(kone.naytto().tausta, Tietokone::Musta);
        // The snake stands at its start, head at (16, 11), until the player moves it.
        EXPECT_TRUE(kone.lahdossa());
        // Four cells: the head at (16, 11) and the body straight down to (16, 14).
        EXPECT_EQ(kone.mato(), QList<QPoint>({{16, 11}, {16, 12}, {16, 13}, {16, 14}}));
        EXPECT_EQ(kone.naytto().solu(16, 11), Naytto::Mato);
        EXPECT_EQ(kone.naytto().solu(kone.ruoka().x(), kone.ruoka().y()), Naytto::Ruoka);
        break;
    }
}

TEST_F(KoneTesti, MatoOdottaaLahdossaNuoltaTaiKolmeSekuntia)
{
    // Untouched, it stands three seconds and then sets off up: the wall is still 12 steps away.
    pelissa();
    ASSERT_EQ(kone.naytto().tekstit.size(), 1);
    EXPECT_EQ(kone.naytto().tekstit[0].teksti, QStringLiteral("Paina nuolinäppäintä"));
    // The hint stays for the first LahtoAskelia - 1 steps. On the next step the snake leaves
    // upwards to (16, 10) and the hint goes.
    etene(Tietokone::AskelMs * (Tietokone::LahtoAskelia - 1));
    EXPECT_TRUE(kone.lahdossa());
    EXPECT_EQ(paa(), QPoint(16, 11));
    etene(Tietokone::AskelMs);
    EXPECT_FALSE(kone.lahdossa());
    EXPECT_EQ(paa(), QPoint(16, 10));
    EXPECT_TRUE(kone.naytto().tekstit.isEmpty()) << "the hint goes when it moves";
    // Ten more steps reach (16, 0), the top row. The next step would leave the field and ends the
    // game.
    for (int i = 0; i < 10; ++i)
        etene(Tietokone::AskelMs);
    EXPECT_EQ(paa(), QPoint(16, 0));
    EXPECT_TRUE(kone.pelaa());
    etene(Tietokone::AskelMs);
    EXPECT_TRUE(kone.pelinLoppu());

    // The next game: the first arrow sets it off at the next step, in its direction.
    etene(Tietokone::AskelMs * (Tietokone::LoppuAskelia + Tietokone::OtsikkoAskelia));
    // After the game-over and title steps, a new game stands at its start.
    ASSERT_TRUE(kone.lahdossa());
    etene(Tietokone::AskelMs * 5);
    EXPECT_EQ(paa(), QPoint(16, 11));
    // Arrow 1 is left. The snake still stands until the next step, then moves to (15, 11).
    kone.nuoli(1);
    EXPECT_TRUE(kone.lahdossa());
    etene(Tietokone::AskelMs);
    EXPECT_FALSE(kone.lahdossa());
    EXPECT_EQ(paa(), QPoint(15, 11));
    // "Pois" while it stands ends the game at the next step.
    for (int i = 0; i < 100 && !kone.pelinLoppu(); ++i)
        etene(Tietokone::AskelMs);
    // Going left from (15, 11), the snake meets the left edge; up to 100 steps are allowed for the
    // game to end there.
    ASSERT_TRUE(kone.pelinLoppu());
    etene(Tietokone::AskelMs * (Tietokone::LoppuAskelia + Tietokone::OtsikkoAskelia));
    ASSERT_TRUE(kone.lahdossa());
    // Pois while the snake stands at its start also waits for the next step before closing the
    // computer.
    kone.pois();
    etene(Tietokone::AskelMs);
    EXPECT_FALSE(kone.auki());
}

TEST_F(KoneTesti, MatoEiPeruutaJaOttaaYhdenNuolenAskeleessa)
{
    pelissa();
    const QPoint alku = paa();
    kone.nuoli(4); // straight back: refused, and it uses up the step's turn
    kone.nuoli(1);
    // The direction stays 2, up, because the refused reverse already used this step's turn.
    EXPECT_EQ(kone.suunta(), 2);
    etene(Tietokone::AskelMs);
    EXPECT_EQ(paa(), alku + QPoint(0, -1));
    // Only the first arrow in a step counts. Left is taken, and the up and right arrows after it
    // are ignored.
    kone.nuoli(1);
    kone.nuoli(2);
    kone.nuoli(3);
    EXPECT_EQ(kone.suunta(), 1);
    etene(Tietokone::AskelMs);
    EXPECT_EQ(paa(), alku + QPoint(-1, -1));
    kone.nuoli(3); // right while going left: refused
    etene(Tietokone::AskelMs);
    EXPECT_EQ(paa(), alku + QPoint(-2, -1));
    // While a box is open the snake stands.
    PidaTauko(p, Taukosyy::Dialogi);
    etene(1000);
    EXPECT_EQ(paa(), alku + QPoint(-2, -1));
    VapautaTauko(p, Taukosyy::Dialogi);
}

TEST_F(KoneTesti, MatoKuoleeReunaanJaRuumiiseensaMuttaEiPyyhittavaanHantaan)
{
    struct Tapaus
    {
        const char *mika;
        QList<QPoint> solut; // head first, the erased cell last
        int suunta;
        bool kuolee;
    } tapaukset[] = {
        {"the top edge", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}, 2, true},
        {"the left edge", {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}, 1, true},
        {"the right edge", {{31, 7}, {30, 7}, {29, 7}, {28, 7}, {27, 7}}, 3, true},
        {"the bottom edge", {{9, 19}, {9, 18}, {9, 17}, {9, 16}, {9, 15}}, 4, true},
        {"its own body", {{5, 5}, {5, 6}, {6, 6}, {6, 5}, {6, 4}, {6, 3}}, 3, true},
        {"the cell erased behind the tail", {{5, 5}, {5, 6}, {6, 6}, {6, 5}, {6, 4}}, 3, false},
        {"the open field", {{5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}, 2, false},
    };
    // The field runs x 0 to 31 and y 0 to 19, and a head on an edge moving outward dies. Each list
    // ends with the cell erased behind the tail, so the snake is all but the last entry; the food
    // sits at (20, 15), out of the way.
    pelissa();
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.mika);
        // In the six-entry body case the head at (5, 5) moving right hits (6, 5), a middle body
        // cell. With five entries (6, 5) is the tail, which moves away in the same step, so the
        // snake lives.
        kone.asetaMato(c.solut, c.suunta, QPoint(20, 15));
        etene(Tietokone::AskelMs);
        EXPECT_EQ(kone.pelinLoppu(), c.kuolee);
        if (c.kuolee) {
            EXPECT_EQ(kone.naytto().tausta, Tietokone::Punainen);
            ASSERT_EQ(kone.naytto().tekstit.size(), 2);
            EXPECT_EQ(kone.naytto().tekstit[0].teksti, QStringLiteral("Game Over!"));
            EXPECT_EQ(kone.naytto().tekstit[1].teksti, QStringLiteral("Pisteet:0"));
            // The score line sits at text cell (10, 11).
            EXPECT_EQ(QPoint(kone.naytto().tekstit[1].x, kone.naytto().tekstit[1].y), QPoint(10, 11));
            // In the library the next game follows.
            etene(Tietokone::AskelMs * Tietokone::LoppuAskelia);
            EXPECT_EQ(kone.naytto().tausta, Tietokone::Sininen);
            etene(Tietokone::AskelMs * Tietokone::OtsikkoAskelia);
        }
        EXPECT_TRUE(kone.pelaa());
    }
}

TEST_F(KoneTesti, SyotyRuokaKasvattaaKahdellaSeuraavissaAskelissa)
{
    pelissa();
    // The head at (10, 10) moves left onto food at (9, 10). The fifth entry is the erased cell, so
    // the snake has four cells after eating.
    kone.asetaMato({{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}, 1, QPoint(9, 10));
    etene(Tietokone::AskelMs);
    // Eating scores 10 and places new food off the snake.
    EXPECT_EQ(kone.matopisteet(), 10);
    EXPECT_EQ(kone.mato().size(), 4);
    const QPoint ruoka = kone.ruoka();
    EXPECT_FALSE(kone.mato().contains(ruoka));
    EXPECT_EQ(kone.naytto().solu(ruoka.x(), ruoka.y()), Naytto::Ruoka);
    // Turning up, each of the next two steps adds a cell while the tail holds at (12, 10): 5
    // cells, then 6. The third step moves the tail to (11, 10) and the count stays 6.
    kone.nuoli(2);
    etene(Tietokone::AskelMs);
    EXPECT_EQ(kone.mato().size(), 5);
    EXPECT_EQ(kone.mato().last(), QPoint(12, 10)) << "the tail stays put while it grows";
    etene(Tietokone::AskelMs);
    EXPECT_EQ(kone.mato().size(), 6);
    EXPECT_EQ(kone.mato().last(), QPoint(12, 10));
    etene(Tietokone::AskelMs);
    EXPECT_EQ(kone.mato().size(), 6);
    EXPECT_EQ(kone.mato().last(), QPoint(11, 10));
    EXPECT_EQ(kone.pituus(), 7);
}

TEST_F(KoneTesti, TaysiKenttaPaattaaPelinEikaRuokaaArvotaLoputtomiin)
{
    pelissa();
    // A snake over every cell the food can take but one, its head next to that one.
    QList<QPoint> reitti;
    // Rows 1 to 19 in a serpentine: odd rows run x 31 down to 1 and even rows 1 up to 31, 19 * 31
    // = 589 cells.
    for (int y = 1; y <= 19; ++y)
        for (int i = 0; i < 31; ++i)
            reitti << QPoint(y % 2 ? 31 - i : 1 + i, y);
    const QPoint ruoka = reitti.takeFirst(); // (31, 1)
    reitti << QPoint(0, 19);                 // the cell erased behind the tail
    // With (31, 1) taken off, the head is at (30, 1), moving right (direction 3) onto the food.
    kone.asetaMato(reitti, 3, ruoka);
    etene(Tietokone::AskelMs);
    // Eating it leaves no free cell for new food, so the game ends with a score of 10.
    EXPECT_TRUE(kone.pelinLoppu());
    EXPECT_EQ(kone.naytto().tekstit.value(1).teksti, QStringLiteral("Pisteet:10"));
}

TEST_F(KoneTesti, PoisLopettaaKirjautumisenHetiJaPelinSeuraavallaAskeleella)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tietokone, 0));
    // During login Pois closes at once: the scene shuts, the map shows and suljeIkkuna runs once.
    kone.pois();
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Tietokone));
    EXPECT_TRUE(t.nakyma.kartta);
    EXPECT_EQ(suljettu, 1);

    pelissa();
    // Three steps into the game Pois is only noted. The next step closes without a game-over
    // screen and leaves no scheduled step.
    etene(Tietokone::AskelMs * 3);
    kone.pois();
    EXPECT_TRUE(kone.auki()) << "the game sees it at its next step";
    etene(Tietokone::AskelMs);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Tietokone));
    EXPECT_NE(kone.naytto().tausta, Tietokone::Punainen) << "no game-over screen";
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
}

TEST_F(KoneTesti, TunnillaKysymysKerranJaSalasanaAntaaTaiVieKaksi)
{
    // Marks lie between 4 and 10 and can be halves, as in 5.5 and 4.5.
    EXPECT_EQ(Tietokone::arvosana(0, -2), 4);
    EXPECT_EQ(Tietokone::arvosana(700, 2), 10);
    EXPECT_EQ(Tietokone::arvosana(150, 0), 5.5);
    EXPECT_EQ(Tietokone::arvosana(250, -2), 4.5);
    struct Tapaus
    {
        QString vastaus;
        int lisa;
        QString viesti;
    } tapaukset[] = {
        {QStringLiteral("  tarmokas "), 2,
         QStringLiteral("Aivan oikein! 'Tämä näkyy todistuksessa' lupaa opettajasi")},
        {QStringLiteral("salasana"), -2,
         QStringLiteral("Ei täsmännyt! Kone lukkiutui ja paikalle jouduttiin kutsumaan teknikko selvittämään "
                        "ongelmaa. 'Tämä näkyy todistuksessa' uhkaa opettajasi")},
        {QString(), 0, QString()},
    };
    // Each case answers the question with the queued input. The answer with surrounding spaces
    // counts as right and adds 2, a wrong one takes 2, and an empty one changes nothing and brings
    // no message.
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(qPrintable(c.vastaus));
        t.dialogit.naytetyt.clear();
        t.dialogit.syotteet = {c.vastaus};
        // Style 1 is the lesson use: no note and no Pois button.
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tietokone, 1));
        EXPECT_FALSE(kone.muistilappu()) << "the note is only in the library";
        EXPECT_FALSE(kone.poisNakyvissa());
        // After one step the question box is the first box shown, and any verdict box follows it.
        etene(Tietokone::AskelMs);
        ASSERT_GE(t.dialogit.naytetyt.size(), 1u);
        EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(QStringLiteral(
            "Nyt olisi erinomainen mahdollisuus loistaa. Opettajalta on unohtunut verkon salasana.\r\n")));
        EXPECT_EQ(kone.lisapisteet(), c.lisa);
        EXPECT_EQ(viestit().mid(1), c.viesti.isEmpty() ? QStringList() : QStringList{c.viesti});
        EXPECT_EQ(kone.naytto().tausta, Tietokone::Sininen) << "one game follows";
        // One game to its end, then the computer closes; nothing is asked again.
        etene(Tietokone::AskelMs * Tietokone::OtsikkoAskelia);
        for (int i = 0; i < 100 && !kone.pelinLoppu(); ++i)
            etene(Tietokone::AskelMs);
        ASSERT_TRUE(kone.pelinLoppu());
        etene(Tietokone::AskelMs * Tietokone::LoppuAskelia);
        EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Tietokone));
        // The queued answer is used once, and nothing is asked again before the computer closes.
        EXPECT_EQ(t.dialogit.syotteet.size(), 0u);
        EXPECT_EQ(viestit().size(), c.viesti.isEmpty() ? 1 : 2);
    }
}

// A script's bytes as the data compiler writes them (see oppitunti_test).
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

TEST_F(Kohtaukset, TunninArvosanaMeneeTunninOmaanKirjaanJaTuntiJatkuu)
{
    Oppitunti tunti(p);
    // The computer is tied to this lesson, so its mark goes to the lesson's record.
    Tietokone kone(p, &tunti);
    // Monday's 9 o'clock lesson, opened at 8:57; the mark goes to its record (day 1, slot 2)
    // whatever the clock says when the game ends.
    p.aika = klo(8, 57);
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = 0;
    // The lesson's script is supplied through korvatutResurssit under the resource name :/data/12,
    // built in the byte layout skripti writes.
    p.korvatutResurssit[QStringLiteral(":/data/12")]
        = skripti({QStringLiteral("0x!Tietokone"), QStringLiteral("0s!Katsotaan, mitä koneilla tehtiin."),
                   QStringLiteral("0#!")});
    // The record is set to 99 first, so the check below shows it was overwritten.
    p.arvosanat(1, 2).pisteet = 99;
    // The queued right answer gives the +2 used in the expected mark.
    t.dialogit.syotteet = {QStringLiteral("tarmokas")};
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
    etene(Oppitunti::SiirtymaMs);
    // Once the lesson's transition has passed, the pupils are put in room 101 at luokkax -5. After
    // the animation plus 5 ms the script has opened the computer in style 1, with the icon 400
    // plus the class teacher's index.
    for (int i = 1; i <= p.hahmoja; ++i) {
        p.hahmot[i].huone = 101;
        p.hahmot[i].luokkax = -5;
    }
    etene(Oppitunti::AnimaatioMs + 5);
    ASSERT_TRUE(kone.auki());
    EXPECT_EQ(kone.tapa(), 1);
    EXPECT_EQ(kone.kuvake(), 400 + AnnaOpettajanIndeksi(p, AnnaLuokanOpettaja(p, 101)));
    etene(Tietokone::AskelMs * (1 + Tietokone::OtsikkoAskelia));
    for (int i = 0; i < 100 && !kone.pelinLoppu(); ++i)
        etene(Tietokone::AskelMs);
    ASSERT_TRUE(kone.pelinLoppu());
    // The mark is arvosana(score, 2), stored as a float in day 1, slot 2, and lies between 4 and
    // 10.
    const float odotettu = float(Tietokone::arvosana(kone.matopisteet(), 2));
    EXPECT_EQ(p.arvosanat(1, 2).pisteet, odotettu);
    EXPECT_GE(odotettu, 4.0f);
    EXPECT_LE(odotettu, 10.0f);
    EXPECT_EQ(p.arvosanat(4, 4).pisteet, 0) << "not Thursday's slot";
    EXPECT_TRUE(tunti.aktiviteetti());
    // After the game-over steps the computer closes, and 10 ms later the lesson's next line has
    // been said.
    etene(Tietokone::AskelMs * Tietokone::LoppuAskelia);
    EXPECT_FALSE(kone.auki());
    etene(10);
    EXPECT_TRUE(tunti.nakyma().puheet.contains(QStringLiteral("Opettaja: Katsotaan, mitä koneilla tehtiin.")))
        << "the lesson goes on";
}

// --- A new game and the end of the week close them all

TEST_F(Kohtaukset, UusiPeliPaivanJaViikonLoppuSulkevatKaikki)
{
    // Three ends: a second new game, the end of day 3 and the end of day 5. Each runs with the
    // office, the canteen and the computer all open.
    enum Tapa { UusiPeli, PaivanLoppu, ViikonLoppu };
    for (Tapa tapa : {UusiPeli, PaivanLoppu, ViikonLoppu}) {
        SCOPED_TRACE(int(tapa));
        const bool viikonLoppu = tapa == ViikonLoppu;
        TestiPeli t2;
        Peli &q = *t2;
        LataaKarttaIkkuna(q);
        Kulku kulku(q);
        Kanslia kanslia(q);
        Ruokailu ruokailu(q);
        Tietokone kone(q);
        kulku.uusiPeli(0);
        kulku.nappainPainettu(32);
        kulku.nappainVapautettu();
        q.paiva = 5;
        q.aika = klo(11, 58);
        ASSERT_TRUE(q.kohtaukset.avaa(KohtausId::Kanslia, 0));
        ASSERT_TRUE(q.kohtaukset.avaa(KohtausId::Ruokala, 0));
        ASSERT_TRUE(q.kohtaukset.avaa(KohtausId::Tietokone, 0));
        // SiirtymaMs + 200 ms lets all three open, leaving the office walk 200 ms of steps.
        t2.aikataulu.etene(Kanslia::SiirtymaMs + 200);
        ASSERT_TRUE(ruokailu.pelissa());
        if (tapa == PaivanLoppu) {
            q.paiva = 3;
            q.aika = klo(15, 45, 58);
            // At 15:45:58 one timer tick ends the day. Day 3 moves to 4, the next programme is
            // shown and no scene is left open.
            kulku.PaivitaAika_Timer();
            EXPECT_EQ(q.paiva, 4);
            EXPECT_TRUE(q.paivatieto) << "the next day's programme is shown over the map";
            EXPECT_TRUE(q.kohtaukset.avoimet().isEmpty());
        } else if (viikonLoppu) {
            // On day 5 the same tick ends the week, and the view gets a "todistus" event.
            q.aika = klo(15, 45, 58);
            kulku.PaivitaAika_Timer();
            EXPECT_TRUE(t2.nakyma.tapahtumat.contains(QStringLiteral("todistus")));
        } else {
            kulku.uusiPeli(0);
        }
        EXPECT_FALSE(kanslia.auki());
        EXPECT_FALSE(ruokailu.auki());
        EXPECT_FALSE(kone.auki());
        const double aika = q.aika;
        const int juoma = q.juoma;
        // After 30 more seconds nothing has run on. No lunch message appears, and the office x
        // stays where 200 ms of walking left it: AlkuX less 200 / KavelyMs whole steps of Askel.
        t2.aikataulu.etene(30000);
        EXPECT_TRUE(t2.dialogit.naytetyt.empty()) << "no lunch ends behind a closed canteen";
        EXPECT_EQ(kanslia.nakyma().pelaajax, Kanslia::AlkuX
                                                 - (Kanslia::SiirtymaMs + 200 - Kanslia::SiirtymaMs)
                                                       / Kanslia::KavelyMs * Kanslia::Askel);
        // The end of the week also leaves time and drink unchanged.
        if (viikonLoppu) {
            EXPECT_EQ(q.aika, aika);
            EXPECT_EQ(q.juoma, juoma);
        }
    }
}

} // namespace
