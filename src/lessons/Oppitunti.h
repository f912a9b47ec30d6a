#pragma once
// A lesson: entering the classroom from its door, the class walking in and sitting down (the
// 60 ms classroom animation), the script stepper, the speech box with its "continue" wait,
// questions to the player and to classmates with the 20-second countdown, and the end of the
// lesson. Nothing here waits: every wait (the player's Down arrow, an answer, an activity) is a
// state that a key press, a click or a timer on the game's scheduler moves on.
//
// The lesson registers itself as the scene KohtausId::Oppitunti; the lesson window (fot) sets
// the hooks below and shows what `nakyma()` holds.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct Peli;
class Ajastin;

// Whether (x, y) is a place pupil i can take in the classroom picture: on its way from the
// door (LuokanOviX, LuokanOviY) to its desk, at its desk, or about to be seated there (x -5).
bool LuokkapaikkaMahdollinen(int i, int x, int y);

// What the lesson window shows; the rules keep it up to date.
struct Luokkanakyma
{
    QString otsikko;           // "Oppitunti: historia (Pakarinen)"
    int opettajanKuvake = 0;   // iOpettaja: icon resource 400 + the teacher's index
    QString puheet;            // lPuheet: everything said in the lesson, an empty line between
    bool nuoliValkoinen = false; // lNuoli blinks while the lesson waits for the player
    bool odottaa = false;        // the lesson waits for the Down arrow
    QStringList vastaukset;    // cPV: "(valitse vastaus)" and the four answers, sorted
    int valittu = 0;           // the selected row of cPV
    bool vastausKaytossa = false; // cPuhu and cPV take the player's answer
    bool aikaNakyvissa = false;   // fAika
    int aikaa = 0;                // sAika: seconds left to answer
    // The figures in the classroom picture (405 x 197): the player and pupils 1..20; the
    // pupils' positions are their luokkax, luokkay. Facing: 1 left, 2 up, 4 down.
    int omax = 356;
    int omay = 16;
    int omaSuunta = 4;
    std::array<int, 21> suunta{};
    bool ohi = false;          // the lesson is over: no figures are drawn
    // Cheat notes: the two buttons, the note box over the classroom with its text, and the
    // passed note drawn on a desk (lappux 0: none).
    bool ostaKaytossa = false;   // cllappu "&Osta lunttilappu"
    bool katsoKaytossa = false;  // cllappuk "&Katso lunttilappu"
    bool lappuNakyvissa = false; // pllappu
    QString lapunTeksti;         // lllappu
    int lappux = 0;
    int lappuy = 0;
};

class Oppitunti
{
public:
    static constexpr int AnimaatioMs = 60;
    static constexpr int VilkkuMs = 400;
    static constexpr int LaskuriMs = 1000;
    static constexpr int SiirtymaMs = 500;
    static constexpr int VastausAika = 20;
    // While no lesson is under way the stepper looks again this often.
    static constexpr int OdotusMs = 250;
    static constexpr int OvelleX = 356;
    static constexpr int OvelleY = 16;
    // A cheat note moves one desk every this often; the player reads it this long.
    static constexpr int LappuAskelMs = 250;
    static constexpr int LappuNakyyMs = 1500;
    // Where the passed note lies on a desk of the front row and of the back row.
    static constexpr int LappuEtuY = 90;
    static constexpr int LappuTakaY = 143;

    explicit Oppitunti(Peli &p);
    ~Oppitunti();
    Oppitunti(const Oppitunti &) = delete;
    Oppitunti &operator=(const Oppitunti &) = delete;

    // MeneLuokkaan: enters the lesson in classroom `luokkai` if it is that room's lesson and
    // the clock is between five to the hour and 14 past; true when the lesson opens.
    bool MeneLuokkaan(int luokkai);
    // The lesson window has been shown (its first activation): the animation starts.
    void ikkunaNaytetty();
    // The Down arrow, or a click on the arrow.
    void jatka();
    // cPV: the player selects row `rivi` (0 is "(valitse vastaus)").
    void valitse(int rivi);
    // cPuhu, or Enter in cPV: the player says the selected answer.
    void sanoVastaus();
    // cllappu: buys a cheat note from the contract partner, who passes it along his row.
    void ostaLappu();
    // cllappuk: looks at the bought note, at the risk of being caught.
    void katsoLappu();
    // lllappu: a click on the note's text puts it away.
    void piilotaLappu();
    // The end of the lesson as its end line does it: the map back, the pupils leaving, the
    // clock on to a quarter to the lesson's hour (never back). Also when the lesson is closed
    // from outside (a new game, the end of the week, the end of the day), and by itself when
    // its minutes are over at a quarter to, whatever line the script is on.
    void lopeta();

    bool auki() const { return tila_ != Tila::Kiinni; }
    bool kaynnissa() const { return eialku_; }
    int huonei() const { return huonei_; }
    int paiva() const { return paiva_; }
    int tunti() const { return tunti_; }
    // The hour the lesson was entered for (8..15), fixed at the door.
    int tunninAlku() const { return tunninTunti_; }
    int rivinro() const { return rivinro_; }
    int muunnelma() const { return muunnelma_; }
    bool venaa() const { return venaa_; }
    bool aktiviteetti() const { return tila_ == Tila::Aktiviteetti; }
    const QString &oikeavastaus() const { return oikeavastaus_; }
    // A note is on its way along a row.
    bool lappuMatkalla() const;
    const Luokkanakyma &nakyma() const { return n_; }

    // One frame of the classroom animation (Timer3) and one script step (Timer2); the timers
    // call them, tests may too.
    void animaatioAskel();
    void askel();

    // The window's side, set by the lesson window.
    std::function<void()> naytaIkkuna;  // create and show fot (after the 500 ms on the map)
    std::function<void()> suljeIkkuna;  // unload fot
    std::function<void()> muuttui;      // something shown changed
    std::function<void()> puheLisattiin; // a line was added to the speech box (it scrolls)

private:
    enum class Tila { Kiinni, Siirtyy, Luokassa, Aktiviteetti };

    void avaaIkkuna();
    // The lesson's minutes are over: a quarter to its own hour has come.
    bool aikaOhi() const;
    void aloitaSkripti();
    void seuraava();
    void seuraavaMyohemmin();
    void suoritaRivi(const QString &rivi);
    void kysymys(QString argumentti);
    void pelaajaVastaa();
    void aikaLoppui();
    void arvioi();
    void laskuriTikki();
    void kysymysEtenee();
    void lappuAskel();
    void kirjoitaLappu();
    void naytaLappu();
    void lopetaLapunKulku();
    void sano(const QString &teksti, bool odota, std::function<void()> sitten = {});
    int arvoHuoneesta(bool vainHeikot);
    void ilmoita();

    Peli &p;
    Tila tila_ = Tila::Kiinni;
    Luokkanakyma n_;
    int huonei_ = 0;
    // The lesson's own hour, and the clock (whole seconds of the day) when the player came in:
    // the lesson keeps both until it ends.
    int tunninTunti_ = 0;
    std::int64_t sisaanS_ = 0;
    int paiva_ = 0;
    int tunti_ = 0;
    int rivinro_ = 0;
    int riveja_ = 0;
    int muunnelma_ = 1;
    // The activity scene open over the lesson, if any.
    QString aktiviteetti_;
    bool eialku_ = false;
    // The question put to the player: open from the question until its answer is judged.
    bool kysymysAuki_ = false;
    bool venaa_ = false;
    bool sanottu_ = false;
    QString sanottuVastaus_;
    QString oikeavastaus_;
    std::array<QString, 4> vaihtoehdot_;
    // The continuation of the present "continue" wait, and of the waits that a line said in
    // between (the teacher catching a cheat note) broke into, the innermost last.
    std::function<void()> jatko_;
    std::vector<std::function<void()>> odotukset_;
    // The note on its way: the seats of its row from column 0 on, and the column it reaches
    // next.
    std::array<int, 7> lapunReitti_{};
    int lapunSarake_ = -1;
    int lapunKirjoittaja_ = 0;

    std::unique_ptr<Ajastin> siirtyma_;  // the 500 ms with the message on the map
    std::unique_ptr<Ajastin> animaatio_; // Timer3
    std::unique_ptr<Ajastin> askel_;     // Timer2
    std::unique_ptr<Ajastin> laskuri_;   // tAika
    std::unique_ptr<Ajastin> vilkku_;    // the arrow's blink
    std::unique_ptr<Ajastin> lappuKulkee_; // the note passed from desk to desk
    std::unique_ptr<Ajastin> lappuNakyy_;  // the note box shown for a moment
};
