#pragma once
// fot: the lesson window. The classroom seen from above (the teacher, the blackboard, the
// doorway, fifteen desks and the class walking in), the speech box with its blinking
// "continue" arrow, the answer list, the answer button and the countdown. It shows what the
// lesson's rules (Oppitunti) hold and turns keys and clicks into their calls.
#include <QImage>
#include <QWidget>
#include <memory>

class Ajastin;
class Ikkunoija;
class Oppitunti;
class QComboBox;
class QLabel;
class QPushButton;
struct Peli;

class OppituntiIkkuna : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Leveys = 403;   // 6045 twips
    static constexpr int Korkeus = 401;  // 6015 twips
    static constexpr int LuokkaLeveys = 405;
    static constexpr int LuokkaKorkeus = 197;

    OppituntiIkkuna(Peli &p, Oppitunti &tunti, QWidget *parent = nullptr);
    ~OppituntiIkkuna() override;

    // Takes the rules' state into the controls.
    void paivita();
    // A line was added to the speech box: it scrolls up so that its last line shows.
    void puheLisattiin();

    QWidget *pPuheet = nullptr;
    QLabel *lPuheet = nullptr;
    QLabel *lNuoli = nullptr;
    QComboBox *cPV = nullptr;
    QPushButton *cPuhu = nullptr;
    QWidget *fAika = nullptr;
    QLabel *lAikaa = nullptr;
    QWidget *Frame1 = nullptr;
    QPushButton *cllappu = nullptr;
    QPushButton *cllappuk = nullptr;
    QWidget *pllappu = nullptr;
    QLabel *lllappu = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void teeTausta();
    void piirraLuokka();
    void vierita();
    // Alt+O and Alt+K while the lesson has the keys: the note button they name, when it is
    // enabled (the menu bar's Alt+O stays for the rest of the time).
    QPushButton *lapunNappain(const QKeyEvent *e) const;
    bool pikanappain(QEvent *e);

    Peli &p_;
    Oppitunti &tunti_;
    QImage pLuokkaT; // the empty classroom with its desks
    QImage pLuokka;  // the frame being composed
    std::unique_ptr<Ajastin> vieritys_;
    double vierityskohta_ = 0;
    int vieritysKohde_ = 0;
    double askel_ = 0;
};

// Sets the lesson's window hooks: the window is made when a lesson opens and goes when it ends.
void KytkeOppitunti(Peli &p, Oppitunti &tunti, Ikkunoija &paa);
