// The code console: enabled only by its word, every code's effect, values out of range refused,
// scenes opened only through the registry.
#include "core/Aika.h"
#include "core/Haut.h"
#include "kulku/Koodit.h"
#include "kulku/Kulku.h"
#include "tuki/TestiPeli.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "koodit_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

class Koodi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        varmistaSovellus();
        LataaKarttaIkkuna(p);
        kulku.uusiPeli(0);
        kulku.nappainPainettu(32);
        p.komentorivi = QString::fromLatin1(Koodit::Sana);
        p.aika = Aika::hms(8, 30, 0);
        t.nakyma.tapahtumat.clear();
        t.dialogit.naytetyt.clear();
        for (const QString &id : {KohtausId::Oppitunti, KohtausId::Koripallo, KohtausId::Piano, KohtausId::Piirto,
                                  KohtausId::Tietokone, KohtausId::HyvaLoppu, KohtausId::Ruokala})
            t.kirjaaKohtaus(id);
    }
    // Types `syote` into the console's box.
    void kirjoita(const QString &syote)
    {
        t.dialogit.syotteet.push_back(syote);
        kulku.koodiMoodi();
    }
    QString kello() const
    {
        return QStringLiteral("%1:%2:%3")
            .arg(Aika::tunti(p.aika))
            .arg(Aika::minuutti(p.aika), 2, 10, QLatin1Char('0'))
            .arg(Aika::sekunti(p.aika), 2, 10, QLatin1Char('0'));
    }

    TestiPeli t;
    Peli &p = *t;
    Kulku kulku{p};
};

TEST_F(Koodi, IlmanSanaaMitaanEiTapahdu)
{
    for (const QString &rivi : {QString(), QStringLiteral("Rovasti"), QStringLiteral("rovasti "),
                                QStringLiteral("rovasti x")}) {
        p.komentorivi = rivi;
        const int numero = p.pelinumero;
        t.dialogit.syotteet.push_back(QStringLiteral("rah5"));
        kulku.koodiMoodi();
        EXPECT_EQ(p.pelinumero, numero);
        EXPECT_EQ(p.rahat, euroina(10));
        EXPECT_TRUE(t.dialogit.naytetyt.empty()) << "no box is even shown";
    }
}

TEST_F(Koodi, KoodienVaikutukset)
{
    // Every use marks the game, even an empty or unknown input.
    kirjoita(QString());
    EXPECT_EQ(p.pelinumero, Koodit::Merkitty);
    EXPECT_EQ(t.dialogit.naytetyt.size(), 1u) << "only the box";

    struct Tapaus
    {
        QString syote;
        QString kello;   // expected clock afterwards ("" = unchanged)
        Valuutta rahat;  // expected money afterwards
        QString tapahtuma; // the scene opened, or "" for none
        bool viesti;     // refused or unknown: a message
    } tapaukset[] = {
        {QStringLiteral("aik15"), QStringLiteral("8:45:00"), euroina(10), {}, false},
        {QStringLiteral("aik0,5"), QStringLiteral("8:30:00"), euroina(10), {}, false}, // stops at the comma
        {QStringLiteral("aik0.5"), QStringLiteral("8:30:30"), euroina(10), {}, false},
        {QStringLiteral("aik-5"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("aik99999999999"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("tim9:05"), QStringLiteral("9:05:00"), euroina(10), {}, false},
        {QStringLiteral("tim7:00"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("tim23:59"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("timkello"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("tim 10:15:30 "), QStringLiteral("10:15:30"), euroina(10), {}, false},
        {QStringLiteral("tim9:5"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("tim9:05:"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("tim10:60"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("tim9:05x"), QStringLiteral("8:30:00"), euroina(10), {}, true},
        {QStringLiteral("aik.5"), QStringLiteral("8:30:30"), euroina(10), {}, false},
        {QStringLiteral("aik +2"), QStringLiteral("8:32:00"), euroina(10), {}, false},
        {QStringLiteral("aik-"), QStringLiteral("8:30:00"), euroina(10), {}, false}, // no number: 0
        {QStringLiteral("rah2.5"), {}, euroina(12.5), {}, false},
        {QStringLiteral("rah-3"), {}, euroina(7), {}, false},
        {QStringLiteral("rahkolme"), {}, euroina(10), {}, false},
        {QStringLiteral("rah1e300"), {}, euroina(11), {}, false}, // reads "1", stops at the letter
        {QStringLiteral("rah5000"), {}, euroina(10), {}, true},
        {QStringLiteral("RAH5"), {}, euroina(10), {}, true},  // capitals are no code
        {QStringLiteral("kor"), {}, euroina(10), QStringLiteral("koripallo 0"), false},
        {QStringLiteral("kot"), {}, euroina(10), QStringLiteral("koripallo 1"), false},
        {QStringLiteral("pia"), {}, euroina(10), QStringLiteral("piano 0"), false},
        {QStringLiteral("pii"), {}, euroina(10), QStringLiteral("piirto 0"), false},
        {QStringLiteral("tie"), {}, euroina(10), QStringLiteral("tietokone 0"), false},
        {QStringLiteral("loh"), {}, euroina(10), QStringLiteral("hyvaloppu 0"), false},
        {QStringLiteral("ruo"), {}, euroina(10), QStringLiteral("ruokala 0"), false},
        {QStringLiteral("abc"), {}, euroina(10), {}, true},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(qPrintable(c.syote));
        p.aika = Aika::hms(8, 30, 0);
        p.rahat = euroina(10);
        t.nakyma.tapahtumat.clear();
        t.dialogit.naytetyt.clear();
        kirjoita(c.syote);
        if (!c.kello.isEmpty()) {
            EXPECT_EQ(kello(), c.kello);
        }
        EXPECT_EQ(p.rahat, c.rahat);
        // The recorded scenes decline after recording: the console says it could not open them.
        if (!c.tapahtuma.isEmpty()) {
            EXPECT_TRUE(t.nakyma.tapahtumat.contains(c.tapahtuma));
        } else { // the input box itself, and a message when refused
            EXPECT_EQ(t.dialogit.naytetyt.size(), c.viesti ? 2u : 1u);
        }
        EXPECT_EQ(p.pelinumero, Koodit::Merkitty);
    }
}

TEST_F(Koodi, AikMeneeJokaisenTikinTarkistustenKautta)
{
    // Fifteen minutes of ticks: the drink falls on every whole minute, and lateness is judged.
    p.aika = Aika::hms(7, 58, 0);
    p.juoma = 300;
    kirjoita(QStringLiteral("aik15"));
    EXPECT_EQ(p.juoma, 289); // 7:59 .. 8:09; at 8:10 the lateness ends the game first
    EXPECT_TRUE(t.nakyma.tapahtumat.contains(QStringLiteral("huonoLoppu 2"))) << "late at 8:10";
    EXPECT_EQ(Aika::minuutti(p.aika), 10) << "the ticks stop with the game";
}

TEST_F(Koodi, PaivaJaKerrosJaOppitunti)
{
    kirjoita(QStringLiteral("pai"));
    EXPECT_EQ(p.paiva, 2);
    p.paiva = 5;
    kirjoita(QStringLiteral("pai"));
    EXPECT_EQ(p.paiva, 5) << "no day after Friday";
    EXPECT_EQ(t.dialogit.naytetyt.size(), 3u) << "two boxes and the refusal";

    p.paiva = 1;
    p.kerros = 1;
    kirjoita(QStringLiteral("ker"));
    EXPECT_EQ(p.kerros, 2);

    // A lesson only when one is due, through its own door rule.
    t.nakyma.tapahtumat.clear();
    p.aika = Aika::hms(8, 57, 0);
    kirjoita(QStringLiteral("luo"));
    EXPECT_EQ(t.nakyma.tapahtumat, QStringList{QStringLiteral("oppitunti 101")});
    t.nakyma.tapahtumat.clear();
    t.dialogit.naytetyt.clear();
    p.aika = Aika::hms(12, 20, 0); // lunch: no lesson
    kirjoita(QStringLiteral("luo"));
    EXPECT_TRUE(t.nakyma.tapahtumat.isEmpty());
    EXPECT_EQ(t.dialogit.naytetyt.size(), 2u);

    // The endings through the registry: one already open is not opened twice.
    t.dialogit.naytetyt.clear();
    kirjoita(QStringLiteral("nes"));
    EXPECT_TRUE(t.nakyma.tapahtumat.contains(QStringLiteral("huonoLoppu 1")));
    EXPECT_TRUE(p.kohtaukset.auki(KohtausId::HuonoLoppu));
    kirjoita(QStringLiteral("myo"));
    EXPECT_FALSE(t.nakyma.tapahtumat.contains(QStringLiteral("huonoLoppu 2")));
    EXPECT_EQ(t.dialogit.naytetyt.size(), 3u) << "the console says it cannot";
}

TEST_F(Koodi, LolJaTieViimeisimmassaTilassaanJaAikKertooMiksiEi)
{
    // The bad ending in its current mode: the failed year before any, then the mode it was
    // last shown in.
    kirjoita(QStringLiteral("lol"));
    EXPECT_EQ(t.nakyma.tapahtumat.last(), QStringLiteral("huonoLoppu 0"));
    p.kohtaukset.sulje(KohtausId::HuonoLoppu);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HuonoLoppu, 2)); // late for a lesson
    p.kohtaukset.sulje(KohtausId::HuonoLoppu);
    kirjoita(QStringLiteral("lol"));
    EXPECT_EQ(t.nakyma.tapahtumat.last(), QStringLiteral("huonoLoppu 2"));
    p.kohtaukset.sulje(KohtausId::HuonoLoppu);
    kirjoita(QStringLiteral("nes"));
    p.kohtaukset.sulje(KohtausId::HuonoLoppu);
    kirjoita(QStringLiteral("lol"));
    EXPECT_EQ(t.nakyma.tapahtumat.last(), QStringLiteral("huonoLoppu 1"));
    p.kohtaukset.sulje(KohtausId::HuonoLoppu);

    // The computer in the mode it was last given: the library, or the computing lesson's.
    QList<int> tavat;
    Kohtaus kone;
    kone.avaa = [&](int tapa) {
        tavat << tapa;
        return true;
    };
    p.kohtaukset.rekisteroi(KohtausId::Tietokone, kone);
    for (int tapa : {-1, 1, 0}) {
        if (tapa >= 0) {
            ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tietokone, tapa));
            p.kohtaukset.sulje(KohtausId::Tietokone);
        }
        kirjoita(QStringLiteral("tie"));
        EXPECT_EQ(tavat.last(), std::max(tapa, 0));
        p.kohtaukset.sulje(KohtausId::Tietokone);
    }
    EXPECT_EQ(tavat, (QList<int>{0, 1, 1, 0, 0}));

    // The clock cannot be moved while the game stands: the console says why.
    const struct
    {
        Taukosyy syy;
        QString viesti;
    } tauot[] = {
        {Taukosyy::Pelaaja, QStringLiteral("Peli on pysäytetty: kello ei käy, ennen kuin jatkat peliä.")},
        {Taukosyy::Kohtaus, QStringLiteral("Kello ei käy nyt, joten sitä ei voi siirtää.")},
    };
    for (const auto &c : tauot) {
        p.aika = Aika::hms(8, 30, 0);
        t.dialogit.naytetyt.clear();
        PidaTauko(p, c.syy);
        kirjoita(QStringLiteral("aik5"));
        EXPECT_EQ(kello(), QStringLiteral("8:30:00"));
        ASSERT_EQ(t.dialogit.naytetyt.size(), 2u);
        EXPECT_EQ(t.dialogit.naytetyt[1].teksti, c.viesti);
        VapautaTauko(p, c.syy);
        kirjoita(QStringLiteral("aik5"));
        EXPECT_EQ(kello(), QStringLiteral("8:35:00"));
    }
}

} // namespace
