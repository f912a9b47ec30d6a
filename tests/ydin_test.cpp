// The game core: state helpers, the lookups, the error report and the data loading.
#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Data.h"
#include "core/Haut.h"
#include "core/Levy.h"
#include "core/PeliEnkat.h"
#include "core/Virhe.h"
#include "tuki/TestiPeli.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A tiny school: teacher 1 teaches subject 1 in room 204, teacher 2 subject 2 in 101.
void pieniKoulu(Peli &p)
{
    // Two subjects and two teachers, with index 0 left unused in every table filled here.
    p.aineita = p.opettajia = 2;
    p.opettajat[1].Nimi = QStringLiteral("Kuovila");
    p.opettajat[1].luokka = QStringLiteral("204");
    p.opettajat[2].Nimi = QStringLiteral("Räsänen");
    p.opettajat[2].luokka = QStringLiteral("101");
    // The second field is the form the schedule line prints after "sinulla on", and the last is
    // the room that AnnaLuokka reports during that subject's slot.
    p.aineet[1] = Aine{QStringLiteral("Matematiikka"), QStringLiteral("matematiikkaa"), 1, 204};
    p.aineet[2] = Aine{QStringLiteral("Historia"), QStringLiteral("historiaa"), 2, 101};
    // Odd slots get subject 1 (room 204) and even slots subject 2 (room 101), so a room number
    // from AnnaLuokka also identifies the slot's parity.
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s)
            p.lukujarjestys(d, s) = (s % 2) ? 1 : 2;
    // Thursday's slot 3 becomes a free slot; the lookup case at 10:20 on day 4 expects 0 for it.
    p.lukujarjestys(4, 3) = 0;
    p.hahmoja = 2;
    p.hahmot[1].Nimi = QStringLiteral("Mikko Lahtinen");
    // Both characters share one name so the name lookup can show which match it returns.
    p.hahmot[2].Nimi = QStringLiteral("Mikko Lahtinen");
}

TEST(Rahat, MuutosSoittaaAanenJaYstavyysPysyyRajoissa)
{
    TestiPeli t;
    Peli &p = *t;
    p.rahat = euroina(10);
    // Every change plays a sound: the test expects sound 103 for the loss and 104 for each of the
    // two gains, in call order.
    VaihdaRahat(p, -2);
    VaihdaRahat(p, 3);
    VaihdaRahat(p, 0.1);
    // 10 − 2 + 3 + 0.1 gives 11.1, and the comparison is exact because both sides go through
    // euroina.
    EXPECT_EQ(p.rahat, euroina(11.1));
    ASSERT_EQ(t.aanet.soitetut, (std::vector<int>{103, 104, 104}));
    EXPECT_GT(t.aanet.koot[0], 44) << "the wave bytes are handed to the player";

    // With sounds off, the money still changes but the list of played sounds stays at three.
    p.aanetPaalla = false;
    VaihdaRahat(p, 1);
    EXPECT_EQ(t.aanet.soitetut.size(), 3u) << "sounds off: money changes silently";

    // At the ends of the range the purse saturates instead of overflowing.
    p.rahat = std::numeric_limits<Valuutta>::max() - 1;
    // max − 1 plus 3 would overflow, so the result is clamped to max; the minimum end is clamped
    // the same way below.
    VaihdaRahat(p, 3);
    EXPECT_EQ(p.rahat, std::numeric_limits<Valuutta>::max());
    p.rahat = std::numeric_limits<Valuutta>::min() + 1;
    VaihdaRahat(p, -3);
    EXPECT_EQ(p.rahat, std::numeric_limits<Valuutta>::min());

    // Friendship stays within 1 to 20: 10 − 100 clamps to 1, then 1 + 250 clamps to 20, and 20 −
    // 0.5 gives 19.5, so fractions are kept.
    p.ystavyys[3] = 10;
    VaihdaYstavyys(p, 3, -100);
    EXPECT_EQ(p.ystavyys[3], 1.0f);
    VaihdaYstavyys(p, 3, 250);
    EXPECT_EQ(p.ystavyys[3], 20.0f);
    VaihdaYstavyys(p, 3, -0.5);
    EXPECT_EQ(p.ystavyys[3], 19.5f);
}

// Whole amounts print without decimals and others with as few digits as needed, using the current
// locale's decimal point rather than a fixed '.'.
TEST(Rahat, LyhinDesimaalimuoto)
{
    EXPECT_EQ(rahaTekstina(euroina(10)), QStringLiteral("10"));
    EXPECT_EQ(rahaTekstina(euroina(0.5)), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_EQ(rahaTekstina(euroina(-2.25)), QStringLiteral("-2") + QLocale().decimalPoint() + QStringLiteral("25"));
    EXPECT_EQ(rahaTekstina(0), QStringLiteral("0"));
}

// Time is a fraction of a day. Adding 18000 two-second steps adds 36000 s, or ten hours, so 7:50
// must read back as exactly 17:50:00. The accumulated floating-point error must not turn it into
// 17:49:59.
TEST(Aika, KellonLukeminenEiAjaudu)
{
    double a = Aika::hms(7, 50, 0);
    for (int i = 0; i < 10 * 1800; ++i) // ten game hours in 2-second ticks
        a += 2.0 / Aika::SekuntejaPaivassa;
    EXPECT_EQ(Aika::tunti(a), 17);
    EXPECT_EQ(Aika::minuutti(a), 50);
    EXPECT_EQ(Aika::sekunti(a), 0);
}

TEST(Haut, AnnaLuokkaAikataulunMukaan)
{
    TestiPeli t;
    Peli &p = *t;
    pieniKoulu(p);
    // Each case gives a weekday, a clock time and the expected AnnaLuokka result: a room during a
    // lesson, 1 in a break, 2 at lunch, and 0 out of school or in a free slot.
    struct Tapaus
    {
        int paiva, h, m;
        int odotettu;
    } tapaukset[] = {
        {1, 8, 15, 204},  // slot 1
        {1, 8, 46, 1},    // break
        {1, 12, 30, 2},   // lunch
        {1, 12, 50, 1},   // the break test comes first
        {1, 16, 0, 0},    // school is out
        {1, 6, 59, 0},
        {1, 9, 0, 101},   // slot 2
        {1, 13, 45, 204}, // slot 5
        {1, 15, 10, 204}, // slot 7
        {4, 10, 20, 0},   // free slot
        {1, 7, 30, 0},    // slot 0 does not exist: no lesson, no report
    };
    for (const Tapaus &c : tapaukset) {
        p.paiva = c.paiva;
        EXPECT_EQ(AnnaLuokka(p, Aika::hms(c.h, c.m, 0)), c.odotettu) << c.paiva << " " << c.h << ":" << c.m;
    }
    // None of the cases, including the time before the first slot, makes the lookup show an error
    // dialog.
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
}

TEST(Haut, NimetJaIndeksit)
{
    TestiPeli t;
    Peli &p = *t;
    pieniKoulu(p);
    // A code above 500 names the same room as the code minus 500, so 706 names room 206 and 503
    // names the library.
    EXPECT_EQ(AnnaHuoneenNimi(p, 706), QStringLiteral("Luokka 206"));
    EXPECT_EQ(AnnaHuoneenNimi(p, 503), QStringLiteral("Kirjasto"));
    EXPECT_EQ(AnnaHuoneenNimi(p, 0), QStringLiteral("(ei)"));
    EXPECT_EQ(AnnaHuoneenNimi(p, 300), QStringLiteral("Urheilukenttä"));
    EXPECT_EQ(AnnaHuoneenNimi(p, 6), QStringLiteral("Koripalloteline"));

    // Name-to-code lookups are case-insensitive ("KIRJASTO" gives 3). A name that is not a room,
    // such as the stairs or the vending machine, gives 0.
    const std::pair<const char *, int> huoneet[] = {
        {"Opettajainhuone (2)", 4}, {"Portaat (1)", 0}, {"Luokka 109", 109}, {"KIRJASTO", 3},
        {"Urheilukenttä", 300},     {"Ruokala", 2},     {"Rehtorin kanslia", 5}, {"Kola-automaatti", 0},
    };
    for (auto [nimi, koodi] : huoneet)
        EXPECT_EQ(AnnaHuoneenIndeksi(p, QString::fromUtf8(nimi)), koodi) << nimi;

    const std::pair<int, int> kerrokset[] = {{213, 2}, {3, 2}, {300, 1}, {705, 2}, {101, 1}, {2, 1}};
    for (auto [koodi, kerros] : kerrokset) {
        // A copy is passed because AnnaHuoneenKerros takes the code by reference and removes 500
        // from it, so 705 becomes 205 on floor 2.
        int k = koodi;
        EXPECT_EQ(AnnaHuoneenKerros(p, k), kerros) << koodi;
        EXPECT_EQ(k, koodi > 500 ? koodi - 500 : koodi) << "the caller's code loses its 500";
    }

    // Character names match without regard to case. Index 0 is the player even though pieniKoulu
    // never fills hahmot[0], and no match gives −1.
    EXPECT_EQ(AnnaHahmonIndeksi(p, QStringLiteral("eEtU tAlViO")), 0);
    EXPECT_EQ(AnnaHahmonIndeksi(p, QStringLiteral("mikko lahtinen")), 2) << "last match wins";
    EXPECT_EQ(AnnaHahmonIndeksi(p, QStringLiteral("Ei Kukaan")), -1);
    EXPECT_EQ(AnnaHahmonNimi(p, 0), QStringLiteral("Eetu Talvio"));
    EXPECT_EQ(AnnaHahmonNimi(p, 1), QStringLiteral("Mikko Lahtinen"));
    // Unlike the character lookup, a subject that is not found gives 0, not −1.
    EXPECT_EQ(AnnaAineenIndeksi(p, QStringLiteral("HISTORIA")), 2);
    EXPECT_EQ(AnnaAineenIndeksi(p, QStringLiteral("Kemia")), 0);
    EXPECT_EQ(AnnaOpettajanIndeksi(p, QStringLiteral("räsänen")), 2);
    EXPECT_EQ(AnnaLuokanOpettaja(p, 204), QStringLiteral("Kuovila"));
    // A room with no teacher gives "(ei)", the same text as an unknown room name.
    EXPECT_EQ(AnnaLuokanOpettaja(p, 205), QStringLiteral("(ei)"));

    EXPECT_EQ(ViikonPaiva(1), QStringLiteral("maanantai"));
    EXPECT_EQ(ViikonPaiva(7), QStringLiteral("sunnuntai"));
    // Day numbers run from 1 (Monday) to 7, and 0 gives an empty string.
    EXPECT_EQ(ViikonPaiva(0), QString());
    EXPECT_EQ(SievennaMinuutit(59), QStringLiteral("59 min"));
    EXPECT_EQ(SievennaMinuutit(61), QStringLiteral("1 h 1 min"));
    EXPECT_EQ(SievennaMinuutit(300), QStringLiteral("5 h 0 min"));
}

// The count includes the player when p.huone equals the asked room. Here 204 counts the player and
// character 1, giving 2.
TEST(Haut, HahmojaHuoneessaLaskeePelaajankin)
{
    TestiPeli t;
    Peli &p = *t;
    pieniKoulu(p);
    p.huone = 204;
    p.hahmot[1].huone = 204;
    p.hahmot[2].huone = 704;
    EXPECT_EQ(HahmojaHuoneessa(p, 204), 2);
    // 704 is not reduced to 204 here, so only character 2 is counted and the player's 204 does not
    // match it.
    EXPECT_EQ(HahmojaHuoneessa(p, 704), 1) << "leaving codes are compared as they are";
}

// The line describes the current period and the one five minutes ahead; lesson slots print the
// subject's second field, here "matematiikkaa".
TEST(Haut, LukujarjestyksenTietorivi)
{
    TestiPeli t;
    Peli &p = *t;
    pieniKoulu(p);
    p.paiva = 1;
    p.aika = Aika::hms(9, 56, 0);
    // At 9:56 it is a break, and at 10:01 Monday's slot 3 holds subject 1.
    EXPECT_EQ(lukujarjestysTieto(p), QStringLiteral("Sinulla on tällä hetkellä välitunti. 5 minuutin kuluttua "
                                                   "sinulla on matematiikkaa."));
    p.aika = Aika::hms(7, 56, 0);
    EXPECT_EQ(lukujarjestysTieto(p), QStringLiteral("Sinulla on tällä hetkellä vapaa-aikaa. 5 minuutin kuluttua "
                                                   "sinulla on matematiikkaa."));
    // At 16:01 school is out, so the look-ahead reads as free time.
    p.aika = Aika::hms(15, 56, 0);
    EXPECT_EQ(lukujarjestysTieto(p), QStringLiteral("Sinulla on tällä hetkellä välitunti. 5 minuutin kuluttua "
                                                   "sinulla on vapaa-aikaa."));
    // At 12:10 and 12:15 both readings fall in lunch.
    p.aika = Aika::hms(12, 10, 0);
    EXPECT_EQ(lukujarjestysTieto(p), QStringLiteral("Sinulla on tällä hetkellä ruokatunti. 5 minuutin kuluttua "
                                                   "sinulla on ruokatunti."));
    // A free slot reads as a free period in both halves, not as an empty subject.
    p.lukujarjestys(1, 3) = 0;
    p.aika = Aika::hms(9, 56, 0);
    EXPECT_EQ(lukujarjestysTieto(p), QStringLiteral("Sinulla on tällä hetkellä välitunti. 5 minuutin kuluttua "
                                                   "sinulla on hyppytunti."));
    p.aika = Aika::hms(10, 20, 0);
    EXPECT_EQ(lukujarjestysTieto(p), QStringLiteral("Sinulla on tällä hetkellä hyppytunti. 5 minuutin kuluttua "
                                                   "sinulla on hyppytunti."));
}

// Each step runs with a line number. The expected dialog shows the procedure name, the error
// number and that step's number, and execution continues with the next step.
TEST(Virheraportti, RaportoiJaJatkaa)
{
    TestiPeli t;
    Peli &p = *t;
    int jatkettiin = 0;
    {
        // While pr is alive, its name is what the report shows as the procedure; afterwards
        // p.proseduuri is empty again.
        Proseduuri pr(p, "Sub Kokeilu()");
        // An index failure is swallowed without a dialog, and step 2 still runs.
        vaihe(p, 1, [&] { throw IndeksiVirhe(); });
        vaihe(p, 2, [&] { ++jatkettiin; });
        // Division by zero is error number 11 in the report, with step 3 as its line number.
        vaihe(p, 3, [&] { throw AjoVirhe(Virhenro::JakoNollalla, "Jako nollalla"); });
        vaihe(p, 4, [&] { ++jatkettiin; });
    }
    EXPECT_EQ(jatkettiin, 2);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u) << "index failures are skipped silently";
    const auto &n = t.dialogit.naytetyt[0];
    EXPECT_EQ(n.otsikko, QStringLiteral("Virhe ohjelmassa Tolvakko"));
    EXPECT_EQ(n.kuvake, Kuvake::Virhe);
    EXPECT_EQ(n.teksti,
              QStringLiteral("Ohjelman suorituksessa tapahtui odottamaton virhetilanne. Jos haluat auttaa ohjelman "
                             "kehittämisessä, lähetä seuraavat virhetiedot ohjelman tekijälle:\r\n\r\n"
                             "Virhenumero: 11\r\nVirheilmoitus: Jako nollalla\r\nVirheproseduuri: Sub Kokeilu()\r\n"
                             "Virherivinumero: 3\r\n\r\nKun painat OK, ohjelman suoritusta yritetään jatkaa."));
    EXPECT_TRUE(p.proseduuri.isEmpty()) << "the caller's name comes back after the procedure";
}

// An empty replacement resource counts as missing: one report names LataaData, no characters load,
// and loading carries on to the chats and scores.
TEST(Data, PuuttuvaKouludataRaportoidaanJaLatausJatkuu)
{
    TestiPeli t;
    Peli &p = *t;
    // An entry in korvatutResurssit takes the place of the built-in resource with that path.
    p.korvatutResurssit[QStringLiteral(":/data/102")] = QByteArray(); // missing
    LataaData(p);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.contains(QStringLiteral("Virheproseduuri: Sub LataaData()\r\n")));
    EXPECT_EQ(p.hahmoja, 0);
    EXPECT_GE(p.jutteluja, 1) << "the chat topics still load after the failure";
    // The high-score list still has its ten rows.
    EXPECT_EQ(p.enkat.rivit(), 10) << "and so does the high-score list";
}

TEST(Data, LyhytKouludataJattaaTaulutOsittain)
{
    TestiPeli t;
    Peli &p = *t;
    QFile f(QStringLiteral(":/data/102"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray koko = f.readAll();
    // Only the first 40 bytes of the real school data are given.
    p.korvatutResurssit[QStringLiteral(":/data/102")] = koko.left(40);
    LataaData(p);
    EXPECT_TRUE(t.dialogit.naytetyt.empty()) << "reading past the end gives empty values, not a failure";
    EXPECT_FALSE(p.hahmot[1].Nimi.isEmpty());
    EXPECT_TRUE(p.hahmot[2].Nimi.isEmpty());
    // Reading stops quietly: character 1 gets its name, character 2 stays empty, and the character
    // count stays 0.
    EXPECT_EQ(p.hahmoja, 0);
}

TEST(Data, JuttelunLainattuKohdePitaaPilkut)
{
    TestiPeli t;
    Peli &p = *t;
    // Each chat is a type number followed by a quoted question and four quoted answers. Quotes
    // keep the commas inside a field, spaces after a closing quote are dropped, and the \xe4 bytes
    // come back as ä.
    p.korvatutResurssit[QStringLiteral(":/data/400")]
        = QByteArray("1\r\n\"Mit\xe4 kuuluu?\"\r\n\"No, ihan hyv\xe4\xe4, kiitos.\"  \r\n\"Ei, mit\xe4\xe4n\"\r\n"
                     "\"Kolme, nelj\xe4, viisi\"\r\n\"Nelj\xe4s\"\r\n"
                     "3\r\n\"Toinen\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\r\n");
    LataaData(p);
    ASSERT_EQ(p.jutteluja, 2);
    EXPECT_EQ(p.juttelut[1].laji, 1);
    EXPECT_EQ(p.juttelut[1].kysymys, QStringLiteral("Mitä kuuluu?"));
    EXPECT_EQ(p.juttelut[1].vastaukset[0], QStringLiteral("No, ihan hyvää, kiitos."));
    EXPECT_EQ(p.juttelut[1].vastaukset[2], QStringLiteral("Kolme, neljä, viisi"));
    EXPECT_EQ(p.juttelut[2].laji, 3);
    EXPECT_EQ(p.juttelut[2].vastaukset[3], QStringLiteral("d"));
    // The chat menu lists the questions in file order.
    EXPECT_EQ(juttelujenValikko(p), (QStringList{QStringLiteral("Mitä kuuluu?"), QStringLiteral("Toinen")}));
}

TEST(Data, PaikatLuetaanKerroksittain)
{
    TestiPeli t;
    Peli &p = *t;
    QFile f(QStringLiteral(":/data/101"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The size is checked first, so the counts below only hold for this exact file.
    EXPECT_EQ(f.size(), 1012);
    MaaritaPaikat(p);
    EXPECT_EQ(p.paikkoja[1], 20);
    EXPECT_EQ(p.paikkoja[2], 16);
    EXPECT_EQ(p.paikat(1, 1).nimi, QStringLiteral("Kola-automaatti"));
    EXPECT_EQ(p.paikat(1, 1).x1, 496);
    EXPECT_EQ(p.paikat(1, 17).nimi, QStringLiteral("Urheilukenttä"));
    EXPECT_EQ(p.paikat(2, 16).nimi, QStringLiteral("Kirjasto"));
    EXPECT_EQ(p.paikat(2, 16).y2, 212);
    // Slots past a floor's count, and floors with no places, read back as empty names.
    EXPECT_EQ(p.paikat(2, 17).nimi, QString());
    EXPECT_EQ(p.paikat(3, 1).nimi, QString());
}

// --- Writes killed half-way.

// A file of `tavut`, last written `sekuntiaSitten` seconds ago.
void teeTiedosto(const QString &polku, int sekuntiaSitten, const QByteArray &tavut = "x")
{
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tavut);
    // The flush comes before the time is set, so buffered bytes cannot reach the disk later and
    // move the modification time forward. A failed ASSERT here only leaves this helper.
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-sekuntiaSitten),
                              QFileDevice::FileModificationTime));
}

TEST(Levy, QSaveFileKirjoittaaTunnistettavanValiaikaisenKautta)
{
    // The leftovers are recognised by the name Qt gives the temporary file: were it to change,
    // nothing would be cleaned up. (Where the file system has unnamed temporary files, the name
    // exists only for the moment between linking the written file and renaming it.)
    QTemporaryDir kansio;
    const QString tiedosto = QDir(kansio.path()).filePath(QStringLiteral("peli.tvk"));
    // QSaveFile writes through a temporary beside the target; the test requires
    // OnKirjoituksenValiaikainen to recognise that name.
    QSaveFile f(tiedosto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TVKa");
    ASSERT_TRUE(f.flush());
    const QStringList nimet = QDir(kansio.path()).entryList(QDir::Files);
    // Where the file system has unnamed temporaries, the folder may be empty at this point, so
    // zero files is also accepted.
    ASSERT_LE(nimet.size(), 1);
    if (!nimet.isEmpty()) {
        EXPECT_TRUE(OnKirjoituksenValiaikainen(tiedosto, nimet[0])) << qPrintable(nimet[0]);
    }
    f.cancelWriting();

    // Rejected names show the rule: the exact target name, then a dot, then exactly six ASCII
    // letters in any case. A digit, five or seven letters, a space, another base name or Ä all
    // fail.
    for (const char *nimi : {"peli.tvk", "peli.tvk.rikki", "peli.tvk.Ab1dEf", "peli.tvk.AbCdEfG",
                             "peli.tvk AbCdEf", "muu.tvk.AbCdEf", "peli.tvk.ÄbCdEf"})
        EXPECT_FALSE(OnKirjoituksenValiaikainen(tiedosto, QString::fromUtf8(nimi))) << nimi;
    EXPECT_TRUE(OnKirjoituksenValiaikainen(tiedosto, QStringLiteral("peli.tvk.qWeRty")));
}

TEST(Levy, KeskenJaaneetKirjoituksetPoistetaanMuttaEiPelaajanTiedostoja)
{
    QTemporaryDir juuri;
    const QDir d(juuri.path());
    ASSERT_TRUE(d.mkpath(QStringLiteral("asetukset")) && d.mkpath(QStringLiteral("data"))
                && d.mkpath(QStringLiteral("tallennukset")));
    const QString asetukset = d.filePath(QStringLiteral("asetukset/Tolvakko.conf"));
    const QString enkat = d.filePath(QStringLiteral("data/parhaat.enk"));
    const QString peli = d.filePath(QStringLiteral("tallennukset/peli.tvk"));
    const QString toinen = d.filePath(QStringLiteral("tallennukset/toinen.tvk"));
    // The notes of writes begun live in this folder under data.
    const QString muistio = KeskenjaaneetKansio(d.filePath(QStringLiteral("data")));
    const QDir m(muistio);

    // The player's copies made before, with names like leftovers', and his saved games.
    teeTiedosto(asetukset + QStringLiteral(".backup"), 900);
    teeTiedosto(enkat + QStringLiteral(".backup"), 900);
    teeTiedosto(peli + QStringLiteral(".backup"), 900, "TVKa kopio");
    teeTiedosto(peli, 900, "TVKa vanha");
    teeTiedosto(asetukset, 900);
    teeTiedosto(enkat, 900);
    // An earlier run was killed while it wrote each of the three: the notes made as the writes
    // began are left as the kill left them (a finished write drops its note) ...
    for (const QString &t : {asetukset, enkat, peli}) {
        const QStringList ennen = m.entryList(QDir::Files);
        QString merkinta;
        {
            // The note exists only while kesken lives, so the test finds it as the one new file
            // and sees it gone afterwards.
            const KirjoitusMuistissa kesken(muistio, t);
            for (const QString &n : m.entryList(QDir::Files))
                if (!ennen.contains(n))
                    merkinta = m.filePath(n);
        }
        ASSERT_FALSE(merkinta.isEmpty());
        EXPECT_FALSE(QFile::exists(merkinta));
        // The note is recreated as a kill would leave it: the encoded target path plus a newline,
        // 400 s old.
        teeTiedosto(merkinta, 400, QFile::encodeName(t) + '\n');
    }
    // ... and so are the temporary files the writes went through.
    const QStringList jaaneet = {asetukset + QStringLiteral(".KjhGtr"), enkat + QStringLiteral(".aBcDeF"),
                                 peli + QStringLiteral(".QwErTy")};
    for (const QString &t : jaaneet)
        teeTiedosto(t, 399, "TVKa");
    // Beside them, what is not the game's to remove: the player's other copies, a write under
    // way in another window (too young), a killed write nobody noted, a folder, the damaged list
    // kept aside; a note cut short by the kill, and one edited to name another file.
    const QStringList muut = {peli + QStringLiteral(".vanha"), enkat + QStringLiteral(".UusiKi"),
                              toinen + QStringLiteral(".ZxCvBn"), enkat + QStringLiteral(".rikki"),
                              d.filePath(QStringLiteral("data/oma.txt"))};
    for (const QString &t : muut)
        teeTiedosto(t, t.endsWith(QLatin1String("UusiKi")) ? 5 : 300);
    ASSERT_TRUE(d.mkpath(QStringLiteral("data/parhaat.enk.KansiO")));
    // This note names toinen, yet toinen's leftover must survive, so a note's content alone does
    // not make a file removable.
    teeTiedosto(m.filePath(QStringLiteral("0000000000000000000000000000000000000000.kesken")), 300,
                QFile::encodeName(toinen) + '\n');
    // Ten bytes of a path with no newline is a note cut short, and it removes nothing.
    teeTiedosto(m.filePath(QStringLiteral("1111111111111111111111111111111111111111.kesken")), 300,
                QFile::encodeName(peli).left(10));

    // The return value counts the removed files: the three temporaries of noted writes.
    EXPECT_EQ(SiivoaKeskenjaaneet(muistio), 3);
    for (const QString &t : jaaneet)
        EXPECT_FALSE(QFile::exists(t)) << qPrintable(t);
    for (const QString &t :
         muut
             + QStringList{asetukset, enkat, peli, asetukset + QStringLiteral(".backup"),
                           enkat + QStringLiteral(".backup"), peli + QStringLiteral(".backup"),
                           d.filePath(QStringLiteral("data/parhaat.enk.KansiO"))})
        EXPECT_TRUE(QFileInfo::exists(t)) << qPrintable(t);
    // Every note is removed, including the two that caused no deletion.
    EXPECT_TRUE(m.entryList(QDir::Files).isEmpty()) << "the notes are gone";

    // A write of this run noted a moment ago stays noted, and nothing of it is touched.
    const KirjoitusMuistissa nyt(muistio, toinen);
    EXPECT_EQ(SiivoaKeskenjaaneet(muistio), 0);
    EXPECT_EQ(m.entryList(QDir::Files).size(), 1);
}

// Asetukset keeps a note from its first change until it is written; PeliEnkat keeps one only while
// it writes.
TEST(Levy, AsetuksetJaListaMerkitsevatKirjoituksensa)
{
    // The store notes itself from its first change until it has been written; the list and a
    // saved game for the moment they are written.
    QTemporaryDir juuri;
    const QString muistio = KeskenjaaneetKansio(juuri.path());
    const QDir m(muistio);
    {
        Asetukset a(QDir(juuri.path()).filePath(QStringLiteral("a.ini")));
        // No note appears until something changes.
        a.asetaMuistio(muistio);
        EXPECT_TRUE(m.entryList(QDir::Files).isEmpty());
        a.tallenna(QStringLiteral("Tiedot"), QStringLiteral("PeliNopeus"), QStringLiteral("2"));
        EXPECT_EQ(m.entryList(QDir::Files).size(), 1);
        // A successful write drops the note, and the next change makes a new one.
        EXPECT_TRUE(a.synkronoi());
        EXPECT_TRUE(m.entryList(QDir::Files).isEmpty());
        a.tallenna(QStringLiteral("Tiedot"), QStringLiteral("PeliNopeus"), QStringLiteral("3"));
        EXPECT_EQ(m.entryList(QDir::Files).size(), 1);
    }
    // Leaving the block destroys the store, which writes it and drops the note.
    EXPECT_TRUE(m.entryList(QDir::Files).isEmpty()) << "written as the store went";
    PeliEnkat e;
    e.Luo(10, QStringLiteral("avain"), QString());
    // Saving the list creates the notes folder if needed and leaves no note behind once it
    // returns.
    e.Tallenna(QDir(juuri.path()).filePath(QStringLiteral("parhaat.enk")));
    EXPECT_TRUE(m.exists());
    EXPECT_TRUE(m.entryList(QDir::Files).isEmpty());
}

} // namespace
