// Every file of the fuzzing corpora (tests/korpus/<target>/) through its reader: no crash, no
// error report over an outside file, and a clean load or a refusal with a message. A file
// whose name begins with "luettu-" must be taken without a word, one beginning with
// "hylatty-" refused or explained; the files the fuzzer added may do either.
#include "sumutus/Kohteet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QDir korpus(const char *kohde)
{
    return QDir(QStringLiteral(TOLVAKKO_LAHDEKANSIO "/tests/korpus/") + QLatin1String(kohde));
}

// Every reader has a real file that it takes; the readers of the player's own files also have
// files they refuse.
TEST(Korpus, JokaisellaKohteellaOnSiemenet)
{
    for (const Sumutus::Kohde &k : Sumutus::kohteet()) {
        const QStringList tiedostot = korpus(k.nimi).entryList(QDir::Files);
        EXPECT_FALSE(tiedostot.filter(QRegularExpression(QStringLiteral("^luettu-"))).isEmpty()) << k.nimi;
        if (QStringList{"tallenne", "enkat", "koodit", "musiikki"}.contains(QLatin1String(k.nimi))) {
            EXPECT_FALSE(tiedostot.filter(QRegularExpression(QStringLiteral("^hylatty-"))).isEmpty()) << k.nimi;
        }
    }
}

class KorpusKohde : public ::testing::TestWithParam<const char *>
{};

TEST_P(KorpusKohde, TiedostotLuetaanTaiHylataan)
{
    const Sumutus::Kohde *k = Sumutus::kohde(QLatin1String(GetParam()));
    ASSERT_NE(k, nullptr);
    const QDir kansio = korpus(k->nimi);
    const QStringList tiedostot = kansio.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(tiedostot.isEmpty()) << qPrintable(kansio.path());
    for (const QString &nimi : tiedostot) {
        QFile f(kansio.filePath(nimi));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(nimi);
        const Sumutus::Tulos t = k->aja(f.readAll());
        const QString viestit = Sumutus::viimeisetViestit().join(QLatin1Char('\n'));
        if (nimi.startsWith(QLatin1String("luettu-"))) {
            EXPECT_EQ(t, Sumutus::Tulos::Luettu) << qPrintable(nimi) << ":\n" << qPrintable(viestit);
        } else if (nimi.startsWith(QLatin1String("hylatty-"))) {
            EXPECT_EQ(t, Sumutus::Tulos::Hylatty) << qPrintable(nimi);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lukijat,
                         KorpusKohde,
                         ::testing::Values("tallenne",
                                           "enkat",
                                           "koulu",
                                           "paikat",
                                           "juttelut",
                                           "tunti",
                                           "koodit",
                                           "asetukset",
                                           "musiikki",
                                           "pelaaminen"));

} // namespace
