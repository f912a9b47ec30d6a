// The MIDI player on the real FluidSynth, the music list rules on the recorder, the wave decoder.
#include "core/Asetukset.h"
#include "shell/Aanilaite.h"
#include "shell/MidiSoitinFs.h"
#include "shell/Musiikki.h"
#include "shell/ikkunat/AaniToisto.h"
#include "shell/ikkunat/Musat.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// --- Small standard MIDI files built in memory.
QByteArray vaihteleva(std::uint32_t v)
{
    QByteArray b(1, char(v & 0x7f));
    while (v >>= 7)
        b.prepend(char(0x80 | (v & 0x7f)));
    return b;
}

QByteArray be(std::uint32_t v, int tavuja)
{
    QByteArray b;
    for (int n = tavuja - 1; n >= 0; --n)
        b.append(char((v >> (8 * n)) & 0xff));
    return b;
}

struct Tapahtuma
{
    std::uint32_t tikki;
    QByteArray tavut;
};

// The track ends at tick loppu, or with its last event.
QByteArray raita(std::vector<Tapahtuma> t, std::uint32_t loppu = 0)
{
    QByteArray r;
    std::uint32_t edellinen = 0;
    for (const auto &e : t) {
        r += vaihteleva(e.tikki - edellinen) + e.tavut;
        edellinen = e.tikki;
    }
    r += vaihteleva(std::max(loppu, edellinen) - edellinen) + QByteArray("\xff\x2f\x00", 3);
    return "MTrk" + be(quint32(r.size()), 4) + r;
}

QByteArray midi(std::vector<QByteArray> raidat, int jako = 480)
{
    QByteArray m
        = "MThd" + be(6, 4) + be(raidat.size() > 1 ? 1 : 0, 2) + be(quint32(raidat.size()), 2) + be(jako, 2);
    for (const auto &r : raidat)
        m += r;
    return m;
}

QByteArray tempo(int mikrosekuntia)
{
    return QByteArray("\xff\x51\x03", 3) + be(quint32(mikrosekuntia), 3);
}
QByteArray soi(int savel)
{
    return QByteArray("\x90", 1) + char(savel) + char(100);
}
QByteArray vaikene(int savel)
{
    return QByteArray("\x80", 1) + char(savel) + char(0);
}

// Four quarter notes at 120 per minute: 2 000 ms.
QByteArray neljaNeljannesta()
{
    std::vector<Tapahtuma> t{{0, tempo(500000)}, {0, QByteArray("\xc0\x00", 2)}};
    for (int i = 0; i < 4; ++i) {
        t.push_back({std::uint32_t(i * 480), soi(60 + i)});
        t.push_back({std::uint32_t(i * 480 + 400), vaikene(60 + i)});
    }
    return midi({raita(t, 4 * 480)});
}

// One quarter of rest at 120 per minute, then one note at 60 per minute: 500 + 1 000 ms.
QByteArray hiljainenAlku()
{
    return midi({raita({{0, tempo(500000)}, {480, tempo(1000000)}, {480, soi(64)}, {960, vaikene(64)}})});
}

int voimakkuus(const std::vector<std::int16_t> &p)
{
    int m = 0;
    for (auto s : p)
        m = std::max(m, std::abs(int(s)));
    return m;
}

// Renders ms milliseconds and tells how loud it was.
int renderoiMs(MidiSoitinFs &m, int ms)
{
    const int kehyksia = MidiSoitinFs::Taajuus * ms / 1000;
    std::vector<std::int16_t> p(std::size_t(kehyksia) * 2, 1);
    m.renderoi(kehyksia, p.data());
    return voimakkuus(p);
}

const QString MusaAlias = QStringLiteral("musa");

} // namespace

// FluidSynth is opened only when a piece first plays with a sound font (this runs first in
// its program, so nothing has opened it before).
TEST(MidiSoitin, FluidSynthAvataanVastaEnsimmaisellaSoitolla)
{
    auto ladattu = [] {
        QFile kartat(QStringLiteral("/proc/self/maps"));
        return kartat.open(QIODevice::ReadOnly) && kartat.readAll().contains("libfluidsynth");
    };
    if (ladattu())
        GTEST_SKIP() << "FluidSynth already loaded in this run";
    {
        MidiSoitinFs ilman(QStringLiteral("/ei/ole/aanifontti.sf2"));
        ilman.avaaData(MusaAlias, neljaNeljannesta());
        ilman.soita(MusaAlias);
        renderoiMs(ilman, 100);
        EXPECT_EQ(ilman.kohta(MusaAlias), 100);
    }
    MidiSoitinFs m;
    m.avaaData(MusaAlias, neljaNeljannesta());
    EXPECT_FALSE(ladattu()) << "not for a silent piece nor for opening one";
    ASSERT_TRUE(QFile::exists(MidiSoitinFs::oletusAanifontti())) << "timgm6mb-soundfont puuttuu";
    m.soita(MusaAlias);
    EXPECT_TRUE(ladattu());
    EXPECT_GT(renderoiMs(m, 500), 100);
}

TEST(MidiSoitin, VoimakkuusSkaalaaJaNollaPitaaAjanHiljaa)
{
    ASSERT_TRUE(QFile::exists(MidiSoitinFs::oletusAanifontti())) << "timgm6mb-soundfont puuttuu";
    MidiSoitinFs taysi, puoli;
    puoli.asetaVoimakkuus(50);
    for (MidiSoitinFs *m : {&taysi, &puoli}) {
        m->avaaData(MusaAlias, neljaNeljannesta());
        m->soita(MusaAlias);
    }
    const int a = renderoiMs(taysi, 500);
    const int b = renderoiMs(puoli, 500);
    ASSERT_GT(a, 1000);
    // Half way on the slider is the cube of a half: -18 dB.
    EXPECT_NEAR(b, a * 0.125, a * 0.01 + 2);

    // A change is heard at once, and at 0 the piece goes on in silence.
    taysi.asetaVoimakkuus(0);
    EXPECT_EQ(renderoiMs(taysi, 500), 0);
    EXPECT_EQ(taysi.kohta(MusaAlias), 1000);
    EXPECT_TRUE(taysi.soiko(MusaAlias));
    taysi.asetaVoimakkuus(100);
    EXPECT_GT(renderoiMs(taysi, 500), 1000);
}

TEST(MidiSoitin, PituusTiedostonTempoista)
{
    // Running status, a second track longer than the first, a tempo change inside a track.
    QByteArray juokseva = raita({{0, soi(60)}, {480, QByteArray("\x3c\x00", 2)}});
    QByteArray pitka
        = raita({{0, tempo(250000)}, {960, tempo(1000000)}, {1440, QByteArray("\xff\x01\x01x", 4)}});
    const struct
    {
        const char *nimi;
        QByteArray data;
        std::int64_t pituus;
    } tapaukset[] = {
        {"neljä neljännestä", neljaNeljannesta(), 2000},
        {"tempon vaihto", hiljainenAlku(), 1500},
        {"oletustempo ja juokseva tila", midi({juokseva}), 500},
        {"pisin raita ratkaisee", midi({juokseva, pitka}, 480), 500 + 1000},
        {"tyhjä", QByteArray(), 0},
        {"ei MIDI", QByteArray("RIFF....WAVEfmt "), 0},
        {"aikakoodijako", midi({juokseva}, 0xe728), 0},
    };
    MidiSoitinFs m;
    for (const auto &t : tapaukset) {
        m.avaaData(MusaAlias, t.data);
        EXPECT_EQ(m.pituus(MusaAlias), t.pituus) << t.nimi;
        EXPECT_EQ(m.kohta(MusaAlias), 0) << t.nimi;
    }
}

TEST(MidiSoitin, KatkaistuTiedostoEiKaada)
{
    // Every cut of a file opens as far as its whole events go, or not at all.
    const QByteArray kokonainen
        = midi({raita({{0, tempo(400000)}, {0, soi(60)}, {480, vaikene(60)}}),
                raita({{0, QByteArray("\xf0\x03\x7e\x7f\xf7", 5)}, {240, soi(67)}}, 960)});
    MidiSoitinFs m;
    for (qsizetype n = 0; n <= kokonainen.size(); ++n) {
        m.avaaData(MusaAlias, kokonainen.left(n));
        EXPECT_LE(m.pituus(MusaAlias), 800) << n;
        m.soita(MusaAlias);
        renderoiMs(m, 5);
    }
    EXPECT_EQ(m.pituus(MusaAlias), 800);
}

TEST(MidiSoitin, SoittaaPysahtyyJaJatkaaSamastaKohdasta)
{
    ASSERT_TRUE(QFile::exists(MidiSoitinFs::oletusAanifontti())) << "timgm6mb-soundfont puuttuu";
    MidiSoitinFs m;
    m.avaaData(MusaAlias, neljaNeljannesta());
    EXPECT_EQ(renderoiMs(m, 100), 0) << "avattu kappale ei soi ennen soittoa";
    EXPECT_EQ(m.kohta(MusaAlias), 0);

    m.soita(MusaAlias);
    EXPECT_GT(renderoiMs(m, 1000), 100);
    EXPECT_EQ(m.kohta(MusaAlias), 1000);

    m.pysayta(MusaAlias);
    renderoiMs(m, 50);
    EXPECT_EQ(renderoiMs(m, 500), 0) << "pysäytetty kappale vaikenee";
    EXPECT_EQ(m.kohta(MusaAlias), 1000);

    m.soita(MusaAlias);
    m.soita(MusaAlias); // a second play changes nothing
    EXPECT_GT(renderoiMs(m, 500), 100);
    EXPECT_EQ(m.kohta(MusaAlias), 1500);

    // At the end the piece halts by itself at its length, and a play there does nothing.
    renderoiMs(m, 1000);
    EXPECT_EQ(m.kohta(MusaAlias), 2000);
    EXPECT_FALSE(m.soiko(MusaAlias));
    m.soita(MusaAlias);
    EXPECT_FALSE(m.soiko(MusaAlias));

    // A seek moves the next play; the rest of the piece still plays out.
    m.siirry(MusaAlias, 1800);
    m.soita(MusaAlias);
    renderoiMs(m, 100);
    EXPECT_EQ(m.kohta(MusaAlias), 1900);
    m.siirry(MusaAlias, 5000);
    EXPECT_EQ(m.kohta(MusaAlias), 2000);
    EXPECT_FALSE(m.soiko(MusaAlias));
}

TEST(MidiSoitin, SiirtoOsuuSavelmaanTempomuutoksenJalkeen)
{
    MidiSoitinFs m;
    // The note starts at 500 ms, after the tempo change: a seek to just before it brings it
    // into the next 100 ms.
    m.avaaData(MusaAlias, hiljainenAlku());
    m.soita(MusaAlias);
    EXPECT_EQ(renderoiMs(m, 100), 0);
    m.siirry(MusaAlias, 450);
    EXPECT_FALSE(m.soiko(MusaAlias));
    m.soita(MusaAlias);
    EXPECT_GT(renderoiMs(m, 100), 100);
    EXPECT_EQ(m.kohta(MusaAlias), 550);
}

TEST(MidiSoitin, AliaksetOvatErillisetJaSuljettuOnHiljaa)
{
    MidiSoitinFs m;
    const QString nuotit = QStringLiteral("nuotit");
    m.avaaData(MusaAlias, neljaNeljannesta());
    m.avaaData(nuotit, hiljainenAlku());
    m.soita(MusaAlias);
    m.soita(nuotit);
    renderoiMs(m, 200);
    m.pysayta(nuotit);
    renderoiMs(m, 300);
    EXPECT_EQ(m.kohta(MusaAlias), 500);
    EXPECT_EQ(m.kohta(nuotit), 200);

    m.sulje(MusaAlias);
    m.sulje(MusaAlias); // closing twice is harmless
    EXPECT_EQ(m.pituus(MusaAlias), 0);
    EXPECT_EQ(m.kohta(MusaAlias), 0);
    m.soita(MusaAlias);
    m.siirry(MusaAlias, 100);
    EXPECT_FALSE(m.soiko(MusaAlias));
    EXPECT_EQ(m.kohta(MusaAlias), 0);

    // Opening replaces what the alias held; a bad file leaves it closed.
    m.avaaData(nuotit, neljaNeljannesta());
    EXPECT_EQ(m.pituus(nuotit), 2000);
    EXPECT_EQ(m.kohta(nuotit), 0);
    m.avaa(nuotit, QStringLiteral("/ei/ole/tata.mid"));
    EXPECT_EQ(m.pituus(nuotit), 0);
    m.soita(QStringLiteral("loppu")); // never opened
}

TEST(MidiSoitin, IlmanAanifonttiaPitaaAjanHiljaa)
{
    QTemporaryDir kansio;
    const QString polku = kansio.filePath(QStringLiteral("kappale.mid"));
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(neljaNeljannesta());
    f.close();
    // A soundfont that is missing or not a soundfont at all: exact silence, time kept.
    const QString rikki = kansio.filePath(QStringLiteral("rikki.sf2"));
    QFile r(rikki);
    ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    r.write("ei aanifontti");
    r.close();
    for (const QString &fontti : {QStringLiteral("/ei/ole/aanifontti.sf2"), rikki}) {
        SCOPED_TRACE(fontti.toStdString());
        MidiSoitinFs m(fontti);
        m.avaa(MusaAlias, polku);
        EXPECT_EQ(m.pituus(MusaAlias), 2000);
        m.soita(MusaAlias);
        EXPECT_TRUE(m.soiko(MusaAlias));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(renderoiMs(m, 700), 0);
        EXPECT_EQ(m.kohta(MusaAlias), 2000);
        EXPECT_FALSE(m.soiko(MusaAlias));
    }
}

TEST(MidiSoitin, SoiIlmanLaitettaOmallaAjastimellaan)
{
    int argc = 1;
    char nimi[] = "aani_test";
    char *argv[] = {nimi, nullptr};
    QApplication sovellus(argc, argv);
    MidiSoitinFs m;
    MidiToisto toisto(m);
    EXPECT_FALSE(toisto.kaynnissa()) << "no timer runs with no music";
    m.avaaData(MusaAlias, neljaNeljannesta());
    m.soita(MusaAlias);
    EXPECT_TRUE(toisto.kaynnissa());
    QDeadlineTimer raja(10000);
    while (m.kohta(MusaAlias) < 100 && !raja.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(m.kohta(MusaAlias), 100);

    // Stopped and faded out, the timer goes to sleep; the next piece wakes it again.
    m.pysayta(MusaAlias);
    QDeadlineTimer hiljaisuus(10000);
    while (toisto.kaynnissa() && !hiljaisuus.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(toisto.kaynnissa());
    const std::int64_t kohta = m.kohta(MusaAlias);
    m.soita(MusaAlias);
    EXPECT_TRUE(toisto.kaynnissa());
    QDeadlineTimer jatko(10000);
    while (m.kohta(MusaAlias) < kohta + 100 && !jatko.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(m.kohta(MusaAlias), kohta + 100) << "the piece goes on from where it stopped";
}

// --- The sound font.
// Keeps the warnings logged while it lives.
class Lokikirja
{
public:
    Lokikirja() { edellinen_ = qInstallMessageHandler(&Lokikirja::kirjaa); }
    ~Lokikirja()
    {
        qInstallMessageHandler(edellinen_);
        viestit().clear();
    }
    static QStringList &viestit()
    {
        static QStringList v;
        return v;
    }

private:
    static void kirjaa(QtMsgType laji, const QMessageLogContext &, const QString &viesti)
    {
        if (laji == QtWarningMsg)
            viestit() << viesti;
    }
    QtMessageHandler edellinen_;
};

TEST(Aanifontti, AsetusSittenJakelunOletuksetSittenTimGM6mb)
{
    QTemporaryDir juuri;
    const QDir j(juuri.path());
    const QString sf2 = j.filePath(QStringLiteral("usr/share/sounds/sf2/default-GM.sf2"));
    const QString sf3 = j.filePath(QStringLiteral("usr/share/sounds/sf3/default-GM.sf3"));
    const QString tim = j.filePath(QStringLiteral("usr/share/sounds/sf2/TimGM6mb.sf2"));
    const QString oma = j.filePath(QStringLiteral("koti/oma.sf2"));
    auto tee = [](const QString &polku) {
        QDir().mkpath(QFileInfo(polku).path());
        QFile f(polku);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    TestiPeli t;
    auto valitse = [&](const QString &asetus) {
        t->asetukset.tallenna(QStringLiteral("Tiedot"), QStringLiteral("Aanifontti"), asetus);
        return ValitseAanifontti(t->asetukset, juuri.path());
    };
    Lokikirja loki;

    // Nothing at all: no font, told in the log with the places looked at.
    EXPECT_EQ(valitse({}), QString());
    ASSERT_EQ(loki.viestit().size(), 1);
    EXPECT_TRUE(loki.viestit()[0].contains(tim)) << qPrintable(loki.viestit()[0]);
    EXPECT_TRUE(loki.viestit()[0].contains(QStringLiteral("timgm6mb-soundfont")));
    loki.viestit().clear();

    // Each place wins over those after it; a dangling alternative (its package gone) is none.
    tee(tim);
    ASSERT_TRUE(QFile::link(j.filePath(QStringLiteral("etc/ei-ole.sf2")), sf2));
    EXPECT_EQ(valitse({}), tim);
    tee(sf3);
    EXPECT_EQ(valitse({}), sf3);
    QFile::remove(sf2);
    tee(sf2);
    EXPECT_EQ(valitse({}), sf2);
    EXPECT_TRUE(loki.viestit().isEmpty()) << qPrintable(loki.viestit().join('\n'));

    // The setting first, when its file is there; a missing one is told and passed over.
    tee(oma);
    EXPECT_EQ(valitse(QStringLiteral(" %1 ").arg(oma)), oma);
    EXPECT_TRUE(loki.viestit().isEmpty());
    EXPECT_EQ(valitse(j.filePath(QStringLiteral("koti/poistettu.sf2"))), sf2);
    ASSERT_EQ(loki.viestit().size(), 1);
    EXPECT_TRUE(loki.viestit()[0].contains(QStringLiteral("poistettu.sf2")));
    EXPECT_EQ(valitse(j.filePath(QStringLiteral("koti"))), sf2) << "a folder is no font";
}

TEST(Aanifontti, PuuttuvaKerrotaanKerranJaVihjeessa)
{
    Lokikirja loki;
    {
        // No font found at all was told as it was looked for: playing adds nothing.
        MidiSoitinFs ilman(QString{});
        ilman.avaaData(MusaAlias, neljaNeljannesta());
        ilman.soita(MusaAlias);
        renderoiMs(ilman, 50);
        EXPECT_TRUE(loki.viestit().isEmpty());
    }
    // A font that went away after it was chosen: told once, whatever plays and how often.
    MidiSoitinFs m(QStringLiteral("/ei/ole/aanifontti.sf2"));
    for (const QString &alias : {MusaAlias, QStringLiteral("loppu"), MusaAlias}) {
        m.avaaData(alias, neljaNeljannesta());
        m.soita(alias);
        renderoiMs(m, 50);
    }
    ASSERT_EQ(loki.viestit().size(), 1);
    EXPECT_TRUE(loki.viestit()[0].contains(QStringLiteral("/ei/ole/aanifontti.sf2")));

    // The music volume's tooltip: the font, or that there is no music and what to do; and the
    // two folders.
    TestiPeli t;
    t->ohjelmakansio = QStringLiteral("/usr/share/tolvakko");
    t->datakansio = QStringLiteral("/koti/eetu/.local/share/Tolvakko/Tolvakko");
    t->aanifontti = QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
    EXPECT_EQ(
        AnnaMusiikinVihje(*t),
        QStringLiteral("Äänifontti: /usr/share/sounds/sf2/default-GM.sf2\nKappaleet (*.mid): "
                       "/usr/share/tolvakko/Musiikit ja /koti/eetu/.local/share/Tolvakko/Tolvakko/Musiikit"));
    t->aanifontti.clear();
    EXPECT_TRUE(AnnaMusiikinVihje(*t).startsWith(QStringLiteral(
        "Äänifonttia ei löytynyt, joten musiikki ei kuulu. Asenna paketti timgm6mb-soundfont")));
}

// --- The music list on the recorder.
class Musalista : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(peli.kansio.path()).mkpath(QStringLiteral("ohjelma/Musiikit")));
        musiikit = QDir(peli.kansio.filePath(QStringLiteral("ohjelma/Musiikit")));
        peli->ohjelmakansio = peli.kansio.filePath(QStringLiteral("ohjelma"));
        for (const char *n : {"b.mid", "A.MID", "c.mid", "lueminut.txt"}) {
            QFile f(musiikit.filePath(QString::fromLatin1(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(neljaNeljannesta());
        }
        peli.midi.pituudet[polku("A.MID")] = 61000;
        peli.midi.pituudet[polku("b.mid")] = 185000;
        peli.midi.pituudet[polku("c.mid")] = 2000;
    }
    QString polku(const char *n) const { return musiikit.absoluteFilePath(QString::fromLatin1(n)); }
    QStringList komennot()
    {
        QStringList k = peli.midi.komennot;
        peli.midi.komennot.clear();
        return k;
    }
    QString avaus(int i) { return QStringLiteral("open musa ") + peli->musat[i].tiedosto; }
    // Measuring goes under an alias of its own.
    QStringList mittaus(int i)
    {
        return {QStringLiteral("open mitta ") + peli->musat[i].tiedosto, "close mitta"};
    }
    // The list as at start-up, and the measuring that follows it.
    void lataa(Peli &p)
    {
        LataaMusat(p);
        MittaaMusat(p);
    }
    void valitse(std::initializer_list<bool> v)
    {
        int i = 1;
        for (bool b : v)
            peli->musat[i++].soitetaan = b;
    }

    TestiPeli peli;
    QDir musiikit;
};

TEST_F(Musalista, LataaJaMittaaVainMittaamattomat)
{
    peli->asetukset.tallenna(QStringLiteral("Musiikit"), polku("b.mid"), QStringLiteral("False"));
    peli->asetukset.tallenna(QStringLiteral("MusaPituudet"), polku("c.mid"), QStringLiteral("1234"));
    LataaMusat(*peli);
    // Listing reads nothing of the pieces: the start does not wait on them.
    EXPECT_TRUE(komennot().isEmpty());
    ASSERT_EQ(peli->musia, 3);
    EXPECT_TRUE(peli->musat[1].mittaamatta);
    EXPECT_FALSE(peli->musat[3].mittaamatta);
    EXPECT_EQ(MittaaMusat(*peli, 1), 1);
    EXPECT_EQ(komennot(), mittaus(1));
    EXPECT_EQ(MittaaMusat(*peli), 0);
    EXPECT_EQ(komennot(), mittaus(2));

    EXPECT_EQ(peli->musat[1].nimi, QStringLiteral("A.MID"));
    EXPECT_EQ(peli->musat[2].nimi, QStringLiteral("b.mid"));
    EXPECT_EQ(peli->musat[3].tiedosto, polku("c.mid"));
    EXPECT_EQ(peli->musat[1].pituus, 61000);
    EXPECT_EQ(peli->musat[2].pituus, 185000);
    EXPECT_EQ(peli->musat[3].pituus, 1234) << "a stored length is not measured again";
    EXPECT_TRUE(peli->musat[1].soitetaan);
    EXPECT_FALSE(peli->musat[2].soitetaan);
    EXPECT_EQ(peli->asetukset.hae(QStringLiteral("MusaPituudet"), polku("b.mid"), {}),
              QStringLiteral("185000"));

    // The next run opens nothing; a deleted length is measured again.
    peli->asetukset.poista(QStringLiteral("MusaPituudet"), polku("A.MID"));
    lataa(*peli);
    EXPECT_EQ(komennot(), mittaus(1));
    lataa(*peli);
    EXPECT_TRUE(komennot().isEmpty());
    EXPECT_EQ(peli->musat[1].pituus, 61000);
}

TEST_F(Musalista, MittausAlkaaAjastimellaKappaleKerrallaan)
{
    LataaMusat(*peli);
    ASSERT_TRUE(komennot().isEmpty());
    {
        MusienMittaus mittari(*peli);
        EXPECT_TRUE(komennot().isEmpty()) << "nothing is measured before the timer fires";
        peli.aikataulu.etene(0);
        EXPECT_EQ(komennot(), mittaus(1) + mittaus(2) + mittaus(3));
        EXPECT_EQ(peli->musat[3].pituus, 2000);
        EXPECT_EQ(peli.aikataulu.aktiivisia(), 0) << "the timer stops when every piece is done";
    }
    // Gone before it has done anything: nothing more is measured.
    peli->asetukset.poista(QStringLiteral("MusaPituudet"), polku("c.mid"));
    LataaMusat(*peli);
    {
        MusienMittaus mittari(*peli);
    }
    peli.aikataulu.etene(10);
    EXPECT_TRUE(komennot().isEmpty());
}

TEST_F(Musalista, MittausEiKoskeSoivaanKappaleeseen)
{
    // A game started before the measuring was done: the piece that plays goes on.
    peli->asetukset.tallenna(QStringLiteral("MusaPituudet"), polku("c.mid"), QStringLiteral("2000"));
    LataaMusat(*peli);
    TarkistaMusiikki(*peli);
    ASSERT_EQ(peli->nykyinenmusa, 3);
    komennot();
    MittaaMusat(*peli);
    EXPECT_EQ(komennot(), mittaus(1) + mittaus(2));
    EXPECT_EQ(peli.midi.auki[MusaAlias], polku("c.mid"));
}

// What the log said about the music while it lived.
class MusaLoki
{
public:
    MusaLoki()
    {
        rivit().clear();
        edellinen_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &c, const QString &t) {
            if (QByteArray(c.category) == "tolvakko.musiikki")
                rivit() << t;
        });
    }
    ~MusaLoki() { qInstallMessageHandler(edellinen_); }
    static QStringList &rivit()
    {
        static QStringList r;
        return r;
    }

private:
    QtMessageHandler edellinen_;
};

TEST_F(Musalista, VierasTaiSuuriTiedostoOhitetaanLukematta)
{
    // A file of a gigabyte (sparse: no disk is spent) with a MIDI file's head, a text file, a
    // cut head, and a head whose division is 0: none is opened by the player, each is told
    // in the log once and not looked at again until its size or date changes.
    const struct
    {
        const char *nimi;
        QByteArray tavut;
        qint64 koko; // grown to this, when larger
        const char *syy;
    } tapaukset[] = {
        {"suuri.mid", neljaNeljannesta(), qint64(1) << 30, "liian suuri"},
        {"teksti.mid", QByteArray("Tämä ei ole musiikkia.\n"), 0, "ei ole MIDI-tiedosto"},
        {"lyhyt.mid", QByteArray("MThd\0\0\0\6", 8), 0, "ei ole MIDI-tiedosto"},
        {"jako0.mid", "MThd" + be(6, 4) + be(0, 2) + be(1, 2) + be(0, 2), 0, "ei ole MIDI-tiedosto"},
    };
    for (const auto &c : tapaukset) {
        QFile f(musiikit.filePath(QString::fromLatin1(c.nimi)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.tavut);
        if (c.koko > 0) {
            ASSERT_TRUE(f.resize(c.koko));
        }
    }
    {
        MusaLoki loki;
        lataa(*peli);
        ASSERT_EQ(peli->musia, 7);
        const QStringList k = komennot();
        EXPECT_EQ(k.size(), 6) << "the three pieces only";
        for (const auto &c : tapaukset) {
            SCOPED_TRACE(c.nimi);
            const QString p = polku(c.nimi);
            EXPECT_FALSE(k.contains(QStringLiteral("open mitta ") + p));
            EXPECT_EQ(MusaLoki::rivit().filter(p).size(), 1);
            EXPECT_TRUE(MusaLoki::rivit().filter(p).value(0).contains(QLatin1String(c.syy)))
                << qPrintable(MusaLoki::rivit().join('\n'));
        }
        EXPECT_EQ(MusaLoki::rivit().size(), 4);
    }
    {
        MusaLoki loki;
        lataa(*peli);
        EXPECT_TRUE(komennot().isEmpty()) << "nothing is looked at again";
        EXPECT_TRUE(MusaLoki::rivit().isEmpty());
    }

    // The text file replaced by a piece: measured and played.
    QFile f(polku("teksti.mid"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(neljaNeljannesta());
    f.close();
    peli.midi.pituudet[polku("teksti.mid")] = 3000;
    lataa(*peli);
    EXPECT_EQ(komennot(), (QStringList{"open mitta " + polku("teksti.mid"), "close mitta"}));
    EXPECT_EQ(peli->musat[7].pituus, 3000);
    EXPECT_EQ(peli->asetukset.hae(QStringLiteral("MusaHylatyt"), polku("teksti.mid"), QStringLiteral("ei")),
              QStringLiteral("ei"));
}

TEST_F(Musalista, PelaajanOmaKansioLuetaanOhjelmanKansionJalkeen)
{
    // The player's folder lies in the per-user data folder (where parhaat.enk goes), and it is
    // made when it is missing so that the player finds it.
    const QDir oma(QDir(peli->datakansio).filePath(QStringLiteral("Musiikit")));
    EXPECT_EQ(MusiikkiKansiot(*peli), (QStringList{musiikit.absolutePath(), oma.absolutePath()}));
    lataa(*peli);
    EXPECT_EQ(peli->musia, 3);
    EXPECT_TRUE(oma.exists());

    for (const char *n : {"oma.mid", "b.mid"}) {
        QFile f(oma.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(neljaNeljannesta());
        peli.midi.pituudet[oma.absoluteFilePath(QString::fromLatin1(n))] = 1000;
    }
    lataa(*peli);
    ASSERT_EQ(peli->musia, 5);
    EXPECT_EQ(peli->musat[3].tiedosto, polku("c.mid"));
    EXPECT_EQ(peli->musat[4].tiedosto, oma.absoluteFilePath(QStringLiteral("b.mid")))
        << "a name in both folders is two pieces";
    EXPECT_EQ(peli->musat[5].nimi, QStringLiteral("oma.mid"));
    EXPECT_EQ(peli->musat[5].pituus, 1000);

    // Both folders the same (the program run from the data folder): each piece once.
    peli->ohjelmakansio = peli->datakansio + QStringLiteral("/.");
    EXPECT_EQ(MusiikkiKansiot(*peli), QStringList{oma.absolutePath()});
    lataa(*peli);
    EXPECT_EQ(peli->musia, 2);
}

TEST_F(Musalista, IlmanKansiotaMitaanEiSoi)
{
    peli->ohjelmakansio = peli.kansio.filePath(QStringLiteral("ei_ole"));
    peli->datakansio.clear();
    lataa(*peli);
    EXPECT_EQ(peli->musia, 0);
    TarkistaMusiikki(*peli);
    SoitaSeuraava(*peli);
    EXPECT_TRUE(komennot().isEmpty());
    EXPECT_EQ(peli->nykyinenmusa, 0);
}

TEST_F(Musalista, ValitsemattomatEivatSoi)
{
    lataa(*peli);
    komennot();
    valitse({false, false, false});
    TarkistaMusiikki(*peli);
    SoitaSeuraava(*peli);
    SoitaEdellinen(*peli);
    EXPECT_TRUE(komennot().isEmpty());
    EXPECT_EQ(peli->nykyinenmusa, 0);
}

TEST_F(Musalista, AinoaKappaleAlkaaAlustaLoputtuaan)
{
    lataa(*peli);
    komennot();
    valitse({false, true, false});
    TarkistaMusiikki(*peli);
    EXPECT_EQ(komennot(), (QStringList{"close musa", avaus(2), "play musa"}));
    EXPECT_EQ(peli->nykyinenmusa, 2);

    peli.midi.kohdat[MusaAlias] = 184999;
    TarkistaMusiikki(*peli);
    EXPECT_TRUE(komennot().isEmpty());
    peli.midi.kohdat[MusaAlias] = 185000;
    TarkistaMusiikki(*peli);
    EXPECT_EQ(komennot(), (QStringList{"close musa", avaus(2), "play musa"}));
    EXPECT_EQ(peli->nykyinenmusa, 2);
}

TEST_F(Musalista, SoimatontaKappalettaEiAvataJokaTikilla)
{
    // A piece whose length could not be measured (a broken file) is never started; with only
    // such pieces on the list nothing is opened, tick after tick.
    peli.midi.pituudet.erase(polku("b.mid"));
    peli->asetukset.poista(QStringLiteral("MusaPituudet"), polku("b.mid"));
    lataa(*peli);
    ASSERT_EQ(peli->musat[2].pituus, 0);
    komennot();
    valitse({false, true, false});
    for (int i = 0; i < 5; ++i)
        TarkistaMusiikki(*peli);
    EXPECT_TRUE(komennot().isEmpty());
    EXPECT_EQ(peli->nykyinenmusa, 0);
    // With a playable one beside it, that one plays and the broken one is stepped over.
    valitse({true, true, false});
    TarkistaMusiikki(*peli);
    EXPECT_EQ(peli->nykyinenmusa, 1);
    SoitaSeuraava(*peli);
    EXPECT_EQ(peli->nykyinenmusa, 1);
}

TEST_F(Musalista, SeuraavaJaEdellinenKiertavatSoittolistaa)
{
    lataa(*peli);
    komennot();
    valitse({true, false, true});
    VaihdaMusiikki(*peli); // off: the commands still play
    EXPECT_EQ(komennot(), QStringList{"stop musa"});

    const struct
    {
        void (*komento)(Peli &);
        int odotettu;
    } askeleet[] = {
        {SoitaSeuraava, 1}, {SoitaSeuraava, 3}, {SoitaSeuraava, 1}, {SoitaEdellinen, 3}, {SoitaEdellinen, 1}};
    for (const auto &a : askeleet) {
        a.komento(*peli);
        EXPECT_EQ(peli->nykyinenmusa, a.odotettu);
        EXPECT_EQ(komennot(), (QStringList{"close musa", avaus(a.odotettu), "play musa"}));
    }

    // The end of a piece moves on even while music is off.
    peli.midi.kohdat[MusaAlias] = 61000;
    TarkistaMusiikki(*peli);
    EXPECT_EQ(peli->nykyinenmusa, 3);
}

TEST_F(Musalista, MusiikkiPoisJaTakaisinJatkaaSamaaKappaletta)
{
    lataa(*peli);
    TarkistaMusiikki(*peli);
    ASSERT_EQ(peli->nykyinenmusa, 1);
    komennot();

    VaihdaMusiikki(*peli);
    EXPECT_FALSE(peli->musiikkiPaalla);
    TarkistaMusiikki(*peli);
    VaihdaMusiikki(*peli);
    EXPECT_TRUE(peli->musiikkiPaalla);
    EXPECT_EQ(komennot(), (QStringList{"stop musa", "play musa"}));
    EXPECT_EQ(peli->nykyinenmusa, 1);

    // Off before anything was opened: the first tick starts nothing.
    TestiPeli toinen;
    toinen->ohjelmakansio = peli->ohjelmakansio;
    lataa(*toinen);
    toinen.midi.komennot.clear();
    VaihdaMusiikki(*toinen);
    TarkistaMusiikki(*toinen);
    EXPECT_EQ(toinen.midi.komennot, QStringList{"stop musa"});
}

TEST_F(Musalista, ValitsijanOkPudottaaSoivanKappaleen)
{
    lataa(*peli);
    TarkistaMusiikki(*peli);
    komennot();

    HyvaksyMusat(*peli, {true, false, false});
    EXPECT_TRUE(komennot().isEmpty()) << "the playing piece stayed in the list";
    EXPECT_FALSE(peli->musat[2].soitetaan);

    HyvaksyMusat(*peli, {false, false, true});
    EXPECT_EQ(komennot(), QStringList{"close musa"});
    EXPECT_EQ(peli->nykyinenmusa, 0);
    TarkistaMusiikki(*peli);
    EXPECT_EQ(komennot(), (QStringList{"close musa", avaus(3), "play musa"}));
}

TEST_F(Musalista, ValitsijaIkkuna)
{
    int argc = 1;
    char nimi[] = "aani_test";
    char *argv[] = {nimi, nullptr};
    QApplication sovellus(argc, argv);
    lataa(*peli);
    TarkistaMusiikki(*peli);
    peli->musat[2].soitetaan = false;
    VapautaTauot(*peli);
    komennot();

    QPointer<Musat> f = Musat::nayta(*peli, nullptr);
    EXPECT_FALSE(peli->Paivitys);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Soitettavat kappaleet"));
    ASSERT_EQ(f->lMusat->count(), 3);
    EXPECT_EQ(f->lMusat->item(1)->text(), QStringLiteral("b, 3:05"));
    EXPECT_EQ(f->lMusat->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f->lMusat->item(1)->checkState(), Qt::Unchecked);

    // Esc closes it and changes nothing.
    f->lMusat->item(1)->setCheckState(Qt::Checked);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(peli->Paivitys);
    EXPECT_FALSE(peli->musat[2].soitetaan);
    EXPECT_EQ(komennot(), QStringList{});

    f = Musat::nayta(*peli, nullptr);
    EXPECT_FALSE(peli->Paivitys);
    f->cValitse->click();
    EXPECT_EQ(f->lMusat->item(1)->checkState(), Qt::Checked);
    f->cTyhjenna->click();
    f->lMusat->item(2)->setCheckState(Qt::Checked);
    f->cOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(peli->Paivitys);
    EXPECT_FALSE(peli->musat[1].soitetaan);
    EXPECT_FALSE(peli->musat[2].soitetaan);
    EXPECT_TRUE(peli->musat[3].soitetaan);
    EXPECT_EQ(komennot(), QStringList{"close musa"}) << "the playing piece left the list";
}

TEST(Musarivi, MinuutitJaSekunnitMillisekunneista)
{
    const struct
    {
        const char *nimi;
        std::int32_t pituus;
        const char *rivi;
    } tapaukset[] = {
        {"Kappale.mid", 185000, "Kappale, 3:05"},
        {"Kappale.mid", 185499, "Kappale, 3:05"},
        {"a.mid", 58500, "a, 0:58"},
        {"a.mid", 59500, "a, 1:00"},
        {"Pitkä nimi.MID", 0, "Pitkä nimi, 0:00"},
        {"x", 3600000, ", 60:00"},
    };
    for (const auto &t : tapaukset) {
        Musa m;
        m.nimi = QString::fromUtf8(t.nimi);
        m.pituus = t.pituus;
        EXPECT_EQ(AnnaMusanRivi(m), QString::fromUtf8(t.rivi));
    }
}

TEST(Musalista2, OikeaSoitinMittaaTiedostot)
{
    // LataaMusat on the real player: the stored lengths are the pieces' own.
    TestiPeli t;
    MidiSoitinFs soitin;
    Peli p(t.aikataulu, t.dialogit, t.aanet, soitin, *t.asetukset);
    QDir(t.kansio.path()).mkpath(QStringLiteral("Musiikit"));
    p.ohjelmakansio = t.kansio.path();
    const std::pair<const char *, QByteArray> tiedostot[] = {{"eka.mid", neljaNeljannesta()},
                                                             {"rikki.mid", QByteArray("MThd rikki")},
                                                             {"toka.mid", hiljainenAlku()}};
    for (const auto &[n, d] : tiedostot) {
        QFile f(QDir(t.kansio.filePath(QStringLiteral("Musiikit"))).filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
    LataaMusat(p);
    MittaaMusat(p);
    ASSERT_EQ(p.musia, 3);
    EXPECT_EQ(p.musat[1].pituus, 2000);
    EXPECT_EQ(p.musat[2].pituus, 0);
    EXPECT_EQ(p.musat[3].pituus, 1500);
    EXPECT_EQ(t.asetukset->hae(QStringLiteral("MusaPituudet"), p.musat[3].tiedosto, {}),
              QStringLiteral("1500"));
    EXPECT_EQ(soitin.pituus(QStringLiteral("mitta")), 0) << "measuring closes its alias";
    // A piece that has grown past a piece's size since it was measured is not read to play.
    {
        QFile f(p.musat[1].tiedosto);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(MusaEnintaanTavuja + 1));
    }
    soitin.avaa(QStringLiteral("nuotit"), p.musat[1].tiedosto);
    EXPECT_EQ(soitin.pituus(QStringLiteral("nuotit")), 0);
    {
        QFile f(p.musat[1].tiedosto);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(neljaNeljannesta().size()));
    }

    // The first tick plays the first piece; when it is over the next playable one starts (the
    // broken piece is stepped over, not opened from disk again and again).
    TarkistaMusiikki(p);
    EXPECT_TRUE(soitin.soiko(QStringLiteral("musa")));
    soitin.renderoi(MidiSoitinFs::Taajuus * 2, nullptr);
    TarkistaMusiikki(p);
    EXPECT_EQ(p.nykyinenmusa, 3);
    EXPECT_EQ(soitin.pituus(QStringLiteral("musa")), 1500);
}

// --- Wave sounds.
QByteArray wav8(int taajuus, const QByteArray &naytteet, const QByteArray &lisaosa = {})
{
    auto le = [](std::uint32_t v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
        return b;
    };
    QByteArray fmt
        = le(1, 2) + le(1, 2) + le(quint32(taajuus), 4) + le(quint32(taajuus), 4) + le(1, 2) + le(8, 2);
    QByteArray sisus = "WAVE" + QByteArray("fmt ") + le(16, 4) + fmt + lisaosa + "data"
                       + le(quint32(naytteet.size()), 4) + naytteet;
    return "RIFF" + le(quint32(sisus.size()), 4) + sisus;
}

TEST(Aalto, PuraJaMuunna)
{
    // An odd-sized chunk before the samples is skipped with its pad byte.
    const QByteArray naytteet("\x80\xff\x00\x80", 4);
    auto pcm = puraWav(wav8(8000, naytteet, QByteArray("LIST\x03\x00\x00\x00xyz\x00", 12)));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->taajuus, 8000);
    EXPECT_EQ(pcm->kanavia, 1);
    EXPECT_EQ(pcm->bitteja, 8);
    EXPECT_EQ(pcm->data, naytteet);

    // Twice the rate in stereo: each sample twice over, halfway values between.
    const QByteArray m = muunnaPcm(*pcm, 16000, 2);
    ASSERT_EQ(m.size(), 8 * 2 * 2);
    const auto *s = reinterpret_cast<const std::int16_t *>(m.constData());
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[1], 0);
    EXPECT_NEAR(s[4], 32511, 2);  // 127/128 of full scale
    EXPECT_NEAR(s[8], -32767, 2); // the 0 byte is the bottom
    EXPECT_NEAR(s[2], s[4] / 2, 2);

    // The volume scales the samples.
    const QByteArray hiljaa = muunnaPcm(*pcm, 16000, 2, 0.25);
    ASSERT_EQ(hiljaa.size(), m.size());
    const auto *h = reinterpret_cast<const std::int16_t *>(hiljaa.constData());
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(h[i], s[i] * 0.25, 1) << i;

    for (const QByteArray &rikki : {QByteArray(), QByteArray("RIFF\x10\x00\x00\x00WAVEdata", 16),
                                    wav8(0, naytteet), QByteArray("MThd")}) {
        EXPECT_FALSE(puraWav(rikki));
        AaniToisto a;
        a.soita(101, rikki); // plays nothing, no crash
    }
}

// --- The music against the sounds.
struct Taso
{
    double huippu; // dBFS
    double rms;    // over the whole
    double lyhyt;  // the loudest 400 ms, as the ear weighs a short sound against a long piece
};

Taso mittaa(const std::vector<float> &s, int taajuus, int kanavia)
{
    double huippu = 0, summa = 0;
    for (float v : s) {
        huippu = std::max(huippu, double(std::abs(v)));
        summa += double(v) * v;
    }
    const std::size_t ikkuna = std::size_t(taajuus * 4 / 10) * kanavia;
    double lyhyt = summa / double(std::max<std::size_t>(1, s.size()));
    if (s.size() > ikkuna) {
        double a = 0;
        lyhyt = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            a += double(s[i]) * s[i];
            if (i >= ikkuna)
                a -= double(s[i - ikkuna]) * s[i - ikkuna];
            if (i + 1 >= ikkuna)
                lyhyt = std::max(lyhyt, a / double(ikkuna));
        }
    }
    auto db = [](double x) { return 10 * std::log10(std::max(x, 1e-12)); };
    return {db(huippu * huippu), db(summa / double(std::max<std::size_t>(1, s.size()))), db(lyhyt)};
}

std::vector<float> liukuluvuiksi(const std::int16_t *d, std::size_t n)
{
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i)
        s[i] = d[i] / 32768.0f;
    return s;
}

TEST(Tasot, MusiikkiJaAanetTasoissaSamallaVoimakkuudella)
{
    ASSERT_TRUE(QFile::exists(MidiSoitinFs::oletusAanifontti())) << "timgm6mb-soundfont puuttuu";
    auto resurssi = [](const QString &nimi) {
        QFile f(nimi);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(nimi);
        return f.readAll();
    };
    // The report card's and the good ending's music, whole, as the game renders them.
    std::vector<std::pair<int, Taso>> kappaleet;
    for (int n : {300, 301}) {
        MidiSoitinFs m;
        m.avaaData(QStringLiteral("loppu"), resurssi(QStringLiteral(":/data/%1").arg(n)));
        m.soita(QStringLiteral("loppu"));
        std::vector<std::int16_t> kaikki, lohko(2 * 4410);
        while (m.soiko(QStringLiteral("loppu"))) {
            m.renderoi(4410, lohko.data());
            kaikki.insert(kaikki.end(), lohko.begin(), lohko.end());
        }
        kappaleet.emplace_back(n,
                               mittaa(liukuluvuiksi(kaikki.data(), kaikki.size()), MidiSoitinFs::Taajuus, 2));
    }
    // The seven sounds as they go to the device at the same volume.
    std::vector<std::pair<int, Taso>> aanet;
    for (int n = 101; n <= 107; ++n) {
        const auto pcm = puraWav(resurssi(QStringLiteral(":/wave/%1").arg(n)));
        ASSERT_TRUE(pcm) << n;
        const QByteArray d = muunnaPcm(*pcm, pcm->taajuus, 1, AaniToisto::kerroin(100));
        aanet.emplace_back(n, mittaa(liukuluvuiksi(reinterpret_cast<const std::int16_t *>(d.constData()),
                                                   std::size_t(d.size() / 2)),
                                     pcm->taajuus, 1));
    }
    for (const auto &[nimi, t] : kappaleet)
        std::printf("kappale %d: huippu %.1f dBFS, RMS %.1f dB, kovin 400 ms %.1f dB\n", nimi, t.huippu,
                    t.rms, t.lyhyt);
    for (const auto &[nimi, t] : aanet)
        std::printf("ääni %d: huippu %.1f dBFS, RMS %.1f dB, kovin 400 ms %.1f dB\n", nimi, t.huippu, t.rms,
                    t.lyhyt);

    // Neither drowns the other: every sound within 8 dB of every piece, and the pieces never
    // reach the point where the player starts rounding them off (-2.5 dBFS).
    for (const auto &[k, kt] : kappaleet) {
        EXPECT_LT(kt.huippu, -3.0) << k;
        for (const auto &[a, at] : aanet)
            EXPECT_NEAR(at.lyhyt, kt.lyhyt, 8.0) << "ääni " << a << ", kappale " << k;
    }
}

// The sound device module: not part of the program until the first sound asks for it.
TEST(Aanilaite, ModuuliAvataanVastaPyydettaessa)
{
    int argc = 1;
    char nimi[] = "aani_test";
    char *argv[] = {nimi, nullptr};
    QApplication sovellus(argc, argv);
    auto multimediaLadattu = [] {
        QFile f(QStringLiteral("/proc/self/maps"));
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("libQt6Multimedia");
    };
    EXPECT_FALSE(multimediaLadattu()) << "the program itself does not link Qt Multimedia";

    // Beside the program first, then the installed program's library folder.
    const QStringList paikat = AanimoduulinPaikat(QStringLiteral("/usr/games"));
    ASSERT_EQ(paikat.size(), 2);
    EXPECT_EQ(paikat[0], QStringLiteral("/usr/games/libtolvakko-aani.so"));
    EXPECT_TRUE(paikat[1].startsWith(QStringLiteral("/usr/lib/"))) << qPrintable(paikat[1]);
    EXPECT_TRUE(paikat[1].endsWith(QStringLiteral("/tolvakko/libtolvakko-aani.so"))) << qPrintable(paikat[1]);

    // A missing file and a file that is no library are passed over.
    EXPECT_FALSE(LataaAanimoduuli({QStringLiteral("/ei/ole/libtolvakko-aani.so"),
                                   QStringLiteral(TOLVAKKO_LAHDEKANSIO "/README.md")}));
    EXPECT_TRUE(AanimoduulinPolku().isEmpty());
    ASSERT_TRUE(LataaAanimoduuli({QStringLiteral("/ei/ole/libtolvakko-aani.so"), QStringLiteral(TOLVAKKO_AANIMODUULI)}));
    EXPECT_EQ(AanimoduulinPolku(), QStringLiteral(TOLVAKKO_AANIMODUULI));
    EXPECT_TRUE(multimediaLadattu());

    auto laite = UusiAanilaite();
    ASSERT_TRUE(laite);
    if (!laite->onLaite()) {
        // No output device (a build machine): nothing opens, nothing breaks.
        EXPECT_FALSE(laite->tukee({44100, 2, 16}));
        EXPECT_FALSE(laite->avaaVirta({44100, 2, 16}, 26460));
    }
    laite->soita({8000, 1, 8}, QByteArray(800, char(0x80)));
    laite->lopeta();

    // The game's players go through the module now: a sound and a piece with or without a device.
    AaniToisto aanet;
    aanet.soita(101, wav8(8000, QByteArray(800, char(0x80))));
    MidiSoitinFs m;
    MidiToisto toisto(m);
    m.avaaData(MusaAlias, neljaNeljannesta());
    m.soita(MusaAlias);
    QDeadlineTimer raja(10000);
    while (m.kohta(MusaAlias) < 100 && !raja.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(m.kohta(MusaAlias), 100);
    EXPECT_EQ(toisto.laitteella(), laite->tukee({MidiSoitinFs::Taajuus, 2, 16}));
}
