#pragma once
// falkuvalikko: the start menu. A small framed child window in the middle of the main window
// with four large text buttons; it grows from a dot unless transition effects are off.
#include <QWidget>
#include <array>
#include <memory>

class Ajastin;
class PaaIkkuna;
struct Peli;

class Alkuvalikko : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Leveys = 375; // design size, 5 625 x 3 615 twips
    static constexpr int Korkeus = 241;
    static constexpr int Askelia = 20;
    static constexpr int AskelMs = 20;

    Alkuvalikko(Peli &p, PaaIkkuna &paa, QWidget *parent = nullptr);
    ~Alkuvalikko() override;

    // Activate handler: reads the effects setting and grows to full size (or is there at once).
    void aktivoi();
    // An item chosen: 0 new game, 1 load a game, 2 help, 3 quit.
    void valitse(int kohta);

    bool paneeliNakyvissa() const { return paneeli_; }
    int korostettu() const { return korostettu_; }
    QRect kohdanAlue(int kohta) const;
    static QString kohdanTeksti(int kohta);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *kehys() const;
    void kasva();
    void valmis();
    void korosta(int kohta);
    int kohtaPisteessa(const QPoint &piste) const;

    Peli &p_;
    PaaIkkuna &paa_;
    std::unique_ptr<Ajastin> ajastin_;
    int askel_ = 0;
    QSize alku_;
    bool paneeli_ = false;
    int korostettu_ = -1;
};
