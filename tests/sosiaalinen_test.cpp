// Dealings with the other pupils: who stands next to the player, the pupil panel, the player's
// blow and the pupils' blows as timed states, and the panel in the map window.
#include "core/Merkkijonot.h"
#include "core/Peli.h"
#include "map/Piirto.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "social/Juttelu.h"
#include "social/Kiristys.h"
#include "social/Laheisyys.h"
#include "social/Lunttiehdot.h"
#include "social/Lyonnit.h"
#include "social/ikkunat/JutteluKehys.h"
#include "social/ikkunat/OppilasKehys.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

const QRgb Lattia = qRgb(150, 196, 232);
const QRgb Lattia2 = qRgb(160, 208, 214);
const QRgb Seina = qRgb(74, 66, 78);

// A system-timer tick and a bit: the manual clock runs whole milliseconds.
constexpr int Tikki = 16;

void sovellus()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "sosiaalinen_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

class Kahakka : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sovellus(); }

    void SetUp() override
    {
        // Two floors walkable all over; the player on floor 1 facing up at (400, 400).
        p.VaaleanSininen = Lattia;
        p.VaaleanSininen2 = Lattia2;
        for (int k = 1; k <= 2; ++k) {
            QImage kuva(1000, 800, QImage::Format_RGB32);
            kuva.fill(k == 1 ? Lattia : Lattia2);
            p.karttakuvat.asetaKerros(k, kuva);
        }
        pelaaja(400, 400, 2);
        LataaPelaajanKuva(p);
        VapautaTauot(p);
    }

    void pelaaja(int x, int y, int suunta, int kerros = 1)
    {
        p.uusix = p.vanhax = x;
        p.UusiY = p.vanhay = y;
        p.suunta = suunta;
        p.kerros = kerros;
        p.huone = 0;
    }

    // Pupil i with the school's picture set i, a boy when odd.
    void oppilas(int i, int x, int y, int kerros = 1, int alykkyys = 10)
    {
        p.hahmoja = std::max(p.hahmoja, i);
        Hahmo &h = p.hahmot[i];
        h.Nimi = QStringLiteral("Oppilas %1").arg(i);
        h.x = h.vanhax = x;
        h.y = h.vanhay = y;
        h.kerros = kerros;
        h.huone = 0;
        h.kuvasarja = 1 + 4 * i;
        h.kuva = 4;
        h.sukupuoli = i % 2 == 1 ? 1 : 2;
        h.alykkyys = alykkyys;
        p.ystavyys[i] = 10;
    }

    void seina(int kerros, const QRect &alue) { MaalaaKerrokseen(p, kerros, alue, Seina); }

    QPoint paikka(int i) const { return {p.hahmot[i].x, p.hahmot[i].y}; }

    TestiPeli t;
    Peli &p = *t;
};

// --- Who is next to the player

TEST_F(Kahakka, LahellaJaLyonninUlottumaTaulukosta)
{
    // The pupil's corner relative to the player's, by facing; near = the panel's test (a gap of
    // -1..2 pixels), osuu = the blow's reach (one pixel longer).
    struct Tapaus
    {
        const char *mita;
        int suunta, dx, dy;
        bool lahella, osuu;
    };
    const std::vector<Tapaus> tapaukset = {
        {"right, overlapping by a pixel", 3, 31, 0, true, true},
        {"right, edge to edge", 3, 32, 0, true, true},
        {"right, 2-pixel gap", 3, 34, 0, true, true},
        {"right, 3-pixel gap: hit, not named", 3, 35, 0, false, true},
        {"right, 4-pixel gap", 3, 36, 0, false, false},
        {"right, overlapping 30 pixels", 3, 2, 0, false, false},
        {"right, off by 31 rows still beside", 3, 32, 31, true, true},
        {"right, off by 32 rows", 3, 32, 32, false, false},
        {"right, a row above", 3, 32, -31, true, true},
        {"left, edge to edge", 1, -32, 0, true, true},
        {"left, 3-pixel gap", 1, -35, 0, false, true},
        {"up, 2-pixel gap", 2, 0, -34, true, true},
        {"up, 3-pixel gap", 2, 0, -35, false, true},
        {"up, a column aside", 2, 31, -32, true, true},
        {"up, beside, not above", 2, 32, -32, false, false},
        {"down, edge to edge", 4, 0, 32, true, true},
        {"down, 4-pixel gap", 4, 0, 36, false, false},
        {"behind: facing left, pupil to the right", 1, 32, 0, false, false},
        {"behind: facing down, pupil above", 4, 0, -32, false, false},
    };
    for (const Tapaus &c : tapaukset) {
        EXPECT_EQ(Edessa(c.suunta, 400, 400, 400 + c.dx, 400 + c.dy, 35), c.lahella) << c.mita;
        EXPECT_EQ(Edessa(c.suunta, 400, 400, 400 + c.dx, 400 + c.dy, 36), c.osuu) << c.mita;
        // The same through the rules on the map: the proximity test and whether Ctrl hits.
        pelaaja(400, 400, c.suunta);
        oppilas(1, 400 + c.dx, 400 + c.dy);
        EXPECT_EQ(TarkistaLaheisyys(p), c.lahella ? 1 : 0) << c.mita;
        const int ennen = p.kahakat.pelaajanOsumia;
        Lyo(p);
        EXPECT_EQ(p.kahakat.pelaajanOsumia - ennen, c.osuu ? 1 : 0) << c.mita;
        LopetaKahakat(p);
    }
}

TEST_F(Kahakka, LahellaVainKartallaJaSamassaKerroksessa)
{
    oppilas(1, 400, 368);
    ASSERT_EQ(TarkistaLaheisyys(p), 1);
    // Two near: the higher-numbered one.
    oppilas(2, 420, 368);
    EXPECT_EQ(TarkistaLaheisyys(p), 2);
    p.hahmot[2].huone = 204;
    EXPECT_EQ(TarkistaLaheisyys(p), 1) << "a pupil inside a room is not near";
    p.hahmot[1].kerros = 2;
    EXPECT_EQ(TarkistaLaheisyys(p), 0) << "nor one on the other floor";
    p.hahmot[1].kerros = 1;
    // The player inside a room: the classmate beside the door is not next to him.
    p.huone = 107;
    EXPECT_EQ(TarkistaLaheisyys(p), 0);
}

TEST_F(Kahakka, PaneeliAukeaaPysyyJaSulkeutuu)
{
    const Oppilaspaneeli &op = p.oppilaspaneeli;
    TarkistaHToiminto(p);
    EXPECT_FALSE(op.nakyvissa);

    oppilas(3, 400, 368);
    TarkistaHToiminto(p);
    EXPECT_TRUE(op.nakyvissa);
    EXPECT_EQ(op.hahmo, 3);
    EXPECT_EQ(op.otsikko, QStringLiteral("Oppilas 3"));
    EXPECT_EQ(op.kuvake, 313);
    EXPECT_EQ(op.sopimus, QStringLiteral("Tee &lunttisopimus"));
    EXPECT_TRUE(op.sopimusKaytossa);

    // Turning straight to another pupil keeps the panel as it was opened.
    oppilas(4, 432, 400);
    p.suunta = 3;
    TarkistaHToiminto(p);
    EXPECT_EQ(op.hahmo, 3);
    EXPECT_EQ(op.otsikko, QStringLiteral("Oppilas 3"));

    // Nobody near: the panel goes and the chat list with it.
    p.oppilaspaneeli.juttelu = true;
    p.suunta = 4;
    TarkistaHToiminto(p);
    EXPECT_FALSE(op.nakyvissa);
    EXPECT_FALSE(op.juttelu);

    // The contract button by the cheat-contract partner: cancel for him, off for everybody else
    // while a contract exists.
    struct Tapaus
    {
        int kaveri;
        const char *teksti;
        bool kaytossa;
    };
    p.suunta = 3;
    for (const Tapaus &c : {Tapaus{0, "Tee &lunttisopimus", true}, Tapaus{4, "Pura &lunttisopimus", true},
                            Tapaus{7, "Tee &lunttisopimus", false}}) {
        p.lunttikaveri = c.kaveri;
        p.oppilaspaneeli.nakyvissa = false;
        TarkistaHToiminto(p);
        EXPECT_EQ(op.hahmo, 4);
        EXPECT_EQ(op.sopimus, QString::fromUtf8(c.teksti)) << c.kaveri;
        EXPECT_EQ(op.sopimusKaytossa, c.kaytossa) << c.kaveri;
    }

    // A face that cannot be loaded keeps the floor summary, without an error report.
    p.oppilaspaneeli.nakyvissa = false;
    p.korvatutResurssit.insert(QStringLiteral(":/icon/317"), QByteArray());
    TarkistaHToiminto(p);
    EXPECT_FALSE(op.nakyvissa);
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
}

// --- The player's blow

TEST_F(Kahakka, KnockBackStepsByIntelligence)
{
    const int askeleet[] = {32, 30, 29, 28, 26, 24, 23, 22, 20, 18, 17, 16, 14, 12, 11, 10, 8, 6};
    for (int a = 2; a <= 19; ++a)
        EXPECT_EQ(TyrkkaysAskeleet(a), askeleet[a - 2]) << "intelligence " << a;
}

TEST_F(Kahakka, PelaajaLyoKaksiVierekkaistaVuorollaan)
{
    // Two pupils side by side right above the player; one on the other floor at the same spot.
    oppilas(1, 390, 368);
    oppilas(2, 422, 367);
    oppilas(3, 400, 368, 2);
    Lyo(p);
    // The first cries and flies two pixels at once; the second waits for his turn.
    EXPECT_EQ(t.aanet.soitetut, (std::vector<int>{101}));
    EXPECT_EQ(paikka(1), QPoint(390, 366));
    EXPECT_EQ(paikka(2), QPoint(422, 367));
    EXPECT_TRUE(PelaajaKahakassa(p));
    // A step a system-timer tick: 15 steps, then one point less friendship and the next pupil.
    t.aikataulu.etene(219); // the 15th step falls on the 14th tick, at 218.75 ms
    EXPECT_EQ(paikka(1), QPoint(390, 338));
    EXPECT_EQ(p.ystavyys[1], 10.0f);
    t.aikataulu.etene(Tikki);
    EXPECT_EQ(p.ystavyys[1], 9.0f);
    EXPECT_EQ(t.aanet.soitetut, (std::vector<int>{101, 102}));
    EXPECT_EQ(paikka(2), QPoint(422, 365));
    t.aikataulu.etene(15 * Tikki);
    EXPECT_EQ(paikka(2), QPoint(422, 337));
    EXPECT_EQ(p.ystavyys[2], 9.0f);
    EXPECT_FALSE(PelaajaKahakassa(p));
    EXPECT_EQ(p.kahakat.pelaajanOsumia, 2);
    // Upstairs nobody was touched.
    EXPECT_EQ(paikka(3), QPoint(400, 368));
    EXPECT_EQ(p.ystavyys[3], 10.0f);
}

TEST_F(Kahakka, CtrlKeskenIskunLyoSenJalkeenJaTaukoPysayttaa)
{
    // A wall right behind the pupil: he is not moved, but the blow lasts as long, and he stays
    // in front for the next one. Friendship stops at 1.
    oppilas(1, 400, 368);
    seina(1, QRect(390, 300, 60, 68));
    p.ystavyys[1] = 2;
    Lyo(p);
    Lyo(p); // pressed during the first: starts when it ends
    t.aikataulu.etene(10 * Tikki);
    EXPECT_EQ(paikka(1), QPoint(400, 368));
    EXPECT_EQ(t.aanet.soitetut.size(), 1u);

    // A pause holds the blow where it is.
    PidaTauko(p, Taukosyy::Pelaaja);
    t.aikataulu.etene(2000);
    EXPECT_EQ(p.ystavyys[1], 2.0f);
    EXPECT_TRUE(PelaajaKahakassa(p));
    VapautaTauko(p, Taukosyy::Pelaaja);

    t.aikataulu.etene(6 * Tikki);
    EXPECT_EQ(p.ystavyys[1], 1.0f);
    EXPECT_EQ(t.aanet.soitetut.size(), 2u) << "the second blow began";
    t.aikataulu.etene(16 * Tikki);
    EXPECT_EQ(p.ystavyys[1], 1.0f) << "friendship is never below 1";
    EXPECT_FALSE(PelaajaKahakassa(p));
    EXPECT_EQ(p.kahakat.pelaajanOsumia, 2);

    // Nothing happens while the game is paused or the player is in a room.
    PidaTauko(p, Taukosyy::Pelaaja);
    Lyo(p);
    VapautaTauko(p, Taukosyy::Pelaaja);
    p.huone = 107;
    Lyo(p);
    EXPECT_EQ(p.kahakat.pelaajanOsumia, 2);
    EXPECT_TRUE(p.kahakat.kaynnissa.empty());
}

// --- The pupils' blows

TEST_F(Kahakka, OppilasLyoPelaajaaAlykkyydenMukaan)
{
    struct Tapaus
    {
        int alykkyys;
        int matka;
    };
    for (const Tapaus &c : {Tapaus{19, 12}, Tapaus{10, 40}, Tapaus{2, 64}}) {
        pelaaja(400, 400, 2);
        oppilas(5, 600, 100, 1, c.alykkyys);
        t.aanet.soitetut.clear();
        HLyo(p, 0, 5, 3);
        EXPECT_EQ(t.aanet.soitetut, (std::vector<int>{101})) << "the player's own cry";
        EXPECT_TRUE(PelaajaKahakassa(p));
        t.aikataulu.etene(40 * Tikki);
        EXPECT_EQ(QPoint(p.uusix, p.UusiY), QPoint(400 + c.matka, 400)) << "intelligence " << c.alykkyys;
        EXPECT_EQ(p.ystavyys[5], 8.0f) << "the hitter likes the player two points less";
        EXPECT_FALSE(PelaajaKahakassa(p));
    }
}

TEST_F(Kahakka, OppilaanIskuToisessaKerroksessaIlmanHuutoa)
{
    // Victim and hitter on floor 1, the player upstairs: no cry, but the victim flies.
    oppilas(1, 200, 200, 1, 10);
    oppilas(2, 200, 240, 1, 12);
    pelaaja(200, 200, 2, 2);
    HLyo(p, 1, 2, 2);
    t.aikataulu.etene(40 * Tikki);
    EXPECT_TRUE(t.aanet.soitetut.empty());
    EXPECT_EQ(paikka(1), QPoint(200, 200 - 2 * 17));
    EXPECT_EQ(p.ystavyys[1], 10.0f) << "no friendship changes between pupils";
    EXPECT_EQ(p.ystavyys[2], 10.0f);

    // The player inside a room on the same floor: no cry either.
    pelaaja(600, 600, 2);
    p.huone = 107;
    HLyo(p, 1, 2, 3);
    EXPECT_TRUE(t.aanet.soitetut.empty());
    // On his floor with the player on the map: the victim's cry (a girl: 102).
    p.huone = 0;
    HLyo(p, 2, 1, 3);
    EXPECT_EQ(t.aanet.soitetut, (std::vector<int>{102}));
    EXPECT_EQ(p.kahakat.oppilaidenLyonteja, 3);
    EXPECT_EQ(p.kahakat.pelaajaaLyoty, 0);
}

// --- The panel in the map window

TEST_F(Kahakka, IkkunanPaneeliCtrlJaKasvot)
{
    KarttaIkkuna kartta(p, nullptr);
    OppilasKehys *kehys = LisaaOppilaspaneeli(p, kartta);
    kartta.show();
    ASSERT_TRUE(kehys->isHidden());
    EXPECT_FALSE(kartta.kerrospaneeli()->isHidden());

    oppilas(1, 400, 368);
    TarkistaHToiminto(p);
    kartta.paivita();
    EXPECT_FALSE(kehys->isHidden());
    EXPECT_TRUE(kartta.kerrospaneeli()->isHidden()) << "the panel takes the floor summary's place";
    EXPECT_EQ(kehys->title(), QStringLiteral("Oppilas 1"));
    EXPECT_FALSE(kehys->kasvot()->pixmap().isNull());
    EXPECT_EQ(kehys->lyontinappi()->text(), QStringLiteral("Lyö (Ctrl)"));
    EXPECT_EQ(kehys->kiristysnappi()->text(), QStringLiteral("Kiristä"));
    EXPECT_EQ(kehys->juttelunappi()->text(), QStringLiteral("Juttele"));
    EXPECT_EQ(kehys->sopimusnappi()->text(), QStringLiteral("Tee &lunttisopimus"));
    EXPECT_TRUE(kehys->sopimusnappi()->isEnabled());
    EXPECT_EQ(kehys->geometry(), kartta.alapaneelinAlue());

    // The face: the hand pointer, the name as its tip, a click for the information window.
    EXPECT_EQ(kehys->kasvot()->cursor().shape(), Qt::BitmapCursor);
    QSignalSpy valittu(&kartta, &KarttaIkkuna::hahmoValittu);
    QMouseEvent liike(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(kehys->kasvot(), &liike);
    EXPECT_EQ(kehys->kasvot()->toolTip(), QStringLiteral("Oppilas 1"));
    QTest::mouseClick(kehys->kasvot(), Qt::LeftButton);
    ASSERT_EQ(valittu.count(), 1);
    EXPECT_EQ(valittu.at(0).at(0).toInt(), 1);

    // Ctrl on the map, pressed and let go, knocks the pupil back with his cry; a held Ctrl is
    // one blow, struck when it comes up.
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QCoreApplication::sendEvent(kartta.nakyma(), &ctrl);
    QKeyEvent toisto(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QCoreApplication::sendEvent(kartta.nakyma(), &toisto);
    EXPECT_EQ(t.aanet.soitetut, std::vector<int>{}) << "no blow while Ctrl is down";
    QKeyEvent ylos(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QCoreApplication::sendEvent(kartta.nakyma(), &ylos);
    EXPECT_EQ(t.aanet.soitetut, (std::vector<int>{101}));
    t.aikataulu.etene(20 * Tikki);
    EXPECT_EQ(paikka(1), QPoint(400, 338));
    EXPECT_EQ(p.kahakat.odottavat, 0);
    EXPECT_FALSE(PelaajaKahakassa(p));

    // Now nobody is near: back to the floor summary. The button acts as Ctrl.
    TarkistaHToiminto(p);
    kartta.paivita();
    EXPECT_TRUE(kehys->isHidden());
    EXPECT_FALSE(kartta.kerrospaneeli()->isHidden());
    p.hahmot[1].x = 100;
    oppilas(2, 400, 366);
    kehys->lyontinappi()->click();
    EXPECT_EQ(p.kahakat.pelaajanOsumia, 2);
    EXPECT_EQ(paikka(2), QPoint(400, 364));
}

// Ctrl is the blow and the shortcuts' key alike: only Ctrl pressed and let go with no other key
// pressed in between strikes, on the way up.
TEST_F(Kahakka, CtrlYksinLyoMuttaEiPikanappaimenOsana)
{
    enum Askel { Alas, Ylos, Toisto, FokusPois };
    struct Vaihe
    {
        Askel askel;
        Qt::Key nappain;
        Qt::KeyboardModifiers muut;
    };
    struct Tapaus
    {
        const char *nimi;
        std::vector<Vaihe> vaiheet;
        int osumia;
    };
    const Qt::KeyboardModifiers Ei = Qt::NoModifier;
    const Qt::KeyboardModifiers C = Qt::ControlModifier;
    const Qt::KeyboardModifiers S = Qt::ShiftModifier;
    const Tapaus tapaukset[] = {
        {"Ctrl yksin", {{Alas, Qt::Key_Control, C}, {Ylos, Qt::Key_Control, Ei}}, 1},
        {"Ctrl alas ei vielä", {{Alas, Qt::Key_Control, C}}, 0},
        {"Ctrl+F5",
         {{Alas, Qt::Key_Control, C},
          {Alas, Qt::Key_F5, C},
          {Ylos, Qt::Key_F5, C},
          {Ylos, Qt::Key_Control, Ei}},
         0},
        {"Ctrl+S",
         {{Alas, Qt::Key_Control, C},
          {Alas, Qt::Key_S, C},
          {Ylos, Qt::Key_S, C},
          {Ylos, Qt::Key_Control, Ei}},
         0},
        {"Ctrl+S, S ylös Ctrl:n jälkeen",
         {{Alas, Qt::Key_Control, C},
          {Alas, Qt::Key_S, C},
          {Ylos, Qt::Key_Control, Ei},
          {Ylos, Qt::Key_S, Ei}},
         0},
        {"Shift+Ctrl",
         {{Alas, Qt::Key_Shift, S}, {Alas, Qt::Key_Control, S | C}, {Ylos, Qt::Key_Control, S}},
         0},
        {"Ctrl+Shift+F",
         {{Alas, Qt::Key_Control, C},
          {Alas, Qt::Key_Shift, S | C},
          {Alas, Qt::Key_F, S | C},
          {Ylos, Qt::Key_F, S | C},
          {Ylos, Qt::Key_Shift, C},
          {Ylos, Qt::Key_Control, Ei}},
         0},
        {"nuoli pohjassa ennen Ctrl:ää",
         {{Alas, Qt::Key_Left, Ei},
          {Alas, Qt::Key_Control, C},
          {Toisto, Qt::Key_Left, C},
          {Ylos, Qt::Key_Control, Ei},
          {Ylos, Qt::Key_Left, Ei}},
         1},
        {"Ctrl pohjassa toistaa",
         {{Alas, Qt::Key_Control, C}, {Toisto, Qt::Key_Control, C}, {Ylos, Qt::Key_Control, Ei}},
         1},
        {"fokus muualla välillä",
         {{Alas, Qt::Key_Control, C}, {FokusPois, Qt::Key_unknown, Ei}, {Ylos, Qt::Key_Control, Ei}},
         0},
        {"vain Ctrl ylös", {{Ylos, Qt::Key_Control, Ei}}, 0},
    };
    KarttaIkkuna kartta(p, nullptr);
    kartta.show();
    kartta.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kartta));
    QWidget *nakyma = kartta.nakyma();
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        pelaaja(400, 400, 2);
        oppilas(1, 400, 368);
        p.kahakat.pelaajanOsumia = 0;
        nakyma->setFocus();
        for (const Vaihe &v : c.vaiheet) {
            if (v.askel == FokusPois) {
                // A shortcut's dialog took the keys meanwhile.
                nakyma->clearFocus();
                nakyma->setFocus();
                continue;
            }
            // The keys come as the toolkit sends them: a press to the shortcuts first, then the key.
            QTest::simulateEvent(nakyma, v.askel != Ylos, v.nappain, v.muut, QString(), v.askel == Toisto);
        }
        EXPECT_EQ(p.kahakat.pelaajanOsumia, c.osumia);
        t.aikataulu.etene(40 * Tikki);
        EXPECT_EQ(p.ystavyys[1], 10.0f - float(c.osumia));
        LopetaKahakat(p);
    }
}

TEST_F(Kahakka, SopimusnapinMolemmatTekstitMahtuvat)
{
    KarttaIkkuna kartta(p, nullptr);
    OppilasKehys *kehys = LisaaOppilaspaneeli(p, kartta);
    kartta.show();
    oppilas(1, 400, 368);
    QPushButton *sopimus = kehys->sopimusnappi();
    // A caption fits when its text and the button's margins and frame do.
    auto mahtuu = [](QPushButton *b) {
        QString teksti = b->text();
        teksti.remove(QLatin1Char('&'));
        QStyleOptionButton o;
        o.initFrom(b);
        const int reunat = 2
                           * (b->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, b)
                              + b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b));
        return b->fontMetrics().horizontalAdvance(teksti) + reunat <= b->width();
    };
    for (int kaveri : {0, 1}) {
        SCOPED_TRACE(kaveri);
        p.lunttikaveri = kaveri;
        p.oppilaspaneeli = {};
        TarkistaHToiminto(p);
        kartta.paivita();
        ASSERT_FALSE(kehys->isHidden());
        EXPECT_EQ(sopimus->text(),
                  kaveri ? QStringLiteral("Pura &lunttisopimus") : QStringLiteral("Tee &lunttisopimus"));
        EXPECT_TRUE(mahtuu(sopimus)) << "the caption is not cut";
    }
    // The row of buttons: after the face, one after another, inside the panel.
    int vasen = kehys->kasvot()->geometry().right();
    for (QPushButton *b : {kehys->lyontinappi(), kehys->kiristysnappi(), kehys->juttelunappi(), sopimus}) {
        EXPECT_GT(b->x(), vasen) << qPrintable(b->text());
        EXPECT_TRUE(mahtuu(b)) << qPrintable(b->text());
        vasen = b->geometry().right();
    }
    EXPECT_LE(vasen, kehys->contentsRect().right());
}

// --- Extortion and the cheating contract

// The pupil panel's money buttons in the Finnish setting (decimal comma), the player facing
// up at pupil 1 standing right in front of him with 10 euros in his pocket.
class Rahat : public Kahakka
{
protected:
    void SetUp() override
    {
        Kahakka::SetUp();
        vanhaLokaali = QLocale();
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
        oppilas(1, 400, 368);
        p.rahat = euroina(10);
        p.vahvuus = 7;
        p.lunttikaveri = 0;
    }
    void TearDown() override { QLocale::setDefault(vanhaLokaali); }

    QStringList naytetyt() const
    {
        QStringList l;
        for (const auto &n : t.dialogit.naytetyt)
            l << n.teksti;
        return l;
    }

    QLocale vanhaLokaali;
};

TEST_F(Rahat, KiristysOnnistuuVainFiksummaltaJaYstavalta)
{
    struct Tapaus
    {
        int alykkyys;
        float ystavyys;
        const char *viesti;
        Valuutta rahat; // after the attempt
        float jalkeen;  // friendship after the attempt
    };
    const Tapaus tapaukset[] = {
        // 2,2 + 1,5 exactly, never 3,69999.
        {18, 15, "Kiristäminen onnistui, sait rahaa 3,7 €.", euroina(13.7), 11},
        {8, 10, "Kiristäminen onnistui, sait rahaa 1,2 €.", euroina(11.2), 6},
        {19, 20, "Kiristäminen onnistui, sait rahaa 4,4 €.", euroina(14.4), 16},
        // Friendship exactly 9 is not enough; a failure costs 5 in all.
        {18, 9, "Kiristäminen epäonnistui.", euroina(10), 4},
        // No cleverer than the player: never.
        {7, 20, "Kiristäminen epäonnistui.", euroina(10), 15},
        {3, 15, "Kiristäminen epäonnistui.", euroina(10), 10},
        // Friendship never goes below 1.
        {12, 3, "Kiristäminen epäonnistui.", euroina(10), 1},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.viesti);
        p.rahat = euroina(10);
        p.hahmot[1].alykkyys = c.alykkyys;
        p.ystavyys[1] = c.ystavyys;
        t.dialogit.naytetyt.clear();
        t.aanet.soitetut.clear();
        cKirista_Click(p);
        EXPECT_EQ(naytetyt(), QStringList{QString::fromUtf8(c.viesti)});
        EXPECT_EQ(p.rahat, c.rahat);
        EXPECT_EQ(p.ystavyys[1], c.jalkeen);
        // The money sound only when money moved.
        EXPECT_EQ(t.aanet.soitetut, c.rahat != euroina(10) ? std::vector<int>{104} : std::vector<int>{});
    }

    // The currency sign of the settings.
    p.euromerkki = QStringLiteral("e");
    p.hahmot[1].alykkyys = 18;
    p.ystavyys[1] = 15;
    t.dialogit.naytetyt.clear();
    cKirista_Click(p);
    EXPECT_EQ(naytetyt(), QStringList{QStringLiteral("Kiristäminen onnistui, sait rahaa 3,7 e.")});
}

TEST_F(Rahat, HeikkoEpaystavaRyostaaJoskusEikaSarjaAlaAlusta)
{
    // A dim pupil who dislikes the player: one time in five he takes 0..1,9 euros. The game's
    // one sequence goes on from attempt to attempt: a twin of the generator foretells every
    // draw, which it could not if an attempt started the sequence again.
    p.hahmot[1].alykkyys = 4;
    p.Rnd.siemen(2024);
    Satunnainen kaksonen;
    kaksonen.siemen(2024);
    p.rahat = 0;
    Valuutta odotetut = 0;
    int ryostoja = 0;
    std::set<Valuutta> summat;
    for (int kerta = 0; kerta < 500; ++kerta) {
        p.ystavyys[1] = 4;
        t.dialogit.naytetyt.clear();
        cKirista_Click(p);
        ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
        if (kaksonen.valitse(5) == 3) {
            const Valuutta summa = Valuutta(kaksonen.valitse(20) - 1) * 1000;
            odotetut -= summa;
            summat.insert(summa);
            ++ryostoja;
            EXPECT_EQ(naytetyt().front(),
                      QStringLiteral("Kiristäminen epäonnistui. Sen sijaan Oppilas 1 otti sinulta ")
                          + rahaTekstina(summa) + QStringLiteral(" €"));
        } else {
            EXPECT_EQ(naytetyt().front(), QStringLiteral("Kiristäminen epäonnistui."));
        }
        ASSERT_EQ(p.rahat, odotetut) << "attempt " << kerta;
        EXPECT_EQ(p.ystavyys[1], 1.0f);
    }
    EXPECT_GT(ryostoja, 70);
    EXPECT_LT(ryostoja, 130);
    // The amounts run 0..1,9 in tenths; the money may go below zero.
    EXPECT_EQ(*summat.begin(), 0);
    EXPECT_EQ(*summat.rbegin(), euroina(1.9));
    EXPECT_LT(p.rahat, 0);
    EXPECT_EQ(naytetyt().size(), 1);

    // Friendship 5 is no longer dislike: no robbery and no draw.
    p.ystavyys[1] = 5;
    const double seuraava = kaksonen.rnd();
    cKirista_Click(p);
    EXPECT_EQ(p.Rnd.rnd(), seuraava);
}

TEST_F(Rahat, LunttisopimusTehdaanJaPuretaanTasarahalla)
{
    // Intelligence 19: 9,5 to start, 0,47 a note, 0,94 to cancel. Every question keeps the
    // game paused while it is open.
    const Oppilaspaneeli &op = p.oppilaspaneeli;
    p.hahmot[1].alykkyys = 19;
    TarkistaHToiminto(p);
    ASSERT_TRUE(op.nakyvissa);
    std::vector<bool> kaynnissa;
    t.dialogit.auki = [&] { kaynnissa.push_back(p.Paivitys); };
    const QString kysymys
        = QStringLiteral("Oppilas 1 veloittaa lunttaussopimuksesta 9,5 € aloitusmaksun sekä "
                         "0,47 € jokaisesta lunttauksesta. Suostutko sopimukseen?");

    // A cent short: refused, nothing changes.
    p.rahat = euroina(9.49);
    clsopimus_Click(p);
    EXPECT_EQ(naytetyt(),
              QStringList{QStringLiteral(
                  "Sinulla on liian vähän rahaa lunttaussopimuksen tekoon tämän henkilön kanssa!")});
    EXPECT_EQ(p.lunttikaveri, 0);
    EXPECT_EQ(p.rahat, euroina(9.49));

    // Exactly the fee is enough; No leaves everything as it was, Yes makes the contract.
    p.rahat = euroina(9.5);
    t.dialogit.naytetyt.clear();
    t.dialogit.kylla = {false, true};
    clsopimus_Click(p);
    EXPECT_EQ(p.lunttikaveri, 0);
    EXPECT_EQ(p.rahat, euroina(9.5));
    clsopimus_Click(p);
    EXPECT_EQ(naytetyt(), (QStringList{kysymys, kysymys}));
    EXPECT_EQ(p.lunttikaveri, 1);
    EXPECT_EQ(p.rahat, 0);
    EXPECT_EQ(t.aanet.soitetut, std::vector<int>{103});
    // The open panel now offers to cancel.
    EXPECT_EQ(op.sopimus, QStringLiteral("Pura &lunttisopimus"));
    EXPECT_TRUE(op.sopimusKaytossa);

    // Cancelling with no money: refused.
    t.dialogit.naytetyt.clear();
    clsopimus_Click(p);
    EXPECT_EQ(naytetyt(),
              QStringList{QStringLiteral("Sinulla on liian vähän rahaa lunttaussopimuksen purkamiseen!")});
    EXPECT_EQ(p.lunttikaveri, 1);

    // With exactly 0,94 it is asked and done.
    p.rahat = euroina(0.94);
    t.dialogit.naytetyt.clear();
    t.dialogit.kylla = {true};
    clsopimus_Click(p);
    EXPECT_EQ(naytetyt(),
              QStringList{QStringLiteral(
                  "Oppilas 1 veloittaa 0,94 € lunttisopimuksen purkamisesta. Puretaanko sopimus?")});
    EXPECT_EQ(p.lunttikaveri, 0);
    EXPECT_EQ(p.rahat, 0);
    EXPECT_EQ(op.sopimus, QStringLiteral("Tee &lunttisopimus"));
    EXPECT_EQ(kaynnissa, (std::vector<bool>(5, false)));
    EXPECT_TRUE(p.Paivitys);
}

TEST_F(Rahat, ToinenSopimusVastaEnsimmaisenPurunJalkeen)
{
    // The panel was opened for the partner; the player turns straight to pupil 2 and clicks:
    // the old contract is not replaced behind his back.
    const Oppilaspaneeli &op = p.oppilaspaneeli;
    p.lunttikaveri = 1;
    TarkistaHToiminto(p);
    ASSERT_EQ(op.sopimus, QStringLiteral("Pura &lunttisopimus"));
    oppilas(2, 432, 400, 1, 12);
    p.suunta = 3;
    t.dialogit.kylla = {true};
    clsopimus_Click(p);
    EXPECT_EQ(naytetyt(), QStringList{QStringLiteral(
                              "Sinulla on jo lunttisopimus (Oppilas 1). Pura se ennen kuin teet uuden.")});
    EXPECT_EQ(p.lunttikaveri, 1);
    EXPECT_EQ(p.rahat, euroina(10));
    EXPECT_EQ(t.dialogit.kylla.size(), 1u) << "nothing was asked";

    // Cancelled first, the new one is offered and made; the panel (still for pupil 1) is then off.
    p.suunta = 2;
    clsopimus_Click(p);
    EXPECT_EQ(p.lunttikaveri, 0);
    EXPECT_EQ(p.rahat, euroina(10) - lunttiehdot::purkumaksu(10));
    p.suunta = 3;
    t.dialogit.kylla = {true};
    clsopimus_Click(p);
    EXPECT_EQ(p.lunttikaveri, 2);
    EXPECT_EQ(p.rahat, euroina(10) - lunttiehdot::purkumaksu(10) - lunttiehdot::aloitusmaksu(12));
    EXPECT_EQ(op.hahmo, 1);
    EXPECT_FALSE(op.sopimusKaytossa);
}

TEST_F(Rahat, KukaanEiLahellaEiMitaan)
{
    // Pupil 1 three pixels too far for the panel (a blow would still reach him).
    p.hahmot[1].y = 365;
    p.juttelut[1] = Juttelu{1, QStringLiteral("Mitä kuuluu?"), {}};
    p.jutteluja = 1;
    ASSERT_EQ(TarkistaLaheisyys(p), 0);
    const float ystavyys = p.ystavyys[1];
    t.dialogit.kylla = {true, true};
    cKirista_Click(p);
    clsopimus_Click(p);
    Command1_Click(p);
    lJuttelu_Click(p, QStringLiteral("Mitä kuuluu?"));
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
    EXPECT_EQ(p.rahat, euroina(10));
    EXPECT_EQ(p.lunttikaveri, 0);
    EXPECT_EQ(p.ystavyys[1], ystavyys);
    EXPECT_FALSE(p.oppilaspaneeli.juttelu);
    EXPECT_TRUE(t.aanet.soitetut.empty());

    // Nor while the game is paused, with him right in front.
    p.hahmot[1].y = 368;
    PidaTauko(p, Taukosyy::Pelaaja);
    cKirista_Click(p);
    clsopimus_Click(p);
    Command1_Click(p);
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
    EXPECT_FALSE(p.oppilaspaneeli.juttelu);
}

// --- Chatting

class Jutut : public Rahat
{
protected:
    void SetUp() override
    {
        Rahat::SetUp();
        // One topic liked by each type; the replies name the type that gives them.
        for (int k = 1; k <= 4; ++k) {
            Juttelu &j = p.juttelut[k];
            j.laji = k;
            j.kysymys = QStringLiteral("Aihe %1?").arg(k);
            for (int tyyppi = 1; tyyppi <= 4; ++tyyppi)
                j.vastaukset[tyyppi - 1] = QStringLiteral("Vastaus %1 tyypiltä %2").arg(k).arg(tyyppi);
        }
        p.jutteluja = 4;
    }
};

TEST_F(Jutut, VastausTyypinMukaanJaYstavyysNousteeTaiLaskee)
{
    struct Tapaus
    {
        int alykkyys, sukupuoli, tyyppi;
    };
    // A boy of 9 is type 1, of 10 type 3; a girl of 12 type 4, of 2 type 2.
    for (const Tapaus &c :
         {Tapaus{9, 1, 1}, Tapaus{10, 1, 3}, Tapaus{12, 2, 4}, Tapaus{2, 2, 2}, Tapaus{19, 1, 3}}) {
        SCOPED_TRACE(c.alykkyys * 10 + c.sukupuoli);
        p.hahmot[1].alykkyys = c.alykkyys;
        p.hahmot[1].sukupuoli = c.sukupuoli;
        for (int k = 1; k <= 4; ++k) {
            p.ystavyys[1] = 10;
            p.oppilaspaneeli.juttelu = true;
            t.dialogit.naytetyt.clear();
            lJuttelu_Click(p, QStringLiteral("Aihe %1?").arg(k));
            EXPECT_EQ(
                naytetyt(),
                QStringList{QStringLiteral("Eetu Talvio: Aihe %1?\r\n\r\nOppilas 1: Vastaus %1 tyypiltä %2")
                                .arg(k)
                                .arg(c.tyyppi)});
            EXPECT_EQ(p.ystavyys[1], k == c.tyyppi ? 11.0f : 9.0f) << k;
            EXPECT_FALSE(p.oppilaspaneeli.juttelu) << "the list closes";
        }
        // Nothing to say: the type's own retort, and a point less.
        p.ystavyys[1] = 10;
        t.dialogit.naytetyt.clear();
        lJuttelu_Click(p, JuttelunPoistumisrivi());
        EXPECT_EQ(
            naytetyt(),
            QStringList{QStringLiteral("Eetu Talvio: Ei minulla olekaan mitään asiaa\r\n\r\nOppilas 1: ")
                        + Merkkijono(300 + c.tyyppi)});
        EXPECT_EQ(p.ystavyys[1], 9.0f);
    }
    EXPECT_EQ(Merkkijono(304), QStringLiteral("Luulin jo, että joku haluaisi puhua kanssani"));
    EXPECT_EQ(Merkkijono(301), QStringLiteral("No mitä sä sit oikein tuut urppaamaan?"));

    // Friendship stays within 1..20.
    p.hahmot[1].alykkyys = 12;
    p.hahmot[1].sukupuoli = 2;
    p.ystavyys[1] = 20;
    lJuttelu_Click(p, QStringLiteral("Aihe 4?"));
    EXPECT_EQ(p.ystavyys[1], 20.0f);
    p.ystavyys[1] = 1;
    lJuttelu_Click(p, QStringLiteral("Aihe 1?"));
    EXPECT_EQ(p.ystavyys[1], 1.0f);
}

TEST_F(Jutut, AnnaJuttelunIndeksiTarkallaTekstilla)
{
    p.juttelut[5] = p.juttelut[2];
    p.jutteluja = 5;
    EXPECT_EQ(AnnaJuttelunIndeksi(p, QStringLiteral("Aihe 3?")), 3);
    EXPECT_EQ(AnnaJuttelunIndeksi(p, QStringLiteral("Aihe 2?")), 5) << "the last of two";
    EXPECT_EQ(AnnaJuttelunIndeksi(p, QStringLiteral("aihe 3?")), 0);
    EXPECT_EQ(AnnaJuttelunIndeksi(p, QStringLiteral("Aihe 3")), 0);
    EXPECT_EQ(AnnaJuttelunIndeksi(p, JuttelunPoistumisrivi()), 0);
}

TEST_F(Jutut, SeitsemanEriAihettaTaiKaikkiJosVahemman)
{
    const Oppilaspaneeli &op = p.oppilaspaneeli;
    // 26 topics: seven different ones and the way out, a new set every time, every topic
    // offered sooner or later.
    for (int k = 1; k <= 26; ++k)
        p.juttelut[k].kysymys = QStringLiteral("Aihe %1?").arg(k);
    p.jutteluja = 26;
    std::set<QString> nahdyt;
    std::set<QStringList> sarjat;
    for (int kerta = 0; kerta < 200; ++kerta) {
        Command1_Click(p);
        ASSERT_TRUE(op.juttelu);
        ASSERT_EQ(op.juttelurivit.size(), 8);
        EXPECT_EQ(op.juttelurivit.last(), QStringLiteral("(Ei minulla olekaan mitään asiaa)"));
        const QStringList aiheet = op.juttelurivit.mid(0, 7);
        EXPECT_EQ(std::set<QString>(aiheet.begin(), aiheet.end()).size(), 7u) << "no topic twice";
        nahdyt.insert(aiheet.begin(), aiheet.end());
        sarjat.insert(aiheet);
    }
    EXPECT_EQ(op.juttelunOtsikko, QStringLiteral("Juttelu: Oppilas 1"));
    EXPECT_EQ(nahdyt.size(), 26u);
    EXPECT_GT(sarjat.size(), 190u);

    // Fewer topics than seven: all of them, in some order, and the way out; none: the way out.
    p.jutteluja = 3;
    Command1_Click(p);
    QStringList kolme = op.juttelurivit;
    ASSERT_EQ(kolme.size(), 4);
    EXPECT_EQ(kolme.takeLast(), JuttelunPoistumisrivi());
    kolme.sort();
    EXPECT_EQ(kolme, (QStringList{"Aihe 1?", "Aihe 2?", "Aihe 3?"}));
    p.jutteluja = 0;
    Command1_Click(p);
    EXPECT_EQ(op.juttelurivit, QStringList{JuttelunPoistumisrivi()});
}

// --- The panel's buttons and the chat list in the map window

TEST_F(Jutut, IkkunanNapitJaJuttelulista)
{
    KarttaIkkuna kartta(p, nullptr);
    OppilasKehys *kehys = LisaaOppilaspaneeli(p, kartta);
    auto *juttelu = kartta.findChild<JutteluKehys *>(QStringLiteral("fJuttelu"));
    ASSERT_NE(juttelu, nullptr);
    kartta.show();
    kartta.activateWindow();
    TarkistaHToiminto(p);
    kartta.paivita();
    ASSERT_FALSE(kehys->isHidden());
    EXPECT_TRUE(juttelu->isHidden());

    // Juttele: the list over the lower part of the map, captioned with the pupil's name.
    p.hahmot[1].alykkyys = 12;
    p.hahmot[1].sukupuoli = 2;
    kehys->juttelunappi()->click();
    EXPECT_FALSE(juttelu->isHidden());
    EXPECT_EQ(juttelu->title(), QStringLiteral("Juttelu: Oppilas 1"));
    EXPECT_EQ(juttelu->lista()->count(), 5);
    EXPECT_TRUE(kartta.nakyma()->geometry().contains(juttelu->geometry()));
    EXPECT_EQ(kartta.focusWidget(), kartta.nakyma());

    // A click on a topic says it: the reply, the friendship, the list gone, the keys on the map.
    QListWidget *lista = juttelu->lista();
    QListWidgetItem *rivi = lista->findItems(QStringLiteral("Aihe 4?"), Qt::MatchExactly).value(0);
    ASSERT_NE(rivi, nullptr);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(rivi).center());
    EXPECT_EQ(naytetyt(),
              QStringList{QStringLiteral("Eetu Talvio: Aihe 4?\r\n\r\nOppilas 1: Vastaus 4 tyypiltä 4")});
    EXPECT_EQ(p.ystavyys[1], 11.0f);
    EXPECT_TRUE(juttelu->isHidden());
    EXPECT_EQ(kartta.focusWidget(), kartta.nakyma());

    // Walking away closes the open list without a word.
    kehys->juttelunappi()->click();
    ASSERT_FALSE(juttelu->isHidden());
    p.hahmot[1].x = 100;
    TarkistaHToiminto(p);
    kartta.paivita();
    EXPECT_TRUE(juttelu->isHidden());
    EXPECT_TRUE(kehys->isHidden());

    // The panel's buttons act on nobody when nobody is near at the click (the panel itself may
    // still be up for a moment): no blow on a pupil three pixels too far, no question.
    oppilas(2, 400, 365);
    p.oppilaspaneeli.nakyvissa = true;
    kartta.paivita();
    t.dialogit.naytetyt.clear();
    kehys->lyontinappi()->click();
    kehys->kiristysnappi()->click();
    kehys->sopimusnappi()->setEnabled(true);
    kehys->sopimusnappi()->click();
    EXPECT_EQ(p.kahakat.pelaajanOsumia, 0);
    EXPECT_TRUE(t.dialogit.naytetyt.empty());

    // Face to face the contract is made from the button, and the panel offers to cancel it.
    p.hahmot[2].y = 368;
    p.oppilaspaneeli.nakyvissa = false;
    TarkistaHToiminto(p);
    kartta.paivita();
    t.dialogit.kylla = {true};
    kehys->sopimusnappi()->click();
    EXPECT_EQ(p.lunttikaveri, 2);
    EXPECT_EQ(p.rahat, euroina(10) - lunttiehdot::aloitusmaksu(10));
    EXPECT_EQ(kehys->sopimusnappi()->text(), QStringLiteral("Pura &lunttisopimus"));
    EXPECT_TRUE(kehys->sopimusnappi()->isEnabled());
    EXPECT_EQ(kartta.focusWidget(), kartta.nakyma());
}

} // namespace
