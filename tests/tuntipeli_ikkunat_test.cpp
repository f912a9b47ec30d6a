// The activity lessons' windows in the main window: the scenes open their windows, the mouse
// and the keys reach the rules, and each window hides when its scene is over.
#include "activities/Koripallo.h"
#include "activities/Piano.h"
#include "activities/Piirtaminen.h"
#include "activities/ikkunat/KoripalloIkkuna.h"
#include "activities/ikkunat/PianoIkkuna.h"
#include "activities/ikkunat/Tuntipeli.h"
#include "activities/ikkunat/PiirtoIkkuna.h"
#include "core/Aika.h"
#include "core/Data.h"
#include "lessons/Oppitunti.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void sovellus()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "tuntipeli_ikkunat_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

class Komennot : public PeliKomennot
{
public:
    void uusiPeli(int) override { tapahtumat << QStringLiteral("uusiPeli"); }
    void pysaytaTaiJatka() override { tapahtumat << QStringLiteral("pysaytaTaiJatka"); }
    void eteen() override { tapahtumat << QStringLiteral("eteen"); }
    void tallennaLopuksi() override {}
    QStringList tapahtumat;
};

// A main window on a running Tuesday at 10:20 (the first sports lesson by the timetable),
// with the three activity windows in it.
class Ikkunat : public ::testing::Test
{
protected:
    // The order matters: data is loaded and breaks released before the window is shown, and the
    // window must be active before any QTest key click so that keys reach it. Tuntipelit is built
    // last, from the game, the shown window and the lesson; this test does not create any activity
    // window itself.
    Ikkunat()
    {
        LataaData(p);
        VapautaTauot(p);
        p.juoma = 300;
        p.paiva = 2;
        p.aika = Aika::hms(10, 20, 0);
        p.nakyma = &paa;
        paa.asetaKomennot(&komennot);
        paa.resize(1000, 700);
        paa.show();
        paa.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&paa));
        pelit = std::make_unique<Tuntipelit>(p, paa, oppitunti);
    }
    // Returns the first sub-window of the main window's MDI area whose widget is a W, or nullptr
    // if there is none. A null result is how the first test shows that a window does not exist
    // until its scene first opens.
    template<typename W> W *ikkuna()
    {
        for (QMdiSubWindow *s : paa.alue()->subWindowList())
            if (auto *w = qobject_cast<W *>(s->widget()))
                return w;
        return nullptr;
    }
    // Reads visibility from the QMdiSubWindow frame around the widget, because the frame is what
    // is hidden and shown.
    static bool nakyvissa(QWidget *w) { return w->parentWidget()->isVisible(); }
    // Sends a synthetic event straight to w without going through the window system. The causing
    // button is always the left one, while napit gives the buttons still held. So a release passes
    // Qt::NoButton, and a move with Qt::NoButton is a hover with nothing pressed.
    static void hiiri(QWidget *w, QEvent::Type tyyppi, QPoint kohta, Qt::MouseButtons napit)
    {
        QMouseEvent e(tyyppi, QPointF(kohta), w->mapToGlobal(QPointF(kohta)), Qt::LeftButton, napit,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Declared first, so it is constructed before every other member. PaaIkkuna is a widget and
    // needs the QApplication to exist already.
    struct Sovellus
    {
        Sovellus() { sovellus(); }
    } sovellus_;
    // p refers into t, and paa and oppitunti are built from p, so all three must be declared after
    // t.
    TestiPeli t;
    Peli &p = *t;
    Komennot komennot;
    PaaIkkuna paa{p};
    Oppitunti oppitunti{p};
    std::unique_ptr<Tuntipelit> pelit;
};

// Checks that the windows are made lazily, then opens each of the three scenes once and closes it.
// After that, each window must still exist, be hidden, and have no close button.
TEST_F(Ikkunat, IkkunatTehdaanAvattaessaJaOdottavatSittenPiilossaIlmanSulkuruutua)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ikkuna<KoripalloIkkuna>(), ikkuna<PianoIkkuna>(),
                                                       ikkuna<PiirtoIkkuna>()})
        EXPECT_FALSE(w) << "no window before its scene first shows it";
    for (const QString &id : {KohtausId::Koripallo, KohtausId::Piano, KohtausId::Piirto}) {
        SCOPED_TRACE(qPrintable(id));
        ASSERT_TRUE(p.kohtaukset.avaa(id, 0));
        // The manual clock is advanced by the basketball transition time for every scene, because
        // the court only appears after this transition.
        t.aikataulu.etene(Koripallo::SiirtymaMs);
        p.kohtaukset.sulje(id);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{ikkuna<KoripalloIkkuna>(), ikkuna<PianoIkkuna>(),
                                                       ikkuna<PiirtoIkkuna>()}) {
        ASSERT_TRUE(w);
        EXPECT_FALSE(nakyvissa(w)) << qPrintable(w->objectName());
        EXPECT_TRUE(onNounload(w));
        EXPECT_FALSE(w->parentWidget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }
    EXPECT_EQ(ikkuna<KoripalloIkkuna>()->windowTitle(), QStringLiteral("Koripallo"));
    EXPECT_EQ(ikkuna<PianoIkkuna>()->windowTitle(), QStringLiteral("Piano"));
    EXPECT_EQ(ikkuna<PiirtoIkkuna>()->windowTitle(), QStringLiteral("Piirtäminen"));
}

TEST_F(Ikkunat, KoripalloHeitetaanHiirellaJaPoisPiilottaa)
{
    // Mode 0 is practice: Command1 (the exit) is shown and the results box is not.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 0));
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    KoripalloIkkuna *w = ikkuna<KoripalloIkkuna>();
    ASSERT_TRUE(w) << "made when the court shows";
    ASSERT_TRUE(nakyvissa(w));
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_FALSE(w->fTulokset->isVisible());
    // A drag up and to the right from beside the ball throws it.
    hiiri(w, QEvent::MouseButtonPress, QPoint(120, 130), Qt::LeftButton);
    hiiri(w, QEvent::MouseButtonRelease, QPoint(155, 68), Qt::NoButton);
    EXPECT_TRUE(w->saannot().heittaa());
    EXPECT_EQ(w->lOhje->text(), QStringLiteral("Heitetään palloa..."));
    EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
    // The step loop is bounded at 1000 steps, so a flight that never ends fails the test instead
    // of hanging it.
    for (int i = 0; i < 1000 && w->saannot().heittaa(); ++i)
        t.aikataulu.etene(Koripallo::AskelMs);
    EXPECT_TRUE(w->lOhje->text() == QStringLiteral("KORI!")
                || w->lOhje->text() == QStringLiteral("Ohi meni!"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(nakyvissa(w));
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Koripallo));
    EXPECT_EQ(p.huone, 0);
}

TEST_F(Ikkunat, KoripallonTestissaTuloksetNakyvatJaPoisEi)
{
    // Mode 1 is the test: there is no exit button, and the throw counter starts at 0/10.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo, 1));
    t.aikataulu.etene(Koripallo::SiirtymaMs);
    KoripalloIkkuna *w = ikkuna<KoripalloIkkuna>();
    ASSERT_TRUE(w) << "made when the court shows";
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_TRUE(w->fTulokset->isVisible());
    EXPECT_EQ(w->lHeittoja->text(), QStringLiteral("Heittoja: 0/10"));
    // Ten drags, each 10 px straight up. The expected verdict is the text KoripallonArvio gives
    // for 0 to 2 hits.
    for (int i = 0; i < 10; ++i) {
        hiiri(w, QEvent::MouseButtonPress, QPoint(120, 130), Qt::LeftButton);
        hiiri(w, QEvent::MouseButtonRelease, QPoint(120, 120), Qt::NoButton);
        for (int j = 0; j < 1000 && w->saannot().heittaa(); ++j)
            t.aikataulu.etene(Koripallo::AskelMs);
    }
    // Exactly one dialog is shown, the verdict after the tenth throw, and the window hides with
    // it.
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_EQ(t.dialogit.naytetyt[0].teksti,
              QStringLiteral("Opettaja Kuovila on erittäin pettynyt tulokseesi."));
    EXPECT_FALSE(nakyvissa(w));
}

// The keyboard's picture is the resource's once the piano shows.
TEST_F(Ikkunat, PianonKuvaLadataanVastaNaytettaessa)
{
    // There is no transition wait here: the piano is visible as soon as the scene opens.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piano, 0));
    PianoIkkuna *w = ikkuna<PianoIkkuna>();
    ASSERT_TRUE(w);
    auto *kuva = w->findChild<QLabel *>(QStringLiteral("Picture1"));
    ASSERT_TRUE(kuva);
    ASSERT_TRUE(nakyvissa(w));
    const QImage odotettu = tuntipelinKuva(QStringLiteral("piano_nappaimisto")).toImage();
    ASSERT_FALSE(odotettu.isNull());
    EXPECT_EQ(kuva->pixmap().toImage(), odotettu);
}

TEST_F(Ikkunat, PianonFunktionappaimetSoivatEivatkaPysayta)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piano, 0));
    PianoIkkuna *w = ikkuna<PianoIkkuna>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(nakyvissa(w));
    w->activateWindow();
    w->setFocus();
    // Cleared so that only the commands from the key presses below are compared.
    t.midi.komennot.clear();
    // F3 is also the main window's pause, here at hand: in the piano it is the key C.
    paa.muutaMenut(true);
    p.tilarivi.pysaytysKaytossa = true;
    paa.paivitaTilarivi();
    QTest::keyClick(paa.windowHandle(), Qt::Key_F3);
    QTest::keyClick(paa.windowHandle(), Qt::Key_F9);
    EXPECT_TRUE(komennot.tapahtumat.isEmpty());
    // Each key seeks the tune to its own note's position and plays it: F3 seeks to 0 and F9 to
    // 1000.
    EXPECT_EQ(t.midi.komennot,
              (QStringList{QStringLiteral("seek nuotit to 0"), QStringLiteral("play nuotit"),
                           QStringLiteral("seek nuotit to 1000"), QStringLiteral("play nuotit")}));
    // Starting the performance moves tila to 2 and disables the button. Piano::Nuotteja presses
    // then finish it (tila 3), and Piano::Timer1Ms later the window hides.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->saannot().tila(), 2);
    EXPECT_FALSE(w->Command1->isEnabled());
    for (int i = 0; i < Piano::Nuotteja; ++i)
        QTest::keyClick(paa.windowHandle(), Qt::Key_F5);
    EXPECT_EQ(w->saannot().tila(), 3);
    t.aikataulu.etene(Piano::Timer1Ms);
    EXPECT_FALSE(nakyvissa(w));
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Piano));
}

TEST_F(Ikkunat, PiirrosMaalataanHiirellaJaValmisArvioi)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Piirto, 0));
    PiirtoIkkuna *w = ikkuna<PiirtoIkkuna>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(nakyvissa(w));
    // Red from the strip (box 12), then a stroke on the picture.
    const int laatikko = w->pVarit->width() / 16;
    hiiri(w->pVarit, QEvent::MouseButtonPress, QPoint(12 * laatikko + laatikko / 2, 5), Qt::LeftButton);
    EXPECT_EQ(w->saannot().vari(), qRgb(255, 0, 0));
    // The picture sits inside a border of Kehys pixels, so widget point (k+20, k+30) maps to image
    // pixel (20, 30).
    const int k = PiirtoIkkuna::Kehys;
    hiiri(w->Picture1, QEvent::MouseButtonPress, QPoint(k + 20, k + 30), Qt::LeftButton);
    hiiri(w->Picture1, QEvent::MouseMove, QPoint(k + 120, k + 30), Qt::LeftButton);
    // A move without a button paints nothing.
    hiiri(w->Picture1, QEvent::MouseMove, QPoint(k + 120, k + 150), Qt::NoButton);
    const QImage &kuva = w->saannot().kuva();
    EXPECT_EQ(kuva.pixel(20, 30), qRgb(255, 0, 0));
    // Row 31 is red because the stroke is two pixels thick.
    EXPECT_EQ(kuva.pixel(120, 31), qRgb(255, 0, 0));
    // Still white, which shows the move made without a button painted nothing.
    EXPECT_EQ(kuva.pixel(120, 100), qRgb(255, 255, 255));
    // The picture stays when something covers the window and goes.
    w->parentWidget()->hide();
    w->parentWidget()->show();
    EXPECT_EQ(w->saannot().kuva().pixel(60, 30), qRgb(255, 0, 0));
    // Pressing Command1 evaluates the drawing, shows one dialog with the mark, and hides the
    // window.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(
        QStringLiteral("Opettaja antoi työllesi arvosanaksi värien ja väritasapainon perusteella ")));
    EXPECT_FALSE(nakyvissa(w));
}

} // namespace
