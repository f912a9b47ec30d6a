#pragma once
// fLoppu "Todistustenjako": the report-card ceremony. The class before the stage, and the card
// rising over them; the ceremony's rules (ending/Todistustilaisuus) move it. The player cannot
// close the window: it goes when the ending after it goes.
#include <QDialog>

class QLabel;
class Todistustilaisuus;
struct Peli;

class TodistusIkkuna : public QDialog
{
    Q_OBJECT

public:
    TodistusIkkuna(Peli &p, Todistustilaisuus &tilaisuus, QWidget *isa);

    // The card where the rules have it, and its text.
    void paivita();
    // Closed by the rules (a new game, or the ending gone).
    void sulje();
    void reject() override {}

    QLabel *tausta = nullptr;
    QWidget *pTodistus = nullptr;
    QLabel *Label1 = nullptr; // "TODISTUS"
    QLabel *Label2 = nullptr; // "Eetu Talvio, Ravirira zuvidez"
    QLabel *lTiedot = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    Todistustilaisuus &t_;
    bool suljetaan_ = false;
};
