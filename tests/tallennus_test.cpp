// Saved games: the file's exact bytes, a full game saved and loaded back through the commands,
// damaged and foreign files, cancelled dialogs, the overwrite question and a failed write.
#include "Simulaattori.h"
#include "characters/Liikkeet.h"
#include "core/Aika.h"
#include "kulku/Kulku.h"
#include "map/Kavely.h"
#include "map/Piirto.h"
#include "save/Tallennus.h"
#include "tuki/TestiPeli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "tallennus_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

QByteArray lueTiedosto(const QString &polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void kirjoitaTiedosto(const QString &polku, const QByteArray &tavut)
{
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tavut);
}

// Little-endian pieces for the hand-made expectations and the damaged files.
QByteArray le16(int v)
{
    char t[2];
    qToLittleEndian<qint16>(qint16(v), t);
    return QByteArray(t, 2);
}
QByteArray le32(std::int32_t v)
{
    char t[4];
    qToLittleEndian<qint32>(v, t);
    return QByteArray(t, 4);
}
QByteArray leF(float v)
{
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    return le32(std::int32_t(u));
}
QByteArray le64(std::int64_t v)
{
    char t[8];
    qToLittleEndian<qint64>(v, t);
    return QByteArray(t, 8);
}
QByteArray leD(double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    char t[8];
    qToLittleEndian<quint64>(u, t);
    return QByteArray(t, 8);
}

// A real game of the real school, its day's programme read, the game running.
class TallennusTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        varmistaSovellus();
        LueAvainvarit(p, p.ohjelmakansio);
        LataaKarttaIkkuna(p);
        kulku.uusiPeli(0);
        kulku.nappainPainettu(32);
        kulku.nappainVapautettu();
        ASSERT_EQ(p.hahmoja, 14);
        ASSERT_TRUE(p.Paivitys);
    }

    QString polku(const QString &nimi) const { return QDir(t.kansio.path()).filePath(nimi); }
    // Every saved field of the running game, as the file would hold it.
    QByteArray tallennettava() { return tallenteenTavut(otaTallenne(p)); }

    // A Wednesday game with a value of its own in every saved field.
    void erikoinenTila()
    {
        p.pelinumero = 4242;
        p.paiva = 3;
        p.aika = Aika::hms(10, 23, 46);
        p.kerros = 2;
        p.uusix = 400;
        p.UusiY = 150;
        p.suunta = 3;
        p.rahat = euroina(12.3456);
        p.juoma = 123;
        p.lunttikaveri = 5;
        for (int pv = 1; pv <= 5; ++pv)
            for (int s = 1; s <= 7; ++s)
                p.arvosanat(pv, s) = tulos(pv, s);
        for (int i = 1; i <= 14; ++i)
            p.ystavyys[i] = 1.5f + i;
        for (int i = 1; i <= 14; ++i) {
            Hahmo &h = p.hahmot[i];
            h.kerros = i % 2 + 1;
            h.x = 130 + i;
            h.y = 120 + 20 * i;
            h.kuva = i % 4 + 1;
            h.huone = i == 3 ? 102 : i == 4 ? 605 : 0;
            h.luokkax = luokkax(i);
            h.luokkay = luokkay(i);
        }
    }
    // Each lesson held by Wednesday 10.23 has a record of its own (the ten o'clock one was
    // begun at five to), and nothing after it; Monday's fourth, an activity's, its mark.
    static Arvosana tulos(int pv, int s)
    {
        if (pv > 3 || (pv == 3 && s > 3))
            return {};
        return {pv + 2 * s, s, pv, pv == 1 && s == 4 ? 1 : 0,
                pv == 1 && s == 4 ? 7.25f : float(pv) + s / 8.0f};
    }
    // The pupils' classroom places: waiting to be seated, or on the way in from the door.
    static int luokkax(int i) { return i % 2 != 0 ? -5 : 356; }
    static int luokkay(int i) { return i % 2 != 0 ? 7 + i : 16 + 2 * i; }

    TestiPeli t;
    Peli &p = *t;
    Kulku kulku{p};
};

TEST(TallennusMuoto, TavutKasinLaskettuinaPienestaTilasta)
{
    Tila tila;
    tila.hahmoja = 1;
    tila.pelinumero = 0x01020304;
    tila.paiva = 2;
    tila.aika = 0.5; // noon
    tila.kerros = 1;
    tila.uusix = 300;
    tila.UusiY = -2;
    tila.suunta = 4;
    tila.rahat = euroina(1.5);
    tila.juoma = 300;
    tila.lunttikaveri = 1;
    tila.arvosanat(2, 1) = {1, 2, 3, 4, 2.5f};  // record 1: day 2 of slot 1
    tila.arvosanat(1, 2) = {5, 6, 7, 8, 0.0f};  // record 5: day 1 of slot 2
    tila.arvosanat(5, 7) = {9, 0, 0, 0, 10.0f}; // the last record
    tila.ystavyys[1] = 15.0f;
    tila.ystavyys[20] = 1.0f;
    tila.hahmot[1] = Hahmo{};
    Hahmo &h = tila.hahmot[1];
    h.kerros = 2;
    h.x = 10;
    h.y = 20;
    h.kuva = 3;
    h.huone = 505;
    h.luokkax = -5;
    h.luokkay = 7;

    QByteArray odotettu("TVKa");
    odotettu += QByteArray::fromHex("04030201");         // 4 pelinumero
    odotettu += QByteArray::fromHex("0200");             // 8 paiva
    odotettu += QByteArray::fromHex("000000000000e03f"); // 10 aika 0.5
    odotettu += QByteArray::fromHex("0100"
                                    "2c01"
                                    "feff"
                                    "0400");             // 18 kerros, x, y, suunta
    odotettu += QByteArray::fromHex("983a000000000000"); // 26 rahat 15 000
    odotettu += QByteArray::fromHex("2c01"
                                    "0100"); // 34 juoma, lunttikaveri
    const QByteArray tyhja(12, '\0');
    for (int k = 0; k < 35; ++k) { // 38 arvosanat
        if (k == 1)
            odotettu += QByteArray::fromHex("0100020003000400"
                                            "00002040");
        else if (k == 5)
            odotettu += QByteArray::fromHex("0500060007000800"
                                            "00000000");
        else if (k == 34)
            odotettu += QByteArray::fromHex("0900000000000000"
                                            "00002041");
        else
            odotettu += tyhja;
    }
    odotettu += QByteArray::fromHex("00007041"); // 458 ystavyys(1) 15
    odotettu += QByteArray(18 * 4, '\0');
    odotettu += QByteArray::fromHex("0000803f"); // 534 ystavyys(20) 1
    odotettu += QByteArray::fromHex("0200"
                                    "0a00"
                                    "1400"
                                    "0300"
                                    "f901"
                                    "fbff"
                                    "0700"); // 538
    ASSERT_EQ(odotettu.size(), 552);

    const QByteArray tavut = tallenteenTavut(otaTallenne(tila));
    EXPECT_EQ(tavut.toHex(' '), odotettu.toHex(' '));

    // And read back into another state, field by field.
    Pelitallenne s;
    // Read back the values play can make: a position above the picture's edge is refused, and
    // so are records with more judged than asked, a spare field other than an activity's mark,
    // or anything for Friday's lessons on a Tuesday.
    tila.UusiY = 2;
    tila.arvosanat(2, 1) = {5, 2, 3, 1, 2.5f};
    tila.arvosanat(1, 2) = {13, 6, 7, 0, 0.0f};
    tila.arvosanat(5, 7) = {};
    const QByteArray kelpaava = tallenteenTavut(otaTallenne(tila));
    Tallennerajat rajat;
    rajat.hahmoja = 1;
    ASSERT_EQ(lueTallenne(kelpaava, rajat, s), QString());
    Tila toinen;
    toinen.hahmoja = 1;
    asetaTallenne(toinen, s);
    EXPECT_EQ(toinen.pelinumero, 0x01020304);
    EXPECT_EQ(toinen.paiva, 2);
    EXPECT_EQ(toinen.aika, 0.5);
    EXPECT_EQ(toinen.uusix, 300);
    EXPECT_EQ(toinen.UusiY, 2);
    EXPECT_EQ(toinen.suunta, 4);
    EXPECT_EQ(toinen.rahat, 15000);
    EXPECT_EQ(toinen.juoma, 300);
    EXPECT_EQ(toinen.lunttikaveri, 1);
    EXPECT_EQ(toinen.arvosanat(2, 1).vaarin, 3);
    EXPECT_EQ(toinen.arvosanat(2, 1).varalla, 1);
    EXPECT_EQ(toinen.arvosanat(2, 1).pisteet, 2.5f);
    EXPECT_EQ(toinen.arvosanat(1, 2).kysytty, 13);
    EXPECT_EQ(toinen.arvosanat(5, 7).kysytty, 0);
    EXPECT_EQ(toinen.ystavyys[20], 1.0f);
    EXPECT_EQ(toinen.hahmot[1].huone, 505);
    EXPECT_EQ(toinen.hahmot[1].luokkax, -5);
    EXPECT_EQ(toinen.hahmot[1].luokkay, 7);
}

TEST_F(TallennusTesti, TallennusJaLatausPalauttavatKokoPelin)
{
    erikoinenTila();
    const QByteArray ennen = tallennettava();

    // Saved under a name typed without an extension: ".tvk" is added.
    t.dialogit.syotteet.push_back(polku(QStringLiteral("koe")));
    EXPECT_TRUE(mnuTallenna_Click(p));
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_EQ(t.dialogit.naytetyt[0].otsikko, QStringLiteral("Tallenna peli"));
    EXPECT_EQ(t.dialogit.naytetyt[0].teksti, QStringLiteral("TVK-tallennustiedostot (*.tvk)"));
    const QByteArray tiedosto = lueTiedosto(polku(QStringLiteral("koe.tvk")));
    EXPECT_EQ(tiedosto.size(), 734);
    EXPECT_EQ(tiedosto, ennen);
    EXPECT_TRUE(p.Paivitys) << "the game goes on after the dialog";

    // Another game in between, then the saved one back.
    kulku.uusiPeli(0);
    kulku.nappainPainettu(32);
    kulku.nappainVapautettu();
    ASSERT_NE(tallennettava(), ennen);
    const int tilarivit = t.nakyma.tilarivinPaivityksia;
    t.dialogit.syotteet.push_back(polku(QStringLiteral("koe.tvk")));
    EXPECT_TRUE(LataaPeliE(p));
    EXPECT_EQ(t.dialogit.naytetyt.back().otsikko, QStringLiteral("Lataa peli"));
    EXPECT_EQ(t.dialogit.naytetyt.back().teksti,
              QStringLiteral("TVK-tallennustiedostot (*.tvk *.TVK);;Kaikki tiedostot (*)"));
    EXPECT_EQ(t.dialogit.naytetyt.size(), 2u) << "no message after a good file";
    EXPECT_TRUE(p.Paivitys);

    EXPECT_EQ(p.pelinumero, 4242);
    EXPECT_EQ(p.paiva, 3);
    EXPECT_EQ(Aika::sekunnit(p.aika), 10 * 3600 + 23 * 60 + 46);
    EXPECT_EQ(p.kerros, 2);
    EXPECT_EQ(p.uusix, 400);
    EXPECT_EQ(p.UusiY, 150);
    EXPECT_EQ(p.suunta, 3);
    EXPECT_EQ(p.rahat, 123456);
    EXPECT_EQ(p.juoma, 123);
    EXPECT_EQ(p.lunttikaveri, 5);
    for (int pv = 1; pv <= 5; ++pv)
        for (int s = 1; s <= 7; ++s) {
            const Arvosana &a = p.arvosanat(pv, s);
            const Arvosana o = tulos(pv, s);
            EXPECT_EQ(a.kysytty, o.kysytty);
            EXPECT_EQ(a.osumia, o.osumia);
            EXPECT_EQ(a.vaarin, o.vaarin);
            EXPECT_EQ(a.varalla, o.varalla);
            EXPECT_EQ(a.pisteet, o.pisteet);
        }
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(p.ystavyys[i], 1.5f + i);
        const Hahmo &h = p.hahmot[i];
        EXPECT_EQ(h.kerros, i % 2 + 1);
        EXPECT_EQ(h.x, 130 + i);
        EXPECT_EQ(h.y, 120 + 20 * i);
        EXPECT_EQ(h.kuva, i % 4 + 1);
        EXPECT_EQ(h.huone, i == 3 ? 102 : i == 4 ? 605 : 0);
        EXPECT_EQ(h.luokkax, luokkax(i));
        EXPECT_EQ(h.luokkay, luokkay(i));
    }
    EXPECT_EQ(tallennettava(), ennen);

    // The map shows the loaded floor around the loaded position, the strip the loaded time.
    EXPECT_EQ(p.karttarivi.kerros, QStringLiteral("Kerros 2"));
    EXPECT_EQ(p.tilarivi.kello, QStringLiteral("10.23  keskiviikko"));
    EXPECT_TRUE(p.tilarivi.rahat.startsWith(QStringLiteral("Rahat: 12"))
                && p.tilarivi.rahat.contains(QStringLiteral("3456")))
        << qPrintable(p.tilarivi.rahat);
    EXPECT_GT(t.nakyma.tilarivinPaivityksia, tilarivit);
    const QImage kerros2 = p.karttakuvat.pKarttaT[2].kokonaan();
    // The floors as loaded, in the live pictures' format.
    const QImage pohja2 = p.karttakuvat.pohja[2].kuvana();
    EXPECT_EQ(p.nakyx, NakymanAlku(400, NakymaLeveys, kerros2.width()));
    EXPECT_EQ(p.nakyy, NakymanAlku(150, NakymaKorkeus, kerros2.height()));
    EXPECT_EQ(NakymanKuva(p).copy(0, 0, NakymaLeveys, NakymaKorkeus),
              kerros2.copy(p.nakyx, p.nakyy, NakymaLeveys, NakymaKorkeus))
        << "the view is the loaded floor";
    EXPECT_NE(kerros2.copy(400, 150, 32, 32), pohja2.copy(400, 150, 32, 32)) << "Eetu is drawn there";
    // Pupil 2 is out on floor 1 at (132, 160): drawn there; the floors hold nobody else's old
    // figure, since both were cleared.
    const QImage kerros1 = p.karttakuvat.pKarttaT[1].kokonaan();
    const QImage pohja1 = p.karttakuvat.pohja[1].kuvana();
    EXPECT_NE(kerros1.copy(132, 160, 32, 32), pohja1.copy(132, 160, 32, 32));
    QImage pyyhitty1 = kerros1;
    QImage pyyhitty2 = kerros2;
    for (int i = 1; i <= 14; ++i) {
        const Hahmo &h = p.hahmot[i];
        if (h.huone == 0) {
            QImage &k = h.kerros == 1 ? pyyhitty1 : pyyhitty2;
            const QImage &pohja = h.kerros == 1 ? pohja1 : pohja2;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    k.setPixel(h.x + x, h.y + y, pohja.pixel(h.x + x, h.y + y));
        }
    }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pyyhitty2.setPixel(400 + x, 150 + y, pohja2.pixel(400 + x, 150 + y));
    EXPECT_EQ(pyyhitty1, pohja1) << "nothing left over on floor 1";
    EXPECT_EQ(pyyhitty2, pohja2) << "nothing left over on floor 2";
}

TEST_F(TallennusTesti, PelattuPeliKelpaaLadattavaksi)
{
    // The pupils walk to the first lesson's door and in while Eetu walks about: whatever a
    // real game holds must pass the checks of loading.
    KytkeHahmojenLiike(p);
    p.aika = Aika::hms(7, 55, 0);
    kulku.nappainPainettu(p.NappiYlos);
    t.aikataulu.etene(20000);
    kulku.nappainVapautettu();
    t.aikataulu.etene(40000);
    int huoneissa = 0;
    for (int i = 1; i <= p.hahmoja; ++i)
        huoneissa += p.hahmot[i].huone != 0 ? 1 : 0;
    ASSERT_GT(huoneissa, 0) << "some pupils went in";
    ASSERT_NE(p.UusiY, 730) << "Eetu walked";

    const QString nimi = polku(QStringLiteral("maanantai.tvk"));
    ASSERT_TRUE(TallennaPeli(p, nimi));
    // The note of the write under way is gone with the write.
    EXPECT_FALSE(KeskenjaaneetKansio(p.datakansio).isEmpty());
    EXPECT_TRUE(QDir(KeskenjaaneetKansio(p.datakansio)).entryList(QDir::Files).isEmpty());
    const QByteArray tallennettu = tallennettava();
    t.aikataulu.etene(10000);
    ASSERT_NE(tallennettava(), tallennettu);
    EXPECT_TRUE(LataaPeli(p, nimi));
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
    EXPECT_EQ(tallennettava(), tallennettu);

    // So does a game in which the code console was used.
    p.pelinumero = 99999999;
    ASSERT_TRUE(TallennaPeli(p, nimi));
    p.pelinumero = 1;
    EXPECT_TRUE(LataaPeli(p, nimi));
    EXPECT_EQ(p.pelinumero, 99999999);
}

// Every state of simulated weeks, after each step of the game's timers, saves into bytes the
// loader takes: the checks of what play can reach refuse nothing play makes (every lesson read
// through, or every second one skipped for the basketball stand, its sports lessons' test
// thrown, or a player who never presses Down).
TEST(PelattuViikko, JokainenTilaKelpaaLadattavaksi)
{
    varmistaSovellus();
    const QByteArray kansio = qgetenv("TOLVAKKO_DATAKANSIO");
    for (Pelitapa tapa : {Pelitapa::Tavallinen, Pelitapa::Lintsaaja, Pelitapa::Hidas}) {
        SCOPED_TRACE(int(tapa));
        Simulaattori sim(kansio.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(kansio), 7, tapa);
        std::optional<Tallennerajat> rajat;
        int tiloja = 0;
        QString virhe;
        double aika = -1;
        sim.hairitse([&](Peli &p) {
            // Once a tick of the clock (the pupils' steps in between would make it slow); after
            // Friday's end there is no game to save.
            if (!virhe.isEmpty() || p.paiva > 5 || p.aika == aika)
                return;
            aika = p.aika;
            if (!rajat)
                rajat = tallenteenRajat(p);
            ++tiloja;
            Pelitallenne s;
            const QString v = lueTallenne(tallenteenTavut(otaTallenne(p)), *rajat, s);
            if (!v.isEmpty())
                virhe = QStringLiteral("päivä %1 %2: %3").arg(p.paiva).arg(simKello(p.aika), v);
        });
        ASSERT_TRUE(sim.aja(5)) << qPrintable(sim.loppu());
        EXPECT_TRUE(virhe.isEmpty()) << qPrintable(virhe);
        EXPECT_GT(tiloja, 10000);
    }
}

TEST_F(TallennusTesti, VioittunutTaiVierasTiedostoEiMuutaPelia)
{
    erikoinenTila();
    const QByteArray hyva = tallennettava();
    ASSERT_EQ(hyva.size(), 734);
    // The running game differs from the file, so a partial load would show.
    kulku.uusiPeli(0);
    kulku.nappainPainettu(32);
    kulku.nappainVapautettu();
    const QByteArray peliEnnen = tallennettava();
    ASSERT_NE(peliEnnen, hyva);

    auto muuta = [&](int kohta, const QByteArray &arvo) {
        QByteArray b = hyva;
        b.replace(kohta, arvo.size(), arvo);
        return b;
    };
    const int oppilas = 538;
    const QString tunnistamaton = QStringLiteral("Tunnistamaton tiedostomuoto!");
    const QString vajaa
        = QStringLiteral("Tallennettu peli on vajaa: tiedosto loppuu kesken.\nPeliä ei ladattu.");
    const QString vioittunut = QStringLiteral("Tallennettu peli on vioittunut: ");
    const struct
    {
        const char *nimi;
        QByteArray tavut;
        QString viesti; // the message, or its beginning
    } tapaukset[] = {
        {"tyhjä", QByteArray(), tunnistamaton},
        {"vain alku", QByteArray("TVK"), tunnistamaton},
        {"väärä kirjainkoko", muuta(0, "TVKA"), tunnistamaton},
        {"teksti", QByteArray("Hei vaan, tämä ei ole peli.\r\n").repeated(30), tunnistamaton},
        {"tunniste ja loppu puuttuu", QByteArray("TVKa"), vajaa},
        {"tavu puuttuu", hyva.left(733), vajaa},
        {"oppilaat puuttuvat", hyva.left(538), vajaa},
        {"päivä 0", muuta(8, le16(0)), vioittunut + QStringLiteral("päivä 0")},
        {"päivä 6", muuta(8, le16(6)), vioittunut + QStringLiteral("päivä 6")},
        {"kello NaN", muuta(10, leD(std::numeric_limits<double>::quiet_NaN())),
         vioittunut + QStringLiteral("kellonaika")},
        {"kello huomenna", muuta(10, leD(1.25)), vioittunut + QStringLiteral("kellonaika")},
        {"kerros 3", muuta(18, le16(3)), vioittunut + QStringLiteral("kerros 3")},
        {"kerros 0", muuta(18, le16(0)), vioittunut + QStringLiteral("kerros 0")},
        {"Eetu kartan vasemmalla puolen", muuta(20, le16(-1)), vioittunut + QStringLiteral("Eetun paikka")},
        {"Eetu kartan alapuolella", muuta(22, le16(5000)), vioittunut + QStringLiteral("Eetun paikka")},
        {"suunta 5", muuta(24, le16(5)), vioittunut + QStringLiteral("suunta 5")},
        {"juoma -1", muuta(34, le16(-1)), vioittunut + QStringLiteral("juoma -1")},
        {"rahaa 64 bitin rajalla", muuta(26, le32(-1) + le32(0x7fffffff)),
         vioittunut + QStringLiteral("rahat")},
        {"velkaa miljardi", muuta(26, le32(0) + le32(std::int32_t(0xffffff00))),
         vioittunut + QStringLiteral("rahat")},
        {"lunttikaveri 15", muuta(36, le16(15)), vioittunut + QStringLiteral("lunttikaveri 15")},
        {"pisteet 11", muuta(38 + 12 * 7 + 8, leF(11)),
         vioittunut + QStringLiteral("päivän 3 tunnin 2 tulos")},
        {"kysytty -1", muuta(38, le16(-1)), vioittunut + QStringLiteral("päivän 1 tunnin 1 tulos")},
        {"ystävyys 0,5", muuta(458 + 4 * 13, leF(0.5f)), vioittunut + QStringLiteral("oppilaan 14 ystävyys")},
        {"ystävyys ääretön", muuta(458 + 4 * 19, leF(std::numeric_limits<float>::infinity())),
         vioittunut + QStringLiteral("oppilaan 20 ystävyys")},
        {"oppilaan kerros 0", muuta(oppilas + 14 * 13, le16(0)),
         vioittunut + QStringLiteral("oppilaan 14 tiedot")},
        {"oppilas kartan ulkopuolella", muuta(oppilas + 2, le16(-40)),
         vioittunut + QStringLiteral("oppilaan 1 tiedot")},
        {"oppilaan kuva 7", muuta(oppilas + 14 + 6, le16(7)),
         vioittunut + QStringLiteral("oppilaan 2 tiedot")},
        {"huone 150", muuta(oppilas + 14 * 2 + 8, le16(150)),
         vioittunut + QStringLiteral("oppilaan 3 tiedot")},
        {"huone 1", muuta(oppilas + 14 * 2 + 8, le16(1)), vioittunut + QStringLiteral("oppilaan 3 tiedot")},
        {"huone 500", muuta(oppilas + 14 * 2 + 8, le16(500)),
         vioittunut + QStringLiteral("oppilaan 3 tiedot")},
        {"pelinumero 0", muuta(4, le32(0)), vioittunut + QStringLiteral("pelin numero 0")},
        // On the map, but inside a wall of the floor picture.
        {"Eetu seinän sisällä", muuta(18, le16(1) + le16(20) + le16(20)),
         vioittunut + QStringLiteral("Eetun paikka")},
        {"oppilas seinän sisällä", muuta(oppilas, le16(1) + le16(20) + le16(20) + le16(4) + le16(0)),
         vioittunut + QStringLiteral("oppilaan 1 tiedot")},
        // States no play reaches. Record k: day k mod 5 + 1, slot k div 5 + 1; Wednesday 10.23
        // has held Monday's, Tuesday's and Wednesday's first three lessons.
        {"osumia 32767", muuta(38 + 2, le16(32767)), vioittunut + QStringLiteral("päivän 1 tunnin 1 tulos")},
        {"oikein ja väärin yli kysyttyjen", muuta(38 + 12 * 1 + 2, le16(3) + le16(2)),
         vioittunut + QStringLiteral("päivän 2 tunnin 1 tulos")},
        {"varalla 2", muuta(38 + 6, le16(2)), vioittunut + QStringLiteral("päivän 1 tunnin 1 tulos")},
        {"pisteitä keskiviikon iltapäivälle", muuta(38 + 12 * 22 + 8, leF(10)),
         vioittunut + QStringLiteral("päivän 3 tunnin 5 tulos tunnilta, jota ei ole vielä pidetty")},
        {"kysymys perjantaina", muuta(38 + 12 * 4, le16(1)),
         vioittunut + QStringLiteral("päivän 5 tunnin 1 tulos tunnilta, jota ei ole vielä pidetty")},
        {"kysymys keskiviikon yhdeltätoista", muuta(38 + 12 * 17, le16(1)),
         vioittunut + QStringLiteral("päivän 3 tunnin 4 tulos tunnilta")},
        {"torstain vapaa tunti", muuta(38 + 12 * 13 + 8, leF(5)),
         vioittunut + QStringLiteral("päivän 4 tunnin 3 tulos vapaalla tunnilla")},
        {"paikka 0,0 luokassa", muuta(oppilas + 14 * 2 + 10, le16(0) + le16(0)),
         vioittunut + QStringLiteral("oppilaan 3 paikka luokassa")},
        {"paikka luokan ulkopuolella", muuta(oppilas + 14 * 2 + 10, le16(32767) + le16(32767)),
         vioittunut + QStringLiteral("oppilaan 3 paikka luokassa")},
        {"paikka negatiivinen", muuta(oppilas + 14 * 2 + 10, le16(-32767) + le16(-32767)),
         vioittunut + QStringLiteral("oppilaan 3 paikka luokassa")},
        {"paikka pulpetin vieressä", muuta(oppilas + 14 * 2 + 10, le16(150) + le16(140)),
         vioittunut + QStringLiteral("oppilaan 3 paikka luokassa")},
        {"velkaa miljoona", muuta(26, le64(euroina(-1000000))), vioittunut + QStringLiteral("rahat")},
        {"rahaa miljoona", muuta(26, le64(euroina(1000000))), vioittunut + QStringLiteral("rahat")},
        {"kello 0.00", muuta(10, leD(0.0)),
         vioittunut + QStringLiteral("kellonaika 0.00 ei ole koulupäivän ajalta")},
        {"kello 23.59", muuta(10, leD(Aika::hms(23, 59, 0))),
         vioittunut + QStringLiteral("kellonaika 23.59")},
        {"kello 7.49", muuta(10, leD(Aika::hms(7, 49, 58))), vioittunut + QStringLiteral("kellonaika 7.49")},
        {"kello 15.47", muuta(10, leD(Aika::hms(15, 47, 0))),
         vioittunut + QStringLiteral("kellonaika 15.47")},
    };
    for (const auto &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        const QString nimi = polku(QStringLiteral("rikki.tvk"));
        kirjoitaTiedosto(nimi, c.tavut);
        t.dialogit.naytetyt.clear();
        EXPECT_FALSE(LataaPeli(p, nimi));
        ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
        EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(c.viesti))
            << qPrintable(t.dialogit.naytetyt[0].teksti);
        EXPECT_EQ(tallennettava(), peliEnnen) << "the running game is untouched";
        EXPECT_TRUE(p.Paivitys);
    }

    // The good file, and a longer one (written over a longer file elsewhere), both load.
    for (const QByteArray &b : {hyva, hyva + QByteArray(50, 'x')}) {
        kirjoitaTiedosto(polku(QStringLiteral("hyva.tvk")), b);
        t.dialogit.naytetyt.clear();
        EXPECT_TRUE(LataaPeli(p, polku(QStringLiteral("hyva.tvk"))));
        EXPECT_TRUE(t.dialogit.naytetyt.empty());
        EXPECT_EQ(tallennettava(), hyva);
    }
    auto koodeilla = [&](int kohta, const QByteArray &arvo) {
        QByteArray b = muuta(4, le32(99999999));
        b.replace(kohta, arvo.size(), arvo);
        return b;
    };
    // So do the edges of what play reaches: the clock at the tick that ends the day, a caught
    // cheat note (five asked and five wrong more), the most drink the field holds (546 colas
    // at 1 euro, bought with extortion's money), a week of debts from failed extortions, and a
    // game of the code console that set the clock back over lessons held and gave money.
    const struct
    {
        const char *nimi;
        QByteArray tavut;
    } kelpaavat[] = {
        {"kello 15.46", muuta(10, leD(Aika::hms(15, 46, 0)))},
        {"lunttilappu kiinni", muuta(38, le16(3 + 5) + le16(1) + le16(2 + 5))},
        {"juoma 32767", muuta(34, le16(32767))},
        {"velkaa tuhat euroa", muuta(26, le64(euroina(-1000)))},
        {"koodeilla kello taaksepäin", koodeilla(10, leD(Aika::hms(7, 50, 0)))},
        {"koodeilla rahaa", koodeilla(26, le64(euroina(900000)))},
    };
    for (const auto &c : kelpaavat) {
        SCOPED_TRACE(c.nimi);
        kirjoitaTiedosto(polku(QStringLiteral("hyva.tvk")), c.tavut);
        t.dialogit.naytetyt.clear();
        EXPECT_TRUE(LataaPeli(p, polku(QStringLiteral("hyva.tvk"))));
        EXPECT_TRUE(t.dialogit.naytetyt.empty()) << qPrintable(t.dialogit.naytetyt.front().teksti);
        EXPECT_EQ(tallennettava(), c.tavut);
    }
    kirjoitaTiedosto(polku(QStringLiteral("hyva.tvk")), hyva);
    ASSERT_TRUE(LataaPeli(p, polku(QStringLiteral("hyva.tvk"))));

    // A named pipe typed into the dialog is refused at once, not waited on for ever.
    const QString putki = polku(QStringLiteral("putki.tvk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(putki).constData(), 0600), 0);
    t.dialogit.naytetyt.clear();
    EXPECT_FALSE(LataaPeli(p, putki));
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(QStringLiteral("Tiedostoa ei voitu lukea:")));
    EXPECT_EQ(tallennettava(), hyva);

    // A name that does not exist is told about and not created.
    t.dialogit.naytetyt.clear();
    const QString puuttuva = polku(QStringLiteral("eiole.tvk"));
    EXPECT_FALSE(LataaPeli(p, puuttuva));
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(QStringLiteral("Tiedostoa ei löydy:")));
    EXPECT_FALSE(QFile::exists(puuttuva));
    EXPECT_EQ(tallennettava(), hyva);
}

TEST_F(TallennusTesti, PeruttuDialogiJaPaalleTallennus)
{
    const QByteArray peli = tallennettava();
    const QStringList ennen = QDir(t.kansio.path()).entryList(QDir::Files);

    // Cancelled dialogs: nothing is written, read or asked.
    EXPECT_FALSE(mnuTallenna_Click(p));
    EXPECT_FALSE(LataaPeliE(p));
    EXPECT_EQ(t.dialogit.naytetyt.size(), 2u) << "only the two dialogs";
    EXPECT_EQ(QDir(t.kansio.path()).entryList(QDir::Files), ennen);
    EXPECT_EQ(tallennettava(), peli);
    EXPECT_TRUE(p.Paivitys);

    // Over an existing file: asked first; No keeps the old file, Yes replaces it.
    const QString nimi = polku(QStringLiteral("vanha.tvk"));
    kirjoitaTiedosto(nimi, "vanha tallennus");
    t.dialogit.naytetyt.clear();
    t.dialogit.syotteet.push_back(nimi);
    t.dialogit.kylla.push_back(false);
    EXPECT_FALSE(mnuTallenna_Click(p));
    ASSERT_EQ(t.dialogit.naytetyt.size(), 2u);
    EXPECT_EQ(t.dialogit.naytetyt[1].teksti,
              QStringLiteral("Tiedosto on jo olemassa. Tallennetaanko päälle?"));
    EXPECT_EQ(t.dialogit.naytetyt[1].kuvake, Kuvake::Kysymys);
    EXPECT_EQ(lueTiedosto(nimi), QByteArray("vanha tallennus"));

    // The name without its extension finds the same file.
    t.dialogit.syotteet.push_back(polku(QStringLiteral("vanha")));
    t.dialogit.kylla.push_back(true);
    EXPECT_TRUE(mnuTallenna_Click(p));
    EXPECT_EQ(lueTiedosto(nimi), peli);
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("vanha"))));
}

// The save and load dialogs open in the folder of the file last chosen in either, else in the
// player's documents folder: never in the program's own folder (read-only once installed).
TEST_F(TallennusTesti, DialogitAukeavatViimeksiKaytettyynKansioon)
{
    const QString asiakirjat = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString oletus = QFileInfo(asiakirjat).isDir() ? asiakirjat : QDir::homePath();
    ASSERT_NE(oletus, p.ohjelmakansio);
    EXPECT_FALSE(mnuTallenna_Click(p));
    EXPECT_FALSE(LataaPeliE(p));
    EXPECT_EQ(t.dialogit.kansiot, (QStringList{oletus, oletus})) << "nothing chosen yet";

    // Saved in a folder of the player's: both dialogs open there next, the store remembers it.
    auto oma = std::make_unique<QTemporaryDir>();
    const QString tiedosto = QDir(oma->path()).filePath(QStringLiteral("maanantai"));
    t.dialogit.syotteet.push_back(tiedosto);
    EXPECT_TRUE(mnuTallenna_Click(p));
    EXPECT_FALSE(LataaPeliE(p));
    EXPECT_FALSE(mnuTallenna_Click(p));
    EXPECT_EQ(t.dialogit.kansiot.mid(3), (QStringList{oma->path(), oma->path()}));
    EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("Tallennuskansio"), {}), oma->path());

    // Loaded from another folder: that is the one now.
    QTemporaryDir toinen;
    const QString kopio = QDir(toinen.path()).filePath(QStringLiteral("kopio.tvk"));
    ASSERT_TRUE(QFile::copy(tiedosto + QStringLiteral(".tvk"), kopio));
    t.dialogit.syotteet.push_back(kopio);
    EXPECT_TRUE(LataaPeliE(p));
    EXPECT_FALSE(mnuTallenna_Click(p));
    EXPECT_EQ(t.dialogit.kansiot.back(), toinen.path());

    // A remembered folder that has gone since: the documents folder again.
    p.asetukset.tallenna(QStringLiteral("Tiedot"), QStringLiteral("Tallennuskansio"), oma->path());
    oma.reset();
    EXPECT_FALSE(LataaPeliE(p));
    EXPECT_EQ(t.dialogit.kansiot.back(), oletus);
}

TEST_F(TallennusTesti, EpaonnistunutKirjoitusSailyttaaVanhanTiedoston)
{
    const QString nimi = polku(QStringLiteral("vanha.tvk"));
    const QByteArray vanha = tallennettava();
    ASSERT_TRUE(TallennaPeli(p, nimi));
    p.paiva = 4;

    // The disk "fills up" after 500 bytes: the write fails, the old file stays whole.
    auto *edellinen = std::signal(SIGXFSZ, SIG_IGN);
    rlimit raja{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &raja), 0);
    rlimit pieni = raja;
    pieni.rlim_cur = 500;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pieni), 0);
    const bool tulos = TallennaPeli(p, nimi);
    setrlimit(RLIMIT_FSIZE, &raja);
    std::signal(SIGXFSZ, edellinen);

    EXPECT_FALSE(tulos);
    EXPECT_EQ(lueTiedosto(nimi), vanha);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_EQ(t.dialogit.naytetyt[0].teksti, QStringLiteral("Peliä ei voitu tallentaa tiedostoon\n")
                                                 + QDir::toNativeSeparators(nimi)
                                                 + QStringLiteral(".\nAiempi tallennus säilyi ennallaan."));
    EXPECT_EQ(QDir(t.kansio.path()).entryList({QStringLiteral("vanha*")}, QDir::Files),
              QStringList{QStringLiteral("vanha.tvk")})
        << "no half-written file left beside it";

    // A folder that does not exist: told, nothing created.
    t.dialogit.naytetyt.clear();
    EXPECT_FALSE(TallennaPeli(p, polku(QStringLiteral("ei/ole/uusi.tvk"))));
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(QStringLiteral("Peliä ei voitu tallentaa")));
    EXPECT_FALSE(t.dialogit.naytetyt[0].teksti.contains(QStringLiteral("Aiempi")));
}

} // namespace
