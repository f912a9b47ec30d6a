#pragma once
// Basketball (fkoris): a throw chosen by dragging the mouse, the ball's flight in steps of
// 30 ms with the backboard and the rim, the basket. Free practice at the basketball stand
// (moodi 0, "Pois" back to the map) and the test of ten throws in a sports lesson (moodi 1),
// whose hits are the lesson's result.
//
// The scene registers itself as KohtausId::Koripallo; its window sets the hooks below and
// shows what `nakyma()` holds. Nothing here waits: the flight is a timer on the game's
// scheduler that stands still while the game is paused.
#include <QString>
#include <functional>
#include <memory>

struct Peli;
class Ajastin;
class Oppitunti;

// The court in pixels: the window's picture, the figure, the ball, the rim, the net, the
// backboard and the floor.
namespace Kori {
constexpr int Leveys = 312;  // a ball whose right edge passes this has left the court
constexpr int Korkeus = 160; // the court picture down to the bottom of the floor
constexpr int EetuX = 80;
constexpr int EetuY = 116;
constexpr int HahmoKoko = 32;
constexpr int Pallo = 17;
constexpr int PalloLepoX = EetuX + 13;
constexpr int PalloLepoY = 124;
constexpr int KehaX = 280;
constexpr int KehaY = 96;
constexpr int KehaLeveys = 25;
constexpr int KehaKorkeus = 5;
constexpr int VerkkoX = 280;
constexpr int VerkkoY = 100;
constexpr int VerkkoLeveys = 25;
constexpr int VerkkoKorkeus = 22;
constexpr int PaatyX = 304;
constexpr int PaatyY = 80;
constexpr int PaatyLeveys = 5;
constexpr int PaatyKorkeus = 69;
constexpr int LattiaY = 148;
constexpr int LattiaKorkeus = 5;
// The throwing height: korkeus 0 puts the ball's centre here.
constexpr double HeittoY = 140;
constexpr double G = 0.981 * 0.981;
} // namespace Kori

// One throw in the air (Heita's loop variables and the ball's place).
struct KoriLento
{
    double vx = 0;
    double vy = 0;
    int suunta = 1; // +1 towards the basket, -1 after a bounce
    double xsiirto = 0;
    double korkeus = 0;
    double t = 1;                    // For t = 1 To 200 Step 0.5
    bool kori = false;               // the ball is in the basket and falls through the net
    double vasen = Kori::PalloLepoX; // the ball's top-left corner
    double yla = Kori::PalloLepoY;
    bool ohi = false; // the throw has ended
    // pYlhaalla: the ball is above the window; where the indicator stands and its number.
    bool ylhaalla = false;
    double ylhaallaX = 0;
    int ylhaallaPx = 0;
};

// A throw with the drag values xn, yn: the ball placed for t = 1 (a throw with too little
// upward speed ends there).
KoriLento AloitaHeitto(double xn, double yn);
// One wait later: the backboard, the court's edge, the rim, the basket and the indicator;
// then the ball's next place. Sets `ohi` when the throw ends.
void HeitonAskel(KoriLento &l);
// The teacher's word on a test's hits.
QString KoripallonArvio(int osumat);

// What the basketball window shows.
struct Korinakyma
{
    int moodi = 0;
    double palloX = Kori::PalloLepoX;
    double palloY = Kori::PalloLepoY;
    bool heittaa = false;           // the ball flies: the hourglass pointer, the throwing pose
    QString ohje;                   // lOhje
    bool tuloksetNakyvissa = false; // fTulokset
    bool poisNakyvissa = true;      // "Pois"
    QString heittoja = QStringLiteral("Heittoja: 0/10");
    QString osumia = QStringLiteral("Osumia: 0");
    bool ylhaalla = false; // pYlhaalla with lYlhaalla
    double ylhaallaX = 0;
    QString ylhaallaTeksti;
};

class Koripallo
{
public:
    static constexpr int SiirtymaMs = 500;
    // A wait that fell due while the game was paused looks again this soon.
    static constexpr int UudelleenMs = 100;
    static constexpr int AskelMs = 30;
    static constexpr int Heittoja = 10;
    static const QString Ohje;

    Koripallo(Peli &p, Oppitunti &oppitunti);
    ~Koripallo();
    Koripallo(const Koripallo &) = delete;
    Koripallo &operator=(const Koripallo &) = delete;

    // HarjoitteleKoripalloa: the message on the map, the player to the stand (in practice),
    // and after 500 ms the window with the ball in his hands. False when it is open already.
    bool HarjoitteleKoripalloa(int moodi);
    // The mouse on the court: the press marks the start of the drag, the release throws.
    void painettu(double x, double y);
    void vapautettu(double x, double y);
    // Heita: a throw with the drag values; ignored while a ball is in the air.
    void Heita(double xn, double yn);
    // "Pois" (practice only): back to the map.
    void pois();
    // Closed from outside (a new game, the end of the week): no result, no verdict.
    void sulje();

    bool auki() const { return tila_ != Tila::Kiinni; }
    bool nakyvissa() const { return tila_ == Tila::Auki; }
    int moodi() const { return moodi_; }
    int heitot() const { return heitot_; }
    int osumat() const { return osumat_; }
    bool heittaa() const { return heittaa_; }
    const KoriLento &lento() const { return lento_; }
    const Korinakyma &nakyma() const { return n_; }

    // One flight step (the timer calls it; tests may too).
    void askel();

    // The window's side, set by the basketball window.
    std::function<void()> naytaIkkuna; // show fkoris centred, in front
    std::function<void()> suljeIkkuna; // hide it
    std::function<void()> muuttui;     // something shown changed

private:
    enum class Tila { Kiinni, Siirtyy, Auki };

    void nayta();
    void heittoLoppui();
    void testiValmis();
    void suljeItse();
    void ilmoita();

    Peli &p;
    Oppitunti &oppitunti_;
    Tila tila_ = Tila::Kiinni;
    int moodi_ = 0;
    int heitot_ = 0;
    int osumat_ = 0;
    bool heittaa_ = false;
    bool painettu_ = false;
    double alkux_ = 0;
    double alkuy_ = 0;
    KoriLento lento_;
    Korinakyma n_;
    std::unique_ptr<Ajastin> siirtyma_;
    std::unique_ptr<Ajastin> lentoAjastin_;
};
