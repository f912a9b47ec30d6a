#pragma once
// fhuoneet "Kaikki huoneet": every room with its floor, occupants and teacher; fhuone: one
// room, its teacher and who is in it.
#include "info/ikkunat/TietoApu.h"

class QListWidget;
class Tietoikkunat;

class KaikkiHuoneet : public Tietoikkuna
{
    Q_OBJECT

public:
    static constexpr int PaivitysMs = 1000;

    KaikkiHuoneet(Peli &p, Tietoikkunat &avaaja, QWidget *parent = nullptr);

    Rivilista *lhuoneet = nullptr;
    QLabel *lei = nullptr;

protected:
    void aktivoitu() override;

private:
    void rakenna();
    void ajastin();

    Tietoikkunat &avaaja_;
    int edellinen_ = -1;
};

class HuoneIkkuna : public Tietoikkuna
{
    Q_OBJECT

public:
    static constexpr int PaivitysMs = 500;

    HuoneIkkuna(Peli &p, Tietoikkunat &avaaja, int huone, QWidget *parent = nullptr);
    int huone() const { return huone_; }

    QLabel *lKerros = nullptr;
    Linkki *lOpettaja = nullptr;
    QLabel *lHuoneessa = nullptr;
    QListWidget *lH = nullptr;

protected:
    void aktivoitu() override;

private:
    void ajastin();

    Tietoikkunat &avaaja_;
    int huone_;
    int edellinen_ = -1;
    bool pakota_ = true;
};
