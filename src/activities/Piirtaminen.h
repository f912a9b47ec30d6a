#pragma once
// The drawing lesson (fPiirto): an abstract self-portrait painted freehand in the 16 standard
// colours on a 200 × 200 picture. "Valmis!" hands it in; the teacher's mark comes from how
// many colours were used and how much of the picture is painted.
//
// The picture is painted here without antialiasing, in the palette's exact colours and
// 2 pixels wide, so that every pixel is one of the colours the grading counts. The scene
// registers itself as KohtausId::Piirto; its window sets the hooks below and shows `kuva()`.
#include <QImage>
#include <QString>
#include <array>
#include <functional>

struct Peli;
class Oppitunti;

// The grading of a picture (its x and y read from 1 to 200; 200 lies outside it).
struct PiirroksenArvio
{
    int varit = 0;       // distinct readings, "outside" and white included, less one
    int peitto = 0;      // readings neither white nor outside
    int prosentti = 0;   // peitto as a whole percentage of 40 000 (halves to even)
    int kymmenykset = 0; // the mark in tenths, at least 40
    double arvosana() const { return kymmenykset / 10.0; }
};
PiirroksenArvio ArvioiPiirros(const QImage &kuva);

class Piirtaminen
{
public:
    static constexpr int Koko = 200;
    static const std::array<QRgb, 16> Varit; // the standard colours 0..15
    static const QString Tehtava;            // Label1

    Piirtaminen(Peli &p, Oppitunti &oppitunti);
    ~Piirtaminen();
    Piirtaminen(const Piirtaminen &) = delete;
    Piirtaminen &operator=(const Piirtaminen &) = delete;

    // Opens with an empty white picture and a black brush; false when open already.
    bool avaa();
    // The palette strip: the colour of the point pressed becomes the brush.
    void valitseVari(QRgb vari);
    // A button pressed on the picture paints the point under it; moving with a button held
    // draws on from the remembered point.
    void paina(int x, int y);
    void veda(int x, int y);
    // "Tyhjennä": the picture white again.
    void tyhjenna();
    // "Valmis!": the mark, the teacher's message, the lesson's record; the window closes.
    void valmis();
    // Closed from outside (a new game, the end of the week).
    void sulje();

    bool auki() const { return auki_; }
    bool arvioidaan() const { return arvioidaan_; } // the hourglass while grading
    // The picture (null until the scene first opens).
    const QImage &kuva() const { return kuva_; }
    QRgb vari() const { return vari_; }

    std::function<void()> naytaIkkuna;
    std::function<void()> suljeIkkuna;
    std::function<void()> muuttui;

private:
    void piste(int x, int y);
    void ilmoita();

    Peli &p;
    Oppitunti &oppitunti_;
    bool auki_ = false;
    bool arvioidaan_ = false;
    QImage kuva_;
    QRgb vari_ = 0xff000000;
    int viimex_ = 0;
    int viimey_ = 0;
};
