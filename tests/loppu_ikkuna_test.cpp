// The end of the week's windows: the ceremony with its rising card, the good ending with its
// parade and buttons, and leaving the game from an ending.
#include "core/Data.h"
#include "ending/Arvosanat.h"
#include "ending/Paraati.h"
#include "ending/Todistustilaisuus.h"
#include "ending/ikkunat/HuonoLoppu.h"
#include "ending/ikkunat/HyvaLoppuIkkuna.h"
#include "ending/ikkunat/Loppukohtaukset.h"
#include "ending/ikkunat/Parhaat.h"
#include "ending/ikkunat/TodistusIkkuna.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Creates the one QApplication the widgets need, only if none exists yet; argc and argv are static
// because QApplication keeps references to them for as long as it lives.
void sovellus()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "loppu_ikkuna_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

// Runs the pending deleteLater() deletions without an event loop, so a later findChild() no longer
// finds windows that have been closed and scheduled for deletion.
void poistaSuljetut()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records uusiPeli and tallennaLopuksi in call order, so a test can compare the whole list and see
// that no other command was recorded; the other two commands do nothing.
class KomentoNauhuri : public PeliKomennot
{
public:
    void uusiPeli(int tapa) override { tapahtumat << QStringLiteral("uusiPeli %1").arg(tapa); }
    void pysaytaTaiJatka() override {}
    void eteen() override {}
    void tallennaLopuksi() override { tapahtumat << QStringLiteral("tallennaLopuksi"); }
    QStringList tapahtumat;
};

// The ceremony's full length: the first rise after EnsimmainenMs, 227 more rises of AskelMs (228
// in all), then the reading time, after which the ending opens.
constexpr int Kesto
    = Todistustilaisuus::EnsimmainenMs + 227 * Todistustilaisuus::AskelMs + Todistustilaisuus::LukuaikaMs;

// The main window on the school's data, the end of the week's scenes wired as the program
// wires them, a week in which every lesson went half right.
class Loppuikkunat : public ::testing::Test
{
protected:
    // The order matters: nakyma must point at the main window before any scene opens, and the
    // window must be shown so that its dialogs can become visible. Pauses are released so the
    // manual clock drives the timers, and every lesson of the week gets the same record.
    Loppuikkunat()
    {
        LataaData(p);
        p.nakyma = &paa;
        paa.asetaKomennot(&komennot);
        paa.lopetus = [this] { ++lopetuksia; };
        paa.resize(1000, 700);
        paa.show();
        VapautaTauot(p);
        for (int d = 1; d <= 5; ++d)
            for (int s = 1; s <= 7; ++s)
                p.arvosanat(d, s) = Arvosana{2, 1, 1, 0, 0};
        // The queued answer for the high-score name prompt, used when the ceremony puts this year
        // on the list.
        t.dialogit.syotteet.push_back(QStringLiteral("Eetu"));
    }
    // Runs before the members are destroyed, so the game no longer points at the main window while
    // the scenes and the window are torn down.
    ~Loppuikkunat() override { p.nakyma = nullptr; }

    // Declared first so that, in declaration order, the application exists before the game and any
    // widget is constructed.
    struct Sovellus
    {
        Sovellus() { sovellus(); }
    } sovellus_;
    TestiPeli t;
    Peli &p = *t;
    KomentoNauhuri komennot;
    PaaIkkuna paa{p};
    // The scenes wired to this main window and parented to it, as the program does, so a test can
    // find their windows as its children.
    Loppukohtaukset loput{p, paa, &paa};
    int lopetuksia = 0;
};

TEST_F(Loppuikkunat, KorttiNouseeJaHyvaLoppuSeuraa)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    TodistusIkkuna *d = loput.todistusIkkuna();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Todistustenjako"));
    EXPECT_EQ(d->size(), QSize(341, 294));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("TODISTUS"));
    EXPECT_EQ(d->Label2->text(), QStringLiteral("Eetu Talvio, Ravirira zuvidez"));
    EXPECT_TRUE(d->Label1->font().bold());
    QString teksti = loput.todistus().todistus().teksti;
    EXPECT_EQ(d->lTiedot->text(), teksti.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(d->lTiedot->text().endsWith(QStringLiteral("\nKeskiarvo") + QString(21, QLatin1Char('.'))
                                            + QStringLiteral(" 7")));
    const QFontMetrics fm = d->lTiedot->fontMetrics();
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("iiii")), fm.horizontalAdvance(QStringLiteral("MMMM")))
        << "a fixed-width face keeps the dots in columns";
    // The window is 294 pixels high and the card starts at 296, fully hidden.
    EXPECT_EQ(d->pTodistus->geometry(), QRect(28, 296, 289, 289)) << "below the window's bottom edge";

    // Neither Esc nor closing takes it away.
    QTest::keyClick(d, Qt::Key_Escape);
    d->close();
    EXPECT_TRUE(d->isVisible());

    // The card's top is kept in twips at 15 a pixel and drops 19,5 per step: 4440 / 15 = 296 at
    // the start, and after 228 steps 4440 − 4446 = −6 twips, which rounds to y = 0.
    t.aikataulu.etene(3000);
    EXPECT_EQ(d->pTodistus->y(), 295); // 4420,5 twips
    t.aikataulu.etene(100 * 250);
    EXPECT_EQ(d->pTodistus->y(), 165); // 4440 - 101 x 19,5 = 2470,5 twips
    t.aikataulu.etene(127 * 250);
    EXPECT_EQ(d->pTodistus->y(), 0);
    // Fourteen subject lines, the rule and the average make sixteen lines, which need fifteen line
    // spacings at least.
    EXPECT_GE(d->lTiedot->height(), 15 * d->lTiedot->fontMetrics().lineSpacing()) << "all sixteen lines";
    EXPECT_LE(d->lTiedot->geometry().bottom(), d->pTodistus->height());
    EXPECT_LE(d->lTiedot->width(), d->pTodistus->width());

    // The reading time ends the ceremony; half-right lessons pass the year, so the good ending
    // opens above the ceremony.
    t.aikataulu.etene(Todistustilaisuus::LukuaikaMs);
    HyvaLoppuIkkuna *h = loput.hyvaLoppuIkkuna();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(d->isVisible()) << "the ceremony stays behind the ending";
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Pääsit pelin läpi!"));
    EXPECT_EQ(h->size(), QSize(389, 363));
    EXPECT_EQ(h->lTeksti->text(), HyvanLopunTeksti());
    EXPECT_EQ(h->Label1->text(), QStringLiteral("-Tolvakko -tiimi"));
    EXPECT_FALSE(h->Image3->pixmap().isNull());
    EXPECT_EQ(h->Command2->text(), QStringLiteral("Parhaat arvosanat"));
    EXPECT_EQ(h->Command3->text(), QStringLiteral("Uusi peli"));
    EXPECT_EQ(h->Command1->text(), QStringLiteral("Sulje peli"));
    EXPECT_EQ(h->lNimi->text(), QStringLiteral("Eetu Talvio"));
    EXPECT_EQ(p.enkat.HaeNimi(1), QStringLiteral("Eetu"));

    // The figure slides into the middle of the strip.
    const int alussa = h->pHahmo->x();
    // The figure starts beyond the strip's right edge and, after 140 steps of 15,625 ms (about
    // 2188 ms), rests centred: the strip's width minus the 32-pixel figure, halved.
    EXPECT_GE(alussa, h->pTausta->width());
    t.aikataulu.etene(2300);
    EXPECT_NEAR(h->pHahmo->x(), (h->pTausta->width() - 32) / 2, 1);
    EXPECT_FALSE(h->pHahmo->pixmap().isNull());

    // The list over the ending: the parade waits, and goes on when it closes.
    QTest::mouseClick(h->Command2, Qt::LeftButton);
    auto *lista = h->findChild<Parhaat *>();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    const int paikka = h->pHahmo->x();
    t.aikataulu.etene(3000);
    EXPECT_EQ(h->pHahmo->x(), paikka);
    QTest::mouseClick(lista->cOK, Qt::LeftButton);
    // One more second lets the centred figure slide left; two more seconds bring the next figure,
    // whose name replaces the player's.
    t.aikataulu.etene(1000);
    EXPECT_LT(h->pHahmo->x(), paikka);
    EXPECT_EQ(h->lNimi->text(), QStringLiteral("Eetu Talvio")) << "not started over";
    t.aikataulu.etene(2000);
    EXPECT_EQ(h->lNimi->text(), p.hahmot[1].Nimi);

    // "Uusi peli": the game's new game, which closes both scenes.
    QTest::mouseClick(h->Command3, Qt::LeftButton);
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("uusiPeli 0")});
    EXPECT_FALSE(h->isVisible());
    p.kohtaukset.suljeKaikki();
    poistaSuljetut();
    EXPECT_EQ(paa.findChild<HyvaLoppuIkkuna *>(), nullptr);
    EXPECT_EQ(paa.findChild<TodistusIkkuna *>(), nullptr);
    EXPECT_FALSE(loput.todistus().auki());
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0) << "no timer of the ceremony or the parade is left";
}

TEST_F(Loppuikkunat, ParaatiKokonaanNurmenYllaJaSivuutettavissa)
{
    // Both ways of skipping are tried, each on a fresh ending: all scenes are closed and deleted
    // at the end of each pass.
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc);
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HyvaLoppu));
        HyvaLoppuIkkuna *h = loput.hyvaLoppuIkkuna();
        ASSERT_NE(h, nullptr);
        ASSERT_TRUE(h->isVisible());
        t.aikataulu.etene(2300);
        // The whole picture shows, in its frame, clear of the lawn.
        EXPECT_TRUE(h->pHahmo->isVisible());
        EXPECT_EQ(h->pHahmo->contentsRect().size(), QSize(32, 32));
        EXPECT_GE(h->pHahmo->y(), 0);
        // QRect::bottom() is one pixel above the bottom edge, so +1 gives the edge; it must stay
        // above the lawn.
        EXPECT_LT(h->pHahmo->geometry().bottom() + 1, h->pTausta->height() - HyvaLoppuIkkuna::NurmenKorkeus);
        // The rest of the parade can be skipped: the link, or Esc.
        ASSERT_TRUE(h->lSivuuta->isVisible());
        EXPECT_EQ(h->lSivuuta->text(), QStringLiteral("Sivuuta ->"));
        if (esc)
            QTest::keyClick(h, Qt::Key_Escape);
        else
            QTest::mouseClick(h->lSivuuta, Qt::LeftButton);
        EXPECT_FALSE(loput.hyvaLoppu().paraati().kaynnissa());
        EXPECT_FALSE(h->pHahmo->isVisible());
        EXPECT_TRUE(h->lNimi->text().isEmpty());
        EXPECT_FALSE(h->lSivuuta->isVisible());
        EXPECT_TRUE(h->isVisible()) << "the ending stays for its buttons";
        p.kohtaukset.suljeKaikki();
        poistaSuljetut();
    }
}

TEST_F(Loppuikkunat, SuljePeliTallentaaAsetukset)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    // 500 ms past the ceremony's end the good ending is open and its parade is running.
    t.aikataulu.etene(Kesto + 500);
    HyvaLoppuIkkuna *h = loput.hyvaLoppuIkkuna();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(loput.hyvaLoppu().paraati().kaynnissa());
    // Cleared so that only the commands sent by leaving the game are checked.
    t.midi.komennot.clear();
    // In the middle of the parade.
    QTest::mouseClick(h->Command1, Qt::LeftButton);
    EXPECT_EQ(lopetuksia, 1);
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("tallennaLopuksi")});
    EXPECT_TRUE(t.midi.komennot.contains(QStringLiteral("close loppu")));
}

TEST_F(Loppuikkunat, HylattyVuosiJaSenSuljePeli)
{
    // No lesson of the week has a right answer, so the average fails and the bad ending opens, in
    // mode 0, instead of the good one.
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s)
            p.arvosanat(d, s) = Arvosana{2, 0, 2, 0, 0};
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    t.aikataulu.etene(Kesto);
    EXPECT_EQ(loput.hyvaLoppuIkkuna(), nullptr);
    auto *huono = paa.findChild<HuonoLoppuIkkuna *>();
    ASSERT_NE(huono, nullptr);
    EXPECT_TRUE(huono->isVisible());
    EXPECT_EQ(huono->moodi(), 0);
    EXPECT_EQ(huono->windowTitle(), QStringLiteral("Jäit luokallesi!"));
    QTest::mouseClick(huono->Command1, Qt::LeftButton);
    EXPECT_EQ(lopetuksia, 1);
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("tallennaLopuksi")});
}

TEST_F(Loppuikkunat, HuonostaLopustaUusiPeliMusiikinKanssa)
{
    // Late for a lesson: the ending closes the background music; its new game plays it again.
    p.nykyinenmusa = 2;
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HuonoLoppu, 2));
    auto *huono = paa.findChild<HuonoLoppuIkkuna *>();
    ASSERT_NE(huono, nullptr);
    EXPECT_EQ(t.midi.komennot, QStringList{QStringLiteral("close musa")});
    QTest::mouseClick(huono->Command2, Qt::LeftButton);
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("uusiPeli 0")});
    EXPECT_EQ(p.nykyinenmusa, 0) << "the music tick starts the play list afresh";
}

} // namespace
