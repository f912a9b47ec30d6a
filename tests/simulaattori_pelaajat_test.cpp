// The headless simulator with other players than the one who reads every lesson through: one
// who skips every second lesson and lunch and one who never presses Down reach Friday's report
// card with every invariant holding, seeds 1 to 20; one who waits between lessons at the
// stairs' corners and in the classroom doors, never stepping aside, does not keep any class
// from its lessons. Forty and more simulated weeks: the longest of the test programs, apart
// from the others so that CTest runs it beside them.
#include "Simulaattori.h"
#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "kulku/Kulku.h"
#include "map/Paikat.h"
#include "tuki/SimulaattoriTesti.h"
#include "tuki/TestiPeli.h"

#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Players who skip every second lesson and lunch (basketball at the stand meanwhile) and who
// never press Down, seeds 1 to 20: each week reaches Friday's report card with every invariant
// holding. (Forty weeks; the simulator plays one in well under a second.)
TEST_F(SimulaattoriTesti, LintsaajaJaHidasLukijaTodistukselle)
{
    for (Pelitapa tapa : {Pelitapa::Lintsaaja, Pelitapa::Hidas})
        for (std::uint32_t siemen = 1; siemen <= 20; ++siemen) {
            const char *nimi = tapa == Pelitapa::Lintsaaja ? "skipper" : "slow reader";
            Simulaattori sim(kansio(), siemen, tapa);
            ASSERT_TRUE(sim.aja(5)) << nimi << " seed " << siemen << ": " << qPrintable(sim.loppu());
            EXPECT_EQ(sim.loppu(), QStringLiteral("todistus")) << nimi << " seed " << siemen;
            EXPECT_EQ(sim.rikkeita(), 0) << nimi << " seed " << siemen << ":\n"
                                         << qPrintable(sim.rikkeet().join('\n'));
            for (const QString &v : sim.viestit())
                EXPECT_FALSE(v.contains(QStringLiteral("odottamaton virhetilanne"))) << qPrintable(v);
            if (tapa == Pelitapa::Lintsaaja) {
                // 33 lessons, every second one skipped at the stand.
                EXPECT_EQ(sim.tunneilla(), 17) << "seed " << siemen;
                EXPECT_EQ(sim.harjoituksia(), 16) << "seed " << siemen;
            } else {
                EXPECT_EQ(sim.tunneilla(), 33) << "seed " << siemen;
            }
        }
}

// The player waits between lessons at each corner of the stairs (both floors, all week) and in
// each classroom's door (on the days the room is used), facing down the corridor and never
// stepping aside: the pupils pass him and come out of the rooms past him, and every lesson
// still has all but one of its class in before ten past.
TEST_F(SimulaattoriTesti, PortaidenKulmassaTaiOvellaSeisovaEiPidataLuokkaa)
{
    struct Paikka
    {
        int x, y, kerros;
        std::vector<int> paivat;
    };
    std::vector<Paikka> paikat;
    for (int kerros : {1, 2})
        for (int x : {150, 268, 490, 620})
            paikat.push_back({x, 189, kerros, {1, 2, 3, 4, 5}});
    // The doors: on each day the room is used (its class comes out past him, the next class
    // goes in), a room the timetable does not use on Monday (the class passes it).
    TestiPeli t;
    Peli &p = *t;
    LataaKarttaIkkuna(p);
    int ovia = 0;
    for (int huone : {101, 102, 103, 104, 105, 106, 107, 108, 109, 201, 202,
                      203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213}) {
        Paikka ovi{0, 0, 0, {}};
        AnnaHuoneenOvenPaikka(p, huone, ovi.x, ovi.y);
        int h = huone;
        ovi.kerros = AnnaHuoneenKerros(p, h);
        for (int paiva = 1; paiva <= 5; ++paiva) {
            p.paiva = paiva;
            for (int tunti : {8, 9, 10, 11, 13, 14, 15})
                if (AnnaLuokka(p, Aika::hms(tunti, 5, 0)) == huone
                    && (ovi.paivat.empty() || ovi.paivat.back() != paiva))
                    ovi.paivat.push_back(paiva);
        }
        if (ovi.paivat.empty())
            ovi.paivat.push_back(1);
        paikat.push_back(ovi);
        ++ovia;
    }
    ASSERT_EQ(ovia, 22);
    for (const Paikka &k : paikat) {
        // Each run from its first day to its last (the corners: the whole week).
        const bool viikko = k.paivat.size() == 5;
        for (std::size_t n = 0; n < (viikko ? 1 : k.paivat.size()); ++n) {
            const int alkaen = k.paivat[n];
            const int paivia = viikko ? 5 : 1;
            SCOPED_TRACE(qPrintable(QStringLiteral("(%1,%2) floor %3, days %4..%5")
                                        .arg(k.x)
                                        .arg(k.y)
                                        .arg(k.kerros)
                                        .arg(alkaen)
                                        .arg(alkaen + paivia - 1)));
            Simulaattori sim(kansio(), 1);
            sim.seisoTauoilla(k.x, k.y, k.kerros);
            ASSERT_TRUE(sim.aja(paivia, alkaen)) << qPrintable(sim.loppu());
            EXPECT_EQ(sim.rikkeita(), 0) << qPrintable(sim.rikkeet().join('\n'));
            for (const SimuloituTunti &tt : sim.tunnit()) {
                if (tt.huone == 2)
                    continue;
                EXPECT_GE(tt.toiseksiViimeinen, 0)
                    << "day " << tt.paiva << " " << tt.tunti << ":00 room " << tt.huone;
                EXPECT_LT(tt.toiseksiViimeinen, Aika::hms(tt.tunti, 10, 0))
                    << "day " << tt.paiva << " " << tt.tunti << ":00 room " << tt.huone << ": "
                    << qPrintable(simKello(tt.toiseksiViimeinen));
            }
        }
    }
}

} // namespace
