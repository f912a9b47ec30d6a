#pragma once
// "Koulun pohjapiirros": the plan of one floor at half the map's scale with a yellow dot for
// the player and green dots for the pupils on that floor's map, redrawn ten times a second.
#include <QImage>
#include <QWidget>
#include <memory>

class QLabel;
class QRadioButton;
class Ajastin;
struct Peli;

class Pohjapiirros : public QWidget
{
    Q_OBJECT

public:
    explicit Pohjapiirros(Peli &p, QWidget *parent = nullptr);
    ~Pohjapiirros() override;

    // Option1 / Option2: the floor shown.
    void valitseKerros(int kerros);
    int nakyvaKerros() const { return nakyvakerros; }
    // Timer1: the dots drawn afresh over the plan.
    void piirraPisteet();
    // What Picture1 shows now.
    const QImage &kuva() const { return kuva_; }
    QLabel *kerrosteksti() const { return lKerros; }
    QRadioButton *valinta(int kerros) const { return kerros == 1 ? Option1 : Option2; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    class Kuvapinta;

    Peli &p;
    int nakyvakerros = 1;
    QImage pohja_;
    QImage kuva_;
    Kuvapinta *Picture1 = nullptr;
    QLabel *lKerros = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    std::unique_ptr<Ajastin> Timer1;
};
