#include "shell/ikkunat/TaustaAlue.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcAlku, "tolvakko.alku", QtWarningMsg)

TaustaAlue::TaustaAlue(QWidget *parent)
    : QMdiArea(parent)
{
}

void TaustaAlue::asetaVari(const QColor &vari)
{
    lahde_ = {};
    setBackground(vari);
    viewport()->update();
}

void TaustaAlue::asetaLiuku(const QImage &lahde, QSize koko)
{
    lahde_ = lahde;
    koko_ = koko;
    setBackground(Qt::NoBrush);
    viewport()->update();
}

void TaustaAlue::paintEvent(QPaintEvent *e)
{
    if (lahde_.isNull()) {
        QMdiArea::paintEvent(e);
    } else {
        // In bands of a few rows: a full repaint needs no screen-sized picture.
        constexpr int Kaista = 64;
        QPainter p(viewport());
        for (const QRect &r : e->region())
            for (int y = r.top(); y <= r.bottom(); y += Kaista) {
                const QRect kaista(r.left(), y, r.width(), std::min(Kaista, r.bottom() + 1 - y));
                const QImage kuva = venytettyAlue(lahde_, koko_, kaista);
                if (kuva.isNull())
                    p.fillRect(kaista, QColor(0x00, 0x00, 0x40));
                else
                    p.drawImage(kaista.topLeft(), kuva);
            }
    }
    if (!maalattu_) {
        maalattu_ = true;
        qCInfo(lcAlku, "ensimmäinen maalaus, prosessoriaikaa %.0f ms",
               1000.0 * double(std::clock()) / CLOCKS_PER_SEC);
        // The painted picture goes to the screen when this returns; the task waits for that.
        if (ensiMaalauksenJalkeen_)
            QTimer::singleShot(0, this, std::exchange(ensiMaalauksenJalkeen_, nullptr));
    }
}

namespace {

// One axis of the enlargement: for each target position the source index and the weight
// (0..255) of the next source pixel, as Qt's smooth scaling places them (16.16 fixed point,
// sampling at the centres of the target pixels, edges held).
struct Akseli
{
    std::vector<int> indeksi, paino;
    Akseli(int s, int d)
        : indeksi(std::size_t(d))
        , paino(std::size_t(d))
    {
        const qint64 alku = qint64(0x8000 * s / d) - 0x8000;
        const qint64 askel = (qint64(s) << 16) / d;
        qint64 v = alku;
        for (int i = 0; i < d; ++i, v += askel) {
            const qint64 kohta = v >> 16;
            indeksi[std::size_t(i)] = int(std::max<qint64>(0, kohta));
            paino[std::size_t(i)] = (kohta < 0 || kohta >= s - 1) ? 0 : int((v >> 8) & 0xff);
        }
    }
};

// Each 8-bit channel (alpha too) of a and b weighed (256 - w) : w, rounded down.
inline quint32 sekoita(quint32 a, quint32 b, int w)
{
    const quint32 wa = quint32(256 - w), wb = quint32(w);
    const quint32 rb = (((a & 0xff00ffu) * wa + (b & 0xff00ffu) * wb) >> 8) & 0xff00ffu;
    const quint32 ag = (((a >> 8) & 0xff00ffu) * wa + ((b >> 8) & 0xff00ffu) * wb) & 0xff00ff00u;
    return rb | ag;
}

} // namespace

QImage venytettyAlue(const QImage &lahde, QSize koko, const QRect &alue)
{
    if (lahde.isNull() || alue.isEmpty() || koko.width() < lahde.width() || koko.height() < lahde.height())
        return {};
    const QImage::Format muoto =
        lahde.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage l = lahde.convertToFormat(muoto);
    const Akseli ax(l.width(), koko.width()), ay(l.height(), koko.height());
    QImage kuva(alue.size(), muoto);
    if (kuva.isNull())
        return {};
    auto jaannos = [](int a, int b) { return ((a % b) + b) % b; };
    // Down first, then across (the order decides the rounding): each target row mixes its two
    // source rows once, then reads across that mixed row.
    std::vector<quint32> pysty(std::size_t(l.width()));
    for (int ty = 0; ty < alue.height(); ++ty) {
        const auto y = std::size_t(jaannos(alue.top() + ty, koko.height()));
        const int sy = ay.indeksi[y], wy = ay.paino[y];
        const auto *yla = reinterpret_cast<const quint32 *>(l.constScanLine(sy));
        if (wy > 0) {
            const auto *ala = reinterpret_cast<const quint32 *>(l.constScanLine(sy + 1));
            for (int sx = 0; sx < l.width(); ++sx)
                pysty[std::size_t(sx)] = sekoita(yla[sx], ala[sx], wy);
        } else {
            std::copy_n(yla, l.width(), pysty.begin());
        }
        auto *kohde = reinterpret_cast<quint32 *>(kuva.scanLine(ty));
        int x = jaannos(alue.left(), koko.width());
        for (int tx = 0; tx < alue.width(); ++tx) {
            const auto sx = std::size_t(ax.indeksi[std::size_t(x)]);
            const int wx = ax.paino[std::size_t(x)];
            kohde[tx] = wx > 0 ? sekoita(pysty[sx], pysty[sx + 1], wx) : pysty[sx];
            if (++x == koko.width())
                x = 0;
        }
    }
    return kuva;
}
