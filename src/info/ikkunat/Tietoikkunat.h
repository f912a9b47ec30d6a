#pragma once
// Opens the information windows: NaytaHuone, NaytaHahmo, NaytaOpettaja and the three lists.
// Every call makes a new, independent child window of the main window.
#include <QObject>

class Ikkunoija;
class QWidget;
struct Peli;

class Tietoikkunat : public QObject
{
    Q_OBJECT

public:
    // Lives as a child of the main window, so it outlasts the windows it opens.
    Tietoikkunat(Peli &p, Ikkunoija &paa, QObject *isa);

    // Wires the "&Näytä" menus: the three list commands and the items of TeeHahmoValikko.
    void kytke();

    QWidget *NaytaHuone(int huone);
    QWidget *NaytaHahmo(int hahmoi);
    QWidget *NaytaOpettaja(int opettaja); // zero-based
    QWidget *naytaHuoneet();
    QWidget *naytaOpettajat();
    QWidget *naytaOppilaat();

private:
    QWidget *avaa(QWidget *ikkuna, const QString &otsikko, const QPixmap &kuvake);

    Peli &p_;
    Ikkunoija &paa_;
};
