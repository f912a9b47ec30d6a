#pragma once
// A picture that is only read, kept run-length encoded by rows: the floors as loaded are large
// areas of one colour. A picture of at most 256 colours keeps a colour table and one byte a
// run, any other a whole colour a run. Copies share the runs. Reads give the pixels of the
// picture in Format_RGB32 (opaque), as QImage::pixel of its RGB32 conversion does.
#include <QImage>
#include <QRect>
#include <QRgb>
#include <memory>
#include <vector>

class Rivipakattu
{
public:
    Rivipakattu() = default;
    // A picture wider than 65535 pixels is not kept (null).
    explicit Rivipakattu(const QImage &kuva);

    bool isNull() const { return !d_; }
    int width() const { return d_ ? d_->w : 0; }
    int height() const { return d_ ? d_->h : 0; }
    QSize size() const { return QSize(width(), height()); }
    QRect rect() const { return QRect(0, 0, width(), height()); }
    bool valid(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    bool valid(QPoint p) const { return valid(p.x(), p.y()); }
    // The pixel at (x, y); 0 outside the picture.
    QRgb pixel(int x, int y) const;
    QRgb pixel(QPoint p) const { return pixel(p.x(), p.y()); }
    // n pixels of row y from x (all inside the picture) into kohde.
    void rivi(int y, int x, int n, QRgb *kohde) const;
    // The whole picture in Format_RGB32.
    QImage kuvana() const;
    // Bytes the runs take.
    qsizetype tavuja() const;

private:
    struct Tiedot
    {
        int w = 0, h = 0;
        std::vector<quint32> rivinAlku; // h + 1 offsets into the runs
        std::vector<quint16> loppu;     // each run's end (exclusive) on its row
        std::vector<quint8> indeksi;    // with a table: each run's colour
        std::vector<QRgb> vari;         // without: each run's colour
        std::vector<QRgb> taulu;
    };
    // The first run of row y that reaches past x.
    std::size_t ajo(int y, int x) const;
    QRgb ajonVari(std::size_t i) const { return d_->vari.empty() ? d_->taulu[d_->indeksi[i]] : d_->vari[i]; }

    std::shared_ptr<const Tiedot> d_;
};
