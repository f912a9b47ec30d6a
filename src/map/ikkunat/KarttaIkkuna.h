#pragma once
// fmain: the school map window. Shows the view the drawing rules keep in
// p.nakymakuvat.pKartta, the floor's pupil counts, the place panel and the day's programme,
// and turns keys and mouse moves into calls of the map's rules and the game flow.
#include <QGroupBox>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class Ajastin;
class Kulku;
class PidettyNappain;
struct Peli;

// The map view pKartta: paints the view picture, or the day's programme over the school
// picture while it is shown.
class KarttaNakyma : public QWidget
{
    Q_OBJECT

public:
    explicit KarttaNakyma(Peli &p, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    // The target code of the last mouse move (the view's tag): "0", "1".."n", "-1", room + 100.
    int kohde() const { return kohde_; }

signals:
    void hahmoValittu(int hahmo);
    void huoneValittu(int huone);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void piirraPaivaohjelma(class QPainter &maalari);

    Peli &p;
    int kohde_ = -1;
    QImage koulu_;
};

class KarttaIkkuna : public QWidget
{
    Q_OBJECT

public:
    // kulku may be null (tests of the window alone): keys then only set uKeyCode.
    KarttaIkkuna(Peli &p, Kulku *kulku, QWidget *parent = nullptr);
    ~KarttaIkkuna() override;

    KarttaNakyma *nakyma() const { return pKartta; }
    QGroupBox *paikkapaneeli() const { return fPaikka; }
    QPushButton *paikkanappi() const { return cPaikka; }
    QGroupBox *kerrospaneeli() const { return fPaa; }
    QLabel *oppilaslaskuri() const { return lOppilaat; }
    QLabel *kehyslaskuri() const { return lFR; }
    // Takes a held walking key's repeats off before the toolkit sees them.
    PidettyNappain *pidettyNappain() const { return pidetty_; }

    // The strip at the bottom where fPaa, the pupils' panel and the place panel lie on top of
    // one another. A panel added here gets that place; the place panel stays in front.
    QRect alapaneelinAlue() const;
    void lisaaAlapaneeli(QWidget *paneeli);


    // Brings the labels, the caption and the place panel up to date with the state.
    void paivita();

    // The game's key code of a Qt key (arrows 37..40, space 32, Ctrl 17, F5 116 ...), 0 for none.
    static int nappainkoodi(int qtNappain);

signals:
    void hahmoValittu(int hahmo);
    void huoneValittu(int huone);
    // The window has brought itself up to date with the state; the panels added to the bottom
    // strip follow.
    void paivitetty();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void nappainAlas(int koodi, bool vaihto, bool toisto = false);
    void nappainYlos(int koodi);
    // A walking key whose repeats change nothing while it stays the key held on the map.
    bool kavelynappain(int koodi) const;
    void paikanToiminto();
    void nakymaMuuttui();
    void aktivoitu();
    // The window's own refresh runs while it is shown and no frames run.
    void ajastaPaivitys();

    Peli &p;
    Kulku *kulku_;
    KarttaNakyma *pKartta = nullptr;
    QGroupBox *fPaa = nullptr;
    QLabel *lOppilaatOtsikko = nullptr;
    QLabel *lOppilaat = nullptr;
    QGroupBox *fPaikka = nullptr;
    QLabel *lPaikka = nullptr;
    QPushButton *cPaikka = nullptr;
    QLabel *lFR = nullptr;
    PidettyNappain *pidetty_ = nullptr;
    std::unique_ptr<Ajastin> paivitys_;
    static constexpr int PaivitysMs = 50;
    int herataykset_ = 0;
    bool ohjelmaNakyvissa_ = false;
    // The blow key went down alone and nothing else since: letting it go strikes.
    bool lyontiOdottaa_ = false;
    bool kehysKytketty_ = false;
};
