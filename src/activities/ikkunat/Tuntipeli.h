#pragma once
// What the activity lessons' windows share: a fixed MDI child without a close box, tagged
// "nounload" so that the closing commands only hide it, shown centred and in front.
#include <QPixmap>
#include <QString>

class Ikkunoija;
class QWidget;
struct Peli;

// Puts the window into the main window's area, hidden until its scene opens.
void lisaaTuntipeli(Ikkunoija &paa, QWidget *ikkuna);
// Shows it centred in front with the keyboard focus, or hides it and gives the keys back to
// the place the player is in: the scene below it, or the map.
void naytaTuntipeli(Ikkunoija &paa, QWidget *ikkuna);
void piilotaTuntipeli(Peli &p, QWidget *ikkuna);
// A picture of the activity lessons (":/kuva/<nimi>"); null when it is missing.
QPixmap tuntipelinKuva(const QString &nimi);
