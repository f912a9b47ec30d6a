// The game at scale 2 through Qt's own scaling: the map view drawn twice as large and crisp,
// and the pointer's clicks and drags landing where they do at scale 1. The application is made
// with the scale set, as the program makes it.
#include "core/Peli.h"
#include "map/Hiiri.h"
#include "map/Piirto.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

const QRgb Lattia = qRgb(150, 196, 232);

void sovellus()
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_SCALE_FACTOR", "2");
        static int argc = 1;
        static char nimi[] = "skaala_ikkuna_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

void kerrokset(Peli &p, int leveys = 1000, int korkeus = 800)
{
    p.VaaleanSininen = Lattia;
    for (int k = 1; k <= 2; ++k) {
        QImage kuva(leveys, korkeus, QImage::Format_RGB32);
        kuva.fill(Lattia);
        p.karttakuvat.asetaKerros(k, kuva);
    }
}

class Skaala2 : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sovellus(); }
    void SetUp() override
    {
        kerrokset(p);
        p.uusix = p.vanhax = 300;
        p.UusiY = p.vanhay = 300;
        p.kerros = 1;
        p.huone = 0;
        p.nakyx = 100;
        p.nakyy = 100;
        ikkuna.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
        ikkuna.activateWindow();
    }
    // The window's own window-system handle: events given to it in its device pixels.
    QWindow *ikkunaIkkuna() { return ikkuna.windowHandle(); }
    // A point of the map view in the top-level window's logical coordinates.
    QPoint kohta(int x, int y) { return ikkuna.nakyma()->mapTo(&ikkuna, QPoint(x, y)); }

    TestiPeli t;
    Peli &p = *t;
    KarttaIkkuna ikkuna{p, nullptr};
};

TEST_F(Skaala2, KarttanakymaOnKaksinkertainenJaTerava)
{
    ASSERT_DOUBLE_EQ(ikkunaIkkuna()->devicePixelRatio(), 2.0);
    // One dark map pixel in the view: at scale 2 it is a sharp 2 x 2 block, its neighbours
    // untouched (no smoothing).
    p.nakymakuvat.pKartta = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
    p.nakymakuvat.pKartta.fill(Lattia);
    p.nakymakuvat.pKartta.setPixel(50, 40, qRgb(10, 20, 30));
    const QPixmap kuva = ikkuna.nakyma()->grab();
    EXPECT_EQ(kuva.size(), QSize(2 * NakymaLeveys, 2 * NakymaKorkeus));
    const QImage k = kuva.toImage().convertToFormat(QImage::Format_RGB32);
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(k.pixel(100 + dx, 80 + dy), qRgb(10, 20, 30)) << dx << "," << dy;
    for (const QPoint &n : {QPoint(99, 80), QPoint(102, 81), QPoint(100, 79), QPoint(101, 82)})
        EXPECT_EQ(k.pixel(n), Lattia) << n.x() << "," << n.y();
}

TEST_F(Skaala2, NapsautusKaksinkertaisessaKohdassaAvaaSamanPaikan)
{
    p.paikkoja[1] = 1;
    p.paikat(1, 1) = Paikka{290, 290, 330, 296, QStringLiteral("Luokka 105")};
    // The door's point in the view, as the rules see it at any scale.
    const QPoint ovi(315 - p.nakyx, 295 - p.nakyy);
    ASSERT_EQ(AnnaKartanKohde(p, ovi.x(), ovi.y()).kohde, 205);
    QSignalSpy huoneet(ikkuna.nakyma(), &KarttaNakyma::huoneValittu);
    // QTest hands the pointer to Qt's window-system entry in device pixels (the logical
    // point times the window's scale, here (2x, 2y)); Qt maps it back for the widgets.
    QTest::mouseMove(ikkunaIkkuna(), kohta(ovi.x(), ovi.y()));
    QTest::mouseClick(ikkunaIkkuna(), Qt::LeftButton, {}, kohta(ovi.x(), ovi.y()));
    ASSERT_EQ(huoneet.count(), 1);
    EXPECT_EQ(huoneet.at(0).at(0).toInt(), 105);
    EXPECT_EQ(ikkuna.nakyma()->toolTip(), QStringLiteral("Luokka 105"));
}

TEST_F(Skaala2, VetoSiirtaaNakymaaOsoittimenMatkan)
{
    PiirraKartta(p, 2);
    const int x0 = p.nakyx, y0 = p.nakyy;
    // The pointer moves 60 x 40 device pixels = 30 x 20 logical ones; the map follows by
    // 30 x 20 map pixels, which at scale 2 are again 60 x 40 on the screen.
    QTest::mouseMove(ikkunaIkkuna(), kohta(95, 95));
    QTest::mousePress(ikkunaIkkuna(), Qt::LeftButton, {}, kohta(95, 95));
    // The first move with the button down only records where the pointer is.
    for (int i = 0; i <= 3; ++i)
        QTest::mouseMove(ikkunaIkkuna(), kohta(100 + 10 * i, 100 + 20 * i / 3));
    QTest::mouseRelease(ikkunaIkkuna(), Qt::LeftButton, {}, kohta(130, 120));
    EXPECT_EQ(p.nakyx - x0, 30);
    EXPECT_EQ(p.nakyy - y0, 20);
}

} // namespace
