// The windows of the opening story, the principal's office, lunch and the library computer:
// the start menu's new game through the story, keys and clicks turned into the scenes' calls,
// and windows that stay until their scene ends.
#include "activities/Kanslia.h"
#include "activities/Ruokailu.h"
#include "activities/Tarina.h"
#include "activities/Tietokone.h"
#include "activities/ikkunat/Arkikohtaukset.h"
#include "activities/ikkunat/KansliaIkkuna.h"
#include "activities/ikkunat/RuokailuIkkuna.h"
#include "activities/ikkunat/TarinaIkkuna.h"
#include "activities/ikkunat/TietokoneIkkuna.h"
#include "core/Aika.h"
#include "core/Asetukset.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "shell/ikkunat/Alkuvalikko.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Creates one QApplication for the whole test process if none exists yet. argc and argv are static
// because Qt keeps using them after construction, and the object is never deleted, so it lives
// until the process ends.
void sovellus()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "arkikohtaukset_ikkuna_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

// Receives the main window's game commands. Only uusiPeli leaves a trace, the text "uusiPeli N",
// so a test can compare the exact calls made; the other commands do nothing.
class KomentoNauhuri : public PeliKomennot
{
public:
    void uusiPeli(int tapa) override { tapahtumat << QStringLiteral("uusiPeli %1").arg(tapa); }
    void pysaytaTaiJatka() override {}
    void eteen() override {}
    void tallennaLopuksi() override {}
    QStringList tapahtumat;
};

// The main window on the real school with the four scenes wired in as the program does it.
class Ikkunat : public ::testing::Test
{
protected:
    // The steps run in the order the tests rely on. The map window is loaded into the game, the
    // game's view is pointed at this main window and the recorder takes the commands. The window
    // is then shown and must be active before the tests send keys and clicks. Pauses are released
    // so timed scenes run, and the game sits on day 4 at 10:20.
    Ikkunat()
    {
        LataaKarttaIkkuna(p);
        p.nakyma = &paa;
        paa.asetaKomennot(&komennot);
        paa.lopetus = [] {};
        paa.resize(1000, 760);
        paa.show();
        paa.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&paa));
        VapautaTauot(p);
        p.paiva = 4;
        p.aika = Aika::hms(10, 20, 0);
    }
    // Finds a scene's window by type among the MDI area's subwindows and returns the first match,
    // or nullptr when none exists. Scenes make their windows on first show, so nullptr is an
    // expected answer.
    template<typename W> W *ikkuna()
    {
        for (QMdiSubWindow *s : paa.alue()->subWindowList())
            if (auto *w = qobject_cast<W *>(s->widget()))
                return w;
        return nullptr;
    }
    // A window counts as shown only when both its MDI frame and the widget inside are visible. A
    // null pointer counts as not shown, so windows that were never made can be checked too.
    static bool nakyvissa(QWidget *w) { return w && w->parentWidget()->isVisible() && w->isVisible(); }
    void etene(std::int64_t ms) { t.aikataulu.etene(ms); }

    // Declared first so that, by member order, the QApplication exists before PaaIkkuna and the
    // scenes are constructed.
    struct Sovellus
    {
        Sovellus() { sovellus(); }
    } sovellus_;
    TestiPeli t;
    // A reference into the test game; it must follow t, since members are initialised in
    // declaration order.
    Peli &p = *t;
    KomentoNauhuri komennot;
    PaaIkkuna paa{p};
    Oppitunti tunti{p};
    // Built last because it needs the game, the lesson and the main window, all initialised above.
    Arkikohtaukset arki{p, tunti, paa};
};

TEST_F(Ikkunat, UusiPeliAlkuvalikostaKulkeeTarinanKautta)
{
    // The loop then runs the choice both ways. The first pass finds the box unticked and ticks it;
    // the second finds it ticked from the first pass and unticks it.
    p.asetukset.tallenna(QStringLiteral("Tiedot"), QStringLiteral("OnkoNSE"), QStringLiteral("False"));
    for (bool ruksi : {true, false}) {
        SCOPED_TRACE(ruksi);
        komennot.tapahtumat.clear();
        paa.naytaAlkuvalikko();
        ASSERT_TRUE(paa.alkuvalikko());
        // Key A on the start menu must first open the story window. No command may reach the
        // recorder until the story is closed.
        QTest::keyClick(paa.alkuvalikko(), Qt::Key_A);
        auto *tarina = ikkuna<TarinaIkkuna>();
        ASSERT_TRUE(nakyvissa(tarina)) << "the story comes first";
        EXPECT_TRUE(komennot.tapahtumat.isEmpty());
        EXPECT_EQ(tarina->parentWidget()->windowTitle(), QStringLiteral("Tolvakko"));
        EXPECT_FALSE(tarina->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(tarina->teksti->text().startsWith(QStringLiteral("Eetu Talvio on")));
        EXPECT_EQ(tarina->chSivuuta->isChecked(), !ruksi) << "as the last game left it";
        // The click lands 6 pixels in from the left, on the box's indicator, at half its height,
        // and toggles the box.
        if (tarina->chSivuuta->isChecked() != ruksi)
            QTest::mouseClick(tarina->chSivuuta, Qt::LeftButton, {},
                              QPoint(6, tarina->chSivuuta->height() / 2));
        EXPECT_EQ(tarina->chSivuuta->isChecked(), ruksi);
        // The juggling goes on while the player reads.
        const Tarina::Pallo ennen = arki.tarina().pallot()[1];
        // Ball 1's position is taken before half a second passes. Its x must differ afterwards, so
        // the juggling runs while the story is open.
        etene(500);
        EXPECT_NE(arki.tarina().pallot()[1].x, ennen.x);
        QTest::mouseClick(tarina->Command1, Qt::LeftButton);
        EXPECT_FALSE(nakyvissa(tarina));
        // Ticked gives uusiPeli 0 and the stored value "1"; unticked gives uusiPeli 2 and "0".
        EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("uusiPeli %1").arg(ruksi ? 0 : 2)});
        EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("Sivuutareksi"), {}),
                  ruksi ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST_F(Ikkunat, KansliaJatkuuNuolellaVierittaaJaSivuuttuuLinkista)
{
    for (QWidget *w : {static_cast<QWidget *>(ikkuna<KansliaIkkuna>()), static_cast<QWidget *>(ikkuna<TarinaIkkuna>()),
                       static_cast<QWidget *>(ikkuna<RuokailuIkkuna>()), static_cast<QWidget *>(ikkuna<TietokoneIkkuna>())})
        EXPECT_FALSE(w) << "a scene's window is made when the scene first shows it";
    // Style 2 is the opening talk: its window shows at once with the skip link. 123 walking steps
    // bring the player in: 108 left, 14 up, then one step that starts the talk.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Kanslia, 2));
    auto *w = ikkuna<KansliaIkkuna>();
    ASSERT_TRUE(nakyvissa(w));
    EXPECT_EQ(w->parentWidget()->windowTitle(), QStringLiteral("Rehtorin kanslia"));
    EXPECT_TRUE(w->lSivuuta->isVisible());
    etene(Kanslia::KavelyMs * 123);
    EXPECT_EQ(w->lPuheetT->text(), Kanslia::avauspuhe().first());
    // Each of the nine Down arrows brings the next line on top of the first, so ten lines have
    // been said.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(arki.kanslia().sanottuja(), 10);
    // Half a second lets the box scroll. The label, taller than its panel, must end within 8
    // pixels above the panel's bottom.
    etene(500);
    // The newest line at the bottom of the box.
    const QRect laatikko = w->pPuheetT->rect();
    EXPECT_GT(w->lPuheetT->height(), laatikko.height());
    EXPECT_LE(w->lPuheetT->geometry().bottom(), laatikko.bottom());
    EXPECT_GE(w->lPuheetT->geometry().bottom(), laatikko.bottom() - 8);
    // Esc and the frame's own close leave a scene's window alone.
    QTest::keyClick(w, Qt::Key_Escape);
    w->parentWidget()->close();
    EXPECT_TRUE(nakyvissa(w));
    // The blinking link ends the talk.
    while (w->lSivuuta->text().isEmpty())
        etene(Kanslia::VilkkuMs);
    // The link's text blinks on and off every VilkkuMs, so the loop above advances time until the
    // text shows before the link is clicked.
    EXPECT_EQ(w->lSivuuta->text(), QStringLiteral("Sivuuta ->"));
    QTest::mouseClick(w->lSivuuta, Qt::LeftButton);
    EXPECT_FALSE(nakyvissa(w));
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Kanslia));
}

TEST_F(Ikkunat, RuokailussaKirjainValitaanNauhaltaHiirella)
{
    // Lunch is open at 11:58, and its window shows only after the SiirtymaMs transition.
    p.aika = Aika::hms(11, 58, 0);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Ruokala));
    etene(Ruokailu::SiirtymaMs);
    auto *w = ikkuna<RuokailuIkkuna>();
    ASSERT_TRUE(nakyvissa(w));
    EXPECT_EQ(w->parentWidget()->windowTitle(), QStringLiteral("Ruokatunti"));
    // hernekeitto has 11 letters with e at positions 2, 5 and 7, so after e the word reads "_ e _
    // _ e _ e _ _ _ _".
    arki.ruokailu().aloita(1); // hernekeitto
    const int leveys = w->pKirjaimet->kirjaimenLeveys();
    // Clicks the middle of a letter's cell on the strip. With cell width w, letter i sits at x =
    // i*w + w/2, 8 pixels down.
    auto klikkaa = [&](QChar c) {
        const int i = int(Ruokailu::kirjaimet().indexOf(c));
        QTest::mouseClick(w->pKirjaimet, Qt::LeftButton, {}, QPoint(i * leveys + leveys / 2, 8));
    };
    klikkaa(QLatin1Char('e'));
    EXPECT_TRUE(arki.ruokailu().kaytetty(QLatin1Char('e')));
    EXPECT_EQ(w->lSana->text(), QStringLiteral("_ e _ _ e _ e _ _ _ _"));
    // a is not in hernekeitto, so it costs one glass of water: 10 becomes 9.
    klikkaa(QLatin1Char('a'));
    EXPECT_EQ(arki.ruokailu().vesi(), 9);
    // Beyond the last letter nothing is picked.
    QTest::mouseClick(w->pKirjaimet, Qt::LeftButton, {}, QPoint(w->pKirjaimet->width() - 1 + leveys, 8));
    EXPECT_EQ(arki.ruokailu().vesi(), 9);
    // h, r, n, k, i, t and o are the remaining distinct letters, so the word is solved and the
    // window closes.
    for (QChar c : QStringLiteral("hrnkito"))
        klikkaa(c);
    EXPECT_FALSE(nakyvissa(w));
    EXPECT_EQ(t.dialogit.naytetyt.size(), 2u) << "the water's message and the quick bonus, once";
}

TEST_F(Ikkunat, RuokailussaKirjaimetKayvatNappaimistolta)
{
    p.aika = Aika::hms(11, 58, 0);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Ruokala));
    etene(Ruokailu::SiirtymaMs);
    auto *w = ikkuna<RuokailuIkkuna>();
    ASSERT_TRUE(nakyvissa(w));
    // kalapyörykät has 12 letters; k and a fill positions 1, 2, 4 and 10.
    arki.ruokailu().aloita(3); // kalapyörykät
    // A key as the keyboard sends it: its code, its text and the modifiers held.
    auto paina = [w](Qt::Key nappain, const QString &teksti, Qt::KeyboardModifiers muokkaus = {}) {
        // Press and release are sent straight to the window with explicit text, so Shift+A arrives
        // as "A" and ö and ä arrive with their own letters.
        QKeyEvent alas(QEvent::KeyPress, nappain, muokkaus, teksti);
        QApplication::sendEvent(w, &alas);
        QKeyEvent ylos(QEvent::KeyRelease, nappain, muokkaus, teksti);
        QApplication::sendEvent(w, &ylos);
    };
    // Letters of the strip, in either case; others and shortcuts pick nothing.
    QTest::keyClick(w, Qt::Key_K);
    paina(Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
    EXPECT_TRUE(arki.ruokailu().kaytetty(QLatin1Char('k')));
    EXPECT_TRUE(arki.ruokailu().kaytetty(QLatin1Char('a')));
    EXPECT_EQ(w->lSana->text(), QStringLiteral("k a _ a _ _ _ _ _ k _ _"));
    // Q, Ctrl+E and 5 leave the water at 10 and e unused. A plain E afterwards is a wrong letter
    // and costs one.
    QTest::keyClick(w, Qt::Key_Q);
    QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_5);
    EXPECT_EQ(arki.ruokailu().vesi(), 10);
    EXPECT_FALSE(arki.ruokailu().kaytetty(QLatin1Char('e')));
    QTest::keyClick(w, Qt::Key_E);
    EXPECT_EQ(arki.ruokailu().vesi(), 9);
    paina(Qt::Key_Odiaeresis, QStringLiteral("ö"));
    EXPECT_TRUE(arki.ruokailu().kaytetty(QChar(0xf6)));
    // The rest of the distinct letters; ä comes last and solves the word.
    QTest::keyClicks(w, QStringLiteral("lpyrt"));
    paina(Qt::Key_Adiaeresis, QStringLiteral("ä"));
    EXPECT_FALSE(nakyvissa(w)) << "solved from the keyboard";
}

TEST_F(Ikkunat, RehtoriKertooMikaJatkaaMyohemmallaKaynnilla)
{
    // Style 0 is a later visit: the map shows its message first, so the window appears only after
    // SiirtymaMs.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Kanslia, 0));
    etene(Kanslia::SiirtymaMs);
    auto *w = ikkuna<KansliaIkkuna>();
    ASSERT_TRUE(nakyvissa(w));
    EXPECT_FALSE(w->lJatka->isVisible()) << "not while Eetu walks in";
    // After the same 123 steps the principal's line waits for the player. The Down arrow hint
    // shows and the skip link does not.
    etene(Kanslia::KavelyMs * 123);
    ASSERT_TRUE(arki.kanslia().odottaa());
    EXPECT_TRUE(w->lJatka->isVisible());
    EXPECT_EQ(w->lJatka->text(), QStringLiteral("Jatka painamalla ↓"));
    EXPECT_FALSE(w->lSivuuta->isVisible());
    // Down brings Eetu's reply, making 2 lines, and the talk waits again.
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(arki.kanslia().sanottuja(), 2);
    EXPECT_TRUE(w->lJatka->isVisible()) << "his answer waits too";
    // A click on the hint goes on as the arrow does.
    QTest::mouseClick(w->lJatka, Qt::LeftButton);
    // The click acts as the arrow did. The talk reaches vaihe 2, the walk out, and another 123
    // steps close the scene.
    EXPECT_EQ(arki.kanslia().vaihe(), 2);
    EXPECT_FALSE(w->lJatka->isVisible());
    etene(Kanslia::KavelyMs * 123);
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Kanslia));
}

TEST_F(Ikkunat, KirjastonKoneellaKirjoitetaanJaPelataanNuolilla)
{
    // Style 0 is the library on day 4. The window comes on the zero-length step run by etene(0),
    // with the note showing the password and the Pois button Command1.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Tietokone, 0));
    etene(0);
    auto *w = ikkuna<TietokoneIkkuna>();
    ASSERT_TRUE(nakyvissa(w));
    EXPECT_EQ(w->parentWidget()->windowTitle(), QStringLiteral("Kirjasto"));
    EXPECT_TRUE(w->Label2->isVisible());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Salasana: tarmokas"));
    EXPECT_TRUE(w->Command1->isVisible());
    // Typed characters collect in kirjoitettu. Return checks them and moves to vaihe 2, and after
    // OikeinAskelia plus OtsikkoAskelia steps the snake game runs.
    QTest::keyClicks(w, QStringLiteral("tarmokas"));
    EXPECT_EQ(arki.tietokone().kirjoitettu(), QStringLiteral("tarmokas"));
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(arki.tietokone().vaihe(), 2);
    etene(Tietokone::AskelMs * (Tietokone::OikeinAskelia + Tietokone::OtsikkoAskelia));
    ASSERT_TRUE(arki.tietokone().pelaa());
    // Left sets direction 1 at once. After one step, Down sets 4, a turn away from left.
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(arki.tietokone().suunta(), 1);
    etene(Tietokone::AskelMs);
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(arki.tietokone().suunta(), 4);
    // Command1 is Pois. During a game it takes effect at the next step, which closes both the
    // window and the scene.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    etene(Tietokone::AskelMs);
    EXPECT_FALSE(nakyvissa(w));
    EXPECT_FALSE(p.kohtaukset.auki(KohtausId::Tietokone));
}

} // namespace
