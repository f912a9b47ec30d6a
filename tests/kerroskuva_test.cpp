// A floor picture, live or parked (its original plus the tiles that differ from it), must give
// exactly the pixels of a plain picture that had the same drawing done on it.
#include "core/Kerroskuva.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Peitto = 0xff000000u;

// The original: large areas of one colour with some detail, as the floors are.
QImage alkuperainen(int w, int h, bool indeksoitu)
{
    QImage kuva(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c = qRgb(150, 190, 230);
            if (x < w / 4)
                c = qRgb(90, 90, 90);
            else if ((x / 7 + y / 5) % 9 == 0)
                c = qRgb(40 + (x % 3) * 50, 20, 200);
            kuva.setPixel(x, y, c);
        }
    return indeksoitu ? kuva.convertToFormat(QImage::Format_Indexed8) : kuva;
}

// The plain picture's doings, pixel by pixel, for comparison.
void kopioiSuoraan(const QImage &lahde, int sx, int sy, QImage &kohde, int dx, int dy, int w, int h)
{
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (lahde.valid(sx + c, sy + r) && kohde.valid(dx + c, dy + r))
                kohde.setPixel(dx + c, dy + r, lahde.pixel(sx + c, sy + r));
}

void piirraSuoraan(QImage &kohde, int x, int y, const QImage &maski, const QImage &sprite)
{
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            if (kohde.valid(x + c, y + r)) {
                const QRgb d = kohde.pixel(x + c, y + r);
                kohde.setPixel(x + c, y + r,
                               ((d & maski.pixel(c, r)) ^ (sprite.pixel(c, r) & 0x00ffffffu)) | Peitto);
            }
}

// 32 x 32 tiles in which the picture differs from the original.
int eroaviaLaattoja(const QImage &kuva, const QImage &alku)
{
    int n = 0;
    for (int ty = 0; ty * 32 < kuva.height(); ++ty)
        for (int tx = 0; tx * 32 < kuva.width(); ++tx) {
            bool eroaa = false;
            for (int y = ty * 32; y < std::min(kuva.height(), ty * 32 + 32) && !eroaa; ++y)
                for (int x = tx * 32; x < std::min(kuva.width(), tx * 32 + 32) && !eroaa; ++x)
                    eroaa = kuva.pixel(x, y) != alku.pixel(x, y);
            n += eroaa;
        }
    return n;
}

// A figure: black on white mask, a shape on black sprite.
struct Hahmo
{
    QImage maski, sprite;
};

Hahmo hahmo(QRandomGenerator &rnd)
{
    Hahmo h{QImage(32, 32, QImage::Format_RGB32), QImage(32, 32, QImage::Format_RGB32)};
    h.maski.fill(Qt::white);
    h.sprite.fill(Qt::black);
    const QRect keho(rnd.bounded(4, 12), rnd.bounded(2, 8), rnd.bounded(8, 16), rnd.bounded(12, 22));
    for (int y = keho.top(); y <= keho.bottom(); ++y)
        for (int x = keho.left(); x <= keho.right(); ++x) {
            h.maski.setPixel(x, y, qRgb(0, 0, 0));
            h.sprite.setPixel(x, y, qRgb(rnd.bounded(256), rnd.bounded(256), rnd.bounded(256)));
        }
    return h;
}

QString ero(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("koko");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 / %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
    return {};
}

struct Tapaus
{
    int w, h;
    bool indeksoitu;
    quint32 siemen;
};

} // namespace

// Random runs of every operation against a plain picture, parking and opening in between: the
// pixels agree after every step, and while parked exactly the differing tiles are kept.
TEST(Kerroskuva, SatunnaisetToimetKuinTavallisellaKuvalla)
{
    for (const Tapaus t : {Tapaus{150, 97, true, 1}, Tapaus{150, 97, false, 2}, Tapaus{64, 64, true, 3},
                           Tapaus{1070, 790, true, 4}, Tapaus{33, 31, false, 5}}) {
        SCOPED_TRACE(testing::Message() << t.w << "x" << t.h << (t.indeksoitu ? " indexed" : " rgb32") << " seed "
                                        << t.siemen);
        QRandomGenerator rnd(t.siemen);
        const QImage alku = alkuperainen(t.w, t.h, t.indeksoitu);
        const QImage alku32 = alku.convertToFormat(QImage::Format_RGB32);
        Kerroskuva k;
        k.aseta(alku, t.siemen % 2 == 0);
        QImage malli = alku32.copy();
        ASSERT_EQ(k.size(), alku.size());
        // The figures walking about, each with its saved background, as the map draws them.
        struct Kulkija
        {
            Hahmo h;
            int x = -1000, y = -1000;
            QImage tausta;
        };
        std::vector<Kulkija> kulkijat(4);
        for (auto &kl : kulkijat)
            kl.h = hahmo(rnd);
        auto satunnainenX = [&] { return rnd.bounded(-40, t.w + 8); };
        auto satunnainenY = [&] { return rnd.bounded(-40, t.h + 8); };
        int pysakoityja = 0;
        for (int askel = 0; askel < 1500; ++askel) {
            SCOPED_TRACE(askel);
            const int toimi = rnd.bounded(100);
            if (toimi < 30) {
                // A figure steps: its background back, the new background saved, drawn there.
                Kulkija &kl = kulkijat[std::size_t(rnd.bounded(int(kulkijat.size())))];
                if (!kl.tausta.isNull()) {
                    k.kopioiSisaan(kl.tausta, 0, 0, kl.x, kl.y, 32, 32);
                    kopioiSuoraan(kl.tausta, 0, 0, malli, kl.x, kl.y, 32, 32);
                }
                if (rnd.bounded(10) == 0) {
                    kl.x = satunnainenX();
                    kl.y = satunnainenY();
                } else {
                    kl.x += rnd.bounded(-3, 4);
                    kl.y += rnd.bounded(-3, 4);
                }
                kl.tausta = QImage(32, 32, QImage::Format_RGB32);
                kl.tausta.fill(Qt::black);
                QImage tausta2 = kl.tausta.copy();
                k.kopioiUlos(kl.x, kl.y, kl.tausta, 0, 0, 32, 32);
                kopioiSuoraan(malli, kl.x, kl.y, tausta2, 0, 0, 32, 32);
                ASSERT_EQ(kl.tausta, tausta2) << "saved background";
                k.piirraHahmo(kl.x, kl.y, kl.h.maski, kl.h.sprite);
                piirraSuoraan(malli, kl.x, kl.y, kl.h.maski, kl.h.sprite);
            } else if (toimi < 50) {
                // Dissolving pixels, or a pixel put back to the original's colour.
                const int x = satunnainenX() + 20, y = satunnainenY() + 20;
                const QRgb c = rnd.bounded(2) && alku32.valid(x, y) ? alku32.pixel(x, y)
                                                                     : qRgb(rnd.bounded(256), 7, 9);
                k.asetaPikseli(x, y, c);
                if (malli.valid(x, y))
                    malli.setPixel(x, y, c);
            } else if (toimi < 60) {
                // Any block in or out, clipped at every edge.
                QImage pala(rnd.bounded(1, 60), rnd.bounded(1, 60), QImage::Format_RGB32);
                pala.fill(qRgb(rnd.bounded(256), rnd.bounded(256), 1));
                const int sx = rnd.bounded(-10, 10), sy = rnd.bounded(-10, 10);
                const int dx = satunnainenX(), dy = satunnainenY();
                const int w = rnd.bounded(0, 70), h = rnd.bounded(0, 70);
                if (rnd.bounded(2)) {
                    k.kopioiSisaan(pala, sx, sy, dx, dy, w, h);
                    kopioiSuoraan(pala, sx, sy, malli, dx, dy, w, h);
                } else {
                    QImage pala2 = pala.copy();
                    k.kopioiUlos(dx, dy, pala, sx, sy, w, h);
                    kopioiSuoraan(malli, dx, dy, pala2, sx, sy, w, h);
                    ASSERT_EQ(pala, pala2) << "copied out";
                }
            } else if (toimi < 70) {
                const QRect r(satunnainenX(), satunnainenY(), rnd.bounded(0, 120), rnd.bounded(0, 120));
                const QImage a = k.alue(r);
                const QImage b = malli.copy(r & malli.rect());
                ASSERT_EQ(a.isNull(), (r & malli.rect()).isEmpty());
                if (!a.isNull()) {
                    ASSERT_EQ(a, b) << qPrintable(ero(a, b));
                }
            } else if (toimi < 90) {
                for (int n = 0; n < 20; ++n) {
                    const int x = satunnainenX(), y = satunnainenY();
                    ASSERT_EQ(k.pikseli(x, y), malli.valid(x, y) ? malli.pixel(x, y) : 0u) << x << "," << y;
                }
            } else if (toimi < 97) {
                if (k.pysakoity()) {
                    k.avaa();
                    ASSERT_NE(k.elava(), nullptr);
                    ASSERT_EQ(*k.elava(), malli) << qPrintable(ero(*k.elava(), malli));
                } else {
                    k.pysakoi();
                    ASSERT_TRUE(k.pysakoity());
                    ASSERT_EQ(k.elava(), nullptr);
                    ++pysakoityja;
                }
            } else {
                // A wipe: the original's pixels, and the saved backgrounds belong to it no more.
                k.pyyhi();
                malli = alku32.copy();
                for (auto &kl : kulkijat)
                    kl.tausta = QImage();
                if (k.pysakoity()) {
                    ASSERT_EQ(k.laattoja(), 0);
                }
            }
            if (k.pysakoity() && askel % 25 == 0) {
                ASSERT_EQ(k.laattoja(), eroaviaLaattoja(malli, alku32)) << "only the differing tiles are kept";
            }
            if (askel % 100 == 0) {
                ASSERT_EQ(k.kokonaan(), malli) << qPrintable(ero(k.kokonaan(), malli));
            }
        }
        EXPECT_EQ(k.kokonaan(), malli);
        EXPECT_GT(pysakoityja, 10);
    }
}

// Figures walking off parked tiles leave nothing behind; a floor opened and parked again
// keeps only the tiles that differ, and opening gives the full picture with them.
TEST(Kerroskuva, PoistuvaHahmoVapauttaaLaatat)
{
    const QImage alku = alkuperainen(200, 150, true);
    // A figure filling its whole box.
    Hahmo h{QImage(32, 32, QImage::Format_RGB32), QImage(32, 32, QImage::Format_RGB32)};
    h.maski.fill(Qt::black);
    h.sprite.fill(qRgb(200, 30, 30));
    Kerroskuva k;
    k.aseta(alku, true);
    ASSERT_TRUE(k.pysakoity());
    EXPECT_EQ(k.laattoja(), 0);
    EXPECT_EQ(k.elava(), nullptr);

    // Across a tile corner: four tiles.
    QImage tausta(32, 32, QImage::Format_RGB32);
    k.kopioiUlos(48, 48, tausta, 0, 0, 32, 32);
    k.piirraHahmo(48, 48, h.maski, h.sprite);
    EXPECT_EQ(k.laattoja(), 4);
    // The background back: the tiles are the original again and go.
    k.kopioiSisaan(tausta, 0, 0, 48, 48, 32, 32);
    EXPECT_EQ(k.laattoja(), 0);
    EXPECT_EQ(k.kokonaan(), alku.convertToFormat(QImage::Format_RGB32));

    // A pixel set to what the original has makes no tile; a changed one does, and goes when put back.
    const QRgb alla = k.pikseli(10, 10);
    k.asetaPikseli(10, 10, alla);
    EXPECT_EQ(k.laattoja(), 0);
    k.asetaPikseli(10, 10, qRgb(1, 2, 3));
    EXPECT_EQ(k.laattoja(), 1);
    EXPECT_EQ(k.pikseli(10, 10), qRgb(1, 2, 3));
    k.asetaPikseli(10, 10, alla);
    EXPECT_EQ(k.laattoja(), 0);

    // Opened, drawn on at the bottom edge (a partial tile, cut by the picture), parked again.
    k.piirraHahmo(160, 128, h.maski, h.sprite);
    k.avaa();
    ASSERT_NE(k.elava(), nullptr);
    const QImage taysi = k.elava()->copy();
    EXPECT_NE(taysi, alku.convertToFormat(QImage::Format_RGB32));
    k.pysakoi();
    EXPECT_EQ(k.laattoja(), 1) << "only the edge tile";
    EXPECT_EQ(k.kokonaan(), taysi);
    k.pyyhi();
    EXPECT_TRUE(k.pysakoity()) << "a wipe keeps the floor parked";
    EXPECT_EQ(k.laattoja(), 0);
}

// A floor without an original (a picture set as is) cannot be parked; an empty one is empty.
TEST(Kerroskuva, IlmanAlkuperaistaEiPysakoida)
{
    Kerroskuva tyhja;
    EXPECT_TRUE(tyhja.isNull());
    EXPECT_EQ(tyhja.pikseli(0, 0), 0u);
    EXPECT_TRUE(tyhja.alue(QRect(0, 0, 10, 10)).isNull());
    tyhja.pysakoi();
    EXPECT_FALSE(tyhja.pysakoity());

    QImage kuva(40, 40, QImage::Format_RGB32);
    kuva.fill(Qt::gray);
    Kerroskuva k;
    k.asetaKuva(kuva);
    k.pysakoi();
    EXPECT_FALSE(k.pysakoity());
    EXPECT_EQ(k.kokonaan(), kuva);
    // An original of another size does not fit the picture either.
    k.aseta(alkuperainen(50, 40, true));
    k.asetaKuva(kuva);
    k.pysakoi();
    EXPECT_FALSE(k.pysakoity());
}

// The floors as loaded, kept by runs: every pixel and every part of a row reads back exactly,
// for pictures of few colours (a table), of many (a colour a run) and indexed ones whose
// table has transparent entries (read opaque, as their RGB32 conversion is).
TEST(Rivipakattu, LuetaanTasmalleenKuvana)
{
    QRandomGenerator rnd(21);
    QImage monivari(70, 40, QImage::Format_RGB32);
    for (int y = 0; y < monivari.height(); ++y)
        for (int x = 0; x < monivari.width(); ++x)
            monivari.setPixel(x, y, qRgb(x * 3, y * 5, (x / 9) * 20)); // > 256 colours, short runs
    QImage lapinakyva = alkuperainen(90, 50, true);
    QList<QRgb> taulu = lapinakyva.colorTable();
    taulu[0] = qRgba(10, 20, 30, 0);
    lapinakyva.setColorTable(taulu);
    for (const QImage &kuva : {alkuperainen(150, 97, true), alkuperainen(150, 97, false), monivari, lapinakyva,
                               alkuperainen(1, 1, false)}) {
        SCOPED_TRACE(testing::Message() << kuva.width() << "x" << kuva.height() << " " << kuva.format());
        const QImage rgb = kuva.convertToFormat(QImage::Format_RGB32);
        const Rivipakattu r(kuva);
        ASSERT_EQ(r.size(), kuva.size());
        EXPECT_EQ(r.kuvana(), rgb);
        int eri = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                eri += r.pixel(x, y) != rgb.pixel(x, y);
        EXPECT_EQ(eri, 0);
        EXPECT_EQ(r.pixel(-1, 0), 0u);
        EXPECT_EQ(r.pixel(0, rgb.height()), 0u);
        for (int n = 0; n < 300; ++n) {
            const int y = rnd.bounded(rgb.height()), x = rnd.bounded(rgb.width());
            const int w = rnd.bounded(rgb.width() - x) + 1;
            std::vector<QRgb> rivi(std::size_t(w) + 1, 0x12345678u);
            r.rivi(y, x, w, rivi.data());
            ASSERT_EQ(rivi.back(), 0x12345678u) << "nothing written past the part";
            for (int i = 0; i < w; ++i)
                ASSERT_EQ(rivi[std::size_t(i)], rgb.pixel(x + i, y)) << x + i << "," << y;
        }
        // A copy shares the runs.
        const Rivipakattu kopio = r;
        EXPECT_EQ(kopio.kuvana(), rgb);
    }
    EXPECT_TRUE(Rivipakattu(QImage()).isNull());
    EXPECT_EQ(Rivipakattu().pixel(0, 0), 0u);
    // Large areas of one colour take a fraction of even one byte a pixel.
    QImage tasainen(400, 300, QImage::Format_RGB32);
    tasainen.fill(qRgb(150, 190, 230));
    for (int y = 100; y < 200; ++y)
        for (int x = 50; x < 80; ++x)
            tasainen.setPixel(x, y, qRgb(90, 90, 90));
    EXPECT_LT(Rivipakattu(tasainen).tavuja(), 400 * 300 / 20);
}
