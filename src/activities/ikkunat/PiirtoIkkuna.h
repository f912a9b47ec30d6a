#pragma once
// fPiirto, "Piirtäminen": the 200 × 200 picture under the pencil pointer, the task, the
// 16-colour palette strip with the brush colour, "Tyhjennä" and "Valmis!". The picture is
// the rules' (activities/Piirtaminen): it stays whatever covers the window.
#include <QWidget>

class Piirtaminen;
class QLabel;
class QPushButton;
class QToolButton;

class PiirtoIkkuna : public QWidget
{
    Q_OBJECT

public:
    // Shows what saannot hold; the rules live on when the window goes.
    explicit PiirtoIkkuna(Piirtaminen &saannot);
    ~PiirtoIkkuna() override;

    Piirtaminen &saannot() { return *piirto_; }
    // Shows the rules' state now.
    void paivita();
    QWidget *Picture1 = nullptr; // the drawing (200 × 200 inside a 2-pixel frame)
    QWidget *pVarit = nullptr;   // the palette strip
    QWidget *pVari = nullptr;    // the brush colour
    QLabel *Label1 = nullptr;
    QToolButton *Command2 = nullptr; // "Tyhjennä"
    QPushButton *Command1 = nullptr; // "Valmis!"
    static constexpr int Kehys = 2;  // the drawing's frame, outside its 200 × 200 pixels

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    class Kuva;
    class Varit;
    class Vari;

    Piirtaminen *piirto_;
};

