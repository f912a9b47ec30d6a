// Settings and the high-score list.
#include "core/Data.h"
#include "core/PeliEnkat.h"
#include "core/Asetukset.h"
#include "tuki/TestiPeli.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reading from the store must overwrite every one of these fields with its default. Each field is
// first set to a value no default takes, so a reader that skipped a key would leave a wrong value
// and the check would fail.
TEST(Asetukset, TyhjaVarastoAntaaOletukset)
{
    TestiPeli t;
    Peli &p = *t;
    p.euromerkki = QStringLiteral("x");
    p.pelinopeus = 3;
    p.aanetPaalla = p.musiikkiPaalla = p.onkonse = p.onkonvt = false;
    p.musiikinVoimakkuus = p.aantenVoimakkuus = 7;
    p.kokoNaytto = true;
    p.pysaytaTaustalla = false;
    lueAsetukset(p);
    lueSiirtymaefektit(p);
    lueVariliuku(p);
    EXPECT_EQ(p.euromerkki, QStringLiteral("€"));
    EXPECT_EQ(p.pelinopeus, 1);
    EXPECT_TRUE(p.aanetPaalla);
    EXPECT_TRUE(p.musiikkiPaalla);
    EXPECT_TRUE(p.onkonse);
    EXPECT_TRUE(p.onkonvt);
    // lueSivuutaRehtori returns its flag on demand instead of filling a Peli field. With no stored
    // key it gives false.
    EXPECT_FALSE(lueSivuutaRehtori(p)) << "the principal's talk is shown";
    EXPECT_EQ(p.musiikinVoimakkuus, 100);
    EXPECT_EQ(p.aantenVoimakkuus, 100);
    EXPECT_EQ(t.midi.voimakkuus, 100) << "the players get the volumes as they are read";
    EXPECT_EQ(t.aanet.voimakkuus, 100);
    EXPECT_FALSE(p.kokoNaytto) << "a window, not full screen";
    EXPECT_TRUE(p.pysaytaTaustalla) << "the game stands behind other programs";
}

// Volumes written either by tallennaVoimakkuudet alone or by the full tallennaAsetukset must come
// back from the file in a fresh store and reach both players.
TEST(Asetukset, VoimakkuudetSeuraavaanKaynnistykseen)
{
    QTemporaryDir kansio;
    const QString ini = QDir(kansio.path()).filePath(QStringLiteral("a.ini"));
    // Stored on the settings' "OK" alone (the program may end from the start menu, which
    // writes nothing), and again with every "Tiedot" value when it closes.
    for (bool suljettu : {false, true}) {
        // The trace labels each failure with the pass that produced it: "OK" for the volumes-only
        // save, "suljettu" for the full save.
        SCOPED_TRACE(suljettu ? "suljettu" : "OK");
        // Removing the file makes each pass start empty, so the second pass cannot succeed on
        // values the first one wrote.
        QFile::remove(ini);
        {
            // The writing game and its store live in this block, so both are gone before the store
            // is opened again from the same path. The check then sees only what reached the file.
            TestiPeli t;
            Asetukset a(ini);
            Peli p(t.aikataulu, t.dialogit, t.aanet, t.midi, a);
            p.musiikinVoimakkuus = 35;
            // Zero is a legal volume, not a missing one. It must come back as "0", not as the
            // default 100.
            p.aantenVoimakkuus = 0;
            if (suljettu)
                tallennaAsetukset(p);
            else
                tallennaVoimakkuudet(p);
        }
        TestiPeli t;
        Asetukset a(ini);
        // hae takes a section, a key and a fallback. With an empty fallback, a missing key shows
        // up as an empty string instead of a match.
        EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("MusiikinVoimakkuus"), {}),
                  QStringLiteral("35"));
        EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("AantenVoimakkuus"), {}),
                  QStringLiteral("0"));
        Peli p(t.aikataulu, t.dialogit, t.aanet, t.midi, a);
        lueAsetukset(p);
        EXPECT_EQ(p.musiikinVoimakkuus, 35);
        EXPECT_EQ(p.aantenVoimakkuus, 0);
        EXPECT_EQ(t.midi.voimakkuus, 35);
        EXPECT_EQ(t.aanet.voimakkuus, 0);
    }

    // Hand-edited values: out of range is brought into it, no number is full volume.
    const struct
    {
        const char *arvo;
        int voimakkuus;
    } tapaukset[] = {{"150", 100}, {"-5", 0}, {" 40 ", 40}, {"puolet", 100}, {"", 100}, {"50.5", 100}};
    for (const auto &k : tapaukset) {
        TestiPeli t;
        // The value goes into the TestiPeli's own store, so lueAsetukset on *t reads the
        // hand-written value directly.
        t->asetukset.tallenna(QStringLiteral("Tiedot"), QStringLiteral("MusiikinVoimakkuus"),
                              QString::fromLatin1(k.arvo));
        lueAsetukset(*t);
        EXPECT_EQ(t->musiikinVoimakkuus, k.voimakkuus) << k.arvo;
        // The MIDI player receives the clamped value, not the raw text.
        EXPECT_EQ(t.midi.voimakkuus, k.voimakkuus) << k.arvo;
    }
}

// Every setting written by a full save must be found in the file, with the key and text form
// asserted below. This includes the separately saved full-screen, background-pause and
// principal-skip values.
TEST(Asetukset, TallennusJaSeuraavaKaynnistys)
{
    QTemporaryDir kansio;
    const QString ini = QDir(kansio.path()).filePath(QStringLiteral("a.ini"));
    {
        TestiPeli t;
        // Replaces the TestiPeli's default store with one backed by a real file. The Peli is built
        // over it, so every write goes to that file.
        t.asetukset = std::make_unique<Asetukset>(ini);
        Peli p(t.aikataulu, t.dialogit, t.aanet, t.midi, *t.asetukset);
        p.euromerkki = QStringLiteral("e");
        p.pelinopeus = 3;
        p.aanetPaalla = false;
        p.onkonvt = false;
        p.kokoNaytto = true;
        // Full screen and background pause have their own save calls. Their values are expected in
        // the file alongside those of the later tallennaAsetukset.
        tallennaKokoNaytto(p);
        p.pysaytaTaustalla = false;
        tallennaPysaytaTaustalla(p);
        p.musia = 1;
        // Selects music slot 1 and fills it with a track whose path has slashes and a space. This
        // shows that such a path can serve as a key under [Musiikit].
        p.musat[1] = Musa{QStringLiteral("/koti/pelaaja/Musiikit/kappale 1.mid"), QStringLiteral("kappale 1.mid"), false, 0};
        tallennaAsetukset(p);
        tallennaSivuutaRehtori(p, true);
    }
    Asetukset a(ini);
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("Euromerkki"), {}), QStringLiteral("e"));
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("PeliNopeus"), {}), QStringLiteral("3"));
    // Booleans are stored as the words "True" and "False". Musiikit and OnkoNSE were never changed
    // here and are written as they stood on the fresh Peli.
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("Aanet"), {}), QStringLiteral("False"));
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("Musiikit"), {}), QStringLiteral("True"));
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("OnkoNSE"), {}), QStringLiteral("True"));
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("OnkoNVT"), {}), QStringLiteral("False"));
    // Unlike the other flags, the principal-skip flag is stored as "1".
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("Sivuutareksi"), {}), QStringLiteral("1"));
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("KokoNaytto"), {}), QStringLiteral("True"));
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("PysaytaTaustalla"), {}),
              QStringLiteral("False"));
    EXPECT_EQ(a.hae(QStringLiteral("Musiikit"), QStringLiteral("/koti/pelaaja/Musiikit/kappale 1.mid"), {}),
              QStringLiteral("False"))
        << "a file path survives as a key";

    // A hand-edited speed outside 1..3 falls back to the normal speed.
    a.tallenna(QStringLiteral("Tiedot"), QStringLiteral("PeliNopeus"), QStringLiteral("9"));
    // Writes the edit through before a second game reads the same store object.
    a.synkronoi();
    TestiPeli t2;
    Peli p2(t2.aikataulu, t2.dialogit, t2.aanet, t2.midi, a);
    lueAsetukset(p2);
    // Speed 9 lies outside 1..3 and reads as 1. The other stored values come back unchanged, so
    // one bad key does not reset the rest.
    EXPECT_EQ(p2.pelinopeus, 1);
    EXPECT_EQ(p2.euromerkki, QStringLiteral("e"));
    EXPECT_FALSE(p2.aanetPaalla);
    EXPECT_TRUE(p2.kokoNaytto);
    EXPECT_FALSE(p2.pysaytaTaustalla);
}

// A store file of the test's own bytes.
QString kirjoitaVarasto(const QTemporaryDir &kansio, const QByteArray &tavut)
{
    // The file is always named a.ini in the given folder. An existing file is truncated, and a
    // failed open is ignored, so the caller gets the path either way.
    const QString polku = QDir(kansio.path()).filePath(QStringLiteral("a.ini"));
    QFile f(polku);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(tavut);
    return polku;
}

// Each case writes one [Tiedot] body to a fresh file and checks the five values read from it. Any
// value a case does not set must come back as its default.
TEST(Asetukset, ArvotTarkistetaanJaVaaratKorvataanOletuksilla)
{
    // Hand-edited values: each read as its default when out of its range or length, or when
    // it is no line of text at all (a list, the file's own variant syntax).
    const QByteArray pitka(3000, 'X');
    const struct
    {
        const char *kuvaus;
        // May hold several keys separated by newlines. The loop adds the section header and a
        // final newline.
        QByteArray rivi; // under [Tiedot]
        QString euromerkki;
        int nopeus;
        bool aanet;
        // The expected checksum key. "Tvk9lk7" is what enkatAvain returns in every case where the
        // stored key is missing or refused.
        QString enkAvain;
        // Empty means no sound font is set.
        QString aanifontti;
    } tapaukset[] = {
        {"a sign of the player's",
         "Euromerkki=EUR",
         QStringLiteral("EUR"),
         1,
         true,
         QStringLiteral("Tvk9lk7"),
         {}},
        {"the dialog's e",
         "Euromerkki=e\nPeliNopeus=2",
         QStringLiteral("e"),
         2,
         true,
         QStringLiteral("Tvk9lk7"),
         {}},
        {"a sign of 3000 characters",
         "Euromerkki=" + pitka,
         QStringLiteral("€"),
         1,
         true,
         QStringLiteral("Tvk9lk7"),
         {}},
        {"four characters", "Euromerkki=EURO", QStringLiteral("€"), 1, true, QStringLiteral("Tvk9lk7"), {}},
        {"blank", "Euromerkki=\"  \"", QStringLiteral("€"), 1, true, QStringLiteral("Tvk9lk7"), {}},
        {"a tab", "Euromerkki=\"\\t\"", QStringLiteral("€"), 1, true, QStringLiteral("Tvk9lk7"), {}},
        {"a list",
         "Euromerkki=a, b\nAanet=False, True",
         QStringLiteral("€"),
         1,
         true,
         QStringLiteral("Tvk9lk7"),
         {}},
        {"a variant",
         "Euromerkki=@ByteArray(e)\nPeliNopeus=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)",
         QStringLiteral("€"),
         1,
         true,
         QStringLiteral("Tvk9lk7"),
         {}},
        {"speed 9",
         "PeliNopeus=9\nAanet=False",
         QStringLiteral("€"),
         1,
         false,
         QStringLiteral("Tvk9lk7"),
         {}},
        {"a key of its own", "EnkAvain=avain", QStringLiteral("€"), 1, true, QStringLiteral("avain"), {}},
        {"a key too long", "EnkAvain=" + pitka, QStringLiteral("€"), 1, true, QStringLiteral("Tvk9lk7"), {}},
        {"an empty key", "EnkAvain=", QStringLiteral("€"), 1, true, QStringLiteral("Tvk9lk7"), {}},
        {"a sound font path too long",
         "Aanifontti=/" + QByteArray(5000, 'a'),
         QStringLiteral("€"),
         1,
         true,
         QStringLiteral("Tvk9lk7"),
         {}},
        {"a sound font", "Aanifontti=/usr/share/sounds/sf2/oma.sf2", QStringLiteral("€"), 1, true,
         QStringLiteral("Tvk9lk7"), QStringLiteral("/usr/share/sounds/sf2/oma.sf2")},
    };
    // Worked limits: "EUR" (three characters) is kept, but "EURO" (four) and a 3000-character sign
    // fall back to "€". A blank or tab sign, a comma list and an @ByteArray or @Variant value are
    // refused. Speed 9 gives 1, while Aanet=False in the same file is still read.
    for (const auto &c : tapaukset) {
        SCOPED_TRACE(c.kuvaus);
        // A new folder for each case, so no file carries over from one case to the next.
        QTemporaryDir kansio;
        Asetukset a(kirjoitaVarasto(kansio, "[Tiedot]\n" + c.rivi + "\n"));
        TestiPeli t;
        Peli p(t.aikataulu, t.dialogit, t.aanet, t.midi, a);
        lueAsetukset(p);
        EXPECT_EQ(p.euromerkki, c.euromerkki);
        EXPECT_EQ(p.pelinopeus, c.nopeus);
        EXPECT_EQ(p.aanetPaalla, c.aanet);
        // enkatAvain and aanifonttiAsetus read straight from the store, not from Peli. An empty
        // EnkAvain or one of 3000 characters gives the default key, and a 5001-character sound
        // font path gives an empty string.
        EXPECT_EQ(enkatAvain(a), c.enkAvain);
        EXPECT_EQ(aanifonttiAsetus(a), c.aanifontti);
    }
}

TEST(Asetukset, VainMuuttunutKirjoitetaan)
{
    // A store grown large with keys and lines the game does not know: an exit that changed
    // nothing leaves the file as it was (it is not rewritten at every exit); a change keeps
    // the unknown keys.
    QTemporaryDir kansio;
    // The [Tiedot] values are ones the readers keep as they are, so reading and then saving them
    // leaves nothing to write. OmaAvain and the [Muu] section hold keys the game does not use.
    QByteArray tavut = "[Tiedot]\nEuromerkki=e\nPeliNopeus=2\nAanet=True\nMusiikit=True\nOnkoNSE=True\n"
                       "OnkoNVT=True\nMusiikinVoimakkuus=100\nAantenVoimakkuus=100\nKokoNaytto=False\n"
                       "PysaytaTaustalla=True\nOmaAvain=pidetään\n"
                       "[Muu]\n";
    // 2000 lines of roughly 110 bytes each make the file over 200 kB.
    for (int i = 0; i < 2000; ++i)
        tavut += "roska" + QByteArray::number(i) + "=" + QByteArray(100, 'r') + "\n";
    const QString polku = kirjoitaVarasto(kansio, tavut);
    {
        QFile vanha(polku);
        ASSERT_TRUE(vanha.open(QIODevice::ReadWrite));
        // The modification time is moved an hour back, so any rewrite, even one within the same
        // second, would change the time checked at the end.
        ASSERT_TRUE(vanha.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                      QFileDevice::FileModificationTime));
    }
    const QDateTime ennen = QFileInfo(polku).lastModified();
    {
        Asetukset a(polku);
        TestiPeli t;
        Peli p(t.aikataulu, t.dialogit, t.aanet, t.midi, a);
        lueAsetukset(p);
        lueSiirtymaefektit(p);
        lueVariliuku(p);
        tallennaAsetukset(p);
        // Reading these values must not raise any message either.
        EXPECT_TRUE(t.dialogit.naytetyt.empty());
    }
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must be equal byte for byte, so not even a normalised rewrite is allowed.
    EXPECT_EQ(f.readAll(), tavut) << "not rewritten";
    f.close();
    EXPECT_EQ(QFileInfo(polku).lastModified(), ennen);

    {
        Asetukset a(polku);
        TestiPeli t;
        Peli p(t.aikataulu, t.dialogit, t.aanet, t.midi, a);
        lueAsetukset(p);
        // One real change. The rewrite must keep the unknown [Tiedot] key and the whole [Muu]
        // section, which is checked through its last junk key.
        p.pelinopeus = 3;
        tallennaAsetukset(p);
    }
    Asetukset a(polku);
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("PeliNopeus"), {}), QStringLiteral("3"));
    EXPECT_EQ(a.hae(QStringLiteral("Tiedot"), QStringLiteral("OmaAvain"), {}), QStringLiteral("pidetään"));
    EXPECT_EQ(a.hae(QStringLiteral("Muu"), QStringLiteral("roska1999"), {}), QString(100, QLatin1Char('r')));
}

// Each test gets its own temporary folder for the list file and its own recorder of shown dialogs.
class Enkat : public ::testing::Test
{
protected:
    QString tiedosto() const { return QDir(kansio.path()).filePath(QStringLiteral("parhaat.enk")); }
    PeliEnkat uusi()
    {
        PeliEnkat e;
        // Ten rows, checksum key "Tvk9lk7" and an empty direction. With this direction, higher
        // values rank first, as LisaysJarjestyksessa shows.
        e.Luo(10, QStringLiteral("Tvk9lk7"), QString());
        return e;
    }
    QTemporaryDir kansio;
    // Records each shown dialog in naytetyt, with its teksti and otsikko.
    SkriptiDialogit dialogit;
};

// A missing file is not an error: no dialog is shown and an empty file is created.
TEST_F(Enkat, PuuttuvaTiedostoAntaaTyhjanListanJaLuodaan)
{
    PeliEnkat e = uusi();
    e.Avaa(dialogit, tiedosto(), QString());
    EXPECT_TRUE(dialogit.naytetyt.empty());
    EXPECT_TRUE(QFile::exists(tiedosto()));
    // Empty rows give an empty name and 0.
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(e.HaeNimi(r), QString());
        EXPECT_EQ(e.HaeArvo(r), 0.0);
    }
    // Ranks outside 1..10 give the same empty results instead of failing.
    EXPECT_EQ(e.HaeArvo(0), 0.0);
    EXPECT_EQ(e.HaeNimi(11), QString());
    e.Tallenna(tiedosto());
    EXPECT_EQ(QFile(tiedosto()).size(), 102) << "ten empty rows and the checksum";
}

TEST_F(Enkat, LisaysJarjestyksessa)
{
    PeliEnkat e = uusi();
    e.Lisaa(QStringLiteral("Eka"), 6.5);
    e.Lisaa(QStringLiteral("Toka"), 6.5);
    e.Lisaa(QStringLiteral("Paras"), 8.25);
    EXPECT_EQ(e.HaeNimi(1), QStringLiteral("Paras"));
    EXPECT_EQ(e.HaeNimi(2), QStringLiteral("Eka"));
    EXPECT_EQ(e.HaeNimi(3), QStringLiteral("Toka")) << "an equal value goes below";

    // Worked example: adding 7.0, 7.1 … 7.9 leaves 8.25 first and 7.9 down to 7.1 in rows 2 to 10.
    // Both 6.5 rows are pushed out, so the tenth value becomes 7.1.
    for (int i = 0; i < 10; ++i)
        e.Lisaa(QStringLiteral("T%1").arg(i), 7 + i * 0.1);
    const double viimeinen = e.HaeArvo(10);
    // A value equal to the tenth is refused, and 5.0 ranks below it, so row 10 keeps its value and
    // name.
    e.Lisaa(QStringLiteral("Tasan"), viimeinen);
    e.Lisaa(QStringLiteral("Heikko"), 5.0);
    EXPECT_EQ(e.HaeArvo(10), viimeinen);
    EXPECT_NE(e.HaeNimi(10), QStringLiteral("Tasan")) << "equalling the tenth row changes nothing";

    PeliEnkat pienin;
    // Direction "<" ranks smaller values first.
    pienin.Luo(3, QStringLiteral("x"), QStringLiteral("<"));
    // After Nollaa with an empty name and 99, unfilled rows read back as "(nimetön)". The later 10
    // is smaller than 99, so it takes the first row.
    pienin.Nollaa(QString(), 99);
    pienin.Lisaa(QStringLiteral("nopea"), 10);
    EXPECT_EQ(pienin.HaeNimi(1), QStringLiteral("nopea"));
    EXPECT_EQ(pienin.HaeNimi(2), QStringLiteral("(nimetön)"));
}

// A saved list reopened with the same key keeps its non-ASCII names, their order and their exact
// values.
TEST_F(Enkat, TallennusJaLatausSailyttavatRivit)
{
    PeliEnkat e = uusi();
    e.Lisaa(QStringLiteral("Eetu Talvio"), 6.85);
    e.Lisaa(QStringLiteral("Äiti Öljynen"), 9.0);
    e.Tallenna(tiedosto());
    PeliEnkat l = uusi();
    l.Avaa(dialogit, tiedosto(), QString());
    EXPECT_TRUE(dialogit.naytetyt.empty());
    EXPECT_EQ(l.HaeNimi(1), QStringLiteral("Äiti Öljynen"));
    EXPECT_EQ(l.HaeArvo(2), 6.85);
    // rivinTeksti pads a name to 20 characters, adds two tabs and writes the value with a decimal
    // comma. Here an 11-character name gets nine spaces, and 6.85 becomes "6,85".
    EXPECT_EQ(PeliEnkat::rivinTeksti(l.HaeNimi(2), l.HaeArvo(2)),
              QStringLiteral("Eetu Talvio         \t\t6,85"));
    // A name longer than 20 characters is cut to 20. A negative value is written without its sign,
    // so -7.5 becomes "7,5".
    EXPECT_EQ(PeliEnkat::rivinTeksti(QStringLiteral("Hyvin pitkä nimi joka ei mahdu"), -7.5),
              QStringLiteral("Hyvin pitkä nimi jok\t\t7,5"));
}

TEST_F(Enkat, VioittunutTiedostoSiirretaanTalteenJaTyhjennetaanMuistissa)
{
    PeliEnkat e = uusi();
    e.Lisaa(QStringLiteral("Eetu"), 6.5);
    e.Lisaa(QStringLiteral("Sanna"), 7.5);
    e.Tallenna(tiedosto());

    QFile f(tiedosto());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // d holds the valid two-row file that the damaged versions start from.
    QByteArray d = f.readAll();
    f.close();
    // Written under another checksum key (the setting Tiedot/EnkAvain changed).
    PeliEnkat toinenAvain;
    toinenAvain.Luo(10, QStringLiteral("muu"), QString());
    toinenAvain.Lisaa(QStringLiteral("Eetu"), 6.5);
    toinenAvain.Tallenna(tiedosto());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray muuAvain = f.readAll();
    f.close();

    struct Vaurio
    {
        const char *kuvaus;
        QByteArray tavut;
    };
    QByteArray arvoMuutettu = d;
    arvoMuutettu[2 + 5 + 6] = char(0x22); // Sanna's 7,5 becomes 9
    Vaurio vauriot[]
        = {{"a value edited", arvoMuutettu}, {"cut short", d.left(30)}, {"another key", muuAvain}};
    // Every damaged file is kept at the same .rikki path, so each pass replaces the one kept by
    // the pass before.
    const QString rikki = tiedosto() + QStringLiteral(".rikki");
    for (const Vaurio &v : vauriot) {
        SCOPED_TRACE(v.kuvaus);
        // Writes the damaged bytes in the list's place. WriteOnly truncates whatever the previous
        // pass saved there.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(v.tavut);
        f.close();
        // A fresh recorder for each pass, so exactly one message is counted for each kind of
        // damage.
        SkriptiDialogit dl;
        PeliEnkat l = uusi();
        l.Avaa(dl, tiedosto(), QString());
        ASSERT_EQ(dl.naytetyt.size(), 1u);
        // The message names the full .rikki path and ends with a full stop.
        EXPECT_EQ(dl.naytetyt[0].teksti,
                  QStringLiteral("Tiedostoa on muokattu! Ennätykset tyhjennetään.\n\nVanha lista on tallessa "
                                 "tiedostossa\n")
                      + rikki + QLatin1Char('.'));
        EXPECT_EQ(dl.naytetyt[0].otsikko, QStringLiteral("Tolvakko"));
        for (int r = 1; r <= 10; ++r) {
            // The emptied rows read as "(nimetön)" and 0, unlike the empty strings a missing file
            // gives.
            EXPECT_EQ(l.HaeNimi(r), QStringLiteral("(nimetön)"));
            EXPECT_EQ(l.HaeArvo(r), 0.0);
        }
        // The damaged list is kept aside (the latest one), and the exit has nothing to write.
        QFile talteen(rikki);
        ASSERT_TRUE(talteen.open(QIODevice::ReadOnly));
        EXPECT_EQ(talteen.readAll(), v.tavut);
        // The damaged file is moved, not copied: nothing remains at the list's own path.
        EXPECT_FALSE(QFile::exists(tiedosto()));
        // Emptying does not count as a change, so an exit with no new entry writes nothing.
        EXPECT_FALSE(l.muuttunut());

        // A year that reaches the list is saved in a new file; the kept one stays as it was.
        l.Lisaa(QStringLiteral("Uusi"), 8.0);
        // An addition marks the list as changed, and a successful save clears the mark.
        EXPECT_TRUE(l.muuttunut());
        l.Tallenna(tiedosto());
        EXPECT_FALSE(l.muuttunut());
        talteen.seek(0);
        EXPECT_EQ(talteen.readAll(), v.tavut);
    }
}

TEST_F(Enkat, TallennusSiirtaaMyohemminVioittuneenTalteen)
{
    // The file was damaged while the game ran: the list written at the year's end does not
    // replace it unseen.
    PeliEnkat e = uusi();
    // The file is missing here, so this open shows no message. Any dialog counted below comes from
    // the save.
    e.Avaa(dialogit, tiedosto(), QString());
    QFile f(tiedosto());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("roskaa, ei listaa");
    f.close();
    e.Lisaa(QStringLiteral("Eetu"), 7.0);
    // The save finds the junk. It shows one message containing "oli vioittunut", keeps the junk at
    // .rikki and still writes the list at the path, as the reopen below shows.
    e.TallennaYhdistaen(tiedosto());
    ASSERT_EQ(dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(dialogit.naytetyt[0].teksti.contains(QStringLiteral("oli vioittunut")));
    QFile rikki(tiedosto() + QStringLiteral(".rikki"));
    ASSERT_TRUE(rikki.open(QIODevice::ReadOnly));
    EXPECT_EQ(rikki.readAll(), QByteArray("roskaa, ei listaa"));
    PeliEnkat l = uusi();
    l.Avaa(dialogit, tiedosto(), QString());
    EXPECT_EQ(l.HaeNimi(1), QStringLiteral("Eetu"));
}

TEST_F(Enkat, EpaonnistunutTallennusJattaaVanhanTiedoston)
{
    PeliEnkat e = uusi();
    e.Lisaa(QStringLiteral("Eetu"), 6.5);
    e.Tallenna(tiedosto());
    const QString lukittu = QDir(kansio.path()).filePath(QStringLiteral("ei/ole/kansiota/parhaat.enk"));
    // The target folders do not exist, so the save throws AjoVirhe. The list saved earlier at the
    // fixture path stays readable afterwards.
    EXPECT_THROW(e.Tallenna(lukittu), AjoVirhe);
    PeliEnkat l = uusi();
    l.Avaa(dialogit, tiedosto(), QString());
    EXPECT_EQ(l.HaeNimi(1), QStringLiteral("Eetu"));
}

TEST_F(Enkat, AvaamatonListaKerrotaanTavallisellaViestilla)
{
    // A pipe (refused at once, not waited on), a folder in the list's place, and a file that
    // cannot be read: a plain message of its own, never the error report, and an empty list.
    const QString putki = QDir(kansio.path()).filePath(QStringLiteral("putki.enk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(putki).constData(), 0600), 0);
    const QString kansioNimi = QDir(kansio.path()).filePath(QStringLiteral("kansio.enk"));
    ASSERT_TRUE(QDir().mkpath(kansioNimi));
    for (const QString &polku : {putki, kansioNimi}) {
        SCOPED_TRACE(qPrintable(polku));
        SkriptiDialogit dl;
        PeliEnkat e = uusi();
        // Neither path throws. Each shows the plain message and leaves an empty, unchanged list.
        EXPECT_NO_THROW(e.Avaa(dl, polku, QString()));
        ASSERT_EQ(dl.naytetyt.size(), 1u);
        EXPECT_EQ(dl.naytetyt[0].teksti,
                  QStringLiteral("Parhaiden arvosanojen listaa ei voitu lukea tiedostosta\n") + polku
                      + QStringLiteral(".\n\nLista on tyhjä tämän pelin ajan."));
        EXPECT_EQ(dl.naytetyt[0].otsikko, QStringLiteral("Tolvakko"));
        EXPECT_EQ(e.HaeNimi(1), QString());
        EXPECT_FALSE(e.muuttunut());
        // The year's end tells plainly that the list could not be written.
        e.Lisaa(QStringLiteral("Eetu"), 7.0);
        // Returns false and adds a second message instead of throwing. The addition stays pending,
        // so a later save could still write it.
        EXPECT_FALSE(e.TallennaYhdistaenTaiKerro(dl, polku));
        ASSERT_EQ(dl.naytetyt.size(), 2u);
        EXPECT_TRUE(dl.naytetyt[1].teksti.startsWith(
            QStringLiteral("Parhaiden arvosanojen listaa ei voitu tallentaa tiedostoon")));
        EXPECT_TRUE(e.muuttunut()) << "still to be written";
    }

    // Without permission to read (root reads everything, so only as a user).
    if (::geteuid() != 0) {
        PeliEnkat e = uusi();
        e.Lisaa(QStringLiteral("Eetu"), 6.5);
        e.Tallenna(tiedosto());
        // With only the owner's write bit set, the file cannot be read. Unlike the pipe and the
        // folder, this regular file is moved to .rikki, and the message says so.
        ASSERT_TRUE(QFile::setPermissions(tiedosto(), QFileDevice::WriteOwner));
        SkriptiDialogit dl;
        PeliEnkat l = uusi();
        l.Avaa(dl, tiedosto(), QString());
        ASSERT_EQ(dl.naytetyt.size(), 1u);
        EXPECT_TRUE(dl.naytetyt[0].teksti.contains(QStringLiteral("siirretty talteen")));
        EXPECT_TRUE(QFile::exists(tiedosto() + QStringLiteral(".rikki")));
    }
}

TEST(Asetukset, TallentamattomistaAsetuksistaKerrotaan)
{
    // The store's file cannot be written (its folder is a file): the player is told.
    QTemporaryDir kansio;
    QFile este(QDir(kansio.path()).filePath(QStringLiteral("tiedosto")));
    ASSERT_TRUE(este.open(QIODevice::WriteOnly));
    este.close();
    TestiPeli t;
    // The folder part of the path names the plain file made above, so the store can never write
    // a.ini.
    t.asetukset = std::make_unique<Asetukset>(QDir(kansio.path()).filePath(QStringLiteral("tiedosto/a.ini")));
    Peli p(t.aikataulu, t.dialogit, t.aanet, t.midi, *t.asetukset);
    // The failure must come back as a dialog rather than as an exception out of tallennaAsetukset.
    tallennaAsetukset(p);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(QStringLiteral("Asetuksia ei voitu tallentaa.")));
}

TEST(Asetukset, KasinRikottuVarastoKorjataanIlmanHuomautusta)
{
    // A store file damaged by hand (an unclosed section, a stray quote, an unknown variant) is
    // read as far as it goes; closing writes a sound file, and nobody is told of a full disk.
    QTemporaryDir kansio;
    const QString polku = QDir(kansio.path()).filePath(QStringLiteral("a.ini"));
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Tiedot\nPeliNopeus=\"2\n\\\\\\\n=\n[[]]\nEuromerkki=@Variant(\\0\\0\\0\\x7f)\n");
    f.close();
    TestiPeli t;
    t.asetukset = std::make_unique<Asetukset>(polku);
    Peli p(t.aikataulu, t.dialogit, t.aanet, t.midi, *t.asetukset);
    // Reading must get through the damaged file. The two values are then changed, so the save has
    // something to write.
    lueAsetukset(p);
    p.euromerkki = QStringLiteral("e");
    p.pelinopeus = 3;
    tallennaAsetukset(p);
    // The streamed message reads front() of the recorder. gtest builds that message only when the
    // expectation fails, which is when the recorder is not empty.
    EXPECT_TRUE(t.dialogit.naytetyt.empty()) << qPrintable(t.dialogit.naytetyt.front().teksti);
    Asetukset uudelleen(polku);
    // The rewritten file holds the new values in a [Tiedot] section that reads back.
    EXPECT_EQ(uudelleen.hae(QStringLiteral("Tiedot"), QStringLiteral("Euromerkki"), QString()), QStringLiteral("e"));
    EXPECT_EQ(uudelleen.hae(QStringLiteral("Tiedot"), QStringLiteral("PeliNopeus"), QString()), QStringLiteral("3"));
}

TEST(EnkatPelissa, LataaDataAvaaListanDatakansiosta)
{
    TestiPeli t;
    Peli &p = *t;
    // LataaData opens the list from the game's data folder with ten rows and direction ">", and
    // creates the file when it is missing.
    LataaData(p);
    EXPECT_EQ(p.enkat.rivit(), 10);
    EXPECT_EQ(p.enkat.suunta(), QStringLiteral(">"));
    EXPECT_TRUE(QFile::exists(QDir(p.datakansio).filePath(QStringLiteral("parhaat.enk"))));
}

} // namespace
