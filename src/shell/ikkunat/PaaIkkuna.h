#pragma once
// mdimain: the main window. It holds every game window in its MDI area, carries the menu bar
// and the status strip, and is what the rules see as the windows' side (PeliNakyma).
#include "core/Nakyma.h"
#include "shell/ikkunat/Alkuvalikko.h"
#include "shell/ikkunat/Ikkunoija.h"
#include "shell/ikkunat/Lataus.h"
#include "shell/ikkunat/TaustaAlue.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QShortcut;
struct Peli;

class PaaIkkuna : public QMainWindow, public PeliNakyma, public Ikkunoija
{
    Q_OBJECT

public:
    explicit PaaIkkuna(Peli &p, QWidget *parent = nullptr);
    ~PaaIkkuna() override;

    // The game flow; without it the commands that need it do nothing.
    void asetaKomennot(PeliKomennot *komennot) { komennot_ = komennot; }
    PeliKomennot *komennot() const override { return komennot_; }

    // The map window: a "nounload" child that stays for the whole run, hidden until a game is
    // set up. Returns its frame in the MDI area.
    QMdiSubWindow *asetaKartta(QWidget *kartta);
    // The map window may be made later than the main window (it is hidden at the start): `tee`
    // makes it and hands it to asetaKartta. kartta() and the commands that show the map make
    // it first when it is not there yet.
    void asetaKartanTekija(std::function<void()> tee) { kartanTekija_ = std::move(tee); }
    QWidget *kartta();
    // Shows the map window and centres it (the menu "Uusi" and the start menu do this before
    // a new game).
    void naytaKartta() override;

    // Puts a window into the MDI area. A window without the "nounload" tag is deleted when it
    // closes. `kiintea` gives it a fixed frame without the maximise button.
    QMdiSubWindow *lisaaIkkuna(QWidget *ikkuna, bool kiintea = true) override;
    void naytaIkkuna(QWidget *ikkuna) override;
    void aktivoi() override { activateWindow(); }
    TaustaAlue *alue() const { return alue_; }

    // The load handler's part: game menus off, the start menu centred and shown.
    void naytaAlkuvalikko();
    Alkuvalikko *alkuvalikko() const { return alkuvalikko_; }
    Lataus *latausIkkuna() const { return lataus_; }

    // Menu commands and menus by their design names ("mnuUusi", "mnuPeli" ...).
    QAction *toiminto(const QString &nimi) const;
    QMenu *valikko(const QString &nimi) const;
    // Wires a command whose window lives elsewhere (floor plan, information windows, saved
    // games, the music chooser ...). Until wired such a command stays disabled.
    void kytke(const QString &nimi, std::function<void()> toiminto) override;
    // The item lists of the "&Näytä" menus (TeeHahmoValikko). An item opens its window
    // through the matching function below; while it is empty the items stay disabled.
    void teeHahmoValikko();
    // The hidden top-level menu "Juttelu": one item per chat topic.
    void teeJutteluValikko();
    // Ends the program. The program leaves its event loop; tests count the calls.
    std::function<void()> lopetus;

    // --- The shared window procedures
    void KeskitaIkkuna(QWidget *ikkuna) override;
    void AktivoiPaaIkkuna();
    // The help document in the game's own help window (opened once, then brought forward).
    void NaytaOhje();
    QWidget *ohjeIkkuna() const { return ohje_; }
    // The common keys of the child windows: Esc closes `ikkuna` unless it is "nounload",
    // Delete closes all, Home brings the place the player is in forward. True when handled.
    bool NappaimistoK(int nappain, QWidget *ikkuna) override;
    // "&Lukujärjestys": opens the timetable window, or brings the open one forward.
    void naytaLukujarjestys();

    // Shown at the start: maximised, and full screen when the setting says so.
    void naytaAlussa();
    // "Koko &näyttö" (Ctrl+Shift+F): full screen on or off; the setting follows.
    void asetaKokoNaytto(bool paalla);

    // Activate handler: the background of the MDI area by `onkonvt` and the colour depth.
    void paivitaTausta();
    // The application's state changed: holds the game while it is not the active one (with the
    // setting on), lets go when it is again.
    void paivitaTaustatauko(Qt::ApplicationState tila);
    // The pause command (F3).
    void pysaytaTaiJatka();
    // Ends the program at once, storing nothing (the start menu, the endings).
    void lopetaHeti() override;
    bool lopetettu() const { return lopetettu_; }

    // --- PeliNakyma
    void muutaMenut(bool kaytossa) override;
    void suljeKaikki() override;
    void suljeIhanKaikki() override;
    void paivitaTilarivi() override;
    void naytaKarttaIkkuna(bool nakyvissa) override;
    bool lataaPeli() override;
    void naytaEteen(bool kaynnissa) override;
    void lataus(int leveys) override;
    void lopeta() override;
    void naytaPysaytys(bool pysaytetty) override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void teeValikot();
    void teeTilarivi();
    QAction *
    lisaa(QMenu *m, const QString &nimi, const QString &teksti, const QKeySequence &pikanappain = {});
    QAction *
    lisaa(QMenu *m, const QString &nimi, const QString &teksti, const QList<QKeySequence> &pikanappaimet);
    QMenu *lisaaValikko(QMenu *isa, const QString &nimi, const QString &teksti);
    void tyhjaKohta(QMenu *m, const QString &teksti);
    void paivitaIkkunalista();
    void paivitaValintamerkit();
    void avaaParhaat();
    void avaaAsetukset();
    void avaaTiedot();
    void eteenNapautettu();
    QList<QWidget *> avoimetIkkunat() const;
    // A scene is open over the map that it leaves in sight.
    bool kohtausKartanPaalla() const;
    // F5 while no game can be saved tells why (the command has the key whenever it can run).
    void paivitaTallennusNappain();
    void kerroMiksiEiTallenneta();

    Peli &p_;
    PeliKomennot *komennot_ = nullptr;
    TaustaAlue *alue_ = nullptr;
    QPointer<QWidget> kartta_;
    std::function<void()> kartanTekija_;
    QPointer<Alkuvalikko> alkuvalikko_;
    QPointer<Lataus> lataus_;
    QPointer<QWidget> lukujarjestys_;
    QPointer<QWidget> ohje_;
    QPointer<QWidget> huonoLoppu_;
    QShortcut *tallennusEiKay_ = nullptr;
    bool eteenKursori_ = false;
    QSet<QString> kytketyt_;
    QList<QAction *> ikkunalista_;
    bool lopetettu_ = false;
    bool taustaTauko_ = false; // holds Taukosyy::Taustalla

    // The status strip.
    QWidget *pTausta = nullptr;
    QWidget *pKello = nullptr;
    QLabel *lKello = nullptr;
    QLabel *iJuomaV = nullptr;
    QLabel *iAikaV = nullptr;
    QLabel *iEteen = nullptr;
    QLabel *lRahat = nullptr;
    QLabel *lKappaleenNimi = nullptr;
    QLabel *lValit = nullptr;
    QLabel *logo = nullptr;
    // What the strip shows now: the icons are set again only when their number changes.
    int juomaKuvakeNyt_ = -1;
    // The MDI area's background: which one is set (-1 none yet).
    int taustaNyt_ = -1;
    int aikaKuvakeNyt_ = -1;
    // Commands and menus by name, found once (the clock tick updates them twice a second).
    mutable QHash<QString, QPointer<QAction>> toiminnot_;
    mutable QHash<QString, QPointer<QMenu>> valikot_;
};


// The web addresses of the "&Internetissä" menu and the logo.
namespace Osoitteet {
inline constexpr const char *Kotisivu = "https://www.tolvakko.fi/";                // the logo
inline constexpr const char *TekijanSivulla = "https://www.haprakko.fi/tolvakko/"; // "&Tolvakko"
inline constexpr const char *Tekija = "https://www.haprakko.fi/";                  // "&Haprakko"
} // namespace Osoitteet
