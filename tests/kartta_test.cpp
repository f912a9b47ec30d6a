// Walking on the map: the step tests on small made-up floors, and guards on the real floor
// pictures (every place reachable, the pupils' routes on walkable floor).
#include "core/Data.h"
#include "core/Peli.h"
#include "map/Kavely.h"
#include "map/Paikat.h"
#include "tuki/TestiPeli.h"

#include <QDir>
#include <QRect>
#include <array>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Keys of the made-up floors.
const QRgb Vaalea = qRgb(150, 196, 232);
const QRgb Tumma = qRgb(92, 134, 196);
const QRgb Harmaa = qRgb(86, 88, 94);
const QRgb Vaalea2 = qRgb(160, 208, 214);
const QRgb Seina = qRgb(74, 66, 78);

void asetaAvaimet(Peli &p)
{
    p.VaaleanSininen = Vaalea;
    p.TummanSininen = Tumma;
    p.TummanHarmaa = Harmaa;
    p.VaaleanSininen2 = Vaalea2;
}

// Two 200 x 200 floors painted in one colour each.
void pienetKerrokset(Peli &p, QRgb lattia1, QRgb lattia2 = Vaalea2)
{
    asetaAvaimet(p);
    for (int k = 1; k <= 2; ++k) {
        QImage kuva(200, 200, QImage::Format_RGB32);
        kuva.fill(k == 1 ? lattia1 : lattia2);
        p.karttakuvat.asetaKerros(k, kuva);
    }
}

// A 32 x 32 sprite: white figure rectangles on black.
QImage sprite(std::initializer_list<QRect> osat)
{
    QImage s(32, 32, QImage::Format_RGB32);
    s.fill(Qt::black);
    for (const QRect &r : osat)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                s.setPixel(x, y, qRgb(255, 255, 255));
    return s;
}

void pelaajaan(Peli &p, int x, int y, int kerros = 1)
{
    p.uusix = x;
    p.UusiY = y;
    p.kerros = kerros;
    p.huone = 0;
}

Hahmo &oppilas(Peli &p, int i, int x, int y, int kerros = 1, int huone = 0)
{
    p.hahmoja = std::max(p.hahmoja, i);
    Hahmo &h = p.hahmot[i];
    h.x = x;
    h.y = y;
    h.kerros = kerros;
    h.huone = huone;
    return h;
}

// --- The player's step test on made-up floors -----------------------------------------------

struct AskelTapaus
{
    const char *nimi;
    std::initializer_list<QRect> hahmo;
    QPoint paikka;
    int suunta;
    QPoint seina; // one wall pixel (map coordinates); (-1, -1) none
    bool sallittu;
};

TEST(Kavely, PelaajanAskelKoskeeSeinaanVainHahmonReunalla)
{
    // Rows 0..9 of the figure start at column 12, rows 10..31 at column 4.
    const auto porras = {QRect(QPoint(12, 0), QPoint(20, 9)), QRect(QPoint(4, 10), QPoint(20, 31))};
    const auto kapea = {QRect(QPoint(4, 0), QPoint(19, 31))};
    const auto tavallinen = {QRect(QPoint(7, 3), QPoint(24, 29))};
    const auto reunaan = {QRect(QPoint(0, 0), QPoint(31, 31))};
    const AskelTapaus tapaukset[] = {
        {"left: a row starting at column 12 is not tested", porras, {50, 50}, 1, {50 + 11, 50 + 5}, true},
        {"left: a row starting at column 4 is tested", porras, {50, 50}, 1, {50 + 3, 50 + 20}, false},
        {"left: the wall one pixel further off is not touched", porras, {50, 50}, 1, {50 + 2, 50 + 20}, true},
        {"right: a figure ending at column 19 tests nothing", kapea, {50, 50}, 3, {50 + 20, 50 + 5}, true},
        {"right: the pixel past the outline", tavallinen, {50, 50}, 3, {50 + 25, 50 + 29}, false},
        {"right: the box's corner is not the outline", tavallinen, {50, 50}, 3, {50 + 25, 50 + 30}, true},
        {"up: above the figure's column", tavallinen, {50, 50}, 2, {50 + 7, 50 + 2}, false},
        {"up: beside the figure", tavallinen, {50, 50}, 2, {50 + 6, 50 + 2}, true},
        {"down: below the figure's last column", tavallinen, {50, 50}, 4, {50 + 24, 50 + 30}, false},
        {"down: below the box, past the outline", tavallinen, {50, 50}, 4, {50 + 25, 50 + 30}, true},
        {"left off the picture's edge", reunaan, {0, 50}, 1, {-1, -1}, false},
        {"up off the picture's edge", reunaan, {50, 0}, 2, {-1, -1}, false},
        {"right to the last column", reunaan, {200 - 33, 50}, 3, {-1, -1}, true},
        {"right off the picture's edge", reunaan, {200 - 32, 50}, 3, {-1, -1}, false},
        {"down off the picture's edge", reunaan, {50, 200 - 32}, 4, {-1, -1}, false},
        {"no direction tests nothing", reunaan, {50, 50}, 0, {51, 50}, true},
        {"an unknown direction tests nothing", reunaan, {50, 50}, 5, {51, 50}, true},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        TestiPeli tp;
        Peli &p = *tp;
        pienetKerrokset(p, Vaalea);
        AsetaPelaajanSprite(p, sprite(t.hahmo));
        if (t.seina.x() >= 0)
            p.karttakuvat.pKarttaT[1].asetaPikseli(t.seina.x(), t.seina.y(), Seina);
        pelaajaan(p, t.paikka.x(), t.paikka.y());
        EXPECT_EQ(OnOikeanVarinen(p, t.suunta), t.sallittu);
        EXPECT_EQ(TarkistaHLiike(p, 0, t.suunta), t.sallittu);
    }
}

TEST(Kavely, JokainenAvainvariKayLattiaksiJaMuuVariEi)
{
    const QRgb lattiat[] = {Vaalea, Tumma, Harmaa, Vaalea2};
    for (QRgb lattia : lattiat) {
        TestiPeli tp;
        Peli &p = *tp;
        pienetKerrokset(p, lattia, lattia);
        AsetaPelaajanSprite(p, sprite({QRect(QPoint(7, 3), QPoint(24, 29))}));
        for (int k = 1; k <= 2; ++k) {
            pelaajaan(p, 80, 80, k);
            for (int d = 1; d <= 4; ++d)
                EXPECT_TRUE(OnOikeanVarinen(p, d)) << qRed(lattia) << " floor " << k << " dir " << d;
        }
    }
    // A colour one step off a key is wall.
    TestiPeli tp;
    Peli &p = *tp;
    pienetKerrokset(p, qRgb(150, 196, 233));
    AsetaPelaajanSprite(p, sprite({QRect(QPoint(7, 3), QPoint(24, 29))}));
    pelaajaan(p, 80, 80);
    for (int d = 1; d <= 4; ++d)
        EXPECT_FALSE(OnOikeanVarinen(p, d));
}

TEST(Kavely, IlmanPiirrettyaKerrostaTaiAvaimiaEiKavella)
{
    TestiPeli tp;
    Peli &p = *tp;
    AsetaPelaajanSprite(p, sprite({QRect(QPoint(7, 3), QPoint(24, 29))}));
    pelaajaan(p, 80, 80);
    EXPECT_FALSE(OnOikeanVarinen(p, 1)); // no pictures at all
    // Pictures but keys never read: a black floor must not match the key 0.
    pienetKerrokset(p, qRgb(0, 0, 0), qRgb(0, 0, 0));
    p.VaaleanSininen = p.TummanSininen = p.TummanHarmaa = p.VaaleanSininen2 = 0;
    for (int d = 1; d <= 4; ++d)
        EXPECT_FALSE(OnOikeanVarinen(p, d));
    // A floor number outside 1..2 has no picture.
    pienetKerrokset(p, Vaalea);
    pelaajaan(p, 80, 80, 3);
    EXPECT_FALSE(OnOikeanVarinen(p, 1));
}

TEST(Kavely, PiirrettyHahmoEsteenaVaikkaOppilasOnHuoneessa)
{
    // A pupil who went into a room takes no part in the crowd test, but its last image stays
    // on the floor until the floor is cleared, and the image blocks like a wall.
    TestiPeli tp;
    Peli &p = *tp;
    pienetKerrokset(p, Vaalea);
    AsetaPelaajanSprite(p, sprite({QRect(QPoint(7, 3), QPoint(24, 29))}));
    pelaajaan(p, 50, 50);
    oppilas(p, 1, 68, 50, 1, 101);
    // Its figure (columns 7..24 of its box) starts right where the player's step probes.
    Kerroskuva &kartta = p.karttakuvat.pKarttaT[1];
    for (int y = 53; y <= 79; ++y)
        for (int x = 68 + 7; x <= 68 + 24; ++x)
            kartta.asetaPikseli(x, y, qRgb(200, 40, 40));
    EXPECT_TRUE(TarkistaPLiike(p, 3));
    EXPECT_FALSE(OnOikeanVarinen(p, 3));
    PalautaKerros(p, 1);
    EXPECT_TRUE(OnOikeanVarinen(p, 3));
}

// --- Crowd tests -----------------------------------------------------------------------------

struct TungosTapaus
{
    int dx, dy; // the pupil's box relative to the player's
    int suunta;
    bool vapaa;
};

TEST(Kavely, PelaajanTungostestiKatsooEteenJaLimittaisetTakaa)
{
    const TungosTapaus tapaukset[] = {
        // Overlapping from the left by 10 pixels, level: blocks both left and right.
        {-22, 0, 1, false},
        {-22, 0, 3, false},
        // Overlapping from the right by 10 pixels: only the step right.
        {22, 0, 1, true},
        {22, 0, 3, false},
        // Ahead with one pixel between, and with two.
        {-33, 0, 1, false},
        {-34, 0, 1, true},
        {33, 0, 3, false},
        {34, 0, 3, true},
        {0, -33, 2, false},
        {0, -34, 2, true},
        {0, 33, 4, false},
        {0, 34, 4, true},
        // Behind when stepping up or left never blocks.
        {0, 10, 2, true},
        {10, 0, 1, true},
        // Behind when stepping down: overlapping blocks.
        {0, -10, 4, false},
        {0, -32, 4, true},
        // Sideways: only a box overlapping the player's rows (or columns) counts.
        {-20, 31, 1, false},
        {-20, 32, 1, true},
        {-20, -32, 1, true},
        {31, 20, 2, true},
        {31, -20, 2, false},
        {-32, -20, 2, true},
        // No direction.
        {0, 0, 0, true},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "pupil at " << t.dx << "," << t.dy << " dir " << t.suunta);
        TestiPeli tp;
        Peli &p = *tp;
        pelaajaan(p, 100, 100);
        oppilas(p, 1, 100 + t.dx, 100 + t.dy);
        EXPECT_EQ(TarkistaPLiike(p, t.suunta), t.vapaa);
        // In a room or on the other floor it never blocks.
        p.hahmot[1].huone = 204;
        EXPECT_TRUE(TarkistaPLiike(p, t.suunta));
        p.hahmot[1].huone = 0;
        p.hahmot[1].kerros = 2;
        EXPECT_TRUE(TarkistaPLiike(p, t.suunta));
    }
}

TEST(Kavely, OppilaanAskeleenEsteOnPelaajaTaiEnsimmainenOppilas)
{
    // Pupil 2 at (100, 100); the player or pupil 1 at the given spot, margin 4 pixels.
    const TungosTapaus tapaukset[] = {
        {-35, 0, 1, false}, {-36, 0, 1, true}, {35, 0, 3, false},  {36, 0, 3, true},    {0, -35, 2, false},
        {0, -36, 2, true},  {0, 35, 4, false}, {0, 36, 4, true},   {-10, 0, 3, false},  {10, 0, 1, true},
        {0, -31, 4, false}, {0, 31, 2, true},  {-20, 32, 1, true}, {-20, 31, 1, false}, {5, 5, 7, true},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "obstacle at " << t.dx << "," << t.dy << " dir " << t.suunta);
        {
            TestiPeli tp;
            Peli &p = *tp;
            pelaajaan(p, 100 + t.dx, 100 + t.dy);
            oppilas(p, 2, 100, 100);
            p.hsaiheuttaja = 99;
            EXPECT_EQ(TarkistaHLiike(p, 2, t.suunta), t.vapaa);
            EXPECT_EQ(p.hsaiheuttaja, t.vapaa ? 99 : 0);
            // The player inside a room, or on the other floor, is no obstacle.
            p.huone = 101;
            EXPECT_TRUE(TarkistaHLiike(p, 2, t.suunta));
            p.huone = 0;
            p.kerros = 2;
            EXPECT_TRUE(TarkistaHLiike(p, 2, t.suunta));
        }
        {
            TestiPeli tp;
            Peli &p = *tp;
            pelaajaan(p, 500, 500);
            oppilas(p, 1, 100 + t.dx, 100 + t.dy);
            oppilas(p, 2, 100, 100);
            oppilas(p, 3, 100 + t.dx, 100 + t.dy);
            p.hsaiheuttaja = 99;
            EXPECT_EQ(TarkistaHLiike(p, 2, t.suunta), t.vapaa);
            EXPECT_EQ(p.hsaiheuttaja, t.vapaa ? 99 : 1); // the first blocker in index order
            p.hahmot[1].huone = 205;
            EXPECT_EQ(TarkistaHLiike(p, 2, t.suunta), t.vapaa);
            EXPECT_EQ(p.hsaiheuttaja, t.vapaa ? 99 : 3);
        }
    }
}

TEST(Kavely, LyonninTyonnossaVainKerroksen1VaritKayvat)
{
    struct Tapaus
    {
        QRgb lattia;
        int moodi;
        bool vapaa;
    };
    const Tapaus tapaukset[] = {
        {Vaalea, 1, true}, {Tumma, 1, true}, {Harmaa, 1, true},  {Vaalea2, 1, false},
        {Seina, 1, false}, {Seina, 0, true}, {Vaalea2, 0, true},
    };
    for (const auto &t : tapaukset) {
        for (int d = 1; d <= 4; ++d) {
            SCOPED_TRACE(testing::Message()
                         << "floor " << qRed(t.lattia) << " moodi " << t.moodi << " dir " << d);
            TestiPeli tp;
            Peli &p = *tp;
            pienetKerrokset(p, Seina, Seina);
            // Floor 2, where the pupil stands, is painted all in the tested colour; it is the
            // floor the player is not on, so it is parked and the paint kept in its tiles.
            p.karttakuvat.elavaksi(1);
            Kerroskuva &kartta = p.karttakuvat.pKarttaT[2];
            for (int y = 0; y < kartta.height(); ++y)
                for (int x = 0; x < kartta.width(); ++x)
                    kartta.asetaPikseli(x, y, t.lattia);
            pelaajaan(p, 0, 0, 1);
            oppilas(p, 1, 80, 80, 2);
            EXPECT_EQ(TarkistaHLiike(p, 1, d, t.moodi), t.vapaa);
        }
    }
    // Only the two corner pixels of the leading edge are probed.
    TestiPeli tp;
    Peli &p = *tp;
    pienetKerrokset(p, Vaalea);
    oppilas(p, 1, 80, 80);
    Kerroskuva &kartta = p.karttakuvat.pKarttaT[1];
    kartta.asetaPikseli(79, 90, Seina);
    EXPECT_TRUE(TarkistaHLiike(p, 1, 1, 1));
    kartta.asetaPikseli(79, 111, Seina);
    EXPECT_FALSE(TarkistaHLiike(p, 1, 1, 1));
    kartta.asetaPikseli(113, 81, Seina);
    EXPECT_FALSE(TarkistaHLiike(p, 1, 3, 1));
    EXPECT_TRUE(TarkistaHLiike(p, 1, 9, 1));
}

TEST(Kavely, TarkistakohtaVertaaLaatikoita)
{
    TestiPeli tp;
    Peli &p = *tp;
    pelaajaan(p, 200, 300, 1);
    p.huone = 101; // the player's room is not looked at
    EXPECT_FALSE(Tarkistakohta(p, 200, 300, 1));
    EXPECT_FALSE(Tarkistakohta(p, 231, 331, 1));
    EXPECT_TRUE(Tarkistakohta(p, 232, 300, 1));
    EXPECT_TRUE(Tarkistakohta(p, 200, 268, 1));
    EXPECT_TRUE(Tarkistakohta(p, 200, 300, 2));
    oppilas(p, 1, 210, 310, 2);
    EXPECT_FALSE(Tarkistakohta(p, 200, 300, 2));
    EXPECT_TRUE(Tarkistakohta(p, 242, 300, 2));
    p.hahmot[1].huone = 3;
    EXPECT_TRUE(Tarkistakohta(p, 200, 300, 2));
}

// --- The real floor pictures -----------------------------------------------------------------

QString datakansio()
{
    const QByteArray d = qgetenv("TOLVAKKO_DATAKANSIO");
    return d.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(d);
}

TEST(Kartat, AvainvaritLuetaanKuvista)
{
    TestiPeli tp;
    Peli &p = *tp;
    LueAvainvarit(p, datakansio());
    ASSERT_TRUE(tp.dialogit.naytetyt.empty()) << tp.dialogit.naytetyt.front().teksti.toStdString();
    const QImage k1(QDir(datakansio()).filePath(QStringLiteral("kartta1.gif")));
    const QImage k2(QDir(datakansio()).filePath(QStringLiteral("kartta2.gif")));
    EXPECT_EQ(p.VaaleanSininen, k1.pixel(135, 135));
    EXPECT_EQ(p.TummanSininen, k1.pixel(96, 106));
    EXPECT_EQ(p.TummanHarmaa, k1.pixel(300, 300));
    EXPECT_EQ(p.VaaleanSininen2, k2.pixel(135, 135));
    const std::array<QRgb, 4> avaimet{p.VaaleanSininen, p.TummanSininen, p.TummanHarmaa, p.VaaleanSininen2};
    for (std::size_t i = 0; i < avaimet.size(); ++i)
        for (std::size_t j = i + 1; j < avaimet.size(); ++j)
            EXPECT_NE(avaimet[i], avaimet[j]) << i << " " << j;
}

TEST(Kartat, PuuttuvaKuvaRaportoidaanJaAvaimetJaavatNolliksi)
{
    TestiPeli tp;
    Peli &p = *tp;
    LueAvainvarit(p, tp.kansio.path());
    ASSERT_EQ(tp.dialogit.naytetyt.size(), 2u);
    EXPECT_TRUE(tp.dialogit.naytetyt[0].teksti.contains(QStringLiteral("kartta1.gif")));
    EXPECT_TRUE(tp.dialogit.naytetyt[0].teksti.contains(QStringLiteral("Virhenumero: 53")));
    EXPECT_TRUE(tp.dialogit.naytetyt[1].teksti.contains(QStringLiteral("kartta2.gif")));
    EXPECT_EQ(p.VaaleanSininen, 0u);
    EXPECT_EQ(p.VaaleanSininen2, 0u);
    EXPECT_THROW(LataaKerroskuva(p, 1, QDir(tp.kansio.path()).filePath(QStringLiteral("kartta1.gif"))),
                 AjoVirhe);
}

// The start may leave the colour keys for after the window shows: a game loading its floors
// before that reads them first, once; a missing picture gets its message then.
TEST(Kartat, JatetytAvaimetLuetaanEnnenEnsimmaistaKerrosta)
{
    for (bool puuttuu : {false, true}) {
        SCOPED_TRACE(puuttuu);
        TestiPeli tp;
        Peli &p = *tp;
        const QString kansio = puuttuu ? tp.kansio.path() : datakansio();
        int luettu = 0;
        p.karttakuvat.lueAvaimetEnsin = [&] {
            ++luettu;
            EXPECT_TRUE(p.karttakuvat.pohja[1].isNull()) << "before the floor";
            LueAvainvarit(p, kansio);
        };
        const QString k1 = QDir(kansio).filePath(QStringLiteral("kartta1.gif"));
        if (puuttuu) {
            EXPECT_THROW(LataaKerroskuva(p, 1, k1), AjoVirhe);
            ASSERT_EQ(tp.dialogit.naytetyt.size(), 2u);
            EXPECT_TRUE(tp.dialogit.naytetyt[0].teksti.contains(QStringLiteral("kartta1.gif")));
            EXPECT_EQ(p.VaaleanSininen, 0u);
        } else {
            LataaKerroskuva(p, 1, k1);
            EXPECT_TRUE(tp.dialogit.naytetyt.empty());
            EXPECT_EQ(p.VaaleanSininen, QImage(k1).pixel(135, 135));
            EXPECT_NE(p.VaaleanSininen2, 0u);
        }
        EXPECT_EQ(luettu, 1);
        EXPECT_FALSE(p.karttakuvat.lueAvaimetEnsin);
        EXPECT_ANY_THROW(LataaKerroskuva(p, 2, QDir(tp.kansio.path()).filePath(QStringLiteral("ei.gif"))));
        EXPECT_EQ(luettu, 1) << "only once";
    }
}

// A floor of few colours keeps a colour table for its runs, one of more than 256 a colour a run;
// either way the floor as kept and the live picture are the file's and a wipe brings every
// pixel back.
TEST(Kavely, KerroskuvaTallessaJaPyyhintaKuvanVarimaaranMukaan)
{
    TestiPeli tp;
    Peli &p = *tp;
    struct Tapaus
    {
        int kerros, varit;
    };
    for (const Tapaus t : {Tapaus{1, 16}, Tapaus{2, 256}, Tapaus{1, 300}}) {
        SCOPED_TRACE(t.varit);
        QImage kuva(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < kuva.height(); ++y)
            for (int x = 0; x < kuva.width(); ++x)
            {
                const int v = (x + 40 * y) % t.varit;
                kuva.setPixel(x, y, qRgb(v % 256, v / 256, 200));
            }
        const QString tiedosto = QDir(tp.kansio.path()).filePath(QStringLiteral("kerros%1.png").arg(t.varit));
        ASSERT_TRUE(kuva.save(tiedosto));
        LataaKerroskuva(p, t.kerros, tiedosto);
        const Rivipakattu &pohja = p.karttakuvat.pohja[t.kerros];
        EXPECT_EQ(pohja.kuvana(), kuva);
        int eri = 0;
        for (int y = 0; y < kuva.height(); ++y)
            for (int x = 0; x < kuva.width(); ++x)
                eri += pohja.pixel(x, y) != kuva.pixel(x, y);
        EXPECT_EQ(eri, 0);
        Kerroskuva &kartta = p.karttakuvat.pKarttaT[t.kerros];
        EXPECT_EQ(kartta.kokonaan(), kuva);
        for (int y = 0; y < kartta.height(); ++y)
            for (int x = 0; x < kartta.width(); ++x)
                kartta.asetaPikseli(x, y, qRgb(1, 2, 3));
        PalautaKerros(p, t.kerros);
        EXPECT_EQ(kartta.kokonaan(), kuva);
    }
}

// The real school: both floors loaded, the keys read, the places and the player's figure.
class Koulu : public testing::Test
{
protected:
    void SetUp() override
    {
        Peli &p = *tp;
        LueAvainvarit(p, datakansio());
        for (int k = 1; k <= 2; ++k)
            LataaKerroskuva(p, k, QDir(datakansio()).filePath(QStringLiteral("kartta%1.gif").arg(k)));
        MaaritaPaikat(p);
        ASSERT_TRUE(tp.dialogit.naytetyt.empty()) << tp.dialogit.naytetyt.front().teksti.toStdString();
        for (int d = 1; d <= 4; ++d) {
            // The player's own figure, facing d.
            hahmo[d]
                = QImage(QStringLiteral(":/bitmap/%1").arg(200 + d)).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(hahmo[d].isNull()) << "sprite " << 200 + d;
        }
        for (int k = 1; k <= 2; ++k) {
            const Kerroskuva &kuva = p.karttakuvat.pKarttaT[k];
            leveys[k] = kuva.width();
            korkeus[k] = kuva.height();
            // Summed area of key pixels, for testing whole boxes at once.
            auto &s = summat[k];
            s.assign(std::size_t(leveys[k] + 1) * std::size_t(korkeus[k] + 1), 0);
            for (int y = 0; y < korkeus[k]; ++y)
                for (int x = 0; x < leveys[k]; ++x)
                    s[idx(k, x + 1, y + 1)] = (OnKavelyvari(p, kuva.pikseli(x, y)) ? 1 : 0)
                                              + s[idx(k, x, y + 1)] + s[idx(k, x + 1, y)] - s[idx(k, x, y)];
        }
    }

    std::size_t idx(int k, int x, int y) const
    {
        return std::size_t(y) * std::size_t(leveys[k] + 1) + std::size_t(x);
    }

    // Every pixel of the 32 x 32 box at (x, y) is walkable floor.
    bool laatikkoLattialla(int k, int x, int y) const
    {
        if (x < 0 || y < 0 || x + 32 > leveys[k] || y + 32 > korkeus[k])
            return false;
        const auto &s = summat[k];
        return s[idx(k, x + 32, y + 32)] - s[idx(k, x, y + 32)] - s[idx(k, x + 32, y)] + s[idx(k, x, y)]
               == 32 * 32;
    }

    static bool koskee(const Paikka &a, int x, int y)
    {
        return a.x1 < x + 32 && x < a.x2 && a.y1 < y + 32 && y < a.y2;
    }

    TestiPeli tp;
    std::array<QImage, 5> hahmo;
    std::array<int, 3> leveys{}, korkeus{};
    std::array<std::vector<int>, 3> summat;
};

// The floors as loaded are kept indexed: every reader of them (the colour keys, the pupils'
// floor tests, the saved game's checks) and every clearing must see exactly the 32-bit picture.
TEST_F(Koulu, IndeksoidutKerroksetOvatPikselilleenKuvatiedostot)
{
    Peli &p = *tp;
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const QImage tiedosto = QImage(QDir(datakansio()).filePath(QStringLiteral("kartta%1.gif").arg(k)))
                                    .convertToFormat(QImage::Format_RGB32);
        const Rivipakattu &pohja = p.karttakuvat.pohja[k];
        Kerroskuva &kartta = p.karttakuvat.pKarttaT[k];
        // Kept by runs, the floor takes much less than even one byte a pixel.
        EXPECT_LT(pohja.tavuja(), qsizetype(pohja.width()) * pohja.height() / 2);
        EXPECT_EQ(pohja.kuvana(), tiedosto);
        EXPECT_EQ(kartta.kokonaan().format(), QImage::Format_RGB32);
        EXPECT_EQ(kartta.kokonaan(), tiedosto);
        int eri = 0;
        for (int y = 0; y < pohja.height(); ++y)
            for (int x = 0; x < pohja.width(); ++x)
                eri += pohja.pixel(x, y) != tiedosto.pixel(x, y);
        EXPECT_EQ(eri, 0) << "pixel() of the indexed floor";
        // Figures and scribbles everywhere, then the wipe.
        for (int y = 0; y + 32 <= kartta.height(); y += 45)
            for (int x = (y / 45) % 7; x + 32 <= kartta.width(); x += 37)
                for (int r = 0; r < 32; ++r)
                    for (int c = 0; c < 32; c += 3)
                        kartta.asetaPikseli(x + c, y + r, qRgb(x & 255, y & 255, (x * y) & 255));
        ASSERT_NE(kartta.kokonaan(), tiedosto);
        PalautaKerros(p, k);
        EXPECT_EQ(kartta.kokonaan(), tiedosto) << "the wipe restores every pixel";
    }
    // The colour keys as the 32-bit pictures have them (the transparent black included).
    const QImage k1 = QImage(QDir(datakansio()).filePath(QStringLiteral("kartta1.gif")))
                          .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(p.VaaleanSininen, k1.pixel(135, 135));
    EXPECT_EQ(p.TummanSininen, k1.pixel(96, 106));
    EXPECT_EQ(p.TummanHarmaa, k1.pixel(300, 300));
}

TEST_F(Koulu, JokainenPaikkaOnPelaajanSaavutettavissa)
{
    Peli &p = *tp;
    std::array<std::vector<char>, 3> kayty;
    for (int k = 1; k <= 2; ++k)
        kayty[k].assign(std::size_t(leveys[k]) * std::size_t(korkeus[k]), 0);
    struct Kohta
    {
        int k, x, y;
    };
    std::deque<Kohta> jono;
    auto lisaa = [&](int k, int x, int y) {
        if (x < 0 || y < 0 || x + 32 > leveys[k] || y + 32 > korkeus[k])
            return;
        char &v = kayty[k][std::size_t(y) * std::size_t(leveys[k]) + std::size_t(x)];
        if (!v) {
            v = 1;
            jono.push_back({k, x, y});
        }
    };
    // The day starts by the principal's office or in the hall.
    lisaa(1, 150, 730);
    lisaa(1, 380, 740);
    const int dx[] = {0, -1, 0, 1, 0}, dy[] = {0, 0, -1, 0, 1};
    while (!jono.empty()) {
        const Kohta c = jono.front();
        jono.pop_front();
        for (int d = 1; d <= 4; ++d) {
            pelaajaan(p, c.x, c.y, c.k);
            p.karttakuvat.pSprite = hahmo[d];
            if (OnOikeanVarinen(p, d))
                lisaa(c.k, c.x + dx[d], c.y + dy[d]);
        }
        // The stairs lead to the same spot on the other floor.
        for (int i = 1; i <= p.paikkoja[c.k]; ++i) {
            const Paikka &pk = p.paikat(c.k, i);
            if (pk.nimi.startsWith(QStringLiteral("Portaat")) && koskee(pk, c.x, c.y))
                lisaa(3 - c.k, c.x, c.y);
        }
    }
    int paikkoja = 0;
    for (int k = 1; k <= 2; ++k)
        for (int i = 1; i <= p.paikkoja[k]; ++i) {
            const Paikka &pk = p.paikat(k, i);
            ++paikkoja;
            bool tavoitettu = false;
            for (int y = std::max(0, pk.y1 - 31); y < pk.y2 && !tavoitettu; ++y)
                for (int x = std::max(0, pk.x1 - 31); x < pk.x2 && !tavoitettu; ++x)
                    tavoitettu = x + 32 <= leveys[k] && y + 32 <= korkeus[k]
                                 && kayty[k][std::size_t(y) * std::size_t(leveys[k]) + std::size_t(x)]
                                 && koskee(pk, x, y);
            EXPECT_TRUE(tavoitettu) << "floor " << k << ": " << pk.nimi.toStdString();
        }
    EXPECT_EQ(paikkoja, 36);
}

// The spot in front of a room's door where the pupils' routes end.
QPoint ovenPaikka(Peli &p, int huonei)
{
    int hx = 0, hy = 0;
    AnnaHuoneenOvenPaikka(p, huonei, hx, hy);
    return {hx, hy};
}

TEST_F(Koulu, OppilaidenReititKulkevatLattialla)
{
    Peli &p = *tp;
    // Boxes (top-left corners, inclusive ranges) the pupils' routes and break-time wandering
    // move through.
    struct Alue
    {
        int kerros; // 0: both floors
        QRect kulmat;
        const char *mika;
    };
    const Alue alueet[] = {
        {0, QRect(QPoint(94, 91), QPoint(656, 190)),
         "top corridor: door row y 91 up to the walking line y 188..190"},
        {0, QRect(QPoint(94, 91), QPoint(150, 745)), "left corridor, door spots x 94 and 145"},
        {0, QRect(QPoint(153, 188), QPoint(265, 190)), "left stairs"},
        {0, QRect(QPoint(525, 188), QPoint(637, 190)), "right stairs"},
        {1, QRect(QPoint(618, 188), QPoint(656, 228)), "pocket down to the canteen's door"},
        {2, QRect(QPoint(618, 188), QPoint(656, 224)), "pocket down to 213's door"},
        {1, QRect(QPoint(345, 188), QPoint(408, 548)), "lane between the top corridor and the hall"},
        {1, QRect(QPoint(290, 270), QPoint(475, 745)), "break-time wandering in the hall"},
        {1, QRect(QPoint(290, 275), QPoint(454, 599)), "the day's starting places in the hall"},
        {1, QRect(QPoint(345, 548), QPoint(853, 548)), "the path to the sports field"},
    };
    for (const Alue &a : alueet)
        for (int k = 1; k <= 2; ++k) {
            if (a.kerros != 0 && a.kerros != k)
                continue;
            int huonoja = 0;
            QPoint eka;
            for (int y = a.kulmat.top(); y <= a.kulmat.bottom(); ++y)
                for (int x = a.kulmat.left(); x <= a.kulmat.right(); ++x)
                    if (!laatikkoLattialla(k, x, y) && huonoja++ == 0)
                        eka = {x, y};
            EXPECT_EQ(huonoja, 0) << "floor " << k << ", " << a.mika << ": first bad box at " << eka.x()
                                  << "," << eka.y();
        }
    // Every door spot of the timetable's rooms.
    std::vector<int> huoneet{2, 300};
    for (int k = 1; k <= 2; ++k)
        for (int i = 1; i <= p.paikkoja[k]; ++i)
            if (p.paikat(k, i).nimi.startsWith(QStringLiteral("Luokka ")))
                huoneet.push_back(p.paikat(k, i).nimi.mid(7).toInt());
    EXPECT_EQ(huoneet.size(), 2u + 9u + 13u);
    for (int h : huoneet) {
        const QPoint o = ovenPaikka(p, h);
        const int k = h > 200 && h < 300 ? 2 : 1;
        EXPECT_TRUE(laatikkoLattialla(k, o.x(), o.y())) << "room " << h << " at " << o.x() << "," << o.y();
    }
    EXPECT_EQ(ovenPaikka(p, 101), QPoint(94, 608));
    EXPECT_EQ(ovenPaikka(p, 202), QPoint(145, 736));
    EXPECT_EQ(ovenPaikka(p, 213), QPoint(632, 224));
    EXPECT_EQ(ovenPaikka(p, 300), QPoint(853, 548));
}

TEST_F(Koulu, AvainvaritOvatVainKaytavienLattiassa)
{
    // Every key-coloured pixel belongs to the floor connected to the day's start (floor 1) or
    // to the stairs (floor 2): no stray key colour in furniture, rooms or outdoors.
    Peli &p = *tp;
    for (int k = 1; k <= 2; ++k) {
        const Kerroskuva &kuva = p.karttakuvat.pKarttaT[k];
        const int w = kuva.width(), h = kuva.height();
        std::vector<char> kayty(std::size_t(w) * std::size_t(h), 0);
        std::vector<QPoint> pino;
        auto lisaa = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h)
                return;
            char &v = kayty[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (!v && OnKavelyvari(p, kuva.pikseli(x, y))) {
                v = 1;
                pino.push_back({x, y});
            }
        };
        if (k == 1)
            lisaa(166, 746);
        lisaa(224, 215);
        lisaa(570, 215);
        while (!pino.empty()) {
            const QPoint c = pino.back();
            pino.pop_back();
            lisaa(c.x() - 1, c.y());
            lisaa(c.x() + 1, c.y());
            lisaa(c.x(), c.y() - 1);
            lisaa(c.x(), c.y() + 1);
        }
        int irrallisia = 0;
        QPoint eka;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!kayty[std::size_t(y) * std::size_t(w) + std::size_t(x)]
                    && OnKavelyvari(p, kuva.pikseli(x, y)) && irrallisia++ == 0)
                    eka = {x, y};
        EXPECT_EQ(irrallisia, 0) << "floor " << k << ": first stray key pixel at " << eka.x() << ","
                                 << eka.y();
    }
}

TEST_F(Koulu, PohjapiirroksetOvatPuoletKartoista)
{
    Peli &p = *tp;
    for (int k = 1; k <= 2; ++k) {
        const QImage pohja(QStringLiteral(":/kuva/pohja%1").arg(k));
        ASSERT_FALSE(pohja.isNull()) << k;
        EXPECT_EQ(pohja.width(), p.karttakuvat.pKarttaT[k].width() / 2);
        EXPECT_EQ(pohja.height(), p.karttakuvat.pKarttaT[k].height() / 2);
    }
    EXPECT_EQ(QImage(QStringLiteral(":/kuva/pohja1")).size(), QSize(535, 395));
    EXPECT_EQ(QImage(QStringLiteral(":/kuva/pohja2")).size(), QSize(393, 395));
}

} // namespace
