#pragma once
// frkanslia: the principal's office. Eetu walks in on the office floor, the principal and he
// talk line by line, and he walks out. The opening talk of a new game (tyyli 2) has 21 lines
// that go on every four seconds or at the Down arrow, and a blinking "Sivuuta ->" link that
// ends the scene at once; a later visit from the map (tyyli 0) has two lines that only the
// Down arrow moves on.
//
// Nothing here waits: the walk is a 50 ms timer, a wait between two lines is a state that the
// latch (the Down arrow or the four-second timer) ends. The office registers itself as the
// scene KohtausId::Kanslia; the clock runs while it is open.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct Peli;
class Ajastin;

// What the office window shows.
struct Kansliannakyma
{
    // Eetu on the office floor, in twips from the floor's left and the window's top (the desk
    // picture above the floor is 615 twips high).
    int pelaajax = 3600;
    int pelaajay = 1200;
    int kuva = 0;              // the sprite's bitmap (201..204; its mask is 100 more); 0 not drawn
    QString puheet;            // every line said, an empty line after each
    bool linkki = false;       // the skip link is there (the opening talk)
    bool linkkiTeksti = false; // its caption is "Sivuuta ->" (blinking), else empty
    bool nuoliVihje = false;   // a later visit waits for the Down arrow: the hint says so
};

class Kanslia
{
public:
    static constexpr int KavelyMs = 50;
    static constexpr int VilkkuMs = 400;
    static constexpr int PuheMs = 4000;
    static constexpr int SiirtymaMs = 500;
    static constexpr int Askel = 30;
    static constexpr int AlkuX = 3600;
    static constexpr int AlkuY = 1200;
    static constexpr int PoytaX = 360;
    static constexpr int PoytaY = 780;
    static constexpr int PoydanKorkeus = 615;

    enum class Tila { Kiinni, Siirtyy, Sisaan, Puhuu, Ulos };

    explicit Kanslia(Peli &p);
    ~Kanslia();
    Kanslia(const Kanslia &) = delete;
    Kanslia &operator=(const Kanslia &) = delete;

    // The lines of the opening talk and of a later visit, with their speakers' prefixes.
    static QStringList avauspuhe();
    static QStringList myohempiPuhe();

    // MeneRehtorinKansliaan: tyyli 2 for the opening talk (straight in: the map is hidden
    // already), 0 for a later visit (a moment's message on the map first).
    bool avaa(int tyyli);
    // The Down arrow: sets the latch, which ends the present wait or the next one.
    void jatka();
    // The skip link: the walk and the talk stop and the visit ends.
    void sivuuta();
    // Closed from outside (a new game, the end of the week): nothing of the visit's end.
    void sulje();

    // The timers: the walk (Timer1), the latch every four seconds (Timer3), the link's blink
    // (Timer2). Tests may call them.
    void kavelyAskel();
    void puheTikki();
    void vilkku();

    bool auki() const { return tila_ != Tila::Kiinni; }
    Tila tila() const { return tila_; }
    int tyyli() const { return tyyli_; }
    int vaihe() const;
    bool odottaa() const { return odottaa_; }
    int sanottuja() const { return rivi_; }
    const Kansliannakyma &nakyma() const { return n_; }

    // The window's side.
    std::function<void()> naytaIkkuna;   // show frkanslia centred, in front
    std::function<void()> suljeIkkuna;   // hide it
    std::function<void()> muuttui;       // the figure or the link changed
    std::function<void()> puheLisattiin; // a line was added: the box scrolls to show it

private:
    void naytaToimisto();
    void saavu();
    void sanoSeuraava();
    void lopeta();
    void pysaytaAjastimet();
    void ilmoita();

    Peli &p;
    Tila tila_ = Tila::Kiinni;
    int tyyli_ = 0;
    Kansliannakyma n_;
    QStringList rivit_;
    int rivi_ = 0;
    bool jatka_ = false;
    bool odottaa_ = false;
    std::unique_ptr<Ajastin> siirtyma_; // the message on the map
    std::unique_ptr<Ajastin> kavely_;   // Timer1
    std::unique_ptr<Ajastin> puhe_;     // Timer3
    std::unique_ptr<Ajastin> vilkku_;   // Timer2
};
