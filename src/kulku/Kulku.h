#pragma once
// The game's flow: setting up a game, the frame driver, the three timers of the map window
// (clock, pupils, wipe) and the music's own, the clock tick and what it ends (kulku/Tikki),
// the day's programme screen, pause and fast-forward.
//
// Nothing here waits: the day's programme is a state that a key press ends, fast-forward runs
// in timer-driven batches and frames come from one precise timer plus an accumulator. The
// timers run exactly while nobody holds the game paused (core/Tauot).
#include "core/Nakyma.h"
#include "core/Tila.h"

#include <cstdint>
#include <functional>
#include <memory>

struct Peli;
class Ajastin;

// The map window's load: the school data, music list, settings and key codes on the first
// load of a run, then the places and the pupils' pictures every time.
void LataaKarttaIkkuna(Peli &p);
// MaaritaHahmot: the per-pupil pictures; tapa 1 does nothing.
void MaaritaHahmot(Peli &p, int tapa = 0);
// Pupils in a room whose time is over (a quarter to its lesson's hour, or the end of lunch)
// start to leave it, whether or not a lesson was held there; pupils waiting to come out of a
// room step out as soon as their spot is free, or past the player standing on it.
void TarkistaTulo(Peli &p);

class Kulku : public PeliKomennot
{
public:
    // Frames come every 12.5 ms; the driver wakes every 12 ms and runs the whole frames due.
    static constexpr std::int64_t KehysNs = 12'500'000;
    static constexpr int HeratysMs = 12;
    static constexpr int EnintaanKehyksia = 4;
    // The pupils step every 60 ms: on their own timer, or on the frames' wakes while they run.
    static constexpr std::int64_t LiikeNs = 60'000'000;
    static constexpr int EnintaanLiikkeita = 2;

    explicit Kulku(Peli &p);
    ~Kulku() override;
    Kulku(const Kulku &) = delete;
    Kulku &operator=(const Kulku &) = delete;

    // PeliKomennot
    void uusiPeli(int tapa) override;
    bool lataa() override;
    void pysaytaTaiJatka() override;
    void eteen() override;
    void tallennaLopuksi() override;
    void koodiMoodi() override;

    // One pass of the frame loop: the player's step, drawing, places, the pupil panel.
    void kehys();
    // The clock tick (timer PaivitaAika, 500 ms) and the same on request.
    void PaivitaAika_Timer();
    void PaivitaAikaM() { PaivitaAika_Timer(); }
    // The pupils' timer (60 ms) and the wipe timer (5 s).
    void Timer1_Timer();
    void Timer2_Timer();
    // Shows the day's programme; the space key continues (nappainPainettu).
    void NaytaPaivaTieto(int tapa = 0);

    // Keys of the map window: it calls these after its own handling.
    void nappainPainettu(int koodi);
    void nappainVapautettu();

    // Without a view (the headless simulator) no frames are run and nothing is wiped: nobody
    // walks the player, nothing is drawn, the panels are not looked at.
    void kehyksetKayttoon(bool kaytossa);

    bool eteenKaynnissa() const { return eteenTikkeja_ >= 0; }
    bool kehyksetKaynnissa() const;
    // The map window follows the frames instead of waking on its own while they run: called
    // after each wake of the frame driver that ran frames, and when the driver starts or stops.
    std::function<void()> kehystenJalkeen;
    std::function<void()> kehyksetAlkoivatTaiLoppuivat;
    bool kelloKaynnissa() const;

private:
    // Someone took or let go of a pause, or a scene opened or closed: the timers, the pause
    // command's caption and the menus follow.
    void taukoMuuttui();
    // The pause command's state and that of "Uusi", "Lataa peli..." and "Tallenna peli...",
    // from the scenes and the holds; true when either changed.
    bool paivitaKomennot();
    // Before a new game or a loaded one: every scene, ending and ceremony of the game before
    // closes, and what a saved game does not hold is reset (the player's room, the blows, the
    // pupils' stuck steps, the panels); nobody holds the game any more.
    void suljeEdellinen();
    // The game is over: every scene closes, the windows go, and ending `id` opens.
    void lopeta(const QString &id, int moodi);
    void herataKehykset();
    // The frame driver runs while the map is shown and nobody holds the game.
    void paivitaKehykset();
    void jatkaPaivaTieto();
    // Steps 7.. of the tick: bell, drink, icons, labels, pacing, fast-forward button.
    void tikinLoppu();
    void musiikkiTikki();
    void eteenAskel();
    void lopetaEteen();
    void nakymaMuuttui();

    Peli &p;
    std::unique_ptr<Ajastin> kello_;    // PaivitaAika
    std::unique_ptr<Ajastin> liike_;    // Timer1
    std::unique_ptr<Ajastin> pyyhinta_; // Timer2
    std::unique_ptr<Ajastin> kehykset_; // the frame driver
    std::unique_ptr<Ajastin> eteenAj_;  // fast-forward batches
    std::unique_ptr<Ajastin> musiikki_; // the music goes on while the game is paused
    bool pelaajanTauko_ = false;
    // The pupils as the school data put them, before any game moved them.
    decltype(Tila::hahmot) hahmojenAlku_;
    bool hahmojenAlkuOtettu_ = false;
    std::int64_t edellinenNs_ = 0;
    std::int64_t kertyma_ = 0;
    std::int64_t liikeKertyma_ = 0;
    // The day's programme interrupted a clock tick; the rest of it runs after the space key.
    bool tikkiKesken_ = false;
    // Ticks run in the present fast-forward batch of 18; -1 when not fast-forwarding.
    int eteenTikkeja_ = -1;
    bool eteenKartalla_ = true;
    bool kehyksetKaytossa_ = true;
};
