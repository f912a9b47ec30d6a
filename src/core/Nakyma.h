#pragma once
// What the game's rules ask of the windows. The main window implements it in the program;
// tests implement it with a recorder. Rules never include QtWidgets: they call these.
#include <QString>
#include <QStringList>

// What the status strip along the main window's top shows; the clock tick fills it and the
// main window draws it (Tilarivi is kept in the state, so tests read it directly).
struct Tilarivi
{
    QString kello;         // lKello: "7.50  maanantai"
    QString rahat = QStringLiteral("-");  // lRahat: "Rahat: 10 €"
    QString valit = QStringLiteral("-");  // lValit: "Suhteet: 53%"
    int juomaKuvake = 202; // iJuomaV: icon 201 (red) or 202 (grey)
    QString juomaTagi = QStringLiteral("0");
    QString juomaVihje;    // "Juoman riittäminen: 5 h 0 min"
    int aikaKuvake = 206;  // iAikaV: icon 205 (red) or 206 (grey)
    QString aikaTagi = QStringLiteral("0");
    QString aikaVihje;     // "Aikaa seuraavan tunnin alkamiseen: 40 min" / "Koulu on kiinni"
    bool eteenNakyvissa = false; // iEteen
    bool tallennusKaytossa = false; // "Uusi", "Lataa peli...", "Tallenna peli..." enabled
    bool pysaytysKaytossa = false;  // mnuPysayta enabled
    bool nakyvissa = true;          // pTausta shown
    bool kelloNakyvissa = true;     // lKello and pKello (hidden during a lesson)
    QString kappaleenNimi;          // lKappaleenNimi (hidden)
};

// The place panel at the bottom of the map window: which place the player stands on, its
// text and its one action button. The place rules fill it; the map window shows it.
struct Paikkapaneeli
{
    QString otsikko;  // fPaikka's title: the place's name, empty when no place is shown
    QString teksti;   // lPaikka
    QString nappi;    // cPaikka(0)'s caption, with its "&" access key
    bool kaytossa = true;
    bool nakyvissa = false;
    int kerros = 0;   // the floor the panel was filled on (both floors have "Portaat (1)")
};

// The pupil panel (fOppilas) in the same place at the bottom of the map window: the pupil the
// player faces, his name and icon, and the contract button's state. The proximity rules fill
// it every frame; the map window shows it in place of the floor summary (fPaa).
struct Oppilaspaneeli
{
    // fOppilas shown (fPaa hidden), and the pupil it was opened for.
    bool nakyvissa = false;
    int hahmo = 0;
    // fOppilas's caption (the pupil's name) and iOppilas: icon resource kuvasarja + 300.
    QString otsikko;
    int kuvake = 0;
    // clsopimus: its caption and whether it is enabled.
    QString sopimus = QStringLiteral("Tee &lunttisopimus");
    bool sopimusKaytossa = false;
    // The chat list fJuttelu is open; closed when nobody is near. Its caption ("Juttelu: " and
    // the pupil's name) and its lines: the topics drawn and the way out.
    bool juttelu = false;
    QString juttelunOtsikko = QStringLiteral("Juttelu");
    QStringList juttelurivit;
};

// The map window's own captions that the clock tick fills.
struct Karttarivi
{
    QString kerros;           // fPaa's caption: "Kerros 1"
    QString oppilaat;         // lOppilaat: "käytävällä: 3" and "huoneissa: 12" on two lines
    QString fr;               // lFR: frames in the last half second
    bool frNakyvissa = false; // only when the program was started with a command line
};

// The day's programme that the map view shows while `paivatieto` is on; the space key ends it.
struct Paivaohjelma
{
    QString otsikko;    // "Päivä 1: maanantai"
    QString ohjelma;    // "Päivän ohjelma"
    QStringList aineet; // the seven lessons' subjects, an empty line for a free slot
    QString kehote;     // "(paina välilyöntiä)"
};

class PeliNakyma
{
public:
    virtual ~PeliNakyma() = default;
    // MuutaMenut: the five menus of the main window together.
    virtual void muutaMenut(bool kaytossa) = 0;
    // SuljeKaikki / SuljeIhanKaikki.
    virtual void suljeKaikki() = 0;
    virtual void suljeIhanKaikki() = 0;
    // The status strip changed (p.tilarivi).
    virtual void paivitaTilarivi() = 0;
    // Shows or hides the map window: a scene that covers the map opened, or the last one closed.
    virtual void naytaKarttaIkkuna(bool nakyvissa) = 0;
    // Fast-forward started or ended: the pointer is the hourglass meanwhile.
    virtual void naytaEteen(bool kaynnissa) { (void)kaynnissa; }
    // LataaPeliE: the load dialog, then the saved game; false when nothing was loaded.
    virtual bool lataaPeli() { return false; }
    // The loading strip: shows it with the bar at `leveys` pixels; a negative width closes it.
    virtual void lataus(int leveys) = 0;
    // Ends the program (after the map window's unload has stored the settings).
    virtual void lopeta() = 0;
    // The pause command: caption "&Jatka" while paused ("&Pysäytä" otherwise), and while
    // paused only "&Peli" and "&Ohje" stay usable (the game menus were just disabled).
    virtual void naytaPysaytys(bool pysaytetty) { (void)pysaytetty; }
};

// What the windows ask of the game's flow (new game, pause, fast-forward ...). The game flow
// (src/core/Kulku) implements it; the main window and the start menu call it.
class PeliKomennot
{
public:
    virtual ~PeliKomennot() = default;
    // UusiPeli: 0 plain new game, 2 with the principal's talk, 3 loading a saved game.
    virtual void uusiPeli(int tapa) = 0;
    // "&Lataa peli...": the load dialog; a good file closes the game before and takes its
    // place. False when nothing was loaded (the game before goes on).
    virtual bool lataa() { return false; }
    // "&Pysäytä" / "&Jatka".
    virtual void pysaytaTaiJatka() = 0;
    // The fast-forward button iEteen.
    virtual void eteen() = 0;
    // The map window's unload: stores the settings and the high-score list.
    virtual void tallennaLopuksi() = 0;
    // Shift+F12 on the map: the code console (only with its word on the command line).
    virtual void koodiMoodi() {}
};
