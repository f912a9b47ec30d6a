#pragma once
// fruokailu: lunch as a word game. The dish of the day is hidden letter by letter; the player
// picks letters from a strip, and every wrong one spills a unit of the ten in the glass. The
// water left when the word is solved (or the glass runs dry) goes to the drink, a solution
// within 20 seconds earns 3 euros, and lunch ends at 12:45 with the pupils leaving the canteen.
//
// A fresh game starts each time the scene opens (never on the window's activation, which Qt
// repeats after every message box). The canteen registers itself as KohtausId::Ruokala.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct Peli;
class Ajastin;

class Ruokailu
{
public:
    static constexpr int SekuntiMs = 1000;
    static constexpr int SiirtymaMs = 500;
    static constexpr int TayttaVesi = 10;
    static constexpr int BonusAika = 20;

    explicit Ruokailu(Peli &p);
    ~Ruokailu();
    Ruokailu(const Ruokailu &) = delete;
    Ruokailu &operator=(const Ruokailu &) = delete;

    // The 36 dishes in their order, and the strip of letters they are spelled with.
    static const QStringList &ruokalajit();
    static QString kirjaimet() { return QStringLiteral("abcdefghijklmnoprstuvyäö"); }
    // The message for the water left at the end.
    static QString viesti(int vesi);

    // MeneRuokalaan: the message on the map, and half a second later the canteen and a new game.
    bool avaa();
    // A new game with dish `ruokalaji` (0..35): nothing picked, a full glass, the seconds from 0.
    void aloita(int ruokalaji);
    // Picks letter `kohta` of the strip (1..24); beyond the strip nothing happens.
    void valitse(int kohta);
    // Closed from outside: no drink, no clock, nothing of the lunch's end.
    void sulje();
    // Timer1: one second more.
    void sekunti();

    bool auki() const { return auki_; }
    bool pelissa() const { return pelissa_; }
    const QString &sana() const { return sana_; }
    int vesi() const { return vesi_; }
    int sekunnit() const { return sekunnit_; }
    bool kaytetty(QChar kirjain) const { return kaytetyt_.contains(kirjain); }
    // lSana: a picked letter and a space, or "_ " for a hidden one.
    QString sanaNakyvissa() const;
    bool ratkaistu() const;

    // The window's side.
    std::function<void()> naytaIkkuna;
    std::function<void()> suljeIkkuna;
    std::function<void()> muuttui;

private:
    void naytaRuokala();
    void loppu();

    Peli &p;
    bool auki_ = false;
    bool pelissa_ = false;
    QString sana_;
    QString kaytetyt_;
    int vesi_ = TayttaVesi;
    int sekunnit_ = 0;
    std::unique_ptr<Ajastin> siirtyma_;
    std::unique_ptr<Ajastin> ajastin_; // Timer1
};
