#pragma once
// fopettajat "Kaikki opettajat": every teacher with classroom and subject; fopettaja: one
// teacher's picture, description, sex, classroom and subject.
#include "info/ikkunat/TietoApu.h"

class Tietoikkunat;

class KaikkiOpettajat : public Tietoikkuna
{
    Q_OBJECT

public:
    KaikkiOpettajat(Peli &p, Tietoikkunat &avaaja, QWidget *parent = nullptr);

    Rivilista *lopettajat = nullptr;

protected:
    void aktivoitu() override;

private:
    Tietoikkunat &avaaja_;
};

class OpettajaIkkuna : public Tietoikkuna
{
    Q_OBJECT

public:
    OpettajaIkkuna(Peli &p, Tietoikkunat &avaaja, int opettaja, QWidget *parent = nullptr);

    QLabel *iOpettaja = nullptr;
    QLabel *lKuvaus = nullptr;
    QLabel *lsukupuoli = nullptr;
    Linkki *lLuokka = nullptr;
    QLabel *lAine = nullptr;

private:
    Tietoikkunat &avaaja_;
};
