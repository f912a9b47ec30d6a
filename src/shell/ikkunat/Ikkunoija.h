#pragma once
// What the game's windows ask of the main window: a place in its MDI area, the shared keys,
// the menu commands they provide, the game's commands. The main window implements it, so a
// subsystem's window never needs the main window's own header.
#include <QString>
#include <functional>

class QMdiSubWindow;
class QWidget;
class PeliKomennot;

class Ikkunoija
{
public:
    virtual ~Ikkunoija() = default;

    // Puts a window into the MDI area. A window without the "nounload" tag is deleted when it
    // closes. `kiintea` gives it a fixed frame without the maximise button.
    virtual QMdiSubWindow *lisaaIkkuna(QWidget *ikkuna, bool kiintea = true) = 0;
    // Shows a window added above, in front and with the keyboard focus.
    virtual void naytaIkkuna(QWidget *ikkuna) = 0;
    virtual void KeskitaIkkuna(QWidget *ikkuna) = 0;
    // The common keys of the child windows: Esc closes `ikkuna` unless it is "nounload",
    // Delete closes all, Home brings the place the player is in forward. True when handled.
    virtual bool NappaimistoK(int nappain, QWidget *ikkuna) = 0;
    // Wires a menu command whose window lives elsewhere; until wired it stays disabled.
    virtual void kytke(const QString &nimi, std::function<void()> toiminto) = 0;
    // The game flow (new game, pause ...); null before the program has set it.
    virtual PeliKomennot *komennot() const = 0;
    // Gives the main window the keys back (after a dialog).
    virtual void aktivoi() = 0;
    // Shows the map window and centres it, before a new game.
    virtual void naytaKartta() = 0;
    // Ends the program at once, storing nothing (the start menu, the endings).
    virtual void lopetaHeti() = 0;

    // The "&Näytä" menus' items open their windows through these.
    std::function<void(int huone)> naytaHuone;
    std::function<void(int hahmo)> naytaHahmo;
    std::function<void(int opettaja)> naytaOpettaja; // zero-based
};

// NappaimistoK for any game window: finds the main window above it.
bool NappaimistoK(int nappain, QWidget *ikkuna);
