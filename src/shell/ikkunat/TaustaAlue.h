#pragma once
// The main window's MDI area. Behind the windows it shows either a plain colour or the
// gradient (bitmap 101 smooth-scaled to 1600 x 1000 and tiled). The gradient is not kept at
// that size: the exposed part is worked out from the small bitmap when it is painted, pixel
// for pixel what QImage's smooth scaling gives.
//
// The logging category "tolvakko.alku" (off by default; QT_LOGGING_RULES="tolvakko.alku=true")
// reports the first paint of the area: the moment the player first sees the game.
#include <QColor>
#include <QImage>
#include <QLoggingCategory>
#include <QMdiArea>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcAlku)

class TaustaAlue : public QMdiArea
{
public:
    explicit TaustaAlue(QWidget *parent = nullptr);

    // The plain colour behind the windows.
    void asetaVari(const QColor &vari);
    // The gradient: `lahde` smooth-scaled to `koko` and tiled from the top-left corner.
    void asetaLiuku(const QImage &lahde, QSize koko);
    bool naytetaankoLiuku() const { return !lahde_.isNull(); }
    // Runs `tehtava` once, as soon as the first paint of the area has reached the screen.
    void ensiMaalauksenJalkeen(std::function<void()> tehtava) { ensiMaalauksenJalkeen_ = std::move(tehtava); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QImage lahde_;
    QSize koko_;
    bool maalattu_ = false;
    std::function<void()> ensiMaalauksenJalkeen_;
};

// The pixels of `lahde` smooth-scaled (Qt::SmoothTransformation) to `koko` and tiled over the
// plane, for the rectangle `alue` of that plane; in Format_RGB32. Only enlarging is supported
// (koko at least the source's size both ways), as the gradient needs; otherwise a null picture.
QImage venytettyAlue(const QImage &lahde, QSize koko, const QRect &alue);
