#pragma once
// fparhaat "Parhaat arvosanat": the ten best years, with a command that clears the list.
#include "shell/ikkunat/TaukoDialogi.h"

class QListWidget;
class QPushButton;
struct Peli;

class Parhaat : public TaukoDialogi
{
    Q_OBJECT

public:
    explicit Parhaat(Peli &p, QWidget *parent = nullptr);

    // Fills the list from the high-score table.
    void tayta();
    // "Tyhjennä lista": asks first; on Yes clears and saves.
    void tyhjenna();
    void accept() override; // "OK": the map's updating resumes
    void reject() override { accept(); } // Esc as "OK": the list has nothing to undo

    QListWidget *lLista = nullptr;
    QPushButton *cOK = nullptr;
    QPushButton *cTyhjenna = nullptr;

private:
    Peli &p_;
};
