#pragma once
// fpelihahmo: one pupil, or the player: a live picture of where he stands, floor and room,
// description, intelligence and friendship.
#include "info/ikkunat/TietoApu.h"

class Tietoikkunat;

class HahmoIkkuna : public Tietoikkuna
{
    Q_OBJECT

public:
    static constexpr int PaivitysMs = 200; // hahmotimer

    HahmoIkkuna(Peli &p, Tietoikkunat &avaaja, int hahmoi, QWidget *parent = nullptr);
    int hahmoi() const { return hahmoi_; }

    QLabel *pKuva = nullptr;
    QLabel *lKerros = nullptr;
    Linkki *lHuone = nullptr;
    QLabel *lKuvaus = nullptr;
    Palkki *sVahvuus = nullptr;
    QLabel *lYstavyys = nullptr;
    Palkki *sYstavyys = nullptr;

protected:
    void aktivoitu() override;

private:
    void ajastin();

    Tietoikkunat &avaaja_;
    int hahmoi_;
};
