#pragma once
// fTietokone: the library computer. The teacher's or the librarian's face at the top left with
// the note about schoolwork, the computer drawn with its screen (32 x 20 cells in a
// fixed-width font), the password note beside it and "Pois".
#include <QPixmap>
#include <QWidget>
#include <memory>

class LaiskaIkkuna;
class Ikkunoija;
class QLabel;
class QPushButton;
class Tietokone;
struct Peli;

class TietokoneIkkuna : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Leveys = 314; // 4710 twips
    static constexpr int Korkeus = 352;
    static constexpr int KoneX = 13;
    static constexpr int KoneY = 68;
    // pNaytto: 8 x 8 pixels a cell, in the picture's hole.
    static constexpr int RuutuX = KoneX + 16;
    static constexpr int RuutuY = KoneY + 14;
    static constexpr int Solu = 8;
    static constexpr int RivinKorkeus = 16;

    TietokoneIkkuna(Peli &p, Tietokone &kone, QWidget *parent = nullptr);

    void paivita();

    QLabel *lOhje = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void piirraNaytto(QPainter &g);

    Tietokone &kone_;
    QPixmap kone_kuva_;
    bool koneLadattu_ = false;
    QPixmap kasvot_;
    int kasvojenNumero_ = -1;
};

// Registers the computer's window: made at once, shown when the scene opens. Returns the window.
std::shared_ptr<LaiskaIkkuna> KytkeTietokone(Peli &p, Tietokone &kone, Ikkunoija &paa);
