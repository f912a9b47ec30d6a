#pragma once
// fOppilas: the pupil panel at the bottom of the map window, in the floor summary's place while
// the player faces a pupil. Shows what the proximity rules keep in p.oppilaspaneeli: the pupil's
// name and face, and the four dealings.
#include <QGroupBox>

class QLabel;
class QPushButton;
class KarttaIkkuna;
struct Peli;

class OppilasKehys : public QGroupBox
{
    Q_OBJECT

public:
    explicit OppilasKehys(Peli &p, QWidget *parent = nullptr);

    // Follows p.oppilaspaneeli.
    void paivita();

    QLabel *kasvot() const { return iOppilas; }
    QPushButton *lyontinappi() const { return Command2; }
    QPushButton *kiristysnappi() const { return cKirista; }
    QPushButton *juttelunappi() const { return Command1; }
    QPushButton *sopimusnappi() const { return clsopimus; }

signals:
    // The face was clicked: the information window of the pupil next to the player.
    void hahmoValittu(int hahmo);
    // A dealing was done through a button: the keys go back to the map.
    void toimittu();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Peli &p;
    QLabel *iOppilas = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *cKirista = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *clsopimus = nullptr;
    int kuvake_ = 0;
};

// Puts the pupil panel into the map window's bottom strip and the chat list over the lower part
// of the map, and keeps both following the state; the face opens the pupil's information
// window through the map window's hahmoValittu, and after every dealing the map has the keys.
OppilasKehys *LisaaOppilaspaneeli(Peli &p, KarttaIkkuna &kartta);
