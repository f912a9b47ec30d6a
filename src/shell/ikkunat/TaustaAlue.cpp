#include "shell/ikkunat/TaustaAlue.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>
#if defined(__linux__)
#include <sys/uio.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcAlku, "tolvakko.alku", QtWarningMsg)

namespace {

// The window's picture (its backing store) is fresh memory when it is first painted: a full
// screen of it is over a thousand pages. Written from the program, the first touch of each page
// costs a fault, and on a virtual machine whose page tables the host shadows a second trap to
// the host as well: about 8 us a page, most of the first paint's time. The kernel writes the
// same pages several times faster through its own mapping. So where the painter draws straight
// into a picture of this process's memory (the window's backing store, or a QImage), an opaque
// band is copied there with process_vm_writev on this process, a row per piece; at a
// whole-number scale (the game's own scaling) each pixel becomes a square of them, as the
// painter's unsmoothed scaling makes it. Anywhere else (a pixmap, a fractional scale or a turned
// painter, a picture shared with another copy) or if the call fails, the painter draws the band
// as usual.
class SuoraKirjoitus
{
public:
    SuoraKirjoitus(QPainter &p, QImage::Format kaistanMuoto)
    {
#if defined(__linux__)
        // The band's pixels are opaque 0xffRRGGBB words; so are the target's in these formats.
        if (kaistanMuoto != QImage::Format_RGB32)
            return;
        QPaintEngine *moottori = p.paintEngine();
        QPaintDevice *laite = moottori ? moottori->paintDevice() : nullptr;
        if (!laite || laite->devType() != QInternal::Image)
            return;
        auto *kuva = static_cast<QImage *>(laite);
        const QImage::Format muoto = kuva->format();
        if (muoto != QImage::Format_RGB32 && muoto != QImage::Format_ARGB32
            && muoto != QImage::Format_ARGB32_Premultiplied)
            return;
        // bits() of a picture shared with another copy would detach it from the window.
        if (!kuva->isDetached())
            return;
        const QTransform m = p.deviceTransform();
        const auto kokonainen = [](qreal v) { return v == std::floor(v) && std::abs(v) < 1e6; };
        if (m.type() > QTransform::TxScale || m.m11() != m.m22() || m.m11() < 1 || m.m11() > 4
            || !kokonainen(m.m11()) || !kokonainen(m.dx()) || !kokonainen(m.dy()))
            return;
        kuva_ = kuva;
        skaala_ = int(m.m11());
        siirto_ = QPoint(int(m.dx()), int(m.dy()));
#else
        Q_UNUSED(p)
        Q_UNUSED(kaistanMuoto)
#endif
    }

    // The band's top-left `osa.size()` pixels to `osa` (the painter's coordinates); false if it
    // was not written.
    bool kirjoita(const QRect &osa, const QImage &kaista)
    {
#if defined(__linux__)
        if (!kuva_)
            return false;
        const QRect kohde(QPoint(osa.left() * skaala_, osa.top() * skaala_) + siirto_, osa.size() * skaala_);
        if (!kuva_->rect().contains(kohde) || kaista.width() < osa.width() || kaista.height() < osa.height())
            return false;
        const std::size_t pituus = std::size_t(kohde.width()) * 4;
        const std::size_t rivi = std::size_t(kuva_->bytesPerLine());
        uchar *alku = kuva_->bits() + std::size_t(kohde.top()) * rivi + std::size_t(kohde.left()) * 4;
        // Up to Riveja of the band's rows a call, each written skaala_ times.
        constexpr int Riveja = 16;
        iovec omat[Riveja * 4], sen[Riveja * 4];
        if (skaala_ > 1)
            leveat_.resize(std::size_t(Riveja) * std::size_t(kohde.width()));
        for (int y0 = 0; y0 < osa.height(); y0 += Riveja) {
            const int n = std::min(Riveja, osa.height() - y0);
            int k = 0;
            for (int i = 0; i < n; ++i) {
                const auto *lahde = reinterpret_cast<const quint32 *>(kaista.constScanLine(y0 + i));
                void *oma = const_cast<quint32 *>(lahde);
                if (skaala_ > 1) {
                    quint32 *levea = leveat_.data() + std::size_t(i) * std::size_t(kohde.width());
                    for (int x = 0; x < osa.width(); ++x)
                        std::fill_n(levea + x * skaala_, skaala_, lahde[x]);
                    oma = levea;
                }
                for (int j = 0; j < skaala_; ++j, ++k) {
                    omat[k] = {oma, pituus};
                    sen[k] = {alku + std::size_t((y0 + i) * skaala_ + j) * rivi, pituus};
                }
            }
            if (process_vm_writev(getpid(), omat, unsigned(k), sen, unsigned(k), 0) != ssize_t(pituus * std::size_t(k))) {
                // Not allowed here (a sandbox may forbid it): the painter from now on.
                kuva_ = nullptr;
                return false;
            }
        }
        return true;
#else
        Q_UNUSED(osa)
        Q_UNUSED(kaista)
        return false;
#endif
    }

private:
    QImage *kuva_ = nullptr;
    int skaala_ = 1;
    QPoint siirto_;
    std::vector<quint32> leveat_;
};

} // namespace

TaustaAlue::TaustaAlue(QWidget *parent)
    : QMdiArea(parent)
{
    // The area paints each of its pixels itself (the gradient, or the colour): nothing under it
    // is filled first, so a full-screen window is not filled twice before it first shows.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // A window larger than the area (a scale chosen larger than the screen holds) is reached
    // by scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TaustaAlue::scrollContentsBy(int dx, int dy)
{
    QMdiArea::scrollContentsBy(dx, dy);
    // The windows move; the background stays where it is on the screen.
    viewport()->update();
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
        constexpr int Kaista = 16;
        QPainter p(viewport());
        SuoraKirjoitus suoraan(p, venytys_->muoto());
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
                if (!suoraan.kirjoita(osa, kaista))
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
    // The second source pixel of each target pixel: the first again where it has no weight (the
    // mix then gives the first exactly), and each weight four times over for the channels.
    xj_.resize(xi_.size());
    xw_.resize(xi_.size() * 4);
    for (std::size_t i = 0; i < xi_.size(); ++i) {
        xj_[i] = xp_[i] > 0 ? xi_[i] + 1 : xi_[i];
        std::fill_n(xw_.begin() + std::ptrdiff_t(i * 4), 4, std::uint16_t(xp_[i]));
    }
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
        // Across: runs up to the plane's right edge, where the tiling starts over.
        int x = jaannos(alue.left(), koko_.width());
        for (int tx = 0; tx < alue.width();) {
            const int n = std::min(alue.width() - tx, koko_.width() - x);
            poikki(pysty.data(), x, n, kohde + tx);
            tx += n;
            x = 0;
        }
    }
}

void Venytys::poikki(const quint32 *rivi, int x, int n, quint32 *kohde) const
{
    const int *ia = xi_.data() + x, *ib = xj_.data() + x;
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time: each channel (a * (256 - w) + b * w) >> 8 in 16 bits, exactly as
    // sekoita does it (no channel's sum reaches 65536).
    const __m128i nolla = _mm_setzero_si128();
    const __m128i taysi = _mm_set1_epi16(256);
    const auto *painot = reinterpret_cast<const __m128i *>(xw_.data() + std::size_t(x) * 4);
    for (; i + 4 <= n; i += 4) {
        const __m128i a = _mm_set_epi32(int(rivi[ia[i + 3]]), int(rivi[ia[i + 2]]), int(rivi[ia[i + 1]]),
                                        int(rivi[ia[i]]));
        const __m128i b = _mm_set_epi32(int(rivi[ib[i + 3]]), int(rivi[ib[i + 2]]), int(rivi[ib[i + 1]]),
                                        int(rivi[ib[i]]));
        const __m128i wAla = _mm_loadu_si128(painot + i / 2);
        const __m128i wYla = _mm_loadu_si128(painot + i / 2 + 1);
        const __m128i ala = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, nolla), _mm_sub_epi16(taysi, wAla)),
                          _mm_mullo_epi16(_mm_unpacklo_epi8(b, nolla), wAla)),
            8);
        const __m128i yla = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, nolla), _mm_sub_epi16(taysi, wYla)),
                          _mm_mullo_epi16(_mm_unpackhi_epi8(b, nolla), wYla)),
            8);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(kohde + i), _mm_packus_epi16(ala, yla));
    }
#endif
    for (; i < n; ++i)
        kohde[i] = sekoita(rivi[ia[i]], rivi[ib[i]], xp_[std::size_t(x + i)]);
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
