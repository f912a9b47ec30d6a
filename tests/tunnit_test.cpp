// Lesson scripts: the reader of the script bytes, the week's built-in lessons, and the data
// compiler that writes them from data/tunnit/NN.txt.
#include "lessons/Tuntiskripti.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does; SkriptitOvatEhjia
// counts either as a missing lesson.
QByteArray resurssi(const QString &polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// CR, LF and NUL become the two-character escapes, so items print on one readable line in failure
// messages; the string is taken by value because replace edits it in place.
QString nakyva(QString t)
{
    return t.replace(QLatin1String("\r"), QLatin1String("\\r"))
        .replace(QLatin1String("\n"), QLatin1String("\\n"))
        .replace(QChar(0), QLatin1String("\\0"));
}

// --- The reader

struct LukuTapaus
{
    // mita names the case in failure output; odotetut are the items LueTuntiRivit must return, in
    // order.
    const char *mita;
    QByteArray tavut;
    QStringList odotetut;
};

TEST(TuntiLukija, KohteetKuinPelinSyotteessa)
{
    // The expected fourth item of the first case: its three NUL padding bytes come back as one
    // item.
    const QString nul3(3, QChar(0));
    const std::vector<LukuTapaus> tapaukset = {
        {"ordinary lines, the end line and its NUL tail",
         QByteArrayLiteral("\"0s!Hyv\xe4\xe4 huomenta.\"\r\n\"0o!0\"\r\n\"0#!\"\0\0\0"),
         {QStringLiteral("0s!Hyvää huomenta."), QStringLiteral("0o!0"), QStringLiteral("0#!"), nul3}},
        {"a question without its closing quote swallows the next line",
         QByteArrayLiteral("\"0k!&, paljonko?|7|6|8|12| \r\n\"0o!0\"\r\n\"0s!Seuraava\"\r\n\"0#!\""),
         {QStringLiteral("0k!&, paljonko?|7|6|8|12| \r\n"), QStringLiteral("0s!Seuraava"),
          QStringLiteral("0#!")}},
        {"no NULs when the length is already a multiple of four",
         QByteArrayLiteral("\"0#!0\"\r\n"),
         {QStringLiteral("0#!0")}},
        {"an unquoted item ends at a comma and at the line end",
         QByteArrayLiteral("0s!yksi, kaksi\r\n\"0#!\""),
         {QStringLiteral("0s!yksi"), QStringLiteral("kaksi"), QStringLiteral("0#!")}},
        {"a quoted item keeps its commas and spaces; the rest of its line goes",
         QByteArrayLiteral("   \"0s! a, b \" roskaa, \"ei t\xe4t\xe4\"\r\n\"0#!\""),
         {QStringLiteral("0s! a, b "), QStringLiteral("0#!")}},
        {"spaces before an item are skipped, a blank line is an empty item",
         QByteArrayLiteral("  \"0s!a\"\r\n\r\n  0m!b\r\n\"0#!\""),
         {QStringLiteral("0s!a"), QString(), QStringLiteral("0m!b"), QStringLiteral("0#!")}},
        {"lone LF and lone CR end lines too",
         QByteArrayLiteral("\"a\"\n\"b\"\r\"c\""),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"a quote never closed runs to the end",
         QByteArrayLiteral("\"0s!kesken\r\nloput"),
         {QStringLiteral("0s!kesken\r\nloput")}},
        {"empty input has no items", QByteArray(), {}},
        {"only NULs are one item", QByteArray(4, '\0'), {QString(4, QChar(0))}},
    };
    for (const LukuTapaus &t : tapaukset) {
        const QStringList rivit = LueTuntiRivit(t.tavut);
        // The count is asserted first, so the index loop stays inside both lists; a mismatch ends
        // the whole test at that case.
        ASSERT_EQ(rivit.size(), t.odotetut.size()) << t.mita;
        for (int i = 0; i < rivit.size(); ++i)
            EXPECT_EQ(rivit[i], t.odotetut[i])
                << t.mita << ", item " << i << ": " << qPrintable(nakyva(rivit[i]));
    }
}

// In the table, one character before the command is taken as the variant: a digit gives its value
// and anything else gives 0. Only one character is taken, so "12k!a|b" gives variant 1 and command
// "2k". With no '!', all three parts are empty.
TEST(TuntiLukija, RivinJako)
{
    struct Tapaus
    {
        QString rivi;
        int muunnelma;
        QString komento, argumentti;
    };
    const std::vector<Tapaus> tapaukset = {
        {QStringLiteral("0s!Suu kiinni!"), 0, QStringLiteral("s"), QStringLiteral("Suu kiinni!")},
        {QStringLiteral("0#!"), 0, QStringLiteral("#"), QString()},
        {QStringLiteral("0#!0"), 0, QStringLiteral("#"), QStringLiteral("0")},
        {QStringLiteral("0x!Koripallo"), 0, QStringLiteral("x"), QStringLiteral("Koripallo")},
        {QStringLiteral("3s!Vain kolmosessa"), 3, QStringLiteral("s"), QStringLiteral("Vain kolmosessa")},
        {QStringLiteral("as!x"), 0, QStringLiteral("s"), QStringLiteral("x")},
        {QStringLiteral("12k!a|b"), 1, QStringLiteral("2k"), QStringLiteral("a|b")},
        {QStringLiteral("!ilman p\u00e4\u00e4t\u00e4"), 0, QString(),
         QStringLiteral("ilman p\u00e4\u00e4t\u00e4")},
        {QStringLiteral("ei huutomerkki\u00e4"), 0, QString(), QString()},
        {QString(3, QChar(0)), 0, QString(), QString()},
        {QString(), 0, QString(), QString()},
    };
    for (const Tapaus &t : tapaukset) {
        const TuntiRivi r = JaaTuntiRivi(t.rivi);
        EXPECT_EQ(r.muunnelma, t.muunnelma) << qPrintable(nakyva(t.rivi));
        EXPECT_EQ(r.komento, t.komento) << qPrintable(nakyva(t.rivi));
        EXPECT_EQ(r.argumentti, t.argumentti) << qPrintable(nakyva(t.rivi));
    }
}

// The text before the first bar is the question, and the next four fields are the answers. A fifth
// field or more is ignored, as in "Q|a|b|c|d|e|f|". Fields that are missing stay empty, and a last
// answer needs no closing bar.
TEST(TuntiLukija, KysymyksenJako)
{
    struct Tapaus
    {
        QString argumentti;
        QString kysymys;
        std::array<QString, 4> vastaukset;
    };
    // Converts UTF-8 literals, since the questions contain non-ASCII letters.
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    const std::vector<Tapaus> tapaukset = {
        {s("Entä sähkövirran yksikkö?|ampeeri|voltti|watti|hertsi| "),
         s("Entä sähkövirran yksikkö?"),
         {s("ampeeri"), s("voltti"), s("watti"), s("hertsi")}},
        {s("Q|a|b|c|d| \r\n"), s("Q"), {s("a"), s("b"), s("c"), s("d")}},
        {s("Q|a|b|c|d|e|f|"), s("Q"), {s("a"), s("b"), s("c"), s("d")}},
        {s("Q|a|b|c|d"), s("Q"), {s("a"), s("b"), s("c"), s("d")}},
        {s("Q|a|b|"), s("Q"), {s("a"), s("b"), QString(), QString()}},
        {s("Q||||"), s("Q"), {}},
        {s("vain kysymys"), s("vain kysymys"), {}},
        {QString(), QString(), {}},
    };
    for (const Tapaus &t : tapaukset) {
        const TuntiKysymys k = JaaKysymys(t.argumentti);
        EXPECT_EQ(k.kysymys, t.kysymys) << qPrintable(nakyva(t.argumentti));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(k.vaihtoehdot[i], t.vastaukset[i])
                << qPrintable(nakyva(t.argumentti)) << " answer " << i;
    }
}

// Whatever bytes come in, the reader and the splitters stay inside them.
TEST(TuntiLukija, MielivaltaisetTavutEivatKaada)
{
    // A fixed seed gives the same 200 inputs on every run.
    QRandomGenerator satunnainen(20240531);
    // The quote appears twice, so it is drawn twice as often as each other character.
    const char aakkosto[] = {'"', '"', ',', '!', '|', '\r', '\n', ' ', '\0', '0', 's', 'k', '#', 'a', '\xe4'};
    for (int kierros = 0; kierros < 200; ++kierros) {
        // Lengths run from 0 to 1999 bytes, so an empty input can come up.
        QByteArray b(int(satunnainen.bounded(2000)), '\0');
        for (char &c : b)
            c = aakkosto[satunnainen.bounded(int(sizeof aakkosto))];
        // Item lengths added together may not exceed the input's byte count, so no item text is
        // invented or repeated.
        qsizetype yhteensa = 0;
        for (const QString &rivi : LueTuntiRivit(b)) {
            yhteensa += rivi.size();
            const TuntiRivi r = JaaTuntiRivi(rivi);
            // The result is thrown away; the call is there so that the splitter runs on every
            // item.
            JaaKysymys(r.argumentti);
        }
        EXPECT_LE(yhteensa, b.size());
    }
    // One long script and one long unclosed quote.
    QByteArray pitka;
    // Each repetition holds two lines, so 100000 of them make 200000 items; the 1 MiB unclosed
    // quote must come back as a single item.
    for (int i = 0; i < 100000; ++i)
        pitka += "\"0s!Rivi\"\r\n\"0o!0\"\r\n";
    EXPECT_EQ(LueTuntiRivit(pitka).size(), 200000);
    EXPECT_EQ(LueTuntiRivit('"' + QByteArray(1 << 20, 'x')).size(), 1);
}

// --- The week's lessons

const std::vector<int> &viikonTunnit()
{
    // Lesson numbers that must be built in; 43 and 54 are missing and are checked as free slots.
    static const std::vector<int> n = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33,
                                       34, 35, 36, 37, 41, 42, 44, 45, 46, 47, 51, 52, 53, 55, 56, 57};
    return n;
}

const QMap<int, QString> &tuntienAktiviteetit()
{
    // The lessons that must have exactly one activity line, with that line's argument; every other
    // lesson must have none.
    static const QMap<int, QString> a = {{14, QStringLiteral("Piirto")},
                                         {23, QStringLiteral("Koripallo")},
                                         {24, QStringLiteral("Koripallo")},
                                         {32, QStringLiteral("Piano")},
                                         {44, QStringLiteral("Tietokone")}};
    return a;
}

// For example, 31 gives ":/data/31".
QString tunninResurssi(int nro)
{
    return QStringLiteral(":/data/%1").arg(nro);
}

// Every lesson source in data/tunnit is built into the program under its own number, and no
// free slot has a lesson.
TEST(ViikonTunnit, JokainenLahdeOnResurssina)
{
    // TOLVAKKO_LAHDEKANSIO is joined to the literal that follows it, so the build must define it
    // as a quoted string.
    const QDir kansio(QStringLiteral(TOLVAKKO_LAHDEKANSIO "/data/tunnit"));
    for (const QString &nimi : kansio.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        // The name without ".txt" is read as a number; a name that is not a number gives 0, which
        // is no lesson of the week and fails the check below.
        const int nro = nimi.chopped(4).toInt();
        EXPECT_NE(std::find(viikonTunnit().begin(), viikonTunnit().end(), nro), viikonTunnit().end())
            << qPrintable(nimi) << " is not a lesson of the week";
        EXPECT_TRUE(QFile::exists(tunninResurssi(nro))) << qPrintable(nimi) << " was not built in";
    }
    EXPECT_FALSE(QFile::exists(tunninResurssi(43)));
    EXPECT_FALSE(QFile::exists(tunninResurssi(54)));
}

TEST(ViikonTunnit, SkriptitOvatEhjia)
{
    QStringList puuttuvat;
    for (int nro : viikonTunnit()) {
        const QByteArray tavut = resurssi(tunninResurssi(nro));
        // Missing lessons are collected and reported once at the end, so one missing lesson does
        // not hide problems in the others.
        if (tavut.isEmpty()) {
            puuttuvat << QString::number(nro);
            continue;
        }
        SCOPED_TRACE(nro);
        EXPECT_EQ(tavut.size() % 4, 0);
        QStringList rivit = LueTuntiRivit(tavut);
        ASSERT_FALSE(rivit.isEmpty());
        // The last item is the padding only when the last byte is NUL; padding to a multiple of
        // four adds at most three bytes, hence the size limit.
        if (tavut.endsWith('\0')) {
            const QString hanta = rivit.takeLast();
            EXPECT_TRUE(hanta.size() <= 3 && hanta.count(QChar(0)) == hanta.size())
                << "the NUL tail is the last item: " << qPrintable(nakyva(hanta));
        }
        ASSERT_FALSE(rivit.isEmpty());
        EXPECT_LE(rivit.size(), 499) << "the runner's table holds 500 lines with the tail";
        EXPECT_EQ(JaaTuntiRivi(rivit.last()).komento, QStringLiteral("#")) << "the end line is the last one";

        int kysymyksia = 0;
        QStringList aktiviteetit;
        for (int i = 0; i < rivit.size(); ++i) {
            const TuntiRivi r = JaaTuntiRivi(rivit[i]);
            const QString missa = QStringLiteral("line %1: %2").arg(i + 1).arg(nakyva(rivit[i]));
            // Only these six commands may appear in a built script.
            EXPECT_TRUE(QStringList({"s", "m", "k", "o", "x", "#"}).contains(r.komento)) << qPrintable(missa);
            if (r.komento == QLatin1String("#")) {
                EXPECT_EQ(i, rivit.size() - 1) << "an end line before the end, " << qPrintable(missa);
            }
            if (r.komento == QLatin1String("s") || r.komento == QLatin1String("m")) {
                EXPECT_FALSE(r.argumentti.trimmed().isEmpty()) << qPrintable(missa);
            }
            if (r.komento == QLatin1String("x"))
                aktiviteetit << r.argumentti;
            // Only question lines go on to the answer checks.
            if (r.komento != QLatin1String("k"))
                continue;
            ++kysymyksia;
            const TuntiKysymys k = JaaKysymys(r.argumentti);
            EXPECT_FALSE(k.kysymys.trimmed().isEmpty()) << qPrintable(missa);
            // The question may hold one '&' at most, and no answer may hold one.
            EXPECT_LE(k.kysymys.count(QLatin1Char('&')), 1) << qPrintable(missa);
            for (int a = 0; a < 4; ++a) {
                EXPECT_FALSE(k.vaihtoehdot[a].trimmed().isEmpty()) << qPrintable(missa);
                EXPECT_FALSE(k.vaihtoehdot[a].contains(QLatin1Char('&'))) << qPrintable(missa);
                // Each pair is compared once without regard to case, so "Oulu" and "oulu" count as
                // equal.
                for (int b = 0; b < a; ++b)
                    EXPECT_NE(k.vaihtoehdot[a].compare(k.vaihtoehdot[b], Qt::CaseInsensitive), 0)
                        << "two equal answers, " << qPrintable(missa);
            }
        }
        // An activity lesson needs its one activity and at least three questions; any other lesson
        // needs at least five.
        if (tuntienAktiviteetit().contains(nro)) {
            EXPECT_EQ(aktiviteetit, QStringList{tuntienAktiviteetit().value(nro)});
            EXPECT_GE(kysymyksia, 3);
        } else {
            EXPECT_TRUE(aktiviteetit.isEmpty()) << qPrintable(aktiviteetit.join(QLatin1Char(' ')));
            EXPECT_GE(kysymyksia, 5);
        }
    }
    EXPECT_TRUE(puuttuvat.isEmpty()) << "lessons missing: " << qPrintable(puuttuvat.join(QLatin1Char(' ')));
}

// --- The compiler

struct Kaannos
{
    // Stays -1 when the compiler does not finish in time or does not exit normally.
    int koodi = -1;
    QString virheet;
    QByteArray tulos;
    bool tulosOlemassa = false;
};

class TuntiKaantaja : public ::testing::Test
{
protected:
    // Writes the source as 31.txt in the temporary folder and runs TEE_DATA with "tunti", the
    // source and the output path, waiting up to 20 s. The output is removed afterwards, so for the
    // next call tulosOlemassa shows only what that call wrote.
    Kaannos kaanna(const QByteArray &lahde)
    {
        QFile f(lahdePolku());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lahde);
        f.close();
        QProcess p;
        p.start(QStringLiteral(TEE_DATA), {QStringLiteral("tunti"), lahdePolku(), tulosPolku()});
        Kaannos k;
        // On a timeout the default Kaannos returns: koodi -1 and no output.
        if (!p.waitForFinished(20000))
            return k;
        k.koodi = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        k.virheet = QString::fromLocal8Bit(p.readAllStandardError());
        k.tulosOlemassa = QFile::exists(tulosPolku());
        k.tulos = resurssi(tulosPolku());
        QFile::remove(tulosPolku());
        return k;
    }
    // Error messages are expected to start with this path.
    QString lahdePolku() const { return kansio.filePath(QStringLiteral("31.txt")); }
    QString tulosPolku() const { return kansio.filePath(QStringLiteral("31")); }

    QTemporaryDir kansio;
};

TEST_F(TuntiKaantaja, KirjoittaaPelinTavut)
{
    const QByteArray lahde = "; Keskiviikko 1. tunti\n"
                             "s Hyvää huomenta.\n"
                             "m Mä nukun.  \n"
                             "\n"
                             "k &, mikä on kolme plus neljä?| 7 |6|8|12|\n"
                             "2s Vain kakkosessa.\n"
                             "x Koripallo\n"
                             "o\n"
                             "o Tauko lauseella.\n"
                             "# 0\n"
                             "; loppu\n";
    const Kaannos k = kaanna(lahde);
    ASSERT_EQ(k.koodi, 0) << qPrintable(k.virheet);
    const QByteArray odotettu
        = QByteArrayLiteral("\"0s!Hyv\xe4\xe4 huomenta.\"\r\n\"0o!0\"\r\n"
                            "\"0m!M\xe4 nukun.\"\r\n\"0o!0\"\r\n"
                            "\"0k!&, mik\xe4 on kolme plus nelj\xe4?|7|6|8|12| \"\r\n\"0o!0\"\r\n"
                            "\"2s!Vain kakkosessa.\"\r\n\"0o!0\"\r\n"
                            "\"0x!Koripallo\"\r\n\"0o!0\"\r\n"
                            "\"0o!0\"\r\n"
                            "\"0o!Tauko lauseella.\"\r\n"
                            "\"0#!0\"");
    // The prefix is compared first; after it may come only NULs, fewer than four, that bring the
    // size to a multiple of four.
    EXPECT_EQ(k.tulos.left(odotettu.size()), odotettu);
    EXPECT_EQ(k.tulos.size() % 4, 0);
    EXPECT_LT(k.tulos.size() - odotettu.size(), 4);
    EXPECT_EQ(k.tulos.mid(odotettu.size()), QByteArray(k.tulos.size() - odotettu.size(), '\0'));

    // A Windows-made source with a byte-order mark; no padding when none is needed.
    const Kaannos w = kaanna("\xEF\xBB\xBFs Moi!\r\n#\r\n");
    ASSERT_EQ(w.koodi, 0) << qPrintable(w.virheet);
    EXPECT_EQ(w.tulos, QByteArrayLiteral("\"0s!Moi!\"\r\n\"0o!0\"\r\n\"0#!\""));
    EXPECT_EQ(LueTuntiRivit(w.tulos),
              QStringList({QStringLiteral("0s!Moi!"), QStringLiteral("0o!0"), QStringLiteral("0#!")}));
}

TEST_F(TuntiKaantaja, VirheNimeaaTiedostonJaRivin)
{
    struct Tapaus
    {
        const char *lahde;
        int rivi;
        const char *viesti;
    };
    const std::vector<Tapaus> tapaukset = {
        {"s Hei\ns Hän sanoi “moi”.\n#\n", 2, "not in Latin-1"},
        {"s Hei\n\ns Odota hetki…\n#\n", 3, "not in Latin-1"},
        {"; emoji\nm Ihan sama 😀\n#\n", 2, "not in Latin-1"},
        {"s Hän sanoi \"moi\".\n#\n", 1, "double quote"},
        {"s a\nk &, mikä?|a|b|c|\n#\n", 2, "exactly four answers"},
        {"k &, mikä?|a|b|c|d|e|\n#\n", 1, "exactly four answers"},
        {"k &, kumpi|vai?|a|b|c|d|\n#\n", 1, "exactly four answers"},
        {"k &, mikä?|a|b|c|d\n#\n", 1, "fourth answer"},
        {"k &, mikä?|a||c|d|\n#\n", 1, "answer 2 is empty"},
        {"k &, mikä?|Oulu|Turku|oulu|Pori|\n#\n", 1, "answers 1 and 3 are the same"},
        {"s a\nz jotain\n#\n", 2, "unknown command"},
        {"sHei\n#\n", 1, "unknown command"},
        {"x Jalkapallo\n#\n", 1, "unknown activity"},
        {"s a\nm b\n\n; ei loppua\n", 2, "no end line"},
        {"s a\n#\ns b\n", 3, "after the end line"},
        {"; vain kommentti\n\n", 1, "empty"},
        {"", 1, "empty"},
    };
    for (const Tapaus &t : tapaukset) {
        const Kaannos k = kaanna(t.lahde);
        const QString odotettu = QStringLiteral("%1:%2: ").arg(lahdePolku()).arg(t.rivi);
        EXPECT_NE(k.koodi, 0) << t.lahde;
        bool loytyi = false;
        // Any one line of stderr that matches is enough.
        for (const QString &rivi : k.virheet.split(QLatin1Char('\n')))
            loytyi = loytyi || (rivi.startsWith(odotettu) && rivi.contains(QLatin1String(t.viesti)));
        EXPECT_TRUE(loytyi) << t.lahde << "\n  expected " << qPrintable(odotettu) << "... " << t.viesti
                            << "\n  got " << qPrintable(k.virheet);
        EXPECT_FALSE(k.tulosOlemassa) << t.lahde;
    }
}

} // namespace
