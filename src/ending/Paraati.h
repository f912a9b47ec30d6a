#pragma once
// The good ending (the scene KohtausId::HyvaLoppu): its text, the ending tune, and the parade
// in which every character of the game in turn slides into the middle of the strip from the
// right, stops for a moment and slides out to the left, its name under it.
//
// A slide step waits for the next tick of the old system timer (64 a second, 15,625 ms) on the
// monotonic clock, so a slide of 140 steps takes about 2,2 seconds on any machine. Nothing
// moves while a box is open over the game (the high-score list); it goes on where it was.
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

struct Peli;
class Ajastin;

struct ParaatinHahmo
{
    int kuvake = 0; // icon resource
    QString nimi;   // lNimi's caption
};

// The player, the pupils 1..hahmoja, the teachers 1..opettajia ("op. " + name) and the four
// other adults, in this order.
QList<ParaatinHahmo> ParaatinHahmot(const Peli &p);

// The good ending's text (lTeksti).
QString HyvanLopunTeksti();

class Paraati
{
public:
    // The strip is 5715 twips wide and a figure 480 (32 pixels); angles step by 0,015 radians.
    static constexpr double KaistanLeveys = 5715;
    static constexpr double HahmonLeveys = 480;
    static constexpr double KulmanAskel = 0.015;
    static constexpr int LiukuAskelia = 140;
    static constexpr int TaukoMs = 200;
    static constexpr std::int64_t TimerinTikkiNs = 15'625'000;

    enum class Vaihe { Ei, Sisaan, Tauko, Ulos, Valmis };

    explicit Paraati(Peli &p);
    ~Paraati();
    Paraati(const Paraati &) = delete;
    Paraati &operator=(const Paraati &) = delete;

    // From the first figure; the figures are read from the game state now.
    void aloita();
    void lopeta();
    // The player skips the rest: the strip empties and the parade is over.
    void sivuuta();

    Vaihe vaiheNyt() const { return vaihe_; }
    bool kaynnissa() const { return vaihe_ != Vaihe::Ei && vaihe_ != Vaihe::Valmis; }
    const QList<ParaatinHahmo> &hahmot() const { return hahmot_; }
    // The figure in the strip (an index of hahmot()), -1 when none.
    int hahmo() const { return hahmo_; }
    int kuvake() const { return hahmo_ >= 0 && hahmo_ < hahmot_.size() ? hahmot_[hahmo_].kuvake : 0; }
    // lNimi: the name of the figure, empty after the last one.
    const QString &nimi() const { return nimi_; }
    // The figure's left edge in twips from the strip's left edge.
    double vasen() const { return vasen_; }
    int askelia() const { return askelia_; }

    // The left edge at step k of a slide in (sisaan) or out.
    static double Paikka(bool sisaan, int k);

    // The waits end here; the timer calls it, tests may too.
    void herata();

    std::function<void()> muuttui;

private:
    void etene();
    // The last figure has gone (or the rest were skipped): the lane is empty.
    void valmis();
    void odotaTikki();
    std::int64_t tikki() const;

    Peli &p;
    Vaihe vaihe_ = Vaihe::Ei;
    QList<ParaatinHahmo> hahmot_;
    int hahmo_ = -1;
    int k_ = 0;
    double vasen_ = KaistanLeveys;
    QString nimi_;
    std::int64_t odotettuTikki_ = 0;
    bool odottaaTikkia_ = false;
    int askelia_ = 0;
    std::unique_ptr<Ajastin> ajastin_;
};

// The good ending's scene: the tune and the parade start when it opens (once per showing);
// the window shows it and its buttons.
class HyvaLoppuKohtaus
{
public:
    // Registers the scene KohtausId::HyvaLoppu.
    explicit HyvaLoppuKohtaus(Peli &p);
    bool avaa();
    void sulje();
    bool auki() const { return auki_; }
    Paraati &paraati() { return paraati_; }

    std::function<void()> naytaIkkuna;
    std::function<void()> suljeIkkuna;

private:
    Peli &p;
    Paraati paraati_;
    bool auki_ = false;
};
