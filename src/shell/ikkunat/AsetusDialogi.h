#pragma once
// fasetukset "Muut asetukset": game speed and the pause while another program is in front,
// graphics effects, the currency sign and the volumes.
// Changes take effect in memory on "OK"; the store is written when the program closes. Esc
// leaves everything as it was. The volumes are heard as the sliders move and stored on "OK";
// the game's scale is stored at once and applies at the next start.
#include "shell/ikkunat/TaukoDialogi.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSlider;
struct Peli;

class AsetusDialogi : public TaukoDialogi
{
    Q_OBJECT

public:
    explicit AsetusDialogi(Peli &p, QWidget *parent = nullptr);

    QRadioButton *oPN[3] = {};
    QCheckBox *chNSE = nullptr;
    QCheckBox *chNVT = nullptr;
    QCheckBox *chTaustatauko = nullptr; // "Tiedot"/"PysaytaTaustalla"
    QComboBox *ceuromerkki = nullptr;
    QComboBox *cSkaala = nullptr; // "Tiedot"/"Skaala": 0 the largest that fits, 1..3
    QSlider *hsMusiikki = nullptr; // "Musiikin voimakkuus" 0..100
    QSlider *hsAanet = nullptr;    // "Äänien voimakkuus" 0..100
    QPushButton *cOK = nullptr;

    void accept() override;
    // Esc: nothing changes, and the volumes heard while the sliders moved go back.
    void reject() override;

private:
    Peli &p_;
    int musiikkiAlussa_ = 0;
    int aanetAlussa_ = 0;
};
