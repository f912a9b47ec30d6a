// The map window: walking and floors, drawing the view, the mouse on the map, the window's
// keys and panels, and the floor plan.
#include "core/Peli.h"
#include "core/Tauot.h"
#include "kulku/Kulku.h"
#include "map/Hahmokuvat.h"
#include "map/Hiiri.h"
#include "map/Kavely.h"
#include "map/Liike.h"
#include "map/Piirto.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "map/ikkunat/PidettyNappain.h"
#include "map/ikkunat/Pohjapiirros.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>
#include <xcb/xcb.h>

namespace {

const QRgb Lattia = qRgb(150, 196, 232);
const QRgb Tumma = qRgb(92, 134, 196);
const QRgb Harmaa = qRgb(86, 88, 94);
const QRgb Lattia2 = qRgb(160, 208, 214);
const QRgb Seina = qRgb(74, 66, 78);

void sovellus()
{
    // Text and widgets need an application; it lives until the tests end.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "karttaikkuna_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

// Two floors of the given size, walkable all over, with a gradient in the red channel so that a
// copied block tells where it came from.
void kerrokset(Peli &p, int leveys = 1000, int korkeus = 800)
{
    p.VaaleanSininen = Lattia;
    p.TummanSininen = Tumma;
    p.TummanHarmaa = Harmaa;
    p.VaaleanSininen2 = Lattia2;
    for (int k = 1; k <= 2; ++k) {
        QImage kuva(leveys, korkeus, QImage::Format_RGB32);
        kuva.fill(k == 1 ? Lattia : Lattia2);
        p.karttakuvat.asetaKerros(k, kuva);
    }
}

void seina(Peli &p, int kerros, const QRect &alue)
{
    MaalaaKerrokseen(p, kerros, alue, Seina);
}

// A figure that fills its whole box, so that its edge is the box's edge.
QImage taysiHahmo()
{
    QImage s(32, 32, QImage::Format_RGB32);
    s.fill(qRgb(255, 255, 255));
    return s;
}

void pelaaja(Peli &p, int x, int y, int kerros = 1)
{
    p.uusix = p.vanhax = x;
    p.UusiY = p.vanhay = y;
    p.kerros = kerros;
    p.huone = 0;
}

void oppilas(Peli &p, int i, int x, int y, int kerros, int huone = 0)
{
    p.hahmoja = std::max(p.hahmoja, i);
    Hahmo &h = p.hahmot[i];
    h.Nimi = QStringLiteral("Oppilas %1").arg(i);
    h.x = h.vanhax = x;
    h.y = h.vanhay = y;
    h.kerros = kerros;
    h.huone = huone;
    h.kuvasarja = 1 + 4 * i;
    h.kuva = 4;
}

void nappain(QWidget *w, QEvent::Type tyyppi, int nappain)
{
    QKeyEvent e(tyyppi, nappain, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
void paina(QWidget *w, int n)
{
    nappain(w, QEvent::KeyPress, n);
}
void paasta(QWidget *w, int n)
{
    nappain(w, QEvent::KeyRelease, n);
}

class Kartta : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sovellus(); }
    TestiPeli t;
    Peli &p = *t;
};

// --- Walking

TEST_F(Kartta, AskeliaKehyksessaOnPelinopeudenVerranSeinaanAstiJaSuuntaPysyy)
{
    kerrokset(p);
    struct Tapaus
    {
        int nopeus;
        int nappain;
        int seinastaPikseleita; // free pixels before the wall; -1 no wall
        int liikettaX;
        int liikettaY;
        int suuntaLopuksi;
    };
    // The player starts facing up (2) at (300, 300).
    const Tapaus tapaukset[] = {
        {1, 37, -1, -1, 0, 1}, {2, 39, -1, 2, 0, 3}, {3, 40, -1, 0, 3, 4},
        {3, 38, -1, 0, -3, 2}, {3, 37, 1, -1, 0, 1}, // the wall met after the first pixel stops the rest
        {3, 37, 0, 0, 0, 2},                         // into the wall: no step and no turning
        {2, 39, 0, 0, 0, 2},   {1, 32, -1, 0, 0, 2}, // not a walking key
        {3, -1, -1, 0, 0, 2},                        // key released
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(testing::Message() << "nopeus " << c.nopeus << " näppäin " << c.nappain << " seinään "
                                        << c.seinastaPikseleita);
        kerrokset(p);
        pelaaja(p, 300, 300);
        p.suunta = 2;
        if (c.seinastaPikseleita >= 0) {
            // A wall column just beyond the free pixels, on the side walked to.
            const int x = c.nappain == 37 ? 300 - 1 - c.seinastaPikseleita : 300 + 32 + c.seinastaPikseleita;
            seina(p, 1, QRect(x, 0, 1, 800));
        }
        p.pelinopeus = c.nopeus;
        p.uKeyCode = c.nappain;
        p.karttakuvat.pSprite = taysiHahmo();
        PelaajanAskel(p);
        EXPECT_EQ(p.uusix - 300, c.liikettaX);
        EXPECT_EQ(p.UusiY - 300, c.liikettaY);
        EXPECT_EQ(p.suunta, c.suuntaLopuksi);
    }
}

TEST_F(Kartta, AskelLataaPelaajanKuvanSuunnanMukaan)
{
    kerrokset(p);
    pelaaja(p, 300, 300);
    p.uKeyCode = 39;
    PelaajanAskel(p);
    EXPECT_EQ(p.suunta, 3);
    EXPECT_EQ(p.karttakuvat.pSprite, LataaBittikartta(p, 203));
    EXPECT_EQ(p.nakymakuvat.pMask, LataaBittikartta(p, 303));
}

TEST_F(Kartta, KuvanReunaPysayttaaOikeallaJaAlhaalla)
{
    // The box stays inside the picture: x + 35 must stay below the outer width (width + 4).
    kerrokset(p, 200, 200);
    QImage tyhja(32, 32, QImage::Format_RGB32);
    tyhja.fill(Qt::black); // no figure pixel: no wall is touched
    p.pelinopeus = 3;
    for (int nappain : {39, 40}) {
        SCOPED_TRACE(nappain);
        pelaaja(p, 169, 169);
        p.suunta = 2;
        p.uKeyCode = nappain;
        p.karttakuvat.pSprite = tyhja;
        PelaajanAskel(p);
        EXPECT_EQ(p.uusix, 169);
        EXPECT_EQ(p.UusiY, 169);
        EXPECT_EQ(p.suunta, nappain - 36) << "the facing turns though the edge kept the position";
    }
    // The bound compares the position at the last drawing, which a frame does not change.
    pelaaja(p, 168, 168);
    p.uKeyCode = 39;
    p.karttakuvat.pSprite = tyhja;
    PelaajanAskel(p);
    EXPECT_EQ(p.uusix, 171);
}

// --- Floors

TEST_F(Kartta, PortaatKieltaytyvatKunToisenKerroksenKohdallaSeisooJoku)
{
    kerrokset(p);
    pelaaja(p, 200, 190);
    p.onkonse = true;
    oppilas(p, 1, 210, 200, 2);
    // A figure drawn on floor 2 earlier: the change clears the floor left behind only.
    p.karttakuvat.pKarttaT[1].asetaPikseli(10, 10, Seina);

    VaihdaKerros(p, 0, 2);
    EXPECT_EQ(p.kerros, 1);
    EXPECT_FALSE(KerrosVaihtuu(p));
    EXPECT_TRUE(t.dialogit.naytetyt.empty()) << "the stairs refuse silently";

    // A pupil on the same spot of the player's own floor or inside a room is no obstacle.
    p.hahmot[1].huone = 204;
    VaihdaKerros(p, 0, 2);
    EXPECT_EQ(p.kerros, 2);
    EXPECT_TRUE(KerrosVaihtuu(p));
    EXPECT_EQ(p.karttakuvat.pKarttaT[1].pikseli(10, 10), Lattia) << "floor 1 cleared";
    // The view holds the message: something dark on white.
    const QImage &nakyma = NakymanKuva(p);
    ASSERT_EQ(nakyma.size(), QSize(NakymaLeveys, NakymaKorkeus));
    EXPECT_EQ(nakyma.pixel(0, 0), qRgb(255, 255, 255));
    int tummia = 0;
    for (int y = 0; y < NakymaKorkeus; ++y)
        for (int x = 0; x < NakymaLeveys; ++x)
            tummia += qGray(nakyma.pixel(x, y)) < 100;
    EXPECT_GT(tummia, 20);

    // For half a second the frame keeps the message; another press does nothing.
    const QImage viesti = nakyma.copy();
    PelaajanAskel(p);
    PiirraKartta(p, 0);
    VaihdaKerros(p, 0, 1);
    EXPECT_EQ(p.kerros, 2);
    EXPECT_EQ(NakymanKuva(p), viesti);
    t.aikataulu.etene(499);
    EXPECT_TRUE(KerrosVaihtuu(p));
    t.aikataulu.etene(1);
    EXPECT_FALSE(KerrosVaihtuu(p));
    EXPECT_GE(p.siirtymaefekti, 1);
    EXPECT_LE(p.siirtymaefekti, 10);
    EXPECT_EQ(p.efektivaihe, 80);
}

TEST_F(Kartta, IlmanSiirtymaefektejaUusiKerrosPiirretaanHeti)
{
    kerrokset(p);
    pelaaja(p, 200, 190);
    p.onkonse = false;
    VaihdaKerros(p, 0, 2);
    t.aikataulu.etene(500);
    EXPECT_EQ(p.siirtymaefekti, 0);
    p.karttakuvat.pSprite = taysiHahmo();
    PiirraKartta(p, 0);
    // Floor 2's colour fills the view around the player.
    EXPECT_EQ(NakymanKuva(p).pixel(5, 5), Lattia2);
}

TEST_F(Kartta, KerroksenVaihtoEiTuoEdellisenKerroksenTaustaa)
{
    kerrokset(p);
    pelaaja(p, 200, 190);
    p.onkonse = false;
    p.karttakuvat.pSprite = taysiHahmo();
    p.nakymakuvat.pMask = QImage(32, 32, QImage::Format_RGB32);
    p.nakymakuvat.pMask.fill(qRgb(0, 0, 0));
    PiirraKartta(p, 0); // the player drawn on floor 1, floor 1's background saved under him
    VaihdaKerros(p, 0, 2);
    t.aikataulu.etene(500);
    PiirraKartta(p, 0);
    // He walks away on floor 2: what is left where he stood is floor 2, not a square of floor 1.
    p.uusix += 40;
    PiirraKartta(p, 0);
    for (int y = 190; y < 222; ++y)
        for (int x = 200; x < 232; ++x)
            ASSERT_EQ(p.karttakuvat.pKarttaT[2].pikseli(x, y), Lattia2) << x << "," << y;
}

TEST_F(Kartta, OppilaanKerroksenVaihtoJattaaHaihtuvanKuvan)
{
    kerrokset(p);
    pelaaja(p, 600, 600);
    oppilas(p, 3, 200, 190, 1);
    p.onkonse = true;
    VaihdaKerros(p, 3, 2);
    EXPECT_EQ(p.hahmot[3].kerros, 2);
    EXPECT_EQ(p.haihtuva, 3);
    EXPECT_EQ(p.haihtumisvaihe, 32);
    EXPECT_EQ(p.haihtuvakerros, 1);

    // The old image is drawn on floor 1; the dissolve sprinkles floor colour over it for 32
    // frames and the 33rd clears the floor.
    seina(p, 1, QRect(200, 190, 33, 33));
    for (int n = 0; n < 32; ++n)
        PiirraKartta(p, 0);
    EXPECT_EQ(p.haihtumisvaihe, 0);
    EXPECT_EQ(p.haihtuva, 3);
    PiirraKartta(p, 0);
    EXPECT_EQ(p.haihtuva, 0);

    // Someone on the spot of the other floor keeps the pupil where it is.
    oppilas(p, 4, 400, 190, 1);
    oppilas(p, 5, 410, 200, 2);
    VaihdaKerros(p, 4, 2);
    EXPECT_EQ(p.hahmot[4].kerros, 1);
}

// --- Drawing

TEST_F(Kartta, NakymanAlkuSeuraaPelaajaaJaPysahtyyReunoihin)
{
    // A 1070-pixel picture is 1074 wide with its frame; the view is 400 wide, the box centred at
    // 184 from the view's edge.
    struct Tapaus
    {
        int paikka, koko, kuva, alku;
    };
    const Tapaus tapaukset[] = {
        {0, 400, 1074, 0},     {183, 400, 1074, 0},   {184, 400, 1074, 0},   {185, 400, 1074, 1},
        {500, 400, 1074, 316}, {858, 400, 1074, 674}, {859, 400, 1074, 674}, {1040, 400, 1074, 674},
        {133, 300, 794, 0},    {135, 300, 794, 1},    {628, 300, 794, 494},  {700, 300, 794, 494},
    };
    for (const Tapaus &c : tapaukset)
        EXPECT_EQ(NakymanAlku(c.paikka, c.koko, c.kuva), c.alku) << c.paikka << " / " << c.kuva;
}

TEST_F(Kartta, NakymaKopioidaanPelaajanYmparilta)
{
    kerrokset(p, 1070, 790);
    // Mark the floor's pixel that the view's top-left corner shows.
    p.karttakuvat.pKarttaT[1].asetaPikseli(674, 494, qRgb(1, 2, 3));
    p.karttakuvat.pKarttaT[1].asetaPikseli(316, 266, qRgb(4, 5, 6));
    pelaaja(p, 900, 700);
    p.vanhax = 0; // moved since the last drawing
    p.karttakuvat.pSprite = taysiHahmo();
    p.nakymakuvat.pMask = QImage();
    PiirraKartta(p, 0);
    EXPECT_EQ(p.nakyx, 674);
    EXPECT_EQ(p.nakyy, 494);
    EXPECT_EQ(NakymanKuva(p).pixel(0, 0), qRgb(1, 2, 3));

    // Standing still keeps a dragged view; the first step puts the player back in the middle.
    p.nakyx = 10;
    p.nakyy = 20;
    PiirraKartta(p, 0);
    EXPECT_EQ(p.nakyx, 10);
    EXPECT_EQ(p.nakyy, 20);
    PiirraKartta(p, 2);
    EXPECT_EQ(p.nakyx, 674);
    p.uusix = 500;
    p.UusiY = 400;
    PiirraKartta(p, 0);
    EXPECT_EQ(p.nakyx, 316);
    EXPECT_EQ(p.nakyy, 266);
    EXPECT_EQ(NakymanKuva(p).pixel(0, 0), qRgb(4, 5, 6));
}

TEST_F(Kartta, HahmotPiirretaanKerroksiinJaTaustaPalautetaan)
{
    kerrokset(p);
    pelaaja(p, 600, 600);
    oppilas(p, 1, 100, 100, 1);
    oppilas(p, 2, 300, 300, 2);
    oppilas(p, 3, 500, 100, 1, 204); // inside a room: not drawn
    LataaPelaajanKuva(p);
    AlustaHahmojenKuvat(p);
    const Kerroskuva &k1 = p.karttakuvat.pKarttaT[1];
    const Kerroskuva &k2 = p.karttakuvat.pKarttaT[2];
    auto peitetty = [](const Kerroskuva &k, int x, int y) {
        int n = 0;
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c)
                n += k.pikseli(x + c, y + r) != k.pikseli(0, 0);
        return n;
    };
    EXPECT_GT(peitetty(k1, 100, 100), 50);
    EXPECT_GT(peitetty(k2, 300, 300), 50) << "each pupil on its own floor";
    EXPECT_GT(peitetty(k1, 600, 600), 50);
    EXPECT_EQ(peitetty(k1, 500, 100), 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(qAlpha(k1.pikseli(100 + x, 100 + y)), 255);

    // Moving puts the background back where the figure was.
    p.hahmot[1].x = 140;
    PiirraKartta(p, 0);
    EXPECT_EQ(peitetty(k1, 100, 100) > 0, peitetty(k1, 108, 100) > 0);
    int vanhassa = 0;
    for (int y = 100; y < 132; ++y)
        for (int x = 100; x < 140; ++x)
            vanhassa += k1.pikseli(x, y) != Lattia;
    EXPECT_EQ(vanhassa, 0);
    EXPECT_GT(peitetty(k1, 140, 100), 50);

    // The drawn figure blocks the player like a wall.
    pelaaja(p, 140 - 33, 100);
    p.karttakuvat.pSprite = taysiHahmo();
    p.hahmot[1].huone = 0;
    EXPECT_FALSE(OnOikeanVarinen(p, 3));

    // Clearing the floor removes every drawn figure.
    TyhjennaKerros(p, 1);
    EXPECT_EQ(peitetty(k1, 140, 100), 0);
}

TEST_F(Kartta, SiirtymaefektienPalat)
{
    const int W = NakymaLeveys, H = NakymaKorkeus;
    for (int e = 1; e <= 10; ++e) {
        SCOPED_TRACE(e);
        // With no frames left every piece lies in its own place and together they cover the view.
        const auto lopussa = SiirtymanPalat(e, 0, W, H);
        ASSERT_FALSE(lopussa.empty());
        QImage peitto(W, H, QImage::Format_Grayscale8);
        peitto.fill(0);
        for (const SiirtymaPala &pl : lopussa) {
            EXPECT_EQ(pl.sx, pl.dx);
            EXPECT_EQ(pl.sy, pl.dy);
            for (int y = std::max(0, pl.dy); y < std::min(H, pl.dy + pl.h); ++y)
                for (int x = std::max(0, pl.dx); x < std::min(W, pl.dx + pl.w); ++x)
                    peitto.scanLine(y)[x] = 1;
        }
        int peittamatta = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                peittamatta += peitto.constScanLine(y)[x] == 0;
        if (e != 9) {
            EXPECT_EQ(peittamatta, 0);
        }
    }
    // The first frame of the slide from the right starts beyond the view's edge.
    EXPECT_EQ(SiirtymanPalat(1, 80, W, H)[0].dx, 400);
    EXPECT_EQ(SiirtymanPalat(3, 40, W, H)[0].dx, -200);
    EXPECT_EQ(SiirtymanPalat(4, 80, W, H)[0].dy, -300);
    // Effect 8's bottom-left quarter goes by the width: 2.5 pixels a frame.
    EXPECT_EQ(SiirtymanPalat(8, 80, W, H)[3].dy, 150 + 200);
    EXPECT_EQ(SiirtymanPalat(5, 80, W, H)[2].dx, 200 + 200);
    // Strips: 13 wide every 27 pixels, 10 high every 20 pixels.
    const auto pystyt = SiirtymanPalat(9, 80, W, H);
    EXPECT_EQ(pystyt.size(), 30u);
    EXPECT_EQ(pystyt[2].sx, 27);
    EXPECT_EQ(pystyt[0].w, 13);
    EXPECT_EQ(pystyt[1].sx, 13);
    EXPECT_EQ(pystyt[0].dy, 300);
    EXPECT_EQ(pystyt[1].dy, -300);
    const auto vaakat = SiirtymanPalat(10, 80, W, H);
    EXPECT_EQ(vaakat.size(), 42u);
    EXPECT_EQ(vaakat[2].sy, 20);
    EXPECT_EQ(vaakat[1].sy, 10);
    EXPECT_EQ(vaakat[0].h, 10);
    EXPECT_TRUE(SiirtymanPalat(11, 80, W, H).empty());
}

TEST_F(Kartta, SiirtymaKestaa80KehystaJaPaattyyTavalliseenNakymaan)
{
    kerrokset(p, 1000, 800);
    QImage kirjava(1000, 800, QImage::Format_RGB32);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1000; ++x)
            kirjava.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    p.karttakuvat.asetaKerros(1, kirjava);
    pelaaja(p, 500, 400);
    LataaPelaajanKuva(p);
    PiirraKartta(p, 2);
    const QImage tavallinen = NakymanKuva(p).copy();
    for (int e = 1; e <= 10; ++e) {
        SCOPED_TRACE(e);
        TyhjennaNakyma(p);
        p.siirtymaefekti = e;
        p.efektivaihe = 80;
        PiirraKartta(p, 0);
        EXPECT_NE(NakymanKuva(p), tavallinen) << "the first frame is still on its way";
        for (int n = 1; n < 80; ++n)
            PiirraKartta(p, 0);
        EXPECT_EQ(p.siirtymaefekti, 0);
        // The 81st frame is the plain copy again, though nobody moved.
        PiirraKartta(p, 0);
        EXPECT_EQ(NakymanKuva(p), tavallinen);
    }
}

// --- Mouse

TEST_F(Kartta, HiiriNimeaaPelaajanOppilaanJaOven)
{
    kerrokset(p);
    pelaaja(p, 100, 100);
    p.nakyx = 50;
    p.nakyy = 60;
    oppilas(p, 1, 300, 300, 1);
    oppilas(p, 2, 310, 300, 1); // overlaps pupil 1: the later one wins
    oppilas(p, 3, 500, 300, 2); // other floor
    p.paikkoja[1] = 1;
    p.paikat(1, 1) = Paikka{290, 290, 330, 296, QStringLiteral("Luokka 105")};
    struct Tapaus
    {
        int mx, my;
        QString vihje;
        int kohde;
    };
    const Tapaus tapaukset[] = {
        {101, 101, QStringLiteral("Eetu Talvio"), 0},
        {100, 110, QString(), -1}, // the box's left edge does not count
        {131, 131, QStringLiteral("Eetu Talvio"), 0},
        {305, 310, QStringLiteral("Oppilas 1"), 1},
        {315, 310, QStringLiteral("Oppilas 2"), 2},
        {501, 310, QString(), -1},
        {315, 295, QStringLiteral("Luokka 105"), 205}, // the door wins over the pupil in it
    };
    for (const Tapaus &c : tapaukset) {
        const KartanKohde k = AnnaKartanKohde(p, c.mx - p.nakyx, c.my - p.nakyy);
        EXPECT_EQ(k.vihje, c.vihje) << c.mx << "," << c.my;
        EXPECT_EQ(k.kohde, c.kohde) << c.mx << "," << c.my;
        EXPECT_EQ(k.omaOsoitin, c.kohde != -1);
    }
    p.huone = 204;
    EXPECT_EQ(AnnaKartanKohde(p, 110 - 50, 110 - 60).kohde, -1) << "the player in a room";

    EXPECT_EQ(AnnaKlikkauksenKohde(p, 0).hahmo, 0);
    EXPECT_EQ(AnnaKlikkauksenKohde(p, 2).hahmo, 2);
    EXPECT_EQ(AnnaKlikkauksenKohde(p, -1).hahmo, -1);
    EXPECT_EQ(AnnaKlikkauksenKohde(p, -1).huone, 0);
    EXPECT_EQ(AnnaKlikkauksenKohde(p, 205).huone, 105);
    EXPECT_EQ(AnnaKlikkauksenKohde(p, 102).huone, 2);
    EXPECT_EQ(AnnaKlikkauksenKohde(p, 400).huone, 300);
}

TEST_F(Kartta, VetaminenSiirtaaNakymaaJaPysyyKuvanSisalla)
{
    kerrokset(p, 1000, 800);
    p.karttakuvat.pKarttaT[1].asetaPikseli(130, 120, qRgb(9, 9, 9));
    pelaaja(p, 300, 300);
    p.nakyx = 100;
    p.nakyy = 100;
    VedaKarttaa(p, 50, 50); // the first step only records where the pointer is
    EXPECT_EQ(p.nakyx, 100);
    VedaKarttaa(p, 80, 70);
    EXPECT_EQ(p.nakyx, 130);
    EXPECT_EQ(p.nakyy, 120);
    EXPECT_EQ(NakymanKuva(p).pixel(0, 0), qRgb(9, 9, 9)) << "copied at once";
    LopetaVeto(p);
    // Drags to the right and down, each starting afresh, stop at the picture's far edges.
    for (int n = 0; n < 5; ++n) {
        VedaKarttaa(p, 1, 1);
        VedaKarttaa(p, 399, 299);
        LopetaVeto(p);
        EXPECT_EQ(p.hVanhaX, 0);
        EXPECT_EQ(p.hVanhaY, 0);
    }
    EXPECT_EQ(p.nakyx, 1004 - NakymaLeveys);
    EXPECT_EQ(p.nakyy, 804 - NakymaKorkeus);
    for (int n = 0; n < 5; ++n) {
        VedaKarttaa(p, 399, 299);
        VedaKarttaa(p, 1, 1);
        LopetaVeto(p);
    }
    EXPECT_EQ(p.nakyx, 0);
    EXPECT_EQ(p.nakyy, 0);
}

// --- The window

TEST_F(Kartta, IkkunaPaivittyyKehystenMukanaJaOmallaAjastimellaVainIlmanNiita)
{
    LataaKarttaIkkuna(p);
    Kulku kulku(p);
    KarttaIkkuna ikkuna(p, &kulku);
    ikkuna.show();
    kulku.uusiPeli(0);
    kulku.nappainPainettu(32);
    kulku.nappainVapautettu();
    ASSERT_TRUE(kulku.kehyksetKaynnissa());
    EXPECT_EQ(t.aikataulu.aktiivisia(), 3) << "clock, wipe, frames: the window has no timer of its own";
    // Between two clock ticks a caption changes: the frames bring it to the window.
    t.aikataulu.etene(1);
    p.karttarivi.kerros = QStringLiteral("Kerros 9");
    t.aikataulu.etene(60);
    EXPECT_EQ(ikkuna.kerrospaneeli()->title(), QStringLiteral("Kerros 9"));

    // Paused, no frames run: the window's own timer keeps it up to date.
    PidaTauko(p, Taukosyy::Pelaaja);
    EXPECT_FALSE(kulku.kehyksetKaynnissa());
    EXPECT_EQ(t.aikataulu.aktiivisia(), 1);
    p.karttarivi.oppilaat = QStringLiteral("käytävällä: 99");
    t.aikataulu.etene(50);
    EXPECT_EQ(ikkuna.oppilaslaskuri()->text(), QStringLiteral("käytävällä: 99"));

    VapautaTauko(p, Taukosyy::Pelaaja);
    EXPECT_TRUE(kulku.kehyksetKaynnissa());
    EXPECT_EQ(t.aikataulu.aktiivisia(), 3);
    ikkuna.hide();
    EXPECT_EQ(t.aikataulu.aktiivisia(), 3) << "hidden, the window does not wake at all";
}

TEST_F(Kartta, IkkunaNuolinappaimetJaPaikkapaneeli)
{
    kerrokset(p);
    pelaaja(p, 200, 190);
    KarttaIkkuna ikkuna(p, nullptr);
    ikkuna.show();
    QWidget *nakyma = ikkuna.nakyma();
    struct Tapaus
    {
        Qt::Key nappain;
        int koodi;
    };
    for (const Tapaus &c : {Tapaus{Qt::Key_Left, 37}, Tapaus{Qt::Key_Up, 38}, Tapaus{Qt::Key_Right, 39},
                            Tapaus{Qt::Key_Down, 40}, Tapaus{Qt::Key_A, 65}}) {
        paina(nakyma, c.nappain);
        EXPECT_EQ(p.uKeyCode, c.koodi);
        paasta(nakyma, c.nappain);
        EXPECT_EQ(p.uKeyCode, -1);
    }
    // Any key's release stops the walk.
    paina(nakyma, Qt::Key_Left);
    paasta(nakyma, Qt::Key_Shift);
    EXPECT_EQ(p.uKeyCode, -1);

    // The panel shows the place the rules put in it.
    EXPECT_TRUE(ikkuna.paikkapaneeli()->isHidden());
    p.paikkapaneeli = {QStringLiteral("Luokka 101"), QStringLiteral("Tämä on tyhjä luokkahuone."),
                       QStringLiteral("&Mene sisään"), false, true};
    p.karttarivi.kerros = QStringLiteral("Kerros 2");
    p.karttarivi.oppilaat = QStringLiteral("käytävällä: 3\nhuoneissa: 12");
    ikkuna.paivita();
    EXPECT_FALSE(ikkuna.paikkapaneeli()->isHidden());
    EXPECT_EQ(ikkuna.paikkapaneeli()->title(), QStringLiteral("Luokka 101"));
    EXPECT_EQ(ikkuna.paikkanappi()->text(), QStringLiteral("&Mene sisään"));
    EXPECT_FALSE(ikkuna.paikkanappi()->isEnabled());
    EXPECT_EQ(ikkuna.kerrospaneeli()->title(), QStringLiteral("Kerros 2"));
    EXPECT_EQ(ikkuna.oppilaslaskuri()->text(), QStringLiteral("käytävällä: 3\nhuoneissa: 12"));
    EXPECT_TRUE(ikkuna.kehyslaskuri()->isHidden()) << "no command line";

    // The action key acts on the place even with its button disabled: on the stairs it changes
    // the floor.
    VapautaTauot(p);
    p.paikkapaneeli
        = {QStringLiteral("Portaat (1)"), QString(), QStringLiteral("&Mene 2. kerrokseen"), false, true};
    ikkuna.paivita();
    paina(nakyma, Qt::Key_Space);
    EXPECT_EQ(p.uKeyCode, 32);
    EXPECT_EQ(p.kerros, 2);
    t.aikataulu.etene(500);

    p.paikkapaneeli.nakyvissa = false;
    ikkuna.paivita();
    EXPECT_TRUE(ikkuna.paikkapaneeli()->isHidden());
}

// An X key event as the server sends it.
xcb_key_press_event_t xNappain(int tyyppi, int nappain, std::uint32_t aika, std::uint32_t ikkuna)
{
    xcb_key_press_event_t e{};
    e.event = ikkuna;
    e.response_type = std::uint8_t(tyyppi);
    e.detail = xcb_keycode_t(nappain);
    e.time = aika;
    return e;
}

TEST_F(Kartta, PidetynKavelynappaimenToistotOhitetaanMuttaIrrotusEiKatoa)
{
    kerrokset(p);
    pelaaja(p, 200, 190);
    KarttaIkkuna ikkuna(p, nullptr);
    ikkuna.show();
    ikkuna.nakyma()->setFocus();
    // The window need not be the active one: the keys come to it all the same.
    ASSERT_EQ(ikkuna.focusWidget(), ikkuna.nakyma());
    std::uint32_t ikkunaX = std::uint32_t(ikkuna.winId());
    PidettyNappain &pn = *ikkuna.pidettyNappain();
    constexpr int Ylos = 111, Valilyonti = 65;
    const auto painaX = [&](int nappain, Qt::Key qt, bool toisto = false) {
        QKeyEvent e(QEvent::KeyPress, qt, Qt::NoModifier, nappain, 0, 0, QString(), toisto);
        QCoreApplication::sendEvent(ikkuna.nakyma(), &e);
    };
    const auto otetaan = [&](int tyyppi, int nappain, std::uint32_t aika) {
        const xcb_key_press_event_t e = xNappain(tyyppi, nappain, aika, ikkunaX);
        return pn.kasittele(&e);
    };

    // Held: each repeat's release and press are taken off; the walk goes on.
    painaX(Ylos, Qt::Key_Up);
    EXPECT_EQ(pn.pidetty(), std::uint32_t(Ylos));
    for (std::uint32_t aika = 1000; aika < 1200; aika += 40) {
        EXPECT_TRUE(otetaan(XCB_KEY_RELEASE, Ylos, aika));
        EXPECT_EQ(p.uKeyCode, 38);
        EXPECT_TRUE(otetaan(XCB_KEY_PRESS, Ylos, aika));
        EXPECT_EQ(p.uKeyCode, 38);
    }
    // Let go, then something else: the release reaches the game before that event goes on.
    EXPECT_TRUE(otetaan(XCB_KEY_RELEASE, Ylos, 1300));
    EXPECT_FALSE(otetaan(XCB_KEY_PRESS, Valilyonti, 1350));
    EXPECT_EQ(p.uKeyCode, -1);
    EXPECT_EQ(pn.pidetty(), 0u);

    // Let go with nothing after it: the event loop hands it over before it sleeps.
    const auto silmukka = [] {
        QEventLoop l;
        QTimer::singleShot(1, &l, &QEventLoop::quit);
        l.exec();
    };
    painaX(Ylos, Qt::Key_Up);
    EXPECT_TRUE(otetaan(XCB_KEY_RELEASE, Ylos, 2000));
    EXPECT_EQ(p.uKeyCode, 38);
    silmukka();
    EXPECT_EQ(p.uKeyCode, -1);

    // A press at another time is a new press, not the repeat: the release was real.
    painaX(Ylos, Qt::Key_Up);
    EXPECT_TRUE(otetaan(XCB_KEY_RELEASE, Ylos, 3000));
    EXPECT_FALSE(otetaan(XCB_KEY_PRESS, Ylos, 3100));
    EXPECT_EQ(p.uKeyCode, -1);

    // Passed through: another key held (it acts on every press), the walk no longer this key's,
    // the map without the focus, a key never pressed on the map, keys to another window.
    painaX(Valilyonti, Qt::Key_Space);
    EXPECT_EQ(pn.pidetty(), 0u);
    EXPECT_FALSE(otetaan(XCB_KEY_RELEASE, Valilyonti, 4000));
    painaX(Ylos, Qt::Key_Up);
    p.uKeyCode = -1;
    EXPECT_FALSE(otetaan(XCB_KEY_RELEASE, Ylos, 4100));
    painaX(Ylos, Qt::Key_Up);
    ikkuna.nakyma()->clearFocus();
    EXPECT_FALSE(otetaan(XCB_KEY_RELEASE, Ylos, 4200));
    ikkuna.nakyma()->setFocus();
    EXPECT_FALSE(otetaan(XCB_KEY_RELEASE, 113, 4300));
    ++ikkunaX;
    EXPECT_FALSE(otetaan(XCB_KEY_RELEASE, Ylos, 4350));
    --ikkunaX;
    EXPECT_TRUE(otetaan(XCB_KEY_RELEASE, Ylos, 4400)) << "the walking key still";
    silmukka();
    EXPECT_EQ(p.uKeyCode, -1);

    // A repeat the toolkit delivered (the filter off meanwhile) makes the key the held one again.
    pn.painettu(0, 0);
    painaX(Ylos, Qt::Key_Up, true);
    EXPECT_EQ(pn.pidetty(), std::uint32_t(Ylos));
}

TEST_F(Kartta, IkkunaNayttaaPaivanOhjelmanJaNakymanKuvan)
{
    kerrokset(p);
    pelaaja(p, 200, 190);
    KarttaIkkuna ikkuna(p, nullptr);
    ikkuna.show();
    LataaPelaajanKuva(p);
    PiirraKartta(p, 2);
    QImage kuva = ikkuna.nakyma()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(kuva.pixel(2, 2), Lattia);

    p.paivatieto = true;
    p.paivaohjelma = {QStringLiteral("Päivä 2: tiistai"),
                      QStringLiteral("Päivän ohjelma"),
                      {QStringLiteral("Matematiikka")},
                      QStringLiteral("(paina välilyöntiä)")};
    ikkuna.paivita();
    kuva = ikkuna.nakyma()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(kuva.pixel(2, 2), Lattia) << "the school picture covers the view";
    // Under the programme the view was cleared, so the new day slides in over a blank view.
    EXPECT_EQ(NakymanKuva(p).pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(Kartta, PohjapiirroksenPisteet)
{
    pelaaja(p, 200, 300, 2);
    oppilas(p, 1, 400, 500, 1);
    oppilas(p, 2, 600, 200, 2);
    oppilas(p, 3, 100, 100, 2, 207); // in a room: no dot
    Pohjapiirros pohja(p);
    EXPECT_EQ(pohja.nakyvaKerros(), 2) << "opens on the player's floor";
    EXPECT_TRUE(pohja.valinta(2)->isChecked());
    EXPECT_EQ(pohja.kerrosteksti()->text(), QStringLiteral("Kerros 2"));
    const QImage &k = pohja.kuva();
    EXPECT_EQ(k.size(), QSize(535, 395));
    EXPECT_EQ(k.pixel(108, 158), qRgb(255, 255, 0));
    EXPECT_EQ(k.pixel(308, 108), qRgb(0, 255, 0));
    EXPECT_NE(k.pixel(58, 58), qRgb(0, 255, 0));

    // Floor 1 has no yellow dot; the window keeps the floor chosen when the player moves.
    pohja.valinta(1)->click();
    EXPECT_EQ(pohja.nakyvaKerros(), 1);
    EXPECT_EQ(pohja.kerrosteksti()->text(), QStringLiteral("Kerros 1"));
    EXPECT_EQ(k.pixel(208, 258), qRgb(0, 255, 0));
    EXPECT_NE(k.pixel(108, 158), qRgb(255, 255, 0));
    p.kerros = 1;
    p.huone = 101;
    pohja.piirraPisteet();
    EXPECT_EQ(pohja.nakyvaKerros(), 1);
    EXPECT_NE(k.pixel(108, 158), qRgb(255, 255, 0)) << "the player in a room has no dot";
    p.huone = 0;
    p.hahmot[1].x = 200;
    p.hahmot[1].y = 300; // a pupil's dot covers the player's
    pohja.piirraPisteet();
    EXPECT_EQ(k.pixel(108, 158), qRgb(0, 255, 0));
}

} // namespace
