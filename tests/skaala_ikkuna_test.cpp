// The game at scale 2 through Qt's own scaling: the map view drawn twice as large and crisp,
// and the pointer's clicks and drags landing where they do at scale 1. The application is made
// with the scale set, as the program makes it, on a screen of 1280 x 1024 pixels (640 x 512 at
// scale 2, where the game's largest windows do not fit: the scale a player may choose there).
#include "activities/ikkunat/Arkikohtaukset.h"
#include "activities/ikkunat/TarinaIkkuna.h"
#include "core/Peli.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "map/Hiiri.h"
#include "map/Piirto.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "shell/ikkunat/AsetusDialogi.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "shell/ikkunat/QtDialogit.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

const QRgb Lattia = qRgb(150, 196, 232);

void sovellus()
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_SCALE_FACTOR", "2");
        // Qt's offscreen platform reads its screens from a file, when it is asked to.
        static QTemporaryDir kansio;
        QFile naytto(kansio.filePath(QStringLiteral("naytto.json")));
        if (naytto.open(QIODevice::WriteOnly)) {
            naytto.write(R"({"screens": [{"name": "naytto", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
                         R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            naytto.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + naytto.fileName().toLocal8Bit());
        }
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

class Komennot : public PeliKomennot
{
public:
    void uusiPeli(int) override {}
    void pysaytaTaiJatka() override {}
    void eteen() override {}
    void tallennaLopuksi() override {}
};

// The main window filling the screen of 1280 x 1024 pixels at scale 2, as the program opens it.
class Paaikkuna2 : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sovellus(); }
    void SetUp() override
    {
        LataaKarttaIkkuna(p);
        VapautaTauot(p);
        p.nakyma = &paa;
        paa.asetaKomennot(&komennot);
        paa.lopetus = [] {};
        paa.resize(ruutu()->availableGeometry().size());
        paa.showMaximized();
        paa.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&paa));
        ASSERT_EQ(ruutu()->availableGeometry().size(), QSize(640, 512));
    }
    static QScreen *ruutu() { return QGuiApplication::primaryScreen(); }
    static void asettuu() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
    // A window larger than the main window's area: its title bar in sight where it opens, and
    // the rest brought in by scrolling the area to its far corner.
    void vieritaNakyviin(QWidget *w)
    {
        auto *kehys = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_TRUE(kehys && kehys->isVisible());
        QMdiArea *alue = paa.alue();
        asettuu();
        const QRect nakyva = alue->viewport()->rect();
        ASSERT_TRUE(kehys->height() > nakyva.height() || kehys->width() > nakyva.width());
        EXPECT_GE(kehys->x(), 0);
        EXPECT_GE(kehys->y(), 0);
        EXPECT_TRUE(nakyva.contains(kehys->geometry().topLeft()));
        for (QScrollBar *palkki : {alue->horizontalScrollBar(), alue->verticalScrollBar()})
            palkki->setValue(palkki->maximum());
        EXPECT_TRUE(nakyva.contains(kehys->geometry().bottomRight()))
            << kehys->geometry().bottom() << " below " << nakyva.bottom();
    }

    TestiPeli t;
    Peli &p = *t;
    Komennot komennot;
    PaaIkkuna paa{p};
};

// The logo gives up its width, drawn whole and smaller, before the strip would widen the window
// past the screen (it was cut to "Tolvakk" and the window grew to 676 x 2 pixels).
TEST_F(Paaikkuna2, TilarivinLogoPieneneeEikaIkkunaLevene)
{
    Tilarivi &r = p.tilarivi;
    r.kello = QStringLiteral("14.55  keskiviikko");
    r.rahat = QStringLiteral("Rahat: 1234,55 €");
    r.valit = QStringLiteral("Suhteet: 100%");
    r.eteenNakyvissa = true;
    paa.paivitaTilarivi();
    asettuu();
    EXPECT_LE(paa.minimumSizeHint().width(), paa.width()) << "a window that must be wider than the screen";
    EXPECT_EQ(paa.frameGeometry().width(), 640);
    auto *rivi = paa.findChild<QWidget *>(QStringLiteral("pTausta"));
    auto *logo = paa.findChild<QLabel *>(QStringLiteral("logo"));
    ASSERT_TRUE(rivi && logo);
    EXPECT_EQ(rivi->width(), paa.width());
    EXPECT_TRUE(rivi->rect().contains(logo->geometry()));
    EXPECT_LT(logo->width(), logo->sizeHint().width()) << "less room than the whole logo at its size";
    // What is drawn of it: the part of the strip that differs from the strip's background, in
    // the logo's place. The whole picture, smaller: its shape is the picture's, not a cut piece.
    const QImage kuva = rivi->grab(logo->geometry()).toImage();
    const QRgb tausta = rivi->palette().color(QPalette::Window).rgb();
    QRect piirretty;
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x)
            if (kuva.pixel(x, y) != tausta)
                piirretty |= QRect(x, y, 1, 1);
    ASSERT_FALSE(piirretty.isEmpty());
    const QSize koko = logo->sizeHint();
    const double muoto = double(koko.width()) / koko.height();
    EXPECT_NEAR(double(piirretty.width()) / piirretty.height(), muoto, muoto * 0.1)
        << piirretty.width() << " x " << piirretty.height();
    EXPECT_GE(piirretty.right(), kuva.width() * 9 / 10) << "at the strip's right end";
}

// At a scale larger than the screen holds, the timetable (653 x 550) and the opening story are
// reached by scrolling the main window's area: the 15:00 row and the "Jatka" button are not
// cut off.
TEST_F(Paaikkuna2, SuuriIkkunaVieritetaanNakyviin)
{
    paa.naytaLukujarjestys();
    QMdiSubWindow *lj = paa.alue()->activeSubWindow();
    ASSERT_TRUE(lj);
    vieritaNakyviin(lj->widget());
    lj->close();
    Oppitunti tunti{p};
    Arkikohtaukset arki{p, tunti, paa};
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tarina));
    auto *tarina = paa.findChild<TarinaIkkuna *>();
    ASSERT_TRUE(tarina);
    vieritaNakyviin(tarina);
    const QRect jatka(tarina->Command1->mapTo(paa.alue()->viewport(), QPoint(0, 0)),
                      tarina->Command1->size());
    EXPECT_TRUE(paa.alue()->viewport()->rect().contains(jatka));
    p.kohtaukset.suljeKaikki();
}

// The settings and the file dialogs are never larger than the screen (the save dialog was
// 760 x 2 pixels wide, its buttons off a screen of 1280).
TEST_F(Paaikkuna2, DialogitMahtuvatRuudulle)
{
    const QRect vapaa = ruutu()->availableGeometry();
    {
        AsetusDialogi d(p, &paa);
        d.show();
        EXPECT_TRUE(vapaa.contains(d.frameGeometry())) << d.width() << " x " << d.height();
    }
    QtDialogit dialogit;
    dialogit.asetaIsanta(&paa);
    for (bool tallenna : {false, true}) {
        SCOPED_TRACE(tallenna);
        bool katsottu = false;
        QTimer::singleShot(0, &paa, [&] {
            QWidget *d = QApplication::activeModalWidget();
            ASSERT_TRUE(d);
            EXPECT_TRUE(vapaa.contains(d->frameGeometry())) << d->width() << " x " << d->height();
            katsottu = true;
            d->close();
        });
        if (tallenna)
            dialogit.tallennaTiedosto(QStringLiteral("Tallenna peli"),
                                      QStringLiteral("Tolvakko-pelit (*.tvk)"), QDir::tempPath());
        else
            dialogit.avaaTiedosto(QStringLiteral("Lataa peli"), QStringLiteral("Tolvakko-pelit (*.tvk)"),
                                  QDir::tempPath());
        EXPECT_TRUE(katsottu);
    }
}

// Centring keeps a window larger than its area with its top-left corner (its title bar) inside.
TEST(Keskelle, SuurempiIkkunaPitaaOtsikkonsaAlueella)
{
    struct Tapaus
    {
        QRect alue;
        QSize koko;
        QPoint kohta;
    };
    for (const Tapaus &c :
         {Tapaus{{0, 0, 640, 512}, {340, 212}, {150, 150}},
          Tapaus{{100, 50, 640, 512}, {340, 212}, {250, 200}}, Tapaus{{0, 0, 640, 512}, {653, 550}, {0, 0}},
          Tapaus{{0, 0, 426, 341}, {548, 300}, {0, 20}}, Tapaus{{100, 50, 426, 341}, {300, 400}, {163, 50}}})
        EXPECT_EQ(keskelle(c.alue, c.koko), c.kohta) << c.koko.width() << " x " << c.koko.height();
}

} // namespace
