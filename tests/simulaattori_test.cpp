// The headless simulator over whole weeks: the week's invariants (nobody overlaps or stands in
// a wall or outside every room and floor, money and friendship in range, the clock never back
// within a day, lesson records as the lessons held, no class in a room after its time, a lesson
// the player sits in running its script from its hour and over by a quarter to) for several
// seeds, each check seen to catch a planted fault, every lesson filling in time, the sports
// field included, and the same seed playing the same week. (Other players than the one who
// reads every lesson through: simulaattori_pelaajat_test.)
#include "Simulaattori.h"
#include "core/Aika.h"
#include "core/Peli.h"
#include "tuki/SimulaattoriTesti.h"

#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST_F(SimulaattoriTesti, ViikkoKulkeeJaLuokatTayttyvatAjoissa)
{
    for (std::uint32_t siemen : {1u, 2u, 3u, 4u, 5u}) {
        Simulaattori sim(kansio(), siemen);
        ASSERT_TRUE(sim.aja(5)) << "seed " << siemen << ": " << qPrintable(sim.loppu());
        EXPECT_EQ(sim.loppu(), QStringLiteral("todistus")) << "seed " << siemen;
        EXPECT_EQ(sim.rikkeita(), 0) << "seed " << siemen << ":\n" << qPrintable(sim.rikkeet().join('\n'));
        EXPECT_TRUE(sim.viestit().isEmpty()) << qPrintable(sim.viestit().join('\n'));
        int tunteja = 0;
        int kentalla = 0;
        int ruokailuja = 0;
        for (const SimuloituTunti &t : sim.tunnit()) {
            if (t.huone == 2) {
                ++ruokailuja;
                continue;
            }
            ++tunteja;
            kentalla += t.huone == 300;
            // All but one of the class in the room before ten past the hour.
            EXPECT_GE(t.toiseksiViimeinen, 0) << "seed " << siemen << " day " << t.paiva << " " << t.tunti;
            EXPECT_LT(t.toiseksiViimeinen, Aika::hms(t.tunti, 10, 0))
                << "seed " << siemen << " day " << t.paiva << " " << t.tunti << ":00 room " << t.huone << ": "
                << qPrintable(simKello(t.toiseksiViimeinen));
        }
        EXPECT_EQ(tunteja, 33) << "the week's lessons";
        EXPECT_EQ(kentalla, 2) << "Tuesday's two PE lessons";
        EXPECT_EQ(ruokailuja, 5);
    }
}

// Each invariant, broken once at nine on Monday morning, is reported.
TEST_F(SimulaattoriTesti, RikottuInvarianttiHuomataan)
{
    struct Tapaus
    {
        const char *rike;
        std::function<void(Peli &)> riko;
        double kello = Aika::hms(9, 0, 0);
    };
    const std::vector<Tapaus> tapaukset = {
        {"rahat", [](Peli &p) { p.rahat = -euroina(0.5); }},
        {"oppilaan 3 ystävyys", [](Peli &p) { p.ystavyys[3] = 20.5f; }},
        {"oppilas 2 huoneessa 777", [](Peli &p) { p.hahmot[2].huone = 777; }},
        {"oppilas 4 kartan ulkopuolella",
         [](Peli &p) {
             p.hahmot[4].huone = 0;
             p.hahmot[4].x = -20;
         }},
        {"kello kävi taaksepäin", [](Peli &p) { p.aika -= Aika::hms(0, 0, 10); }},
        {"päivän 1 tunnin 7 tulos", [](Peli &p) { p.arvosanat(1, 7).kysytty = 1; }},
        {"päivän 4 tunnin 3 tulos", [](Peli &p) { p.arvosanat(4, 3).pisteet = 5; }},
        {"päivän 1 tunnin 1 tulos", [](Peli &p) { p.arvosanat(1, 1).osumia = p.arvosanat(1, 1).kysytty + 1; }},
        {"oppilas 5 yhä huoneessa 101 tauolla", [](Peli &p) { p.hahmot[5].huone = 101; },
         Aika::hms(9, 50, 0)},
    };
    for (const Tapaus &t : tapaukset) {
        Simulaattori sim(kansio(), 1);
        bool tehty = false;
        sim.hairitse([&](Peli &p) {
            if (!tehty && p.paiva == 1 && p.aika >= t.kello) {
                tehty = true;
                t.riko(p);
            }
        });
        sim.aja(1);
        ASSERT_TRUE(tehty) << t.rike;
        ASSERT_GT(sim.rikkeita(), 0) << t.rike;
        EXPECT_TRUE(sim.rikkeet().front().contains(QString::fromUtf8(t.rike)))
            << t.rike << ": " << qPrintable(sim.rikkeet().front());
    }
}

TEST_F(SimulaattoriTesti, SamaSiemenSamaPaiva)
{
    Simulaattori a(kansio(), 7);
    Simulaattori b(kansio(), 7);
    ASSERT_TRUE(a.aja(1));
    ASSERT_TRUE(b.aja(1));
    EXPECT_EQ(a.raportti(), b.raportti());
    EXPECT_EQ(a.kierroksia(), b.kierroksia());
    EXPECT_GT(a.kierroksia(), 10000);
    EXPECT_EQ(a.tunnit().size(), 8u) << "Monday's seven lessons and lunch";
    EXPECT_TRUE(a.loppu().isEmpty()) << "the days ran out before the week did";
}

} // namespace
