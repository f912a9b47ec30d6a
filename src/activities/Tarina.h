#pragma once
// ekaruutu: the opening story. It tells the situation, lets the player skip the principal's
// talk ("Sivuuta rehtorin puhuttelu", kept as the setting "Sivuutareksi"), juggles three balls
// above Eetu's head on a 50 ms timer, and "&Jatka" starts the game: UusiPeli(0) when the talk
// is skipped, UusiPeli(2) with it.
//
// The story registers itself as the scene KohtausId::Tarina; its window sets the hooks below
// and shows what the rules hold.
#include <QString>
#include <array>
#include <functional>
#include <memory>

struct Peli;
class Ajastin;

class Tarina
{
public:
    static constexpr int JongleerausMs = 50;
    // The juggler's picture in twips (48 x 72 pixels); the juggling centres on its middle, a
    // little below half its height (where his hands are).
    static constexpr int KuvaLeveys = 48 * 15;
    static constexpr int KuvaKorkeus = 72 * 15;
    static constexpr int KasienKorkeus = 44 * 15;
    static constexpr int PallonKoko = 90;
    // How far the juggler wanders from his place, in twips.
    static constexpr int Harhailu = 90;

    struct Pallo
    {
        double kulma = 0;
        bool takaisin = false; // being passed back low to the right hand
        int x = 0;             // top-left in twips, from the picture's home position
        int y = 0;
    };

    explicit Tarina(Peli &p);
    ~Tarina();
    Tarina(const Tarina &) = delete;
    Tarina &operator=(const Tarina &) = delete;

    // The story's five paragraphs, an empty line between them.
    static QString teksti();

    // The scene opens: the tick box as it was left, the juggling starts.
    bool avaa();
    // "&Jatka": stores the tick box, shows the loading strip, closes the story and starts the
    // game with or without the principal's talk.
    void jatka(bool sivuuta);
    // Closed from outside: the window goes, nothing starts.
    void sulje();

    // One tick of the juggling; the timer calls it, tests may too.
    void jongleeraa();

    bool auki() const { return auki_; }
    bool sivuuta() const { return sivuuta_; }
    const std::array<Pallo, 3> &pallot() const { return pallot_; }
    // The juggler's offset from his place, in twips.
    int jonglooja() const { return jonglooja_; }

    // The window's side.
    std::function<void()> naytaIkkuna;
    std::function<void()> suljeIkkuna;
    std::function<void()> muuttui;
    // Starts a new game (the game flow's UusiPeli) with its tapa.
    std::function<void(int tapa)> aloitaPeli;

private:
    Peli &p;
    bool auki_ = false;
    bool sivuuta_ = false;
    std::array<Pallo, 3> pallot_{};
    int jonglooja_ = 0;
    std::unique_ptr<Ajastin> ajastin_;
};
