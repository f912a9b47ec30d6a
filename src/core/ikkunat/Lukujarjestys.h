#pragma once
// flj: the week's timetable, drawn, with a line under it telling what is on now and in five
// minutes. Redrawn on activation and every five seconds, so the line follows the clock.
#include <QWidget>
#include <memory>

class Ajastin;
class QLabel;
struct Peli;

class Lukujarjestys : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PaivitysMs = 5000;

    explicit Lukujarjestys(Peli &p, QWidget *parent = nullptr);
    ~Lukujarjestys() override;

    // The timer's work: the information line and the picture.
    void paivita();
    QString tieto() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool event(QEvent *e) override;

private:
    Peli &p_;
    QWidget *pLJ = nullptr;
    QLabel *lTieto = nullptr;
    std::unique_ptr<Ajastin> Timer1;
};
