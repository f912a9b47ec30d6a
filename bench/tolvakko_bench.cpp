// The game's hot paths under Google Benchmark: a frame on the map with the player walking and
// standing among 14 pupils in view, one pass of the pupils, one clock tick, and a whole school
// day through the headless simulator. Real school data and floor pictures; no windows.
//
//   ./build/bench/tolvakko_bench [--benchmark_filter=Kehys]
#include "Hiljaiset.h"
#include "Simulaattori.h"

#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Peli.h"
#include "kulku/Kulku.h"
#include "map/Kavely.h"
#include "map/Piirto.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <limits>
#include <map>

#ifndef TOLVAKKO_KUVAKANSIO
#define TOLVAKKO_KUVAKANSIO "."
#endif

namespace {

QString kuvakansio()
{
    const QByteArray k = qgetenv("TOLVAKKO_KUVAKANSIO");
    return k.isEmpty() ? QStringLiteral(TOLVAKKO_KUVAKANSIO) : QString::fromLocal8Bit(k);
}

// --- Services: a clock that moves only when told, silent sound and music, boxes kept.

class Kello : public Aikataulu
{
public:
    std::unique_ptr<Ajastin> uusiAjastin(std::function<void()> kun) override;
    std::int64_t nytNs() const override { return nytMs_ * 1'000'000; }

private:
    friend class KelloAjastin;
    struct Tieto
    {
        std::function<void()> kun;
        bool kaynnissa = false;
        int vali = 0;
    };
    std::int64_t nytMs_ = 0;
    int seuraava_ = 1;
    std::map<int, Tieto> ajastimet_;
};

class KelloAjastin : public Ajastin
{
public:
    KelloAjastin(Kello &k, int id)
        : k_(k)
        , id_(id)
    {}
    ~KelloAjastin() override { k_.ajastimet_.erase(id_); }
    void kaynnista(int ms) override
    {
        k_.ajastimet_[id_].vali = ms;
        k_.ajastimet_[id_].kaynnissa = ms > 0;
    }
    void kerran(int ms) override
    {
        k_.ajastimet_[id_].vali = ms;
        k_.ajastimet_[id_].kaynnissa = true;
    }
    void pysayta() override { k_.ajastimet_[id_].kaynnissa = false; }
    bool kaynnissa() const override { return k_.ajastimet_.at(id_).kaynnissa; }
    int vali() const override { return k_.ajastimet_.at(id_).vali; }

private:
    Kello &k_;
    int id_;
};

std::unique_ptr<Ajastin> Kello::uusiAjastin(std::function<void()> kun)
{
    const int id = seuraava_++;
    ajastimet_[id].kun = std::move(kun);
    return std::make_unique<KelloAjastin>(*this, id);
}

// Where the player stands: Monday morning's place at the foot of floor 1's left corridor,
// which runs up and down.
constexpr int PelaajaX = 150;
constexpr int PelaajaY = 730;

// A game set up as the program does it, the day's programme read, the clock at 7:52.
struct Koulu
{
    Koulu()
        : asetukset(kansio.filePath(QStringLiteral("asetukset.ini")))
        , p(kello, laatikot, aanet, midi, asetukset)
    {
        p.ohjelmakansio = kuvakansio();
        p.datakansio = kansio.path();
        LueAvainvarit(p, p.ohjelmakansio);
        LataaKarttaIkkuna(p);
        kulku = std::make_unique<Kulku>(p);
        kulku->kehyksetKayttoon(false); // the benchmark runs the frames itself
        kulku->uusiPeli(0);
        p.Rnd.siemen(1);
        kulku->nappainPainettu(32); // the day's programme read
        kulku->nappainVapautettu();
        p.aika = Aika::hms(7, 52, 0);
        p.onkonse = false; // no transition effect: the plain frame is measured
        p.siirtymaefekti = 0;
        if (!laatikot.viestit.isEmpty() || p.hahmoja < 14)
            throw std::runtime_error("peliä ei saatu alkuun: kuvakansio " + p.ohjelmakansio.toStdString());
    }

    // The player in the corridor, 14 pupils around him inside the view, the rest in rooms.
    void asetaOppilaat()
    {
        p.kerros = 1;
        p.huone = 0;
        p.uusix = PelaajaX;
        p.UusiY = PelaajaY;
        const int vasen = NakymanAlku(PelaajaX, NakymaLeveys, p.karttakuvat.pohja[1].width() + 4);
        const int yla = NakymanAlku(PelaajaY, NakymaKorkeus, p.karttakuvat.pohja[1].height() + 4);
        // Two rows of seven, clear of the player's column so that he can walk.
        const int sarakkeet[7] = {4, 52, 100, 200, 250, 300, 350};
        for (int i = 1; i <= p.hahmoja; ++i) {
            Hahmo &h = p.hahmot[i];
            if (i <= 14) {
                h.huone = 0;
                h.kerros = 1;
                h.x = vasen + sarakkeet[(i - 1) % 7];
                h.y = yla + 20 + ((i - 1) / 7) * 150;
            } else {
                h.huone = 101;
            }
        }
        PiirraKartta(p, 2);
        PiirraKartta(p, 0);
    }

    QTemporaryDir kansio;
    Kello kello;
    hiljaiset::Dialogit laatikot;
    hiljaiset::Aanet aanet;
    hiljaiset::Midi midi;
    Asetukset asetukset;
    Peli p;
    std::unique_ptr<Kulku> kulku;
};

// The player walks up and down the corridor; the view scrolls with him.
void BM_KehysKavellen(benchmark::State &tila)
{
    Koulu k;
    k.asetaOppilaat();
    Peli &p = k.p;
    int suunta = p.NappiYlos;
    int askelia = 0;
    std::int64_t liikkui = 0, kehyksia = 0;
    for (auto _ : tila) {
        p.uKeyCode = suunta;
        const int ennen = p.UusiY;
        k.kulku->kehys();
        ++kehyksia;
        if (p.UusiY != ennen)
            ++liikkui;
        if (p.UusiY == ennen || ++askelia >= 40) {
            suunta = suunta == p.NappiYlos ? p.NappiAlas : p.NappiYlos;
            askelia = 0;
        }
        benchmark::DoNotOptimize(p.nakymakuvat.pKartta.constBits());
    }
    // The share of frames in which the player moved (and the view scrolled with him).
    tila.counters["liikkui"] = kehyksia ? double(liikkui) / double(kehyksia) : 0.0;
}
BENCHMARK(BM_KehysKavellen);

// The player stands; the pupils around him too.
void BM_KehysSeisten(benchmark::State &tila)
{
    Koulu k;
    k.asetaOppilaat();
    Peli &p = k.p;
    p.uKeyCode = -1;
    for (auto _ : tila) {
        k.kulku->kehys();
        benchmark::DoNotOptimize(p.nakymakuvat.pKartta.constBits());
    }
}
BENCHMARK(BM_KehysSeisten);

// The player stands while the pupils step: one pixel each every fifth frame (60 ms of
// 12.5 ms frames), back and forth.
void BM_KehysOppilaatAskeltavat(benchmark::State &tila)
{
    Koulu k;
    k.asetaOppilaat();
    Peli &p = k.p;
    p.uKeyCode = -1;
    int n = 0;
    for (auto _ : tila) {
        if (++n % 5 == 0)
            for (int i = 1; i <= 14; ++i)
                p.hahmot[i].x += (n / 5) % 2 ? 1 : -1;
        k.kulku->kehys();
        benchmark::DoNotOptimize(p.nakymakuvat.pKartta.constBits());
    }
}
BENCHMARK(BM_KehysOppilaatAskeltavat);

// One pass of every pupil on their way to the first lesson; the morning starts again every
// 400 passes (24 s of the game).
void BM_OppilaidenKierros(benchmark::State &tila)
{
    Koulu k;
    Peli &p = k.p;
    const auto alku = p.hahmot;
    const double aika = p.aika;
    int n = 0;
    for (auto _ : tila) {
        if (++n % 400 == 0) {
            tila.PauseTiming();
            p.hahmot = alku;
            p.aika = aika;
            AlustaHahmojenKuvat(p);
            tila.ResumeTiming();
        }
        p.laskeLiikeRadat();
    }
}
BENCHMARK(BM_OppilaidenKierros);

// One clock tick on the map (2 game seconds); the morning starts again before anyone is late.
void BM_KelloTikki(benchmark::State &tila)
{
    Koulu k;
    Peli &p = k.p;
    const double aika = p.aika;
    int n = 0;
    for (auto _ : tila) {
        if (++n % 200 == 0) {
            p.aika = aika;
            p.juoma = 300;
        }
        k.kulku->PaivitaAika_Timer();
    }
    if (!k.laatikot.viestit.isEmpty())
        tila.SkipWithError("kellon tikki näytti viestin");
}
BENCHMARK(BM_KelloTikki);

// One school day (Monday) through the headless simulator, set-up included.
void BM_Koulupaiva(benchmark::State &tila)
{
    for (auto _ : tila) {
        Simulaattori sim(kuvakansio(), 1);
        if (!sim.aja(1))
            tila.SkipWithError("päivä ei mennyt läpi");
        benchmark::DoNotOptimize(sim.kierroksia());
    }
}
BENCHMARK(BM_Koulupaiva)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Texts are drawn on the map pictures even without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication sovellus(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
