#pragma once
// frkanslia: the principal's office. The desk across the top with the principal in his chair,
// the office floor where Eetu walks, the blinking skip link, and the talk box that scrolls so
// that the newest line shows at its bottom.
#include <QImage>
#include <QWidget>
#include <memory>

class LaiskaIkkuna;
class Ajastin;
class Ikkunoija;
class Kanslia;
class QLabel;
struct Peli;

class KansliaIkkuna : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Leveys = 280; // 4215 twips with the frame
    static constexpr int Korkeus = 258;
    static constexpr int PoytaKorkeus = 41;  // Image1, 615 twips
    static constexpr int LattiaKorkeus = 85; // 1275 twips
    static constexpr int PuheX = 7;
    static constexpr int PuheY = PoytaKorkeus + LattiaKorkeus + 5;
    static constexpr int PuheLeveys = 265;  // 3975 twips
    static constexpr int PuheKorkeus = 121; // 1815 twips

    KansliaIkkuna(Peli &p, Kanslia &kanslia, QWidget *parent = nullptr);
    ~KansliaIkkuna() override;

    // The walk and the link from the rules.
    void paivita();
    // A line was added: the box moves its text up so that the newest line shows.
    void puheLisattiin();
    // A new visit: the talk box empty and at its top.
    void alusta();

    QLabel *lSivuuta = nullptr;
    QLabel *lJatka = nullptr; // the hint while a later visit waits for the Down arrow
    QWidget *pPuheetT = nullptr;
    QLabel *lPuheetT = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void piirraLattia();
    void vierita();

    Peli &p_;
    Kanslia &kanslia_;
    QImage poyta_;
    QImage lattiaT_; // the empty floor
    QImage pBB;      // the floor with Eetu on it
    QImage rehtori_;
    std::unique_ptr<Ajastin> vieritys_;
    double vierityskohta_ = 0;
    int vieritysKohde_ = 0;
    double askel_ = 0;
};

// Registers the office's window: made when Eetu first walks in, shown then. Returns its holder.
std::shared_ptr<LaiskaIkkuna> KytkeKanslia(Peli &p, Kanslia &kanslia, Ikkunoija &paa);
