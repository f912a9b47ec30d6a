#pragma once
// foppilaat "Kaikki oppilaat": the player and every pupil in a list, and all of them as
// figures on a turning carousel. Choosing a row turns its figure to the front; a click on
// the figure in front opens its window.
#include "info/Karuselli.h"
#include "info/ikkunat/TietoApu.h"

#include <QImage>

class Tietoikkunat;

// pKuvat: the carousel strip. Draws the hidden buffer pKuvatT the window keeps.
class KaruselliKuva : public QWidget
{
    Q_OBJECT

public:
    explicit KaruselliKuva(QWidget *parent = nullptr);
    QImage pKuvatT;
    int tagi = -1; // the figure under the mouse, -1 for none

signals:
    void liikkui(QPoint kohta);
    void painettu(Qt::MouseButton nappi);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

class Oppilaat : public Tietoikkuna
{
    Q_OBJECT

public:
    static constexpr int PaivitysMs = 500; // Timer1
    static constexpr int KuvaMs = 20;      // one frame of a turn

    Oppilaat(Peli &p, Tietoikkunat &avaaja, QWidget *parent = nullptr);
    ~Oppilaat() override;

    void NaytaOppilas(int hahmoi);
    void PiirraHahmot();
    void LiikutaOikealle();
    void LiikutaVasemmalle();
    const Karuselli &karuselli() const { return karuselli_; }
    // The strip's backdrop, under the figures.
    const QImage &tausta() const { return tausta_; }

    Rivilista *loppilaat = nullptr;
    KaruselliKuva *pKuvat = nullptr;

protected:
    void aktivoitu() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void paivitaLista();
    void kuvanAskel();
    void hiiriLiikkui(QPoint kohta);
    void hiiriPainettu(Qt::MouseButton nappi);

    Tietoikkunat &avaaja_;
    Karuselli karuselli_;
    qint64 muutossumma_ = -1;
    // The figures' 32 x 32 sprites and masks facing down, loaded once.
    QList<QImage> sprite_;
    QList<QImage> maski_;
    QImage tausta_;
    std::unique_ptr<Ajastin> kaanto_;
};
