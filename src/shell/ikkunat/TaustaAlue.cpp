#include "shell/ikkunat/TaustaAlue.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif

Q_LOGGING_CATEGORY(lcAlku, "tolvakko.alku", QtWarningMsg)

namespace {

// The window's picture is fresh memory when it is first painted, and a full screen of it is
// well over a thousand pages: touched one by one each costs a fault of its own, which is most
// of the first paint's time. The kernel maps them all in one call several times faster.
// Where that is not possible nothing happens and the pages come as they are touched.
void varaaIkkunanKuva(QPainter &p)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    QPaintEngine *moottori = p.paintEngine();
    QPaintDevice *laite = moottori ? moottori->paintDevice() : nullptr;
    if (!laite || laite->devType() != QInternal::Image)
        return;
    // constBits: the picture must not be detached from the window.
    const auto *kuva = static_cast<const QImage *>(laite);
    const auto alku = reinterpret_cast<std::uintptr_t>(kuva->constBits());
    if (alku == 0)
        return;
    const std::uintptr_t sivu = 4096;
    const std::uintptr_t alkuSivu = alku & ~(sivu - 1);
    const std::uintptr_t loppu = alku + std::uintptr_t(kuva->sizeInBytes());
    madvise(reinterpret_cast<void *>(alkuSivu), loppu - alkuSivu, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(p)
#endif
}

} // namespace

TaustaAlue::TaustaAlue(QWidget *parent)
    : QMdiArea(parent)
{
    // The area paints each of its pixels itself (the gradient, or the colour): nothing under it
    // is filled first, so a full-screen window is not filled twice before it first shows.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

TaustaAlue::~TaustaAlue() = default;

void TaustaAlue::asetaVari(const QColor &vari)
{
    venytys_.reset();
    setBackground(vari);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, vari.alpha() == 255);
    viewport()->update();
}

void TaustaAlue::asetaLiuku(const QImage &lahde, QSize koko)
{
    auto v = std::make_unique<Venytys>(lahde, koko);
    if (!v->kelpaa()) {
        asetaVari(QColor(0x00, 0x00, 0x40));
        return;
    }
    venytys_ = std::move(v);
    setBackground(Qt::NoBrush);
    // A gradient with alpha lies over the window's own background.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, venytys_->muoto() == QImage::Format_RGB32);
    viewport()->update();
}

void TaustaAlue::paintEvent(QPaintEvent *e)
{
    if (!venytys_) {
        QMdiArea::paintEvent(e);
    } else {
        // In bands of a few rows through one buffer: a full repaint needs no screen-sized
        // picture, and the buffer's memory is touched once, not once a band.
        constexpr int Kaista = 64;
        QPainter p(viewport());
        if (!maalattu_)
            varaaIkkunanKuva(p);
        QImage kaista;
        for (const QRect &r : e->region()) {
            const QSize koko(r.width(), std::min(Kaista, r.height()));
            if (kaista.width() < koko.width() || kaista.height() < koko.height())
                kaista = QImage(koko.expandedTo(kaista.size()), venytys_->muoto());
            for (int y = r.top(); y <= r.bottom(); y += Kaista) {
                const QRect osa(r.left(), y, r.width(), std::min(Kaista, r.bottom() + 1 - y));
                if (kaista.isNull()) {
                    p.fillRect(osa, QColor(0x00, 0x00, 0x40));
                    continue;
                }
                venytys_->piirra(osa, kaista);
                p.drawImage(osa.topLeft(), kaista, QRect(QPoint(0, 0), osa.size()));
            }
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

Venytys::Venytys(const QImage &lahde, QSize koko)
    : koko_(koko)
{
    if (lahde.isNull() || koko.width() < lahde.width() || koko.height() < lahde.height())
        return;
    muoto_ = lahde.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    l_ = lahde.convertToFormat(muoto_);
    const Akseli ax(l_.width(), koko.width()), ay(l_.height(), koko.height());
    xi_ = ax.indeksi;
    xp_ = ax.paino;
    yi_ = ay.indeksi;
    yp_ = ay.paino;
    pysty_.resize(std::size_t(l_.width()));
}

void Venytys::piirra(const QRect &alue, QImage &kohdeKuva) const
{
    if (!kelpaa() || alue.isEmpty() || kohdeKuva.width() < alue.width() || kohdeKuva.height() < alue.height()
        || kohdeKuva.format() != muoto_)
        return;
    auto jaannos = [](int a, int b) { return ((a % b) + b) % b; };
    // Down first, then across (the order decides the rounding): each target row mixes its two
    // source rows once, then reads across that mixed row.
    std::vector<quint32> &pysty = pysty_;
    for (int ty = 0; ty < alue.height(); ++ty) {
        const auto y = std::size_t(jaannos(alue.top() + ty, koko_.height()));
        const int sy = yi_[y], wy = yp_[y];
        const auto *yla = reinterpret_cast<const quint32 *>(l_.constScanLine(sy));
        if (wy > 0) {
            const auto *ala = reinterpret_cast<const quint32 *>(l_.constScanLine(sy + 1));
            for (int sx = 0; sx < l_.width(); ++sx)
                pysty[std::size_t(sx)] = sekoita(yla[sx], ala[sx], wy);
        } else {
            std::copy_n(yla, l_.width(), pysty.begin());
        }
        auto *kohde = reinterpret_cast<quint32 *>(kohdeKuva.scanLine(ty));
        int x = jaannos(alue.left(), koko_.width());
        for (int tx = 0; tx < alue.width(); ++tx) {
            const auto sx = std::size_t(xi_[std::size_t(x)]);
            const int wx = xp_[std::size_t(x)];
            kohde[tx] = wx > 0 ? sekoita(pysty[sx], pysty[sx + 1], wx) : pysty[sx];
            if (++x == koko_.width())
                x = 0;
        }
    }
}

QImage venytettyAlue(const QImage &lahde, QSize koko, const QRect &alue)
{
    const Venytys v(lahde, koko);
    if (!v.kelpaa() || alue.isEmpty())
        return {};
    QImage kuva(alue.size(), v.muoto());
    if (kuva.isNull())
        return {};
    v.piirra(alue, kuva);
    return kuva;
}
