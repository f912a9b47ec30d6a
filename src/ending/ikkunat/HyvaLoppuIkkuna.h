#pragma once
// floppuhyva "Pääsit pelin läpi!": the good ending. The banner, the summer picture and the
// text, the parade strip with the name under it, and the buttons: the high-score list, a new
// game and the end of the program.
#include <QDialog>

class QLabel;
class QPushButton;
class HyvaLoppuKohtaus;
class Ikkunoija;
struct Peli;

class HyvaLoppuIkkuna : public QDialog
{
    Q_OBJECT

public:
    HyvaLoppuIkkuna(Peli &p, HyvaLoppuKohtaus &kohtaus, Ikkunoija &paa, QWidget *isa);

    // The parade moved: the figure and its name follow.
    void paivita();
    // "Parhaat arvosanat": the list, modally; the parade waits for it.
    void naytaParhaat();
    // "Uusi peli": hidden, then a fresh game (which closes the ending and the ceremony).
    void uusiPeli();
    // "Sulje peli": the settings are stored and the program ends at once, parade or not.
    void suljePeli();
    // Closed by the rules.
    void sulje();
    // Esc skips the parade (the window itself stays: only its buttons end it).
    void reject() override;

    // The lawn at the bottom of the strip, and the frame round each figure's picture.
    static constexpr int NurmenKorkeus = 4;
    static constexpr int Kehys = 1;

    QLabel *Image3 = nullptr;
    QLabel *lTeksti = nullptr;
    QLabel *Label1 = nullptr;   // "-Tolvakko -tiimi"
    QWidget *pTausta = nullptr; // the parade strip
    QLabel *pHahmo = nullptr;   // the figure in it
    QLabel *lNimi = nullptr;
    QLabel *lSivuuta = nullptr;      // "Sivuuta ->" while the parade runs
    QPushButton *Command2 = nullptr; // "Parhaat arvosanat"
    QPushButton *Command3 = nullptr; // "Uusi peli"
    QPushButton *Command1 = nullptr; // "Sulje peli"

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Peli &p_;
    HyvaLoppuKohtaus &k_;
    Ikkunoija &paa_;
    int kuvake_ = 0;
    bool suljetaan_ = false;
};
