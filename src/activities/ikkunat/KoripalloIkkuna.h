#pragma once
// fkoris, "Koripallo": the court with Eetu, the ball, the rim, the net and the backboard; the
// results of a test, the instruction and "Pois". Shows what the rules (activities/Koripallo)
// hold and turns the mouse into throws.
#include <QWidget>

class Koripallo;
class QGroupBox;
class QLabel;
class QPushButton;

class KoripalloIkkuna : public QWidget
{
    Q_OBJECT

public:
    // Shows what saannot hold; the rules live on when the window goes.
    explicit KoripalloIkkuna(Koripallo &saannot);
    ~KoripalloIkkuna() override;

    Koripallo &saannot() { return *k_; }
    // Shows the rules' state now.
    void paivita();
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

    Koripallo *k_;
    Kentta *kentta_ = nullptr;
};

