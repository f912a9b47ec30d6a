#pragma once
// fasetukset "Muut asetukset": game speed, graphics effects and the currency sign. Changes
// take effect in memory on "OK"; the store is written when the program closes. There is no
// cancel.
#include "shell/ikkunat/TaukoDialogi.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
struct Peli;

class AsetusDialogi : public TaukoDialogi
{
    Q_OBJECT

public:
    explicit AsetusDialogi(Peli &p, QWidget *parent = nullptr);

    QRadioButton *oPN[3] = {};
    QCheckBox *chNSE = nullptr;
    QCheckBox *chNVT = nullptr;
    QComboBox *ceuromerkki = nullptr;
    QPushButton *cOK = nullptr;

    void accept() override;
    void reject() override {} // only "OK" leaves the dialog

private:
    Peli &p_;
};
