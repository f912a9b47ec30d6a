#pragma once
// fruokailu: lunch. The heading, the dish being guessed, the strip of letters (picked ones
// struck through; the hand and a tool tip over it), the lunch on its tray and the glass whose
// water goes down with every wrong letter.
#include <QPixmap>
#include <QWidget>
#include <memory>

class LaiskaIkkuna;
class Ikkunoija;
class QLabel;
class Ruokailu;
struct Peli;

// pKirjaimet: the strip of letters in a fixed-width font; a press picks the letter under it.
class Kirjainrivi : public QWidget
{
    Q_OBJECT

public:
    Kirjainrivi(Ruokailu &ruokailu, QWidget *parent);
    // The letter under x: 1..24, or 0 beyond the strip.
    int kohta(int x) const;
    int kirjaimenLeveys() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    Ruokailu &ruokailu_;
};

class RuokailuIkkuna : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Leveys = 312; // 4680 twips
    static constexpr int Korkeus = 196;
    static constexpr int LasiX = 262;
    static constexpr int LasiY = 104;

    RuokailuIkkuna(Peli &p, Ruokailu &ruokailu, QWidget *parent = nullptr);

    void paivita();

    QLabel *Label1 = nullptr;
    QLabel *lSana = nullptr;
    Kirjainrivi *pKirjaimet = nullptr;
    QLabel *lOhje = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    Ruokailu &ruokailu_;
    QPixmap lasi_;
    QPixmap tarjotin_;
};

// Registers the canteen's window: made at once, shown when lunch starts. Returns the window.
std::shared_ptr<LaiskaIkkuna> KytkeRuokailu(Peli &p, Ruokailu &ruokailu, Ikkunoija &paa);
