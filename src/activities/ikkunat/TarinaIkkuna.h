#pragma once
// ekaruutu: the opening story's window. "Tervetuloa peliin!", the story, Eetu juggling three
// balls at the top right, the tick box "Sivuuta rehtorin puhuttelu" and "&Jatka".
#include <QPixmap>
#include <QWidget>
#include <memory>

class LaiskaIkkuna;
class Ikkunoija;
class QCheckBox;
class QLabel;
class QPushButton;
class Tarina;
struct Peli;

class TarinaIkkuna : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Leveys = 431; // 6465 twips
    static constexpr int Korkeus = 352;
    // The juggler's place (the picture's top left at home).
    static constexpr int KuvaX = 370;
    static constexpr int KuvaY = 8;

    TarinaIkkuna(Peli &p, Tarina &tarina, QWidget *parent = nullptr);

    // The scene opened: the tick box as stored, the focus on "&Jatka".
    void alusta();
    // The juggling moved.
    void paivita();

    QLabel *Label1 = nullptr;
    QLabel *teksti = nullptr;
    QCheckBox *chSivuuta = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    Tarina &tarina_;
    QPixmap jonglooja_;
};

// Registers the story's window: made at once, shown when the scene opens; "&Jatka" starts the
// game through the main window's commands. Returns the window.
std::shared_ptr<LaiskaIkkuna> KytkeTarina(Peli &p, Tarina &tarina, Ikkunoija &paa);
