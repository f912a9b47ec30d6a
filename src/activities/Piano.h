#pragma once
// The piano lesson (fPiano): the keys F3..F9 play C..H through the MIDI player ("nuotit",
// DATA 200). The player practises freely, then "Esitä!" starts the performance: a strip of
// note names scrolls past a blue area one beat a second (the beat sound 106), and each of
// the 21 notes played is scored for the right key and for timing. The average is the lesson's
// mark.
//
// The scene registers itself as KohtausId::Piano; its window sets the hooks below and shows
// what `nakyma()` holds. The performance runs on its own clock, which stands still while the
// game is paused; beats, the strip and every wait are timers on the game's scheduler.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

struct Peli;
class Ajastin;
class Oppitunti;

// What the piano window shows.
struct Pianonakyma
{
    // lTul: while practising the whole tune, standing; in the performance the note names
    // still to come, two characters a beat.
    QString nauha;
    double liuku = 0; // how far into the present beat (0..1): the strip glides by it
    int soiva = -1;   // the key sounding now, 0..6, or -1
    int tila = 0;     // 0 practising, 2 performing, 3 over
};

class Piano
{
public:
    static constexpr int Nuotteja = 21;
    static constexpr int TahtiMs = 1000;
    static constexpr int TikkiMs = 20; // the performance clock and the strip's glide
    static constexpr int AaniMs = 150; // how long a key sounds
    static constexpr int Timer1Ms = 1000;
    static constexpr int Lyonti = 106;              // the beat's sound
    static const std::array<int, Nuotteja> melodia; // 0..6 = C, D, E, F, G, A, H
    static const QString Nimet;                     // "CDEFGAH"
    static const QString Nauha;                     // lTul at the start of the performance
    static const QString Savel;                     // the tune as the strip shows it to practise
    static const QString Ohje;                      // Label1

    Piano(Peli &p, Oppitunti &oppitunti);
    ~Piano();
    Piano(const Piano &) = delete;
    Piano &operator=(const Piano &) = delete;

    // Opens the window: practising, all scores 0; the background music stops and the notes
    // are opened. False when it is open already.
    bool avaa();
    // A key: k = the key's code minus F3's; outside 0..6 nothing. Sounds the note, and scores
    // it while performing.
    void nappain(int k);
    // "Esitä!" (only while practising).
    void Esita();
    // Closed from outside (a new game, the end of the week).
    void sulje();
    // SoitaNuotti: seek to note n, play, stop after 150 ms.
    void SoitaNuotti(int nuotti);

    bool auki() const { return auki_; }
    int tila() const { return tila_; }
    int nuotti() const { return nuotti_; }
    int tahti() const { return tahti_; }
    int nuottipisteet(int i) const { return nuottipisteet_.at(std::size_t(i)); }
    const QStringList &lista() const { return lista_; }
    double arvosana() const { return arvosana_; }
    const Pianonakyma &nakyma() const { return n_; }

    // The timers' work; tests may call them too.
    void tikki();
    void timer1();

    // One note's score: 5 for the right key, then 5 - Int(10 × |error in seconds|); at least 4.
    static int NuotinPisteet(bool oikeaNappain, std::int64_t virheMs);
    // A key e milliseconds into the performance against the nearest beat (beat n comes n
    // seconds after "Esitä!"): that beat's number and the key's error, negative when early.
    static std::int64_t LahinTahti(std::int64_t eMs);
    static std::int64_t TahtiVirhe(std::int64_t eMs);
    // The mark: the average of the 21 notes truncated to two decimals.
    static double PianonArvosana(int summa);

    // The window's side, set by the piano window.
    std::function<void()> naytaIkkuna;
    std::function<void()> suljeIkkuna;
    std::function<void()> muuttui;

private:
    void paivitaKello();
    void esitysOhi();
    void suljeNuotit();
    void lopeta();
    void ilmoita();

    Peli &p;
    Oppitunti &oppitunti_;
    bool auki_ = false;
    int tila_ = 0;
    int nuotti_ = 0;
    int tahti_ = 1;
    std::array<int, Nuotteja + 1> nuottipisteet_{};
    QStringList lista_;
    double arvosana_ = 0;
    double kuudestoistaosaMs_ = 0;
    bool nuotitSuljetaan_ = false;
    // The performance clock: running time since "Esitä!", and the next beat on it.
    std::int64_t kulunutNs_ = 0;
    std::int64_t edellinenNs_ = 0;
    std::int64_t seuraavaTahtiNs_ = 0;
    Pianonakyma n_;
    std::unique_ptr<Ajastin> tikki_;
    std::unique_ptr<Ajastin> aani_;
    std::unique_ptr<Ajastin> timer1_;
};
