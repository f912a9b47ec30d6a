#pragma once
// fPiano, "Piano": the picture of which key plays which, seven keys with their note names and
// function keys, the instruction, the note strip and "Esitä!". F3..F9 reach the rules
// (activities/Piano) before the main window's shortcuts.
#include <QWidget>

class Piano;
class QLabel;
class QPushButton;

class PianoIkkuna : public QWidget
{
    Q_OBJECT

public:
    // Shows what saannot hold; the rules live on when the window goes.
    explicit PianoIkkuna(Piano &saannot);
    ~PianoIkkuna() override;

    Piano &saannot() { return *piano_; }
    // Shows the rules' state now.
    void paivita();
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr; // "Esitä!"
    QWidget *Picture2 = nullptr;     // the note strip

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    class Koskettimet;
    class Nauha;

    Piano *piano_;
    Koskettimet *koskettimet_ = nullptr;
    QLabel *Picture1_ = nullptr;
    bool kuvaLadattu_ = false;
};

