#pragma once
// What the information windows share: the key preview that hands the common keys to
// NappaimistoK, a label that takes clicks, a bar for 0..20 values and a list whose rows are
// the tab-separated texts of the rules.
#include <QLabel>
#include <QTreeWidget>
#include <QWidget>
#include <memory>

class Ajastin;
struct Peli;

// Base of the information windows. Every key press inside the window goes first to
// NappaimistoK (Esc closes, Delete closes all, Home brings the player's place forward).
class Tietoikkuna : public QWidget
{
    Q_OBJECT

public:
    explicit Tietoikkuna(Peli &p, QWidget *parent = nullptr);
    ~Tietoikkuna() override;

protected:
    // Installs the key preview on every child made so far; call at the end of the constructor.
    void esikatseleNappaimet();
    // A repeating timer on the game's scheduler.
    void kaynnistaAjastin(int valiMs, std::function<void()> kun);
    // Activation of the window (shown or brought forward).
    virtual void aktivoitu() {}

    bool eventFilter(QObject *o, QEvent *e) override;
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    Peli &p_;

private:
    std::unique_ptr<Ajastin> ajastin_;
};

// A label that can be clicked; the owner decides when it shows the hand.
class Linkki : public QLabel
{
    Q_OBJECT

public:
    explicit Linkki(QWidget *parent = nullptr);
    void asetaKasi(bool kasi);

signals:
    void napsautettu();

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

// A bar for a value 0..20: sunken frame, filled up to the value.
class Palkki : public QWidget
{
    Q_OBJECT

public:
    Palkki(const QColor &vari, QWidget *parent = nullptr);
    void asetaArvo(double arvo);
    double arvo() const { return arvo_; }
    QSize sizeHint() const override { return {160, 14}; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor vari_;
    double arvo_ = 0;
};

// A list of rows with columns; each row's tab-separated text is kept in its UserRole.
class Rivilista : public QTreeWidget
{
    Q_OBJECT

public:
    Rivilista(const QString &otsikko, QWidget *parent = nullptr);
    // Replaces the rows; the columns come from sarakkeet() unless given by the caller.
    void asetaRivit(const QStringList &rivit);
    void asetaRivi(int rivi, const QString &teksti, const QStringList &sarakkeet);
    QStringList rivit() const;
    int valittuRivi() const;
    void valitseRivi(int rivi);
    // The width that shows every column whole.
    int sisaltoLeveys() const;
};
