// The school's own content as the game loads it: pupils, teachers, subjects, the timetable
// and the chat topics of the built-in resources 102 and 400.
#include "core/Data.h"
#include "core/Haut.h"
#include "tuki/TestiPeli.h"

#include <QFile>
#include <QSet>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Returns the whole content of a file or Qt resource path, or an empty array when it cannot be
// opened, so callers must check for emptiness before trusting a size.
QByteArray resurssi(const QString &polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One fresh game with the built-in school data and places loaded.
class Sisalto : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs on a game whose loading
    // showed a dialog. MaaritaPaikat runs after LataaData, and the door lookups in
    // OpettajatJaAineetViittaavatToisiinsa read the places it sets.
    void SetUp() override
    {
        LataaData(p);
        MaaritaPaikat(p);
        ASSERT_TRUE(t.dialogit.naytetyt.empty()) << "loading the built-in data reports nothing";
    }

    // Two lookups: day d and slot s give a subject index, and that index gives the name. A free
    // slot holds 0, which lands on the unused entry 0 with its empty name.
    QString aineenNimi(int d, int s) const { return p.aineet[p.lukujarjestys(d, s)].Nimi; }
    // Three lookups: slot to subject, subject to its teacher index, then the teacher itself.
    const Opettaja &tunninOpettaja(int d, int s) const
    {
        return p.opettajat[p.aineet[p.lukujarjestys(d, s)].opettaja];
    }

    // Declared before p so that t is constructed first, because members are initialised in
    // declaration order and p binds to the game t holds.
    TestiPeli t;
    Peli &p = *t;
};

TEST_F(Sisalto, KouludataLuetaanTasanLoppuun)
{
    const QByteArray koulu = resurssi(QStringLiteral(":/data/102"));
    ASSERT_FALSE(koulu.isEmpty());
    // Equal sizes mean the reader consumed exactly every byte of resource 102, neither stopping
    // early nor reading past the end.
    EXPECT_EQ(p.dataaLuettu, koulu.size()) << "the reader and the compiler agree on every field";
    EXPECT_EQ(p.hahmoja, 14);
    EXPECT_EQ(p.opettajia, 14);
    EXPECT_EQ(p.aineita, 14);
    // Index 0 is left empty because pupils, teachers and subjects are numbered from 1.
    EXPECT_TRUE(p.opettajat[0].Nimi.isEmpty());
    EXPECT_TRUE(p.aineet[0].Nimi.isEmpty());
    // Entries past the loaded counts, up to index 20, must stay empty.
    for (int i = p.hahmoja + 1; i <= 20; ++i)
        EXPECT_TRUE(p.hahmot[i].Nimi.isEmpty()) << i;
    for (int i = p.opettajia + 1; i <= 20; ++i)
        EXPECT_TRUE(p.opettajat[i].Nimi.isEmpty()) << i;
}

TEST_F(Sisalto, LukujarjestyksenKiinteatTunnit)
{
    // Subject indices expected for Monday's slots 1 to 7, in order.
    const int maanantai[7] = {13, 14, 14, 5, 3, 2, 12};
    for (int s = 1; s <= 7; ++s)
        EXPECT_EQ(p.lukujarjestys(1, s), maanantai[s - 1]) << "Monday slot " << s;

    // The lessons whose scripts start an activity game.
    struct Tunti
    {
        int paiva, tunti;
        const char *aine;
    };
    const Tunti aktiviteetit[]
        = {{1, 4, "Kuvaamataito"}, {2, 3, "Liikunta"}, {2, 4, "Liikunta"}, {3, 2, "Musiikki"}, {4, 4, "Atk"}};
    for (const Tunti &k : aktiviteetit)
        EXPECT_EQ(aineenNimi(k.paiva, k.tunti), QString::fromUtf8(k.aine)) << k.paiva << "/" << k.tunti;
    EXPECT_EQ(tunninOpettaja(2, 3).Nimi, QStringLiteral("Kuovila"));
    // A teacher's classroom is stored as text, and "300" is the sports field.
    EXPECT_EQ(tunninOpettaja(2, 3).luokka, QStringLiteral("300"));

    // Only Thursday's third and Friday's fourth slot are free; every other slot is a lesson
    // with a real subject and a classroom to go to.
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s) {
            // These two slots must hold subject 0; every other slot needs a valid subject.
            const bool vapaa = (d == 4 && s == 3) || (d == 5 && s == 4);
            const int a = p.lukujarjestys(d, s);
            if (vapaa) {
                EXPECT_EQ(a, 0) << d << "/" << s;
                continue;
            }
            ASSERT_TRUE(a >= 1 && a <= p.aineita) << d << "/" << s;
            // A room number that is not numeric converts to 0 and fails here, while 300 passes.
            EXPECT_GT(tunninOpettaja(d, s).luokka.toInt(), 100) << d << "/" << s;
        }
}

TEST_F(Sisalto, JokainenAineOpetetaanViikolla)
{
    // The free slots add 0 to the set, which does no harm because the check below starts at 1.
    QSet<int> opetetut;
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s)
            opetetut.insert(p.lukujarjestys(d, s));
    for (int a = 1; a <= p.aineita; ++a)
        EXPECT_TRUE(opetetut.contains(a)) << p.aineet[a].Nimi.toStdString();
}

TEST_F(Sisalto, OpettajatJaAineetViittaavatToisiinsa)
{
    QSet<int> luokat;
    QSet<QString> nimet;
    // Counts classrooms per floor, indexed by floor 1 or 2, so index 0 stays unused.
    int kerroksella[3] = {0, 0, 0};
    for (int i = 1; i <= p.opettajia; ++i) {
        const Opettaja &o = p.opettajat[i];
        SCOPED_TRACE(o.Nimi.toStdString());
        ASSERT_TRUE(o.aine >= 1 && o.aine <= p.aineita);
        EXPECT_EQ(p.aineet[o.aine].opettaja, i) << "the subject points back to its teacher";
        // The subject stores its room as a number and the teacher stores it as text, so one is
        // converted to compare them.
        EXPECT_EQ(QString::number(p.aineet[o.aine].luokka), o.luokka);

        // Names are stored lowercased, so two names differing only in case count as duplicates.
        EXPECT_FALSE(nimet.contains(o.Nimi.toLower())) << "names are looked up ignoring case";
        nimet.insert(o.Nimi.toLower());
        EXPECT_EQ(AnnaOpettajanIndeksi(p, o.Nimi), i);
        EXPECT_TRUE(o.genetiivi.startsWith(o.Nimi.left(3)));
        EXPECT_TRUE(o.sukupuoli == 1 || o.sukupuoli == 2);
        EXPECT_TRUE(!o.Kuvaus.isEmpty() && o.Kuvaus.size() <= 80) << o.Kuvaus.size();
        // Codes follow teacher order: teacher 1 has 601, teacher 14 has 614.
        EXPECT_EQ(o.koodi, QString::number(600 + i));
        EXPECT_TRUE(o.luku >= 1 && o.luku <= 9);
        for (int k = 1; k <= 8; ++k)
            EXPECT_FALSE(o.palautteet[k].isEmpty()) << k;

        // A classroom of one's own, with a door on the right floor (or the sports field).
        int luokka = o.luokka.toInt();
        EXPECT_FALSE(luokat.contains(luokka)) << o.luokka.toStdString();
        luokat.insert(luokka);
        // Rooms 101 to 109 lie on floor 1, rooms 201 to 213 on floor 2, and 300 is the field,
        // which has no door and skips the door check.
        const bool kelpaa
            = (luokka >= 101 && luokka <= 109) || (luokka >= 201 && luokka <= 213) || luokka == 300;
        EXPECT_TRUE(kelpaa) << o.luokka.toStdString();
        if (luokka == 300)
            continue;
        const int kerros = AnnaHuoneenKerros(p, luokka);
        ++kerroksella[kerros];
        bool ovi = false;
        // The door is a place on the room's floor named "Luokka " followed by the room number;
        // once ovi is true it stays true.
        for (int k = 1; k <= p.paikkoja[kerros]; ++k)
            ovi = ovi || p.paikat(kerros, k).nimi == QStringLiteral("Luokka ") + o.luokka;
        EXPECT_TRUE(ovi) << "no door for " << o.luokka.toStdString();
    }
    // Each floor must have at least three of the teachers' classrooms.
    EXPECT_GE(kerroksella[1], 3);
    EXPECT_GE(kerroksella[2], 3);

    QSet<QString> aineet;
    for (int a = 1; a <= p.aineita; ++a) {
        const Aine &k = p.aineet[a];
        SCOPED_TRACE(k.Nimi.toStdString());
        EXPECT_FALSE(aineet.contains(k.Nimi.toLower()));
        aineet.insert(k.Nimi.toLower());
        EXPECT_EQ(AnnaAineenIndeksi(p, k.Nimi), a);
        EXPECT_TRUE(k.opettaja >= 1 && k.opettaja <= p.opettajia);
        EXPECT_EQ(p.opettajat[k.opettaja].aine, a);
        EXPECT_FALSE(k.partitiivi.isEmpty());
        EXPECT_EQ(k.partitiivi, k.partitiivi.toLower());
        EXPECT_LT(k.Nimi.size(), 30) << "the report card pads names to 30 with dots";
    }
}

TEST_F(Sisalto, Oppilaat)
{
    QSet<QString> nimet;
    QSet<int> sarjat;
    QSet<int> tyypit;
    int pojat = 0;
    int alle10 = 0;
    for (int i = 1; i <= p.hahmoja; ++i) {
        const Hahmo &h = p.hahmot[i];
        SCOPED_TRACE(h.Nimi.toStdString());
        // A full name needs a space and at most 19 characters.
        EXPECT_TRUE(h.Nimi.contains(QLatin1Char(' ')) && h.Nimi.size() <= 19);
        EXPECT_FALSE(nimet.contains(h.Nimi.toLower()));
        nimet.insert(h.Nimi.toLower());
        EXPECT_EQ(AnnaHahmonIndeksi(p, h.Nimi), i) << "never the player's name, never a twin";
        EXPECT_TRUE(!h.Kuvaus.isEmpty() && h.Kuvaus.size() <= 80) << h.Kuvaus.size();

        EXPECT_TRUE(h.sukupuoli == 1 || h.sukupuoli == 2);
        pojat += h.sukupuoli == 1;
        EXPECT_TRUE(h.alykkyys >= 2 && h.alykkyys <= 19) << h.alykkyys;
        alle10 += h.alykkyys < 10;
        tyypit.insert(juttelutyyppi(h));

        // The allowed values are 5, 9, …, 57, which is (57 − 5) / 4 + 1 = 14 values. With 14
        // pupils and no repeats, every picture set is used exactly once.
        EXPECT_TRUE(h.kuvasarja >= 5 && h.kuvasarja <= 57 && (h.kuvasarja - 5) % 4 == 0) << h.kuvasarja;
        EXPECT_FALSE(sarjat.contains(h.kuvasarja)) << h.kuvasarja;
        sarjat.insert(h.kuvasarja);

        EXPECT_EQ(h.kuva, 4);
        EXPECT_EQ(h.kerros, 1);
        // Every pupil starts on floor 1 inside this box, standing still and not in any room.
        EXPECT_TRUE(h.x >= 290 && h.x <= 475 && h.y >= 280 && h.y <= 740) << h.x << "," << h.y;
        EXPECT_EQ(h.vanhax, h.x);
        EXPECT_EQ(h.vanhay, h.y);
        EXPECT_EQ(h.luokkax, 0);
        EXPECT_EQ(h.luokkay, 0);
        EXPECT_EQ(h.huone, 0);
        EXPECT_EQ(h.jumissa, 0);
        // Each pair is checked once (j < i). Two 32-pixel figures overlap when they are closer
        // than 32 on both axes, so 20 apart in x and 40 apart in y passes.
        for (int j = 1; j < i; ++j) {
            const Hahmo &m = p.hahmot[j];
            EXPECT_FALSE(std::abs(m.x - h.x) < 32 && std::abs(m.y - h.y) < 32)
                << "overlaps " << m.Nimi.toStdString();
        }
    }
    EXPECT_EQ(tyypit, (QSet<int>{1, 2, 3, 4})) << "every chat type has someone to talk to";
    EXPECT_GE(alle10, 3) << "classmates' remarks in lessons come from pupils below 10";
    EXPECT_TRUE(pojat >= 5 && pojat <= 9) << pojat;
}

TEST_F(Sisalto, Juttelut)
{
    ASSERT_GE(p.jutteluja, 26);
    EXPECT_EQ(p.juttelut[1].laji, 1);
    EXPECT_EQ(p.juttelut[1].kysymys, QStringLiteral("Mennääks virittelemään mopoja tänä iltana?"));

    // Counts topics per chat type 1 to 4; index 0 stays unused.
    int lajeittain[5] = {0, 0, 0, 0, 0};
    QSet<QString> kysymykset;
    for (int k = 1; k <= p.jutteluja; ++k) {
        const Juttelu &j = p.juttelut[k];
        SCOPED_TRACE(j.kysymys.toStdString());
        ASSERT_TRUE(j.laji >= 1 && j.laji <= 4);
        ++lajeittain[j.laji];
        EXPECT_FALSE(j.kysymys.isEmpty());
        EXPECT_FALSE(kysymykset.contains(j.kysymys)) << "a topic is found by its text";
        kysymykset.insert(j.kysymys);
        for (int v = 0; v <= 3; ++v)
            EXPECT_FALSE(j.vastaukset[v].isEmpty()) << v;
    }
    for (int l = 1; l <= 4; ++l)
        EXPECT_GE(lajeittain[l], 5) << "type " << l;

    // Six lines a topic, none longer than 119 bytes, and nothing left over for the reader.
    const QByteArray raaka = resurssi(QStringLiteral(":/data/400"));
    // The file ends in CRLF, so splitting on '\n' leaves one empty last element, which the count
    // below subtracts.
    const QList<QByteArray> rivit = raaka.split('\n');
    ASSERT_TRUE(raaka.endsWith("\r\n"));
    // Each topic takes six lines, so no line is left over for the reader.
    EXPECT_EQ(rivit.size() - 1, 6 * p.jutteluja);
    for (const QByteArray &r : rivit)
        EXPECT_LE(r.size(), 120) << r.toStdString(); // 119 and the CR

    // A reply with commas comes back whole.
    bool pilkullinen = false;
    // The search looks for a reply with at least two commas that appears quoted and followed by
    // CRLF in the raw file. Finding one shows the reader kept a quoted field whole rather than
    // splitting it at its commas.
    for (int k = 1; k <= p.jutteluja && !pilkullinen; ++k)
        for (int v = 0; v <= 3; ++v) {
            const QString &r = p.juttelut[k].vastaukset[v];
            if (r.count(QLatin1Char(',')) >= 2 && raaka.contains("\"" + r.toLatin1() + "\"\r\n")) {
                pilkullinen = true;
                break;
            }
        }
    EXPECT_TRUE(pilkullinen);
}

} // namespace
