#pragma once
// fkoris, "Koripallo": the court with Eetu, the ball, the rim, the net and the backboard; the
// results of a test, the instruction and "Pois". Shows what the rules (activities/Koripallo)
// hold and turns the mouse into throws.
#include <QWidget>
#include <memory>

class Ikkunoija;
class Koripallo;
class Oppitunti;
class QGroupBox;
class QLabel;
class QPushButton;
struct Peli;

class KoripalloIkkuna : public QWidget
{
    Q_OBJECT

public:
    KoripalloIkkuna(Peli &p, Ikkunoija &paa, Oppitunti &oppitunti);
    ~KoripalloIkkuna() override;

    Koripallo &saannot() { return *k_; }
    QWidget *kentta() const;
    QLabel *lOhje = nullptr;
    QPushButton *Command1 = nullptr; // "Pois"
    QGroupBox *fTulokset = nullptr;
    QLabel *lHeittoja = nullptr;
    QLabel *lOsumia = nullptr;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    class Kentta;
    void paivita();

    Peli &p_;
    Ikkunoija &paa_;
    std::unique_ptr<Koripallo> k_;
    Kentta *kentta_ = nullptr;
};

// Registers the basketball scene: the stand on the map, the sports lessons' tests.
void AsennaKoripallo(Peli &p, Ikkunoija &paa, Oppitunti &oppitunti);
