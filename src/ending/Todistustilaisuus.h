#pragma once
// The report-card ceremony at the end of the week (the scene KohtausId::Todistus): the ceremony
// tune, the class standing before the stage, the card rising into view (three seconds, then a
// step every 250 ms), ten seconds to read it, the name for the high-score list when the year
// earned a place on it, and then the good ending or the failed year.
//
// Every wait is a timer on the game's scheduler; the steps stand still while a box is open
// over the game. The window (ending/ikkunat) shows what this holds and follows `muuttui`.
#include "ending/Arvosanat.h"

#include <QImage>
#include <functional>
#include <memory>

struct Peli;
class Ajastin;

class Todistustilaisuus
{
public:
    // The window is 5115 x 4410 twips; the card starts below its bottom edge at 4440 and rises
    // 19,5 twips a step until its top is above 5: 228 steps, about a minute.
    static constexpr double KortinAlku = 4440;
    static constexpr double KortinAskel = 19.5;
    static constexpr double KortinRaja = 5;
    static constexpr int EnsimmainenMs = 3000;
    static constexpr int AskelMs = 250;
    static constexpr int LukuaikaMs = 10000;

    enum class Vaihe { Kiinni, Nousee, Luetaan, Lopussa };

    // Registers the scene KohtausId::Todistus.
    explicit Todistustilaisuus(Peli &p);
    ~Todistustilaisuus();
    Todistustilaisuus(const Todistustilaisuus &) = delete;
    Todistustilaisuus &operator=(const Todistustilaisuus &) = delete;

    // Opening: the status strip goes, the background music stops and the ceremony tune plays,
    // the marks are worked out (once: later changes to the records do not alter the card).
    bool avaa();
    // Closing, from a new game or when the ending has gone: the tune stops, and the background
    // music starts afresh with the next game.
    void sulje();

    Vaihe vaiheNyt() const { return vaihe_; }
    bool auki() const { return vaihe_ != Vaihe::Kiinni; }
    const Todistus &todistus() const { return todistus_; }
    // The card's top edge in twips.
    double kortinYla() const { return kortinYla_; }

    // Timer1: one step of the card. The timers call these; tests may too.
    void askel();
    void lukuaikaOhi();

    // The window's side.
    std::function<void()> naytaIkkuna;
    std::function<void()> suljeIkkuna;
    std::function<void()> muuttui;

private:
    bool laatikkoAuki() const;
    void ratkaise();
    void suljeItse();

    Peli &p;
    Vaihe vaihe_ = Vaihe::Kiinni;
    Todistus todistus_;
    double kortinYla_ = KortinAlku;
    std::unique_ptr<Ajastin> kortti_;   // Timer1
    std::unique_ptr<Ajastin> lukuaika_; // the ten seconds after the card has settled
};

// LopetaPeli: ends the week at once (the code console): the game stops, every window of it
// closes and the ceremony opens. `tapa` does not change what it does.
void LopetaPeli(Peli &p, int tapa = 0);

// The ceremony's backdrop, 341 x 294 pixels: the stage behind its front edge, the lectern with
// the school's arms above it, the class in two staggered rows facing the stage (the player at
// the left end of the front row), a flag and a vase at the lower right.
QImage TodistusTausta(const Peli &p);
constexpr int TodistusLeveys = 341;  // 5115 twips
constexpr int TodistusKorkeus = 294; // 4410 twips
