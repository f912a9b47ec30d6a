#pragma once
// The end of the week's scenes: the report-card ceremony (KohtausId::Todistus) and the good
// ending (KohtausId::HyvaLoppu), with their windows. The program makes one of these at start;
// the bad ending is the main window's own.
#include <QPointer>
#include <memory>

class HyvaLoppuIkkuna;
class HyvaLoppuKohtaus;
class Ikkunoija;
class QWidget;
class Todistustilaisuus;
class TodistusIkkuna;
struct Peli;

class Loppukohtaukset
{
public:
    // `isa` is the main window: the windows are its dialogs.
    Loppukohtaukset(Peli &p, Ikkunoija &paa, QWidget *isa);
    ~Loppukohtaukset();
    Loppukohtaukset(const Loppukohtaukset &) = delete;
    Loppukohtaukset &operator=(const Loppukohtaukset &) = delete;

    Todistustilaisuus &todistus() { return *todistus_; }
    HyvaLoppuKohtaus &hyvaLoppu() { return *hyva_; }
    TodistusIkkuna *todistusIkkuna() const;
    HyvaLoppuIkkuna *hyvaLoppuIkkuna() const;

private:
    std::unique_ptr<Todistustilaisuus> todistus_;
    std::unique_ptr<HyvaLoppuKohtaus> hyva_;
    QPointer<TodistusIkkuna> todistusIkkuna_;
    QPointer<HyvaLoppuIkkuna> hyvaIkkuna_;
};

// "Sulje peli" of every ending: the settings and the list are stored as on a normal exit, the
// ending's tune stops, and the program ends at once.
void SuljePeliLopusta(Peli &p, Ikkunoija &paa);
