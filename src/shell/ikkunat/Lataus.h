#pragma once
// lataus: the loading strip, "Ladataan..." over a blue bar whose width shows the progress.
#include <QWidget>

class Lataus : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Leveys = 249; // 3 735 x 510 twips
    static constexpr int Korkeus = 34;

    explicit Lataus(QWidget *parent = nullptr);
    // The bar's width in pixels; the strip is painted at once, since the set-up goes on
    // without returning to the event loop between its steps.
    void asetaLeveys(int leveys);
    int leveys() const { return leveys_; }
    QSize sizeHint() const override { return {Leveys, Korkeus}; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int leveys_ = 0;
};
