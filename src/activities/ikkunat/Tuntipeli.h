#pragma once
// What the activity lessons' windows share: a fixed MDI child without a close box, tagged
// "nounload" so that the closing commands only hide it, shown centred and in front.
#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

class Ikkunoija;
class Koripallo;
class LaiskaIkkuna;
class Oppitunti;
class Piano;
class Piirtaminen;
class QWidget;
struct Peli;

// The activity lessons: basketball (the stand on the map and the sports lessons' tests too), the
// music lesson's piano and the art lesson's drawing. Their rules are made, and their scenes
// registered, with this; each window when its scene first shows it.
class Tuntipelit
{
public:
    Tuntipelit(Peli &p, Ikkunoija &paa, Oppitunti &oppitunti);
    ~Tuntipelit();
    Tuntipelit(const Tuntipelit &) = delete;
    Tuntipelit &operator=(const Tuntipelit &) = delete;

    Koripallo &koripallo() { return *koripallo_; }
    Piano &piano() { return *piano_; }
    Piirtaminen &piirto() { return *piirto_; }

private:
    std::unique_ptr<Koripallo> koripallo_;
    std::unique_ptr<Piano> piano_;
    std::unique_ptr<Piirtaminen> piirto_;
    std::vector<std::shared_ptr<LaiskaIkkuna>> ikkunat_;
};

// Puts the window into the main window's area, hidden until its scene opens.
void lisaaTuntipeli(Ikkunoija &paa, QWidget *ikkuna);
// Shows it centred in front with the keyboard focus, or hides it and gives the keys back to
// the place the player is in: the scene below it, or the map.
void naytaTuntipeli(Ikkunoija &paa, QWidget *ikkuna);
void piilotaTuntipeli(Peli &p, QWidget *ikkuna);
// A picture of the activity lessons (":/kuva/<nimi>"); null when it is missing.
QPixmap tuntipelinKuva(const QString &nimi);
