#pragma once
// fTiedot "Tietoa pelistä": the program's name, version, rights and comment line.
#include "shell/ikkunat/TaukoDialogi.h"

class QLabel;
struct Peli;

class TietoaPelista : public TaukoDialogi
{
    Q_OBJECT

public:
    explicit TietoaPelista(Peli &p, QWidget *parent = nullptr);
    void accept() override; // "OK": the map's updating resumes
    void reject() override { accept(); }

    QLabel *lNimi = nullptr;
    QLabel *lVersio = nullptr;
    QLabel *lOikeudet = nullptr;
    QLabel *lKommentit = nullptr;

private:
    Peli &p_;
};
