#pragma once
// fPiano, "Piano": the picture of which key plays which, seven keys with their note names and
// function keys, the instruction, the note strip and "Esitä!". F3..F9 reach the rules
// (activities/Piano) before the main window's shortcuts.
#include <QWidget>
#include <memory>

class Ikkunoija;
class Oppitunti;
class Piano;
class QLabel;
class QPushButton;
struct Peli;

class PianoIkkuna : public QWidget
{
    Q_OBJECT

public:
    PianoIkkuna(Peli &p, Ikkunoija &paa, Oppitunti &oppitunti);
    ~PianoIkkuna() override;

    Piano &saannot() { return *piano_; }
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
    void paivita();

    Peli &p_;
    Ikkunoija &paa_;
    std::unique_ptr<Piano> piano_;
    Koskettimet *koskettimet_ = nullptr;
    QLabel *Picture1_ = nullptr;
    bool kuvaLadattu_ = false;
};

// Registers the piano scene of the music lesson.
void AsennaPiano(Peli &p, Ikkunoija &paa, Oppitunti &oppitunti);
