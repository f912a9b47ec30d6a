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

#include <cstdint>
#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcAlku)

// `lahde` smooth-scaled (Qt::SmoothTransformation) to `koko` and tiled over the plane, worked
// out a rectangle at a time. Only enlarging is supported (koko at least the source's size both
// ways), as the gradient needs; otherwise it is not valid and draws nothing.
class Venytys
{
public:
    Venytys(const QImage &lahde, QSize koko);
    bool kelpaa() const { return !l_.isNull(); }
    // Format_RGB32, or premultiplied ARGB for a source with alpha.
    QImage::Format muoto() const { return muoto_; }
    // The plane's rectangle `alue` into `kohde` from its top-left corner (kohde in muoto(), at
    // least alue's size).
    void piirra(const QRect &alue, QImage &kohde) const;

private:
    // n target pixels from the plane's column x on, out of one mixed source row.
    void poikki(const quint32 *rivi, int x, int n, quint32 *kohde) const;

    QImage l_;
    QSize koko_;
    QImage::Format muoto_ = QImage::Format_RGB32;
    std::vector<int> xi_, xj_, xp_, yi_, yp_;
    std::vector<std::uint16_t> xw_;
    mutable std::vector<quint32> pysty_;
};

class TaustaAlue : public QMdiArea
{
public:
    explicit TaustaAlue(QWidget *parent = nullptr);
    ~TaustaAlue() override;

    // The plain colour behind the windows.
    void asetaVari(const QColor &vari);
    // The gradient: `lahde` smooth-scaled to `koko` and tiled from the top-left corner.
    void asetaLiuku(const QImage &lahde, QSize koko);
    bool naytetaankoLiuku() const { return venytys_ != nullptr; }
    // Runs `tehtava` once, as soon as the first paint of the area has reached the screen.
    void ensiMaalauksenJalkeen(std::function<void()> tehtava) { ensiMaalauksenJalkeen_ = std::move(tehtava); }

protected:
    void paintEvent(QPaintEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    std::unique_ptr<Venytys> venytys_;
    bool maalattu_ = false;
    std::function<void()> ensiMaalauksenJalkeen_;
};

// The rectangle `alue` of that plane as a picture of its own (Venytys's format); a null picture
// when the scaling is not valid.
QImage venytettyAlue(const QImage &lahde, QSize koko, const QRect &alue);
