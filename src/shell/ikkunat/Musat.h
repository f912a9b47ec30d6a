#pragma once
// fmusat: the play-list chooser, one tick box per piece of the music list.
#include "shell/ikkunat/TaukoDialogi.h"

class QListWidget;
class QPushButton;
struct Peli;

class Musat : public TaukoDialogi
{
public:
    Musat(Peli &p, QWidget *parent = nullptr);
    // "&Soitettavat kappaleet...": stops the game and opens the chooser modally without
    // waiting; it closes itself on "&OK" (or Esc) and lets the game run again.
    static Musat *nayta(Peli &p, QWidget *parent);

    QListWidget *lMusat;
    QPushButton *cValitse;
    QPushButton *cTyhjenna;
    QPushButton *cOK;

    // Esc closes the chooser leaving the play list as it was.

private:
    void asetaKaikki(bool valittu);
    void hyvaksy();
    Peli &p_;
};
