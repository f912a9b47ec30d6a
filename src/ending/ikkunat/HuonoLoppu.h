#pragma once
// floppuhuono: the bad ending in its three modes (failed year, dried out, late). Explains
// what went wrong and offers a new game or the end of the program.
#include <QDialog>

class QLabel;
class QPushButton;
class Ikkunoija;
struct Peli;

class HuonoLoppuIkkuna : public QDialog
{
    Q_OBJECT

public:
    HuonoLoppuIkkuna(Peli &p, Ikkunoija &paa, QWidget *isa, int moodi);

    int moodi() const { return moodi_; }
    // "Uusi peli": hidden (closed with the other windows later), then a fresh game.
    void uusiPeli();
    // "Sulje peli": the settings are stored as on a normal exit, and the program ends at once.
    void suljePeli();
    void reject() override {}

    QLabel *Image3 = nullptr;
    QLabel *lTeksti = nullptr;
    QPushButton *Command2 = nullptr; // "Uusi peli"
    QPushButton *Command1 = nullptr; // "Sulje peli"

private:
    Peli &p_;
    Ikkunoija &paa_;
    int moodi_;
};
