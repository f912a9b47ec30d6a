// The application shell's windows: the main window's menus and status strip, the start menu,
// the timetable, the settings dialog, the high-score list and the bad ending.
#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Haut.h"
#include "core/ikkunat/Lukujarjestys.h"
#include "ending/Loput.h"
#include "ending/ikkunat/HuonoLoppu.h"
#include "ending/ikkunat/Parhaat.h"
#include "info/ikkunat/TietoaPelista.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "save/Tallennus.h"
#include "shell/ikkunat/Alkuvalikko.h"
#include "shell/ikkunat/AsetusDialogi.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Kello.h"
#include "shell/ikkunat/Lataus.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "shell/ikkunat/QtDialogit.h"
#include "shell/ikkunat/TaustaAlue.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

void sovellus()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "kuori_ikkuna_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

// Deletes what close() left for later, without running timers or input.
void poistaSuljetut()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The game flow as the windows see it: records the commands, and pauses the way the real one
// does (it flips the updating and tells the windows).
class KomentoNauhuri : public PeliKomennot
{
public:
    explicit KomentoNauhuri(Peli &p)
        : p_(p)
    {
    }
    void uusiPeli(int tapa) override { tapahtumat << QStringLiteral("uusiPeli %1").arg(tapa); }
    void pysaytaTaiJatka() override
    {
        tapahtumat << QStringLiteral("pysaytaTaiJatka");
        if (p_.tauot.pitaa(Taukosyy::Pelaaja))
            VapautaTauko(p_, Taukosyy::Pelaaja);
        else
            PidaTauko(p_, Taukosyy::Pelaaja);
        p_.nakyma->muutaMenut(p_.Paivitys);
        p_.nakyma->naytaPysaytys(!p_.Paivitys);
    }
    void eteen() override { tapahtumat << QStringLiteral("eteen"); }
    void tallennaLopuksi() override { tapahtumat << QStringLiteral("tallennaLopuksi"); }

    QStringList tapahtumat;

private:
    Peli &p_;
};

// A main window on a fresh game, with the commands recorded and the program's end counted.
class Kuori : public ::testing::Test
{
protected:
    Kuori()
    {
        p.nakyma = &paa;
        paa.asetaKomennot(&komennot);
        paa.lopetus = [this] { ++lopetuksia; };
        paa.resize(1000, 700);
        paa.show();
        // Shortcuts reach only the active window.
        paa.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&paa));
    }

    QMdiSubWindow *kehys(QWidget *w) { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); }
    QStringList ikkunoidenNimet()
    {
        QStringList nimet;
        for (QMdiSubWindow *w : paa.alue()->subWindowList())
            if (w->widget())
                nimet << w->widget()->objectName()
                             + (w->isVisible() ? QString() : QStringLiteral("(piilossa)"));
        nimet.sort();
        return nimet;
    }
    // A scene window that must survive the closing commands, like the lesson window.
    QWidget *sailyvaIkkuna(const QString &nimi)
    {
        // Its keys go to the common handler, as the lesson window's do.
        class Kohtaus : public QWidget
        {
        protected:
            void keyPressEvent(QKeyEvent *e) override { NappaimistoK(e->key(), this); }
        };
        auto *w = new Kohtaus;
        w->setFocusPolicy(Qt::StrongFocus);
        w->setObjectName(nimi);
        w->setWindowTitle(nimi);
        w->setFixedSize(200, 100);
        asetaTagi(w, QStringLiteral("nounload"));
        paa.lisaaIkkuna(w)->show();
        return w;
    }

    // The application comes before any widget.
    struct Sovellus
    {
        Sovellus() { sovellus(); }
    } sovellus_;
    TestiPeli t;
    Peli &p = *t;
    KomentoNauhuri komennot{p};
    PaaIkkuna paa{p};
    int lopetuksia = 0;
};

TEST_F(Kuori, ValikoidenTekstitJaPikanappaimet)
{
    struct Komento
    {
        const char *nimi;
        const char *teksti;
        QKeySequence pikanappain;
    };
    const Komento komennot[] = {
        {"mnuPeli", "&Peli", {}},
        {"mnuUusi", "&Uusi", Qt::Key_F2},
        {"mnuPysayta", "&Pysäytä", Qt::Key_F3},
        {"mnuLataa", "&Lataa peli...", Qt::Key_F4},
        {"mnuTallenna", "&Tallenna peli...", Qt::Key_F5},
        {"mnuParhaatA", "Parhaat &arvosanat...", {}},
        {"mnuSulje", "&Sulje", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuNayta", "&Näytä", {}},
        {"mnuLJ", "&Lukujärjestys", QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {"mnuPohja", "&Koulun pohjapiirros", QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {"mnuHuone", "&Huone", {}},
        {"mnuKHuoneet", "&Kaikki huoneet", QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {"mnuHLuokka", "&Luokka", {}},
        {"mnuH100", "&100+", {}},
        {"mnuH200", "&200+", {}},
        {"mnuPelihahmo", "&Oppilas", {}},
        {"mnuOKaikki", "&Kaikki oppilaat", QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {"mnuOpettaja", "O&pettaja", {}},
        {"mnuKOpettajat", "&Kaikki opettajat", QKeySequence(Qt::CTRL | Qt::Key_F6)},
        {"mnuKokoNaytto", "Koko &näyttö", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
        {"mnuAsetukset", "&Asetukset", {}},
        {"mnuAani", "&Soita äänet", {}},
        {"mnuMusiikki", "M&usiikki", {}},
        {"mnuSM", "Soita &musiikki", {}},
        {"mnuSKappaleet", "&Soitettavat kappaleet...", {}},
        {"mnumusEdellinen", "&Edellinen", Qt::Key_F11},
        {"mnumusSeuraava", "Se&uraava", Qt::Key_F12},
        {"mnuMAsetukset", "&Muut asetukset...", {}},
        {"mnuIkkuna", "&Ikkuna", {}},
        {"mnuSuljeValittu", "Sulje &valittu", {}},
        {"mnuSuljekaikki", "Sulje &kaikki", {}},
        {"mnuAktivoiPI", "&Aktivoi pääikkuna", {}},
        {"mnuOhje", "&Ohje", {}},
        {"mnuOAiheet", "&Tolvakko -ohje...", Qt::Key_F1},
        {"mnuInternet", "&Internetissä", {}},
        {"mnuIOIK", "&Tolvakko", {}},
        {"mnuIRuda", "&Haprakko", {}},
        {"mnuTiedot", "Tietoa &pelistä...", {}},
    };
    for (const Komento &k : komennot) {
        QAction *a = paa.toiminto(QString::fromLatin1(k.nimi));
        ASSERT_NE(a, nullptr) << k.nimi;
        EXPECT_EQ(a->text(), QString::fromUtf8(k.teksti)) << k.nimi;
        EXPECT_EQ(a->shortcut(), k.pikanappain) << k.nimi;
    }
    // The desktop's usual keys work beside the ones the menu shows.
    EXPECT_EQ(paa.toiminto(QStringLiteral("mnuUusi"))->shortcuts(),
              (QList<QKeySequence>{Qt::Key_F2, QKeySequence(Qt::CTRL | Qt::Key_N)}));
    EXPECT_EQ(paa.toiminto(QStringLiteral("mnuLataa"))->shortcuts(),
              (QList<QKeySequence>{Qt::Key_F4, QKeySequence(Qt::CTRL | Qt::Key_O)}));
    EXPECT_EQ(paa.toiminto(QStringLiteral("mnuTallenna"))->shortcuts(),
              (QList<QKeySequence>{Qt::Key_F5, QKeySequence(Qt::CTRL | Qt::Key_S)}));

    // Separators where the design puts them ("|").
    auto rakenne = [&](const char *valikko) {
        QStringList osat;
        for (QAction *a : paa.valikko(QString::fromLatin1(valikko))->actions())
            osat << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return osat.join(QLatin1Char(' '));
    };
    EXPECT_EQ(rakenne("mnuPeli"), QStringLiteral("&Uusi &Pysäytä | &Lataa peli... &Tallenna peli... | "
                                                 "Parhaat &arvosanat... | &Sulje"));
    EXPECT_EQ(rakenne("mnuMusiikki"),
              QStringLiteral("Soita &musiikki | &Soitettavat kappaleet... | &Edellinen "
                             "Se&uraava"));
    EXPECT_EQ(rakenne("mnuAsetukset"), QStringLiteral("&Soita äänet M&usiikki | &Muut asetukset..."));
    EXPECT_EQ(rakenne("mnuOhje"), QStringLiteral("&Tolvakko -ohje... | &Internetissä | Tietoa &pelistä..."));
    EXPECT_EQ(rakenne("mnuH100"), QStringLiteral("(ei luokkia)"));
    EXPECT_TRUE(rakenne("mnuPelihahmo").endsWith(QStringLiteral("| (ei oppilaita)")));

    // Check marks follow the state; commands of windows that are not wired stay off.
    EXPECT_TRUE(paa.toiminto(QStringLiteral("mnuAani"))->isChecked());
    EXPECT_TRUE(paa.toiminto(QStringLiteral("mnuSM"))->isChecked());
    for (const char *nimi : {"mnuLataa", "mnuTallenna", "mnuPohja", "mnuKHuoneet", "mnuSKappaleet"})
        EXPECT_FALSE(paa.toiminto(QString::fromLatin1(nimi))->isEnabled()) << nimi;
    // The chat topics' menu is there but never in the bar.
    p.jutteluja = 2;
    p.juttelut[1].kysymys = QStringLiteral("Mitä kuuluu?");
    p.juttelut[2].kysymys = QStringLiteral("Näitkö eilen matsin?");
    paa.teeJutteluValikko();
    EXPECT_FALSE(paa.toiminto(QStringLiteral("mnuJuttelu"))->isVisible());
    EXPECT_EQ(rakenne("mnuJuttelu"), QStringLiteral("Mitä kuuluu? Näitkö eilen matsin?"));
    // A topic picked there is said to the pupil next to the player, as from the map's chat list.
    VapautaTauot(p);
    p.hahmoja = 1;
    p.hahmot[1].Nimi = QStringLiteral("Sanna");
    p.hahmot[1].kerros = p.kerros = 1;
    p.hahmot[1].huone = p.huone = 0;
    p.hahmot[1].x = p.uusix = 100;
    p.hahmot[1].y = 132;
    p.UusiY = 100;
    p.suunta = 4;
    p.hahmot[1].sukupuoli = 2;
    p.hahmot[1].alykkyys = 5;
    p.juttelut[2].laji = 2;
    p.juttelut[2].vastaukset[1] = QStringLiteral("Ai sen jalkapallomatsin? En.");
    p.ystavyys[1] = 10;
    paa.valikko(QStringLiteral("mnuJuttelu"))->actions().at(1)->trigger();
    ASSERT_FALSE(t.dialogit.naytetyt.empty());
    EXPECT_EQ(t.dialogit.naytetyt.back().teksti,
              QStringLiteral("Eetu Talvio: Näitkö eilen matsin?\r\n\r\nSanna: Ai sen jalkapallomatsin? En."));
    EXPECT_EQ(p.ystavyys[1], 11.0f);

    int pohjia = 0;
    paa.kytke(QStringLiteral("mnuPohja"), [&] { ++pohjia; });
    paa.toiminto(QStringLiteral("mnuPohja"))->trigger();
    EXPECT_EQ(pohjia, 1);
}

TEST_F(Kuori, MenutPoisPaaltaJaPysaytysJattaaPelinJaOhjeen)
{
    auto kaytossa = [&] {
        QStringList k;
        for (const char *nimi : {"mnuPeli", "mnuNayta", "mnuAsetukset", "mnuIkkuna", "mnuOhje"})
            if (paa.toiminto(QString::fromLatin1(nimi))->isEnabled())
                k << QString::fromLatin1(nimi);
        return k;
    };
    // The load handler leaves every game menu off, and their shortcuts with them.
    EXPECT_EQ(kaytossa(), QStringList());
    QTest::keyClick(&paa, Qt::Key_F2);
    QTest::keyClick(&paa, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(komennot.tapahtumat, QStringList());
    EXPECT_EQ(paa.alue()->subWindowList().size(), 0);

    // A game runs.
    VapautaTauot(p);
    p.tilarivi.tallennusKaytossa = true;
    p.tilarivi.pysaytysKaytossa = true;
    paa.paivitaTilarivi();
    paa.muutaMenut(true);
    EXPECT_EQ(kaytossa().size(), 5);

    paa.toiminto(QStringLiteral("mnuPysayta"))->trigger();
    EXPECT_FALSE(p.Paivitys);
    EXPECT_EQ(paa.toiminto(QStringLiteral("mnuPysayta"))->text(), QStringLiteral("&Jatka"));
    EXPECT_EQ(kaytossa(), (QStringList{QStringLiteral("mnuPeli"), QStringLiteral("mnuOhje")}));
    QTest::keyClick(&paa, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(paa.alue()->subWindowList().size(), 0) << "the timetable's menu is off while paused";

    QTest::keyClick(&paa, Qt::Key_F3);
    EXPECT_TRUE(p.Paivitys);
    EXPECT_EQ(paa.toiminto(QStringLiteral("mnuPysayta"))->text(), QStringLiteral("&Pysäytä"));
    EXPECT_EQ(kaytossa().size(), 5);
    EXPECT_EQ(komennot.tapahtumat,
              (QStringList{QStringLiteral("pysaytaTaiJatka"), QStringLiteral("pysaytaTaiJatka")}));

    // Paused, then a new game from the menu: the command offers to pause again.
    paa.toiminto(QStringLiteral("mnuPysayta"))->trigger();
    VapautaTauot(p); // what setting up the game does
    paa.muutaMenut(true);
    EXPECT_EQ(paa.toiminto(QStringLiteral("mnuPysayta"))->text(), QStringLiteral("&Pysäytä"));
}

// The player's pause shows on a scene's window over the map (the court at the stand) as it does
// on the map: the scene dimmed under the words, its clicks held; going on takes it away.
TEST_F(Kuori, PysaytysNakyyKohtauksenIkkunassa)
{
    VapautaTauot(p);
    p.tilarivi.pysaytysKaytossa = true;
    paa.paivitaTilarivi();
    paa.muutaMenut(true);
    QWidget *kori = sailyvaIkkuna(QStringLiteral("fkoris"));
    auto merkki = [&] { return kori->findChild<QWidget *>(QStringLiteral("taukomerkki")); };
    const QImage ennen = kori->grab().toImage();
    EXPECT_EQ(merkki(), nullptr);

    QTest::keyClick(&paa, Qt::Key_F3);
    ASSERT_FALSE(p.Paivitys);
    ASSERT_NE(merkki(), nullptr);
    EXPECT_TRUE(merkki()->isVisible());
    EXPECT_EQ(merkki()->geometry(), kori->rect());
    EXPECT_NE(kori->grab().toImage(), ennen) << "the window looks paused";
    // A click on the scene meanwhile stops at the sign.
    EXPECT_EQ(kori->childAt(kori->rect().center()), merkki());

    QTest::keyClick(&paa, Qt::Key_F3);
    EXPECT_TRUE(p.Paivitys);
    EXPECT_FALSE(merkki()->isVisible());
    EXPECT_EQ(kori->grab().toImage(), ennen);
}

TEST_F(Kuori, EscSulkeeLukujarjestyksenMuttaEiSailyvaaIkkunaa)
{
    paa.muutaMenut(true);
    QWidget *tunti = sailyvaIkkuna(QStringLiteral("fot"));
    paa.naytaLukujarjestys();
    auto *lj = paa.alue()->findChild<Lukujarjestys *>();
    ASSERT_NE(lj, nullptr);
    EXPECT_EQ(kehys(lj)->windowTitle(), QStringLiteral("Lukujärjestys"));
    // The menu command again brings the same window forward instead of a second one.
    paa.toiminto(QStringLiteral("mnuLJ"))->trigger();
    EXPECT_EQ(paa.alue()->findChildren<Lukujarjestys *>().size(), 1);

    QTest::keyClick(tunti, Qt::Key_Escape);
    QTest::keyClick(lj, Qt::Key_Escape);
    poistaSuljetut();
    EXPECT_EQ(ikkunoidenNimet(), QStringList{QStringLiteral("fot")});

    // Delete closes all that may be closed; closing everything hides the scene instead.
    paa.naytaLukujarjestys();
    lj = paa.alue()->findChild<Lukujarjestys *>();
    QTest::keyClick(lj, Qt::Key_Delete);
    poistaSuljetut();
    EXPECT_EQ(ikkunoidenNimet(), QStringList{QStringLiteral("fot")});
    paa.naytaLukujarjestys();

    // The window menu lists the open windows, the active one checked.
    QMenu *ikkuna = paa.valikko(QStringLiteral("mnuIkkuna"));
    emit ikkuna->aboutToShow();
    QStringList lista;
    for (QAction *a : ikkuna->actions())
        if (a->isCheckable())
            lista << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
    EXPECT_EQ(lista, (QStringList{QStringLiteral("&1 fot"), QStringLiteral("&2 Lukujärjestys *")}));

    // A click on the bell closes the information windows and leaves the scene the player is in.
    QTest::mouseClick(paa.findChild<QLabel *>(QStringLiteral("iAikaV")), Qt::LeftButton);
    poistaSuljetut();
    EXPECT_EQ(ikkunoidenNimet(), QStringList{QStringLiteral("fot")});
    EXPECT_TRUE(paa.isVisible());

    // Closing everything before an ending hides the scene too.
    paa.naytaLukujarjestys();
    paa.suljeIhanKaikki();
    poistaSuljetut();
    EXPECT_EQ(ikkunoidenNimet(), QStringList{QStringLiteral("fot(piilossa)")});
}

TEST_F(Kuori, KotiNappainTuoPelaajanPaikanIkkunanEteen)
{
    auto *kartta = new QWidget;
    kartta->setFixedSize(300, 200);
    paa.asetaKartta(kartta);
    EXPECT_FALSE(kehys(kartta)->isVisible());
    paa.naytaKartta();
    EXPECT_TRUE(kehys(kartta)->isVisible());
    EXPECT_TRUE(onNounload(kartta));
    QWidget *tunti = sailyvaIkkuna(QStringLiteral("fot"));

    // No scene open: Home brings the map forward.
    QTest::keyClick(tunti, Qt::Key_Home);
    EXPECT_EQ(paa.alue()->activeSubWindow(), kehys(kartta));

    // A scene registered and opened covers the map; Home finds it from any window.
    Kohtaus k;
    k.avaa = [](int) { return true; };
    k.etualalle = [&] { paa.naytaIkkuna(tunti); };
    p.kohtaukset.rekisteroi(QStringLiteral("testi"), k);
    ASSERT_TRUE(p.kohtaukset.avaa(QStringLiteral("testi")));
    EXPECT_FALSE(kehys(kartta)->isVisible()) << "the scene covers the map";
    paa.naytaLukujarjestys();
    QTest::keyClick(paa.alue()->findChild<Lukujarjestys *>(), Qt::Key_Home);
    EXPECT_EQ(paa.alue()->activeSubWindow(), kehys(tunti));

    // Closed, the map comes back and Home goes there again.
    p.kohtaukset.suljettu(QStringLiteral("testi"));
    EXPECT_TRUE(kehys(kartta)->isVisible());
    QTest::keyClick(tunti, Qt::Key_Home);
    EXPECT_EQ(paa.alue()->activeSubWindow(), kehys(kartta));
    EXPECT_TRUE(t.dialogit.naytetyt.empty());

    // With the map hidden and no scene (the start menu), the failure is reported, nothing else.
    kehys(kartta)->hide();
    paa.AktivoiPaaIkkuna();
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
}

// A scene's window cannot be minimised or buried: it has no control box, a request to minimise
// it is undone, Home brings it back, and a click on the map behind a scene that leaves the map
// up (basketball at the stand) gives the keys straight back to the scene.
TEST_F(Kuori, KohtauksenIkkunaaEiVoiPienentaaEikaHautaa)
{
    auto *kartta = new QWidget;
    kartta->setObjectName(QStringLiteral("fmain"));
    kartta->setFocusPolicy(Qt::ClickFocus);
    kartta->setFixedSize(400, 300);
    paa.asetaKartta(kartta);
    paa.naytaKartta();
    QWidget *kori = sailyvaIkkuna(QStringLiteral("fkoris"));
    const Qt::WindowFlags liput = kehys(kori)->windowFlags();
    EXPECT_FALSE(liput & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(liput & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(liput & Qt::WindowMaximizeButtonHint);
    kehys(kori)->close();
    EXPECT_TRUE(kehys(kori)->isVisible()) << "only its scene closes it";
    // An information window keeps its close box.
    paa.naytaLukujarjestys();
    EXPECT_TRUE(kehys(paa.alue()->findChild<Lukujarjestys *>())->windowFlags() & Qt::WindowCloseButtonHint);

    Kohtaus k;
    k.peittaaKartan = false;
    k.kelloKay = true;
    k.avaa = [&](int) {
        paa.naytaIkkuna(kori);
        return true;
    };
    k.etualalle = [&] { paa.naytaIkkuna(kori); };
    p.kohtaukset.rekisteroi(KohtausId::Koripallo, k);
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Koripallo));
    ASSERT_TRUE(kehys(kartta)->isVisible()) << "the map stays up behind the court";
    ASSERT_EQ(paa.alue()->activeSubWindow(), kehys(kori));

    // Minimised from the outside, the frame comes back as it was.
    kehys(kori)->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(kehys(kori)->isMinimized());
    EXPECT_TRUE(kehys(kori)->isVisible());

    // A click on the map behind the court: the court comes back in front, with the keys.
    QTest::mouseClick(kartta, Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(paa.alue()->activeSubWindow(), kehys(kori));
    EXPECT_TRUE(kori->hasFocus());
    const QList<QMdiSubWindow *> pino = paa.alue()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_EQ(pino.last(), kehys(kori)) << "on top of the map";

    // Home from the map brings it forward too.
    paa.alue()->setActiveSubWindow(kehys(kartta));
    paa.AktivoiPaaIkkuna();
    QCoreApplication::processEvents();
    EXPECT_EQ(paa.alue()->activeSubWindow(), kehys(kori));

    // Once the scene has gone, the map takes the keys as ever.
    p.kohtaukset.suljettu(KohtausId::Koripallo);
    kehys(kori)->hide();
    QTest::mouseClick(kartta, Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(paa.alue()->activeSubWindow(), kehys(kartta));
}

// Escape from a menu of the bar gives the keys back to the game: the next Down goes on with the
// lesson instead of opening the menu again.
TEST_F(Kuori, EscValikostaPalauttaaNappaimetPeliin)
{
    paa.muutaMenut(true);
    class Tunti : public QWidget
    {
    public:
        int alas = 0;

    protected:
        void keyPressEvent(QKeyEvent *e) override
        {
            if (e->key() == Qt::Key_Down)
                ++alas;
            else
                NappaimistoK(e->key(), this);
        }
    };
    auto *tunti = new Tunti;
    tunti->setFocusPolicy(Qt::StrongFocus);
    tunti->setFixedSize(200, 100);
    asetaTagi(tunti, QStringLiteral("nounload"));
    paa.lisaaIkkuna(tunti)->show();
    paa.naytaIkkuna(tunti);
    ASSERT_TRUE(tunti->hasFocus());

    QMenuBar *palkki = paa.menuBar();
    QMenu *peli = paa.valikko(QStringLiteral("mnuPeli"));
    for (int kerta = 0; kerta < 2; ++kerta) {
        SCOPED_TRACE(kerta);
        QTest::mouseClick(palkki, Qt::LeftButton, {}, palkki->actionGeometry(peli->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return peli->isVisible(); }));
        QTest::keyClick(peli, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(peli->isVisible());
        EXPECT_EQ(palkki->activeAction(), nullptr) << "the bar is left";
        // The key goes where the main window's focus is.
        QWidget *fokus = paa.focusWidget();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_FALSE(peli->isVisible()) << "Down does not open the menu again";
        EXPECT_EQ(tunti->alas, kerta + 1) << "it goes to the lesson";
    }
}

// F5 saves while the game can be saved; when it cannot (in a room, under the day's programme)
// it says so, instead of doing nothing without a word.
TEST_F(Kuori, TallennusJokaEiKayKerrotaan)
{
    int tallennuksia = 0;
    paa.kytke(QStringLiteral("mnuTallenna"), [&] { ++tallennuksia; });
    auto f5 = [&] {
        t.dialogit.naytetyt.clear();
        QTest::keyClick(&paa, Qt::Key_F5);
    };
    // No game yet: nothing at all.
    f5();
    EXPECT_EQ(tallennuksia, 0);
    EXPECT_TRUE(t.dialogit.naytetyt.empty());

    VapautaTauot(p);
    paa.muutaMenut(true);
    p.tilarivi.tallennusKaytossa = true;
    paa.paivitaTilarivi();
    f5();
    EXPECT_EQ(tallennuksia, 1) << "out on the map";
    EXPECT_TRUE(t.dialogit.naytetyt.empty());

    // In a lesson.
    p.tilarivi.tallennusKaytossa = false;
    paa.paivitaTilarivi();
    f5();
    EXPECT_EQ(tallennuksia, 1);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(QStringLiteral("Peliä ei voi tallentaa nyt.")));
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.contains(QStringLiteral("vain koulun käytävillä")));

    // The next morning's programme over the map: the commands are off until the space key.
    p.tilarivi.tallennusKaytossa = true;
    paa.paivitaTilarivi();
    p.paivatieto = true;
    paa.muutaMenut(false);
    f5();
    EXPECT_EQ(tallennuksia, 1);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.contains(QStringLiteral("Paina välilyöntiä")));
    p.paivatieto = false;
    paa.muutaMenut(true);
    f5();
    EXPECT_EQ(tallennuksia, 2);
    EXPECT_TRUE(t.dialogit.naytetyt.empty());
}

// Ctrl is the blow on the map and the menus' shortcut key: a shortcut pressed beside a pupil
// does its own work and hits nobody; Ctrl alone still hits.
TEST_F(Kuori, CtrlPikanappainEiLyoViereista)
{
    VapautaTauot(p);
    auto *kartta = new KarttaIkkuna(p, nullptr);
    paa.asetaKartta(kartta);
    int oppilaslistoja = 0;
    int tallennuksia = 0;
    paa.kytke(QStringLiteral("mnuOKaikki"), [&] { ++oppilaslistoja; });
    paa.kytke(QStringLiteral("mnuTallenna"), [&] { ++tallennuksia; });
    p.tilarivi.tallennusKaytossa = true;
    p.tilarivi.pysaytysKaytossa = true;
    paa.paivitaTilarivi();
    paa.muutaMenut(true);
    paa.naytaKarttaIkkuna(true);
    // A pupil right in front of the player, who faces up.
    p.hahmoja = 1;
    Hahmo &h = p.hahmot[1];
    h.x = 400;
    h.y = 368;
    h.kerros = p.kerros = 1;
    h.huone = p.huone = 0;
    h.sukupuoli = 1;
    p.uusix = 400;
    p.UusiY = 400;
    p.suunta = 2;
    p.ystavyys[1] = 10;
    // The keys go to the map window (or its view).
    QWidget *nappaimet = QApplication::focusWidget();
    ASSERT_TRUE(nappaimet == kartta || kartta->isAncestorOf(nappaimet));

    QTest::keyClick(nappaimet, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(oppilaslistoja, 1) << "the pupils' list";
    QTest::keyClick(nappaimet, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(tallennuksia, 1) << "the save";
    t.aikataulu.etene(1000);
    EXPECT_EQ(p.kahakat.pelaajanOsumia, 0);
    EXPECT_EQ(p.ystavyys[1], 10.0f);
    EXPECT_EQ(t.aanet.soitetut, std::vector<int>{});

    nappaimet->setFocus();
    QTest::keyClick(nappaimet, Qt::Key_Control);
    t.aikataulu.etene(1000);
    EXPECT_EQ(p.kahakat.pelaajanOsumia, 1);
    EXPECT_EQ(p.ystavyys[1], 9.0f);
}

// No menu has one access key twice: each letter reaches its own item ("M" in "&Asetukset" is
// "&Muut asetukset...").
TEST_F(Kuori, ValikonPikakirjaimetEivatToistu)
{
    p.hahmoja = 2;
    p.hahmot[1].Nimi = QStringLiteral("Sanna");
    p.hahmot[2].Nimi = QStringLiteral("Mikko");
    paa.naytaHuone = [](int) {};
    paa.naytaHahmo = [](int) {};
    paa.teeHahmoValikko();
    auto tarkista = [](const QString &valikko, const QList<QAction *> &kohdat) {
        std::map<QKeySequence, QString> kirjaimet;
        int kirjaimia = 0;
        for (QAction *a : kohdat) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QKeySequence k = QKeySequence::mnemonic(a->text());
            if (k.isEmpty())
                continue;
            ++kirjaimia;
            const auto [ennen, uusi] = kirjaimet.emplace(k, a->text());
            EXPECT_TRUE(uusi) << qPrintable(valikko) << ": " << qPrintable(a->text()) << " and "
                              << qPrintable(ennen->second) << " share " << qPrintable(k.toString());
        }
        return kirjaimia;
    };
    int kirjaimia = tarkista(QStringLiteral("bar"), paa.menuBar()->actions());
    for (QMenu *m : paa.menuBar()->findChildren<QMenu *>())
        kirjaimia += tarkista(m->title(), m->actions());
    EXPECT_GE(kirjaimia, 35);
    EXPECT_EQ(QKeySequence::mnemonic(paa.toiminto(QStringLiteral("mnuMAsetukset"))->text()),
              QKeySequence(Qt::ALT | Qt::Key_M));
}

// The desktop's usual keys beside the game's own: Ctrl+N a new game, Ctrl+O load, Ctrl+S save
// (or why not now), Ctrl+Q the end.
TEST_F(Kuori, TavallisetCtrlNappaimet)
{
    int latauksia = 0;
    int tallennuksia = 0;
    paa.kytke(QStringLiteral("mnuLataa"), [&] { ++latauksia; });
    paa.kytke(QStringLiteral("mnuTallenna"), [&] { ++tallennuksia; });
    VapautaTauot(p);
    p.tilarivi.tallennusKaytossa = true;
    p.tilarivi.pysaytysKaytossa = true;
    paa.paivitaTilarivi();
    paa.muutaMenut(true);

    QTest::keyClick(&paa, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("uusiPeli 0")});
    QTest::keyClick(&paa, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(latauksia, 1);
    QTest::keyClick(&paa, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(tallennuksia, 1);
    EXPECT_TRUE(t.dialogit.naytetyt.empty());

    // In a lesson Ctrl+S tells why not, as F5 does.
    p.tilarivi.tallennusKaytossa = false;
    paa.paivitaTilarivi();
    QTest::keyClick(&paa, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(tallennuksia, 1);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_TRUE(t.dialogit.naytetyt[0].teksti.startsWith(QStringLiteral("Peliä ei voi tallentaa nyt.")));

    EXPECT_EQ(lopetuksia, 0);
    t.dialogit.naytetyt.clear();
    t.dialogit.vastaukset = {Vastaus::Ei};
    QTest::keyClick(&paa, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u) << "asked about saving first";
    EXPECT_EQ(lopetuksia, 1);
}

// Full screen from the menu or Ctrl+Shift+F, at the start menu too: the check mark and the
// setting follow, the game stays in the middle of the grown area, and the next start shows it
// full screen again.
TEST_F(Kuori, KokoNayttoJaSeuraavaKaynnistys)
{
    QAction *koko = paa.toiminto(QStringLiteral("mnuKokoNaytto"));
    ASSERT_TRUE(koko->isCheckable());
    EXPECT_FALSE(koko->isChecked());
    auto asetus = [&] { return p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("KokoNaytto"), {}); };
    t.asetukset->tallenna(QStringLiteral("Tiedot"), QStringLiteral("OnkoNSE"), QStringLiteral("False"));
    paa.naytaAlkuvalikko();
    ASSERT_FALSE(paa.valikko(QStringLiteral("mnuNayta"))->isEnabled()) << "the game menus are off";
    QWidget *lj = sailyvaIkkuna(QStringLiteral("fot"));
    paa.KeskitaIkkuna(lj);
    auto keskella = [&](QWidget *w) {
        const QWidget *k = w->parentWidget();
        const QSize tila = paa.alue()->viewport()->size();
        return std::abs(k->x() - (tila.width() - k->width()) / 2) <= 1
               && std::abs(k->y() - (tila.height() - k->height()) / 2) <= 1;
    };
    ASSERT_TRUE(keskella(lj));
    const QSize ennen = paa.alue()->size();

    QTest::keyClick(&paa, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(paa.isFullScreen());
    EXPECT_TRUE(koko->isChecked());
    EXPECT_EQ(asetus(), QStringLiteral("True")) << "stored at once";
    EXPECT_TRUE(p.kokoNaytto);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paa.alue()->size() != ennen; }));
    EXPECT_EQ(paa.geometry(), paa.screen()->geometry());
    EXPECT_TRUE(keskella(lj)) << "the game in the middle of the screen";
    EXPECT_TRUE(keskella(paa.alkuvalikko()));

    // The menu's command, the other way.
    paa.muutaMenut(true);
    koko->trigger();
    EXPECT_FALSE(paa.isFullScreen());
    EXPECT_TRUE(paa.isMaximized()) << "back as the game is shown";
    EXPECT_FALSE(koko->isChecked());
    EXPECT_EQ(asetus(), QStringLiteral("False"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return paa.geometry() != paa.screen()->geometry(); }));
    EXPECT_TRUE(keskella(lj));

    // The next start reads the setting and shows the window full screen.
    p.asetukset.tallenna(QStringLiteral("Tiedot"), QStringLiteral("KokoNaytto"), QStringLiteral("True"));
    lueAsetukset(p);
    EXPECT_TRUE(p.kokoNaytto);
    paa.hide();
    paa.setWindowState(Qt::WindowNoState);
    paa.naytaAlussa();
    EXPECT_TRUE(paa.isVisible());
    EXPECT_TRUE(paa.isFullScreen());
    EXPECT_TRUE(koko->isChecked());
}

// The report-card ceremony and the endings cover the window, and the menus could do nothing
// there: they are off, not merely looking on, until a new game.
TEST_F(Kuori, MenutPoisTodistuksenJaLoppujenAjan)
{
    auto kaytossa = [&] {
        int n = 0;
        for (const char *nimi : {"mnuPeli", "mnuNayta", "mnuAsetukset", "mnuIkkuna", "mnuOhje"})
            n += paa.toiminto(QString::fromLatin1(nimi))->isEnabled() ? 1 : 0;
        return n;
    };
    VapautaTauot(p);
    paa.muutaMenut(true);
    ASSERT_EQ(kaytossa(), 5);
    // What every ending does first.
    PidaTauko(p, Taukosyy::Loppu);
    paa.suljeIhanKaikki();
    EXPECT_EQ(kaytossa(), 0);
    paa.muutaMenut(true);
    EXPECT_EQ(kaytossa(), 0) << "nothing turns them on during the ending";
    paa.naytaPysaytys(true);
    EXPECT_EQ(kaytossa(), 0);
    // A new game.
    VapautaTauot(p);
    paa.muutaMenut(true);
    EXPECT_EQ(kaytossa(), 5);

    // The bad ending opened by itself (the code console) takes them too.
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HuonoLoppu, 1));
    EXPECT_EQ(kaytossa(), 0);
    p.kohtaukset.suljeKaikki();
    poistaSuljetut();
}

TEST_F(Kuori, UusiNayttaaKartanJaAloittaaPelin)
{
    // The map is made when it is first needed (here by "Uusi"), once.
    QWidget *kartta = nullptr;
    int tehty = 0;
    paa.asetaKartanTekija([&] {
        ++tehty;
        kartta = new QWidget;
        kartta->setFixedSize(300, 200);
        paa.asetaKartta(kartta);
    });
    paa.muutaMenut(true);
    p.tilarivi.tallennusKaytossa = true; // the clock tick's doing while the map shows
    paa.paivitaTilarivi();
    EXPECT_EQ(tehty, 0);
    paa.toiminto(QStringLiteral("mnuUusi"))->trigger();
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("uusiPeli 0")});
    ASSERT_EQ(tehty, 1);
    ASSERT_EQ(paa.kartta(), kartta);
    EXPECT_EQ(tehty, 1);
    ASSERT_TRUE(kehys(kartta)->isVisible());
    const QSize tila = paa.alue()->viewport()->size();
    QWidget *k = kehys(kartta);
    EXPECT_EQ(k->pos(), QPoint((tila.width() - k->width()) / 2, (tila.height() - k->height()) / 2));

    // "Sulje &valittu" leaves the map, and closes the timetable.
    paa.toiminto(QStringLiteral("mnuSuljeValittu"))->trigger();
    EXPECT_TRUE(kehys(kartta)->isVisible());
    paa.naytaLukujarjestys();
    paa.toiminto(QStringLiteral("mnuSuljeValittu"))->trigger();
    poistaSuljetut();
    EXPECT_EQ(paa.alue()->findChild<Lukujarjestys *>(), nullptr);
}

TEST_F(Kuori, AlkuvalikonNappaimet)
{
    struct Tapaus
    {
        Qt::Key nappain;
        Qt::KeyboardModifiers muut;
        QStringList komennot;
        int lopetuksia;
        bool valikkoJaa;
        bool ohje;
    };
    const Qt::KeyboardModifiers Ei = Qt::NoModifier;
    const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
    const Tapaus tapaukset[] = {
        {Qt::Key_A, Ei, {QStringLiteral("uusiPeli 0")}, 0, false, false},
        {Qt::Key_A, Qt::ShiftModifier, {QStringLiteral("uusiPeli 0")}, 0, false, false},
        {Qt::Key_L, Ei, {QStringLiteral("uusiPeli 3")}, 0, false, false},
        {Qt::Key_O, Ei, {}, 0, true, true},
        {Qt::Key_S, Ei, {}, 1, true, false},
        {Qt::Key_Escape, Ei, {}, 1, true, false},
        {Qt::Key_X, Ei, {}, 0, true, false},
        // The usual keys, while the game menus that have them are off.
        {Qt::Key_F1, Ei, {}, 0, true, true},
        {Qt::Key_N, Ctrl, {QStringLiteral("uusiPeli 0")}, 0, false, false},
        {Qt::Key_O, Ctrl, {QStringLiteral("uusiPeli 3")}, 0, false, false},
        {Qt::Key_Q, Ctrl, {}, 1, true, false},
        // Nothing to save yet; with Ctrl the letters are not the items'.
        {Qt::Key_S, Ctrl, {}, 0, true, false},
        {Qt::Key_A, Ctrl, {}, 0, true, false},
        {Qt::Key_L, Qt::AltModifier, {}, 0, true, false},
    };
    t.asetukset->tallenna(QStringLiteral("Tiedot"), QStringLiteral("OnkoNSE"), QStringLiteral("False"));
    for (const Tapaus &tc : tapaukset) {
        SCOPED_TRACE(QKeySequence(tc.nappain | tc.muut).toString().toStdString());
        komennot.tapahtumat.clear();
        lopetuksia = 0;
        if (paa.ohjeIkkuna())
            paa.ohjeIkkuna()->parentWidget()->close();
        poistaSuljetut();
        paa.naytaAlkuvalikko();
        Alkuvalikko *v = paa.alkuvalikko();
        ASSERT_NE(v, nullptr);
        // Through the main window's shortcuts first, as the player's keys go.
        QTest::keyClick(v, tc.nappain, tc.muut);
        poistaSuljetut();
        EXPECT_EQ(komennot.tapahtumat, tc.komennot);
        EXPECT_EQ(lopetuksia, tc.lopetuksia);
        EXPECT_EQ(paa.alkuvalikko() != nullptr, tc.valikkoJaa);
        EXPECT_EQ(paa.ohjeIkkuna() != nullptr && paa.ohjeIkkuna()->isVisible(), tc.ohje);
        if (paa.alkuvalikko())
            paa.alkuvalikko()->parentWidget()->close();
        poistaSuljetut();
    }
    // Ending from the start menu stores nothing.
    EXPECT_FALSE(komennot.tapahtumat.contains(QStringLiteral("tallennaLopuksi")));
}

TEST_F(Kuori, AlkuvalikkoKasvaaPisteestaTaiOnHetiValmis)
{
    auto keskella = [&](QWidget *k) {
        const QSize tila = paa.alue()->viewport()->size();
        return k->pos() == QPoint((tila.width() - k->width()) / 2, (tila.height() - k->height()) / 2);
    };
    // Effects off: full size and centred from the moment it shows.
    t.asetukset->tallenna(QStringLiteral("Tiedot"), QStringLiteral("OnkoNSE"), QStringLiteral("False"));
    paa.naytaAlkuvalikko();
    QWidget *k = paa.alkuvalikko()->parentWidget();
    EXPECT_EQ(k->size(), QSize(375, 241));
    EXPECT_TRUE(keskella(k));
    EXPECT_TRUE(paa.alkuvalikko()->paneeliNakyvissa());
    EXPECT_FALSE(paa.toiminto(QStringLiteral("mnuPeli"))->isEnabled());
    k->close();
    poistaSuljetut();

    // Effects on (the default): from a dot, 20 steps of 20 ms, centred all the way.
    t.asetukset->poista(QStringLiteral("Tiedot"), QStringLiteral("OnkoNSE"));
    paa.naytaAlkuvalikko();
    k = paa.alkuvalikko()->parentWidget();
    EXPECT_LE(k->width(), 2);
    EXPECT_FALSE(paa.alkuvalikko()->paneeliNakyvissa());
    t.aikataulu.etene(200);
    EXPECT_GT(k->width(), 150);
    EXPECT_LT(k->width(), 375);
    EXPECT_TRUE(keskella(k));
    EXPECT_FALSE(paa.alkuvalikko()->paneeliNakyvissa());
    t.aikataulu.etene(200);
    EXPECT_EQ(k->size(), QSize(375, 241));
    EXPECT_TRUE(keskella(k));
    EXPECT_TRUE(paa.alkuvalikko()->paneeliNakyvissa());
    EXPECT_EQ(t.aikataulu.aktiivisia(), 0);
}

TEST_F(Kuori, AlkuvalikonKorostusSeuraaHiirta)
{
    t.asetukset->tallenna(QStringLiteral("Tiedot"), QStringLiteral("OnkoNSE"), QStringLiteral("False"));
    paa.naytaAlkuvalikko();
    Alkuvalikko *v = paa.alkuvalikko();
    QTest::mouseMove(v, v->kohdanAlue(2).center());
    EXPECT_EQ(v->korostettu(), 2);
    QTest::mouseMove(v, v->kohdanAlue(3).center());
    EXPECT_EQ(v->korostettu(), 3);
    QTest::mouseMove(v, QPoint(5, 5));
    EXPECT_EQ(v->korostettu(), -1);
    QTest::mouseClick(v, Qt::LeftButton, {}, v->kohdanAlue(1).center());
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("uusiPeli 3")});
}

// The game at 2x on a 1280 screen is 640 across: the main window fits in it, and every part of
// the status strip stays inside, the logo at its right end whole if smaller (it was pushed off
// the screen's edge).
TEST_F(Kuori, TilariviMahtuuKapeaanIkkunaan)
{
    Tilarivi &r = p.tilarivi;
    r.kello = QStringLiteral("13.20  keskiviikko");
    r.rahat = QStringLiteral("Rahat: 1000,55 €");
    r.valit = QStringLiteral("Suhteet: 100%");
    r.eteenNakyvissa = true;
    paa.paivitaTilarivi();
    auto *pTausta = paa.findChild<QWidget *>(QStringLiteral("pTausta"));
    auto *logo = paa.findChild<QLabel *>(QStringLiteral("logo"));
    const int leveys = logo->width();
    paa.resize(640, 480);
    QCoreApplication::processEvents();
    ASSERT_EQ(paa.width(), 640);
    ASSERT_EQ(pTausta->width(), 640);
    for (QWidget *w : pTausta->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_LE(w->geometry().right(), pTausta->width() - 1);
    }
    EXPECT_GE(logo->width(), leveys / 3) << "the logo is there";
    EXPECT_LE(logo->geometry().right(), pTausta->width() - 5);
    // Drawn whole, only smaller: ink at both its ends.
    const QImage kuva = logo->grab().toImage();
    const QRgb tausta = kuva.pixel(0, 0);
    auto mustetta = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < kuva.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += kuva.pixel(x, y) != tausta;
        return n;
    };
    EXPECT_GT(mustetta(kuva.width() - kuva.width() / 4, kuva.width()), 0);
    EXPECT_GT(mustetta(0, kuva.width() / 2), 0);
}

TEST_F(Kuori, TilariviNayttaaTilan)
{
    auto *lKello = paa.findChild<QLabel *>(QStringLiteral("lKello"));
    auto *lRahat = paa.findChild<QLabel *>(QStringLiteral("lRahat"));
    auto *lValit = paa.findChild<QLabel *>(QStringLiteral("lValit"));
    auto *iJuomaV = paa.findChild<QLabel *>(QStringLiteral("iJuomaV"));
    auto *iAikaV = paa.findChild<QLabel *>(QStringLiteral("iAikaV"));
    auto *iEteen = paa.findChild<QLabel *>(QStringLiteral("iEteen"));
    auto *pTausta = paa.findChild<QWidget *>(QStringLiteral("pTausta"));
    ASSERT_TRUE(lKello && lRahat && lValit && iJuomaV && iAikaV && iEteen && pTausta);
    EXPECT_EQ(pTausta->height(), 37);
    EXPECT_EQ(lRahat->text(), QStringLiteral("-"));
    EXPECT_EQ(lValit->text(), QStringLiteral("-"));
    EXPECT_TRUE(lKello->text().isEmpty());
    EXPECT_FALSE(iEteen->isVisible());
    EXPECT_EQ(iEteen->toolTip(), QStringLiteral("Nopeuta peliä"));
    EXPECT_EQ(paa.findChild<QLabel *>(QStringLiteral("logo"))->toolTip(),
              QStringLiteral("Tolvakko Internetissä"));

    const QImage harmaa = iJuomaV->pixmap().toImage();
    Tilarivi &r = p.tilarivi;
    r.kello = QStringLiteral("13.20  keskiviikko");
    r.rahat = QStringLiteral("Rahat: 10 €");
    r.valit = QStringLiteral("Suhteet: 53%");
    r.juomaKuvake = 201;
    r.juomaVihje = QStringLiteral("Juoman riittäminen: 25 min");
    r.aikaVihje = QStringLiteral("Aikaa seuraavan tunnin alkamiseen: 40 min");
    r.eteenNakyvissa = true;
    r.tallennusKaytossa = false;
    r.pysaytysKaytossa = true;
    paa.paivitaTilarivi();
    EXPECT_EQ(lKello->text(), r.kello);
    EXPECT_EQ(lRahat->text(), r.rahat);
    EXPECT_EQ(lValit->text(), r.valit);
    EXPECT_EQ(iJuomaV->toolTip(), r.juomaVihje);
    EXPECT_EQ(iAikaV->toolTip(), r.aikaVihje);
    EXPECT_NE(iJuomaV->pixmap().toImage(), harmaa) << "the red mug differs from the grey one";
    EXPECT_TRUE(iEteen->isVisible());
    EXPECT_FALSE(paa.toiminto(QStringLiteral("mnuUusi"))->isEnabled());
    EXPECT_TRUE(paa.toiminto(QStringLiteral("mnuPysayta"))->isEnabled());

    // Fast-forward only while the game updates.
    VapautaTauot(p);
    PidaTauko(p, Taukosyy::Pelaaja);
    QTest::mouseClick(iEteen, Qt::LeftButton);
    VapautaTauko(p, Taukosyy::Pelaaja);
    QTest::mouseClick(iEteen, Qt::LeftButton);
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("eteen")});

    r.nakyvissa = false;
    paa.paivitaTilarivi();
    EXPECT_FALSE(pTausta->isVisible());
}

TEST_F(Kuori, KelloPiirtaaOsoittimetAjanMukaan)
{
    QWidget *pKello = paa.findChild<QWidget *>(QStringLiteral("pKello"));
    ASSERT_NE(pKello, nullptr);
    const double c = pKello->width() / 2.0 * 0.9;
    // A hand passes within a pixel of the point at angle `kulma` (clockwise from up) and radius r.
    auto tumma = [&](double kulma, double r) {
        const QImage k = pKello->grab().toImage();
        const QPoint q(qRound(c + std::sin(kulma) * r), qRound(c - std::cos(kulma) * r));
        int pienin = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                pienin = std::min(pienin, qGray(k.pixel(q + QPoint(dx, dy))));
        return pienin < 128; // the face is white
    };
    // At 3.00 the minute hand points up and the hour hand right; nothing points down.
    p.aika = Aika::hms(3, 0, 0);
    paa.paivitaTilarivi();
    EXPECT_TRUE(tumma(0, c / 1.5));
    EXPECT_TRUE(tumma(M_PI / 2, c / 1.5));
    EXPECT_FALSE(tumma(M_PI, c / 1.5));
    // At 6.30 both point down.
    p.aika = Aika::hms(6, 30, 0);
    paa.paivitaTilarivi();
    EXPECT_FALSE(tumma(0, c / 1.5));
    EXPECT_TRUE(tumma(M_PI, c / 1.5));

    // A tick later the hands have not moved by a pixel: the face is not painted again.
    struct Maalaukset : QObject
    {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } maalaukset;
    paa.show();
    QCoreApplication::processEvents();
    pKello->installEventFilter(&maalaukset);
    p.aika = Aika::hms(6, 30, 1);
    paa.paivitaTilarivi();
    QCoreApplication::processEvents();
    EXPECT_EQ(maalaukset.n, 0);
    p.aika = Aika::hms(6, 33, 0);
    paa.paivitaTilarivi();
    QCoreApplication::processEvents();
    EXPECT_EQ(maalaukset.n, 1);
    pKello->removeEventFilter(&maalaukset);
}

TEST_F(Kuori, LatausnauhaNayttaaEdistymisen)
{
    paa.lataus(40);
    Lataus *l = paa.latausIkkuna();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->leveys(), 40);
    paa.lataus(225);
    EXPECT_EQ(paa.latausIkkuna(), l);
    EXPECT_EQ(l->leveys(), 225);
    const QImage kuva = l->grab().toImage();
    EXPECT_EQ(kuva.pixelColor(200, Lataus::Korkeus - 4), QColor(Qt::blue));
    paa.lataus(-1);
    EXPECT_EQ(paa.latausIkkuna(), nullptr);
    // The next game's strip comes even before the last one is deleted.
    paa.lataus(40);
    ASSERT_NE(paa.latausIkkuna(), nullptr);
    EXPECT_TRUE(paa.latausIkkuna()->isVisible());
    paa.lataus(-1);
    poistaSuljetut();
    EXPECT_TRUE(paa.alue()->subWindowList().isEmpty());
}

TEST_F(Kuori, SuljeTallentaaJaLopettaa)
{
    paa.muutaMenut(true);
    paa.toiminto(QStringLiteral("mnuSulje"))->trigger();
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("tallennaLopuksi")});
    EXPECT_TRUE(t.midi.komennot.contains(QStringLiteral("close musa")));
    EXPECT_EQ(lopetuksia, 1);
    EXPECT_TRUE(paa.lopetettu());
}

// Closing the window during a week asks whether to save first; at the start menu and after
// the week (the endings) it closes at once.
TEST(Sulkeminen, KysyyTallennustaViikonAikana)
{
    sovellus();
    enum Tila { Alkuvalikko, Viikko, Tunnilla, ViikkoOhi };
    struct Tapaus
    {
        const char *nimi;
        Tila tila;
        std::deque<Vastaus> vastaukset;
        const char *tiedosto; // the name typed in the save dialog; null: the dialog cancelled
        bool suljettu;
        bool kysytty;
        bool tallennettu;
        const char *viesti; // a message after the question, if any
    };
    const Tapaus tapaukset[] = {
        {"alkuvalikko", Alkuvalikko, {}, nullptr, true, false, false, nullptr},
        {"viikko ohi", ViikkoOhi, {}, nullptr, true, false, false, nullptr},
        {"Ei", Viikko, {Vastaus::Ei}, nullptr, true, true, false, nullptr},
        {"Peruuta", Viikko, {Vastaus::Peruuta}, nullptr, false, true, false, nullptr},
        {"Kyllä", Viikko, {Vastaus::Kylla}, "viikko", true, true, true, nullptr},
        {"Kyllä, tallennus peruttu", Viikko, {Vastaus::Kylla}, nullptr, false, true, false, nullptr},
        {"Kyllä tunnilla",
         Tunnilla,
         {Vastaus::Kylla},
         nullptr,
         false,
         true,
         false,
         "Peliä ei voi tallentaa nyt."},
        {"Ei tunnilla", Tunnilla, {Vastaus::Ei}, nullptr, true, true, false, nullptr},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        TestiPeli t;
        Peli &p = *t;
        KomentoNauhuri komennot(p);
        PaaIkkuna paa(p);
        p.nakyma = &paa;
        paa.asetaKomennot(&komennot);
        int lopetuksia = 0;
        paa.lopetus = [&] { ++lopetuksia; };
        paa.kytke(QStringLiteral("mnuTallenna"), [&] { mnuTallenna_Click(p); });
        if (c.tila != Alkuvalikko) {
            VapautaTauot(p);
            p.tilarivi.tallennusKaytossa = c.tila == Viikko;
            paa.paivitaTilarivi();
            paa.muutaMenut(true);
        }
        if (c.tila == ViikkoOhi)
            PidaTauko(p, Taukosyy::Loppu);
        paa.show();
        t.dialogit.vastaukset = c.vastaukset;
        const QString tiedosto
            = QDir(t.kansio.path()).filePath(QString::fromLatin1(c.tiedosto ? c.tiedosto : ""));
        if (c.tiedosto)
            t.dialogit.syotteet.push_back(tiedosto);

        EXPECT_EQ(paa.close(), c.suljettu);
        EXPECT_EQ(lopetuksia, c.suljettu ? 1 : 0);
        EXPECT_EQ(komennot.tapahtumat.contains(QStringLiteral("tallennaLopuksi")), c.suljettu);
        ASSERT_EQ(!t.dialogit.naytetyt.empty(), c.kysytty);
        if (c.kysytty) {
            EXPECT_EQ(t.dialogit.naytetyt[0].teksti,
                      QStringLiteral("Tallennetaanko peli ennen lopettamista?"));
            EXPECT_EQ(t.dialogit.naytetyt[0].otsikko, QStringLiteral("Tolvakko"));
            EXPECT_EQ(t.dialogit.naytetyt[0].kuvake, Kuvake::Kysymys);
        }
        EXPECT_EQ(QFile::exists(tiedosto + QStringLiteral(".tvk")), c.tallennettu);
        if (c.viesti) {
            ASSERT_EQ(t.dialogit.naytetyt.size(), 2u);
            EXPECT_TRUE(t.dialogit.naytetyt[1].teksti.startsWith(QString::fromUtf8(c.viesti)));
        }
        EXPECT_EQ(paa.isVisible(), !c.suljettu);
        EXPECT_FALSE(p.tauot.pitaa(Taukosyy::Dialogi)) << "the question's pause is let go";
    }
}

// The program's own three-way box: "Kyllä" (the default), "Ei" and "Peruuta", and Esc calls it off.
TEST(Sulkeminen, KolmitieKysymysLaatikossa)
{
    sovellus();
    QtDialogit dialogit;
    struct Tapaus
    {
        const char *nimi;
        std::function<void(QMessageBox &)> vastaa;
        Vastaus vastaus;
    };
    auto nappi = [](QMessageBox &m, const char *teksti) {
        for (QAbstractButton *b : m.buttons())
            if (b->text() == QString::fromUtf8(teksti))
                return b;
        ADD_FAILURE() << "no button " << teksti;
        return m.buttons().constFirst();
    };
    const Tapaus tapaukset[] = {
        {"Kyllä", [&](QMessageBox &m) { nappi(m, "&Kyllä")->click(); }, Vastaus::Kylla},
        {"Ei", [&](QMessageBox &m) { nappi(m, "&Ei")->click(); }, Vastaus::Ei},
        {"Peruuta", [&](QMessageBox &m) { nappi(m, "&Peruuta")->click(); }, Vastaus::Peruuta},
        {"Esc", [](QMessageBox &m) { QTest::keyClick(&m, Qt::Key_Escape); }, Vastaus::Peruuta},
        {"Enter", [](QMessageBox &m) { QTest::keyClick(&m, Qt::Key_Return); }, Vastaus::Kylla},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        QStringList napit;
        QString teksti;
        QTimer::singleShot(0, [&] {
            auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!m) {
                ADD_FAILURE() << "no box";
                return;
            }
            teksti = m->text();
            for (QAbstractButton *b : m->buttons())
                napit << b->text();
            c.vastaa(*m);
        });
        EXPECT_EQ(dialogit.kysyPeruuttaen(QStringLiteral("Tallennetaanko peli ennen lopettamista?"),
                                          QStringLiteral("Tolvakko"), Kuvake::Kysymys),
                  c.vastaus);
        EXPECT_EQ(teksti, QStringLiteral("Tallennetaanko peli ennen lopettamista?"));
        napit.sort();
        EXPECT_EQ(napit,
                  (QStringList{QStringLiteral("&Ei"), QStringLiteral("&Kyllä"), QStringLiteral("&Peruuta")}));
    }
}

TEST_F(Kuori, TietoaPelistaSoittaaAanenJaPysayttaaKunnesOk)
{
    paa.muutaMenut(true);
    VapautaTauot(p);
    paa.toiminto(QStringLiteral("mnuTiedot"))->trigger();
    EXPECT_EQ(t.aanet.soitetut, std::vector<int>{107});
    EXPECT_FALSE(p.Paivitys);
    auto *d = paa.findChild<TietoaPelista *>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Tietoa pelistä"));
    EXPECT_EQ(d->lNimi->text(), QStringLiteral("Tolvakko"));
    EXPECT_TRUE(d->lVersio->text().startsWith(QStringLiteral("Versio ")));
    EXPECT_EQ(d->lKommentit->text(), QStringLiteral("Tolvakko - lisätietoa: lueminut.txt."));
    d->accept();
    EXPECT_TRUE(p.Paivitys);
}

// --- Settings

TEST_F(Kuori, AsetuksetKirjoittuvatTilaanOkilla)
{
    VapautaTauot(p); // a game running; the dialog holds it
    p.euromerkki = QStringLiteral("€");
    p.pelinopeus = 1;
    p.onkonse = true;
    p.onkonvt = true;
    auto muuta = [](AsetusDialogi &d) {
        d.ceuromerkki->setCurrentIndex(d.ceuromerkki->findText(QStringLiteral("e")));
        d.oPN[2]->setChecked(true);
        d.chNSE->setChecked(false);
        d.chNVT->setChecked(false);
        d.chTaustatauko->setChecked(false);
    };
    {
        // Esc closes it as it closes every dialog, and changes nothing.
        AsetusDialogi d(p, &paa);
        muuta(d);
        d.show();
        EXPECT_FALSE(p.Paivitys);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(p.euromerkki, QStringLiteral("€"));
        EXPECT_EQ(p.pelinopeus, 1);
        EXPECT_TRUE(p.onkonse);
        EXPECT_TRUE(p.onkonvt);
        EXPECT_TRUE(p.pysaytaTaustalla);
        EXPECT_TRUE(p.Paivitys);
    }
    AsetusDialogi d(p, &paa);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Muut asetukset"));
    EXPECT_TRUE(d.oPN[0]->isChecked());
    EXPECT_TRUE(d.chNVT->isEnabled());
    EXPECT_TRUE(d.chTaustatauko->isChecked());
    EXPECT_EQ(d.chTaustatauko->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
              QStringLiteral("Pysäytä peli, kun ikkuna ei ole aktiivinen"));
    muuta(d);
    d.show();
    QTest::mouseClick(d.cOK, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(p.euromerkki, QStringLiteral("e"));
    EXPECT_EQ(p.pelinopeus, 3);
    EXPECT_FALSE(p.onkonse);
    EXPECT_FALSE(p.onkonvt);
    EXPECT_FALSE(p.pysaytaTaustalla);
    EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("PysaytaTaustalla"), {}),
              QStringLiteral("False"))
        << "stored at once";
    EXPECT_TRUE(p.Paivitys);
}

// While another program's window is active the game stands, and it goes on when the game is
// active again; the game's own windows and dialogs in front do not stop it. The pause is held
// beside the others, never toggled.
TEST_F(Kuori, PeliSeisooKunSovellusEiOleAktiivinen)
{
    VapautaTauot(p);
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    ASSERT_TRUE(p.Paivitys);
    // The desktop's word that another program's window is active, and that the game is again
    // (the offscreen platform has no other program).
    auto taustalle = [] { emit qApp->applicationStateChanged(Qt::ApplicationInactive); };
    auto takaisin = [] { emit qApp->applicationStateChanged(Qt::ApplicationActive); };

    // A window of the game's own takes the keys: no pause of this kind.
    QWidget oma;
    oma.resize(200, 100);
    oma.show();
    oma.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&oma));
    EXPECT_FALSE(p.tauot.pitaa(Taukosyy::Taustalla));
    EXPECT_TRUE(p.Paivitys);
    oma.hide();

    taustalle();
    EXPECT_TRUE(p.tauot.pitaa(Taukosyy::Taustalla));
    EXPECT_FALSE(p.Paivitys);
    // The player's own pause taken and let go meanwhile leaves it standing; so does a new game.
    PidaTauko(p, Taukosyy::Pelaaja);
    VapautaTauko(p, Taukosyy::Pelaaja);
    VapautaTauot(p);
    EXPECT_FALSE(p.Paivitys);
    takaisin();
    EXPECT_FALSE(p.tauot.pitaa(Taukosyy::Taustalla));
    EXPECT_TRUE(p.Paivitys);

    // Paused by the player before: still paused after coming back.
    PidaTauko(p, Taukosyy::Pelaaja);
    taustalle();
    takaisin();
    EXPECT_FALSE(p.Paivitys);
    VapautaTauko(p, Taukosyy::Pelaaja);
    EXPECT_TRUE(p.Paivitys);

    // With the setting off the game runs on behind another program.
    p.pysaytaTaustalla = false;
    taustalle();
    EXPECT_TRUE(p.Paivitys);
    takaisin();
    EXPECT_TRUE(p.Paivitys);
}

TEST_F(Kuori, VoimakkuudetKuuluvatHetiJaTallentuvatOkilla)
{
    p.musiikinVoimakkuus = 100;
    p.aantenVoimakkuus = 60;
    p.aanifontti.clear();
    AsetusDialogi d(p, &paa);
    EXPECT_TRUE(d.hsMusiikki->toolTip().startsWith(QStringLiteral("Äänifonttia ei löytynyt")))
        << "a missing sound font is told where the music is set";
    EXPECT_EQ(d.hsMusiikki->value(), 100);
    EXPECT_EQ(d.hsAanet->value(), 60);
    auto *luku = d.findChild<QLabel *>(QStringLiteral("hsAanetArvo"));
    ASSERT_TRUE(luku);
    EXPECT_EQ(luku->text(), QStringLiteral("60 %"));
    d.show();

    // The players follow the sliders as they move, before "OK".
    QTest::keyClick(d.hsMusiikki, Qt::Key_PageDown);
    QTest::keyClick(d.hsMusiikki, Qt::Key_PageDown);
    EXPECT_EQ(p.musiikinVoimakkuus, 80);
    EXPECT_EQ(t.midi.voimakkuus, 80);
    d.hsAanet->setValue(25);
    EXPECT_EQ(luku->text(), QStringLiteral("25 %"));
    EXPECT_EQ(t.aanet.voimakkuus, 25);
    EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("MusiikinVoimakkuus"), {}), QString())
        << "stored only by OK";

    // Letting go of the sounds' slider plays a sound at the new level.
    p.aanetPaalla = true;
    t.aanet.soitetut.clear();
    emit d.hsAanet->sliderReleased();
    EXPECT_EQ(t.aanet.soitetut, std::vector<int>{104});

    QTest::mouseClick(d.cOK, Qt::LeftButton);
    EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("MusiikinVoimakkuus"), {}),
              QStringLiteral("80"));
    EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("AantenVoimakkuus"), {}),
              QStringLiteral("25"));

    // Esc takes back what the sliders changed, in the players too.
    AsetusDialogi toinen(p, &paa);
    toinen.show();
    toinen.hsMusiikki->setValue(10);
    toinen.hsAanet->setValue(90);
    EXPECT_EQ(t.midi.voimakkuus, 10);
    QTest::keyClick(&toinen, Qt::Key_Escape);
    EXPECT_FALSE(toinen.isVisible());
    EXPECT_EQ(p.musiikinVoimakkuus, 80);
    EXPECT_EQ(p.aantenVoimakkuus, 25);
    EXPECT_EQ(t.midi.voimakkuus, 80);
    EXPECT_EQ(t.aanet.voimakkuus, 25);
    EXPECT_EQ(p.asetukset.hae(QStringLiteral("Tiedot"), QStringLiteral("MusiikinVoimakkuus"), {}),
              QStringLiteral("80"));
}

TEST_F(Kuori, KuusitoistaBittisellaRuudullaVariliukuEiMuutu)
{
    p.varisyvyys = 16;
    p.pelinopeus = 2;
    p.euromerkki = QStringLiteral("e");
    for (bool vt : {true, false}) {
        p.onkonvt = vt;
        AsetusDialogi d(p, &paa);
        EXPECT_FALSE(d.chNVT->isEnabled());
        EXPECT_EQ(d.chNVT->isChecked(), vt) << "the box shows the stored state";
        EXPECT_TRUE(d.oPN[1]->isChecked());
        EXPECT_EQ(d.ceuromerkki->currentText(), QStringLiteral("e"));
        d.accept();
        EXPECT_EQ(p.onkonvt, vt);
    }
    // ... and the gradient is never drawn, whatever the setting.
    p.onkonvt = true;
    const QBrush ennen = paa.alue()->background();
    paa.paivitaTausta();
    EXPECT_EQ(paa.alue()->background(), ennen);
}

// The gradient is worked out where it is painted; it must be exactly Qt's smooth scaling,
// tiled, whatever part of the plane is asked for.
TEST(Variliuku, VenytysOnPikselilleenQtnPehmeaSkaalaus)
{
    sovellus();
    std::mt19937 r(7);
    auto satunnainen = [&](int w, int h, QImage::Format muoto) {
        QImage k(w, h, muoto);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                k.setPixel(x, y, muoto == QImage::Format_RGB32 ? (r() | 0xff000000u) : qPremultiply(QRgb(r())));
        return k;
    };
    struct Tapaus
    {
        const char *nimi;
        QImage lahde;
        QSize koko;
    };
    const Tapaus tapaukset[] = {
        {"bitmap 101", bittikartta(101).toImage(), QSize(1600, 1000)},
        {"uneven ratio", satunnainen(7, 5, QImage::Format_RGB32), QSize(23, 11)},
        {"same height, alpha", satunnainen(13, 9, QImage::Format_ARGB32_Premultiplied), QSize(40, 9)},
        {"same size", satunnainen(6, 4, QImage::Format_RGB32), QSize(6, 4)},
        {"one pixel", satunnainen(1, 1, QImage::Format_RGB32), QSize(5, 3)},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_FALSE(t.lahde.isNull());
        const QImage odotettu = t.lahde.scaled(t.koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage koko = venytettyAlue(t.lahde, t.koko, QRect(QPoint(0, 0), t.koko));
        ASSERT_EQ(koko.size(), t.koko);
        EXPECT_EQ(koko.convertToFormat(odotettu.format()), odotettu);
        // A part reaching over the tile's edges on every side.
        const QRect osa(-3, t.koko.height() - 2, t.koko.width() + 9, t.koko.height() + 5);
        const QImage kuva = venytettyAlue(t.lahde, t.koko, osa);
        ASSERT_EQ(kuva.size(), osa.size());
        int eri = 0;
        for (int y = 0; y < osa.height(); ++y)
            for (int x = 0; x < osa.width(); ++x) {
                const int ox = ((osa.left() + x) % t.koko.width() + t.koko.width()) % t.koko.width();
                const int oy = ((osa.top() + y) % t.koko.height() + t.koko.height()) % t.koko.height();
                eri += kuva.pixel(x, y) != odotettu.pixel(ox, oy);
            }
        EXPECT_EQ(eri, 0);
    }
    // Shrinking is not what it is for.
    EXPECT_TRUE(venytettyAlue(satunnainen(8, 8, QImage::Format_RGB32), QSize(4, 16), QRect(0, 0, 4, 4)).isNull());
}

// The start's deferred work runs once, after the area's first paint.
TEST(Variliuku, TehtavaEnsimmaisenMaalauksenJalkeen)
{
    sovellus();
    TaustaAlue alue;
    int kertoja = 0;
    alue.ensiMaalauksenJalkeen([&] { ++kertoja; });
    alue.resize(200, 100);
    alue.show();
    EXPECT_EQ(kertoja, 0) << "not before the window is painted";
    QTRY_COMPARE(kertoja, 1);
    alue.viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(kertoja, 1);
}

// The gradient goes straight into the picture the area is painted into (the kernel copies the
// rows). Only the parts asked for, at the area's place in that picture: rendered at an offset
// into a picture of our own, and shown inside a window at an offset (its backing store).
TEST(Variliuku, KaistatOsuvatKuvassaAlueenKohdalle)
{
    sovellus();
    std::mt19937 r(11);
    QImage lahde(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < lahde.height(); ++y)
        for (int x = 0; x < lahde.width(); ++x)
            lahde.setPixel(x, y, r() | 0xff000000u);
    const QSize tiili(90, 40);
    const QImage liuku = lahde.scaled(tiili, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The gradient's pixel at the viewport's point p.
    auto odotettu = [&](QPoint p) { return liuku.pixel(p.x() % tiili.width(), p.y() % tiili.height()); };

    QWidget ikkuna;
    ikkuna.resize(260, 180);
    auto *alue = new TaustaAlue(&ikkuna);
    alue->setGeometry(17, 23, 200, 130);
    alue->asetaLiuku(lahde, tiili);
    QWidget *pinta = alue->viewport();

    // Rendered: two parts of the area, their corner 13 and 7 pixels in; the rest of the picture
    // untouched.
    const QRegion osat = QRegion(5, 9, 150, 70) | QRegion(100, 90, 40, 20);
    const QPoint siirto(13, 7);
    const QRgb pohja = qRgb(0x12, 0x34, 0x56);
    QImage kuva(260, 180, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(pohja);
    pinta->render(&kuva, siirto, osat, QWidget::RenderFlags());
    int eri = 0;
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x) {
            const QPoint p = QPoint(x, y) - siirto + osat.boundingRect().topLeft();
            eri += kuva.pixel(x, y) != (osat.contains(p) ? odotettu(p) : pohja);
        }
    EXPECT_EQ(eri, 0) << "rendered into a picture";

    // At the game's whole-number scales each pixel becomes a square, as the painter's own
    // unsmoothed scaling makes it: the same as the picture above drawn at that scale.
    for (int skaala : {2, 3}) {
        SCOPED_TRACE(skaala);
        QImage suoraan(kuva.size() * skaala, QImage::Format_ARGB32_Premultiplied);
        suoraan.setDevicePixelRatio(skaala);
        suoraan.fill(pohja);
        pinta->render(&suoraan, siirto, osat, QWidget::RenderFlags());
        QImage painterilla(suoraan.size(), suoraan.format());
        painterilla.setDevicePixelRatio(skaala);
        QPainter(&painterilla).drawImage(QPoint(0, 0), kuva);
        eri = 0;
        for (int y = 0; y < suoraan.height(); ++y)
            for (int x = 0; x < suoraan.width(); ++x)
                eri += suoraan.pixel(x, y) != painterilla.pixel(x, y);
        EXPECT_EQ(eri, 0);
    }

    // On screen: the window's picture holds the gradient where the area is.
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    QTRY_VERIFY(alue->viewport()->isVisible());
    QCoreApplication::processEvents();
    const QImage naytolla = ikkuna.screen()->grabWindow(ikkuna.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(naytolla.size(), ikkuna.size());
    const QPoint paikka = pinta->mapTo(&ikkuna, QPoint(0, 0));
    eri = 0;
    for (int y = 0; y < pinta->height(); ++y)
        for (int x = 0; x < pinta->width(); ++x)
            eri += naytolla.pixel(paikka + QPoint(x, y)) != odotettu(QPoint(x, y));
    EXPECT_EQ(eri, 0) << "in the window's picture";
}

// On screen: the area behind the windows is the 1600 x 1000 gradient tiled from its corner, and
// the plain colour again when the setting is turned off.
TEST_F(Kuori, VariliukuTaustallaOnVenytettyBittikartta)
{
    p.varisyvyys = 32;
    p.onkonvt = true;
    paa.resize(1700, 1100); // larger than one tile
    paa.paivitaTausta();
    QWidget *pinta = paa.alue()->viewport();
    const QImage naytolla = pinta->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage liuku = bittikartta(101)
                             .scaled(1600, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(naytolla.width(), 1600);
    ASSERT_GT(naytolla.height(), 1000);
    int eri = 0;
    for (int y = 0; y < naytolla.height(); ++y)
        for (int x = 0; x < naytolla.width(); ++x)
            eri += naytolla.pixel(x, y) != liuku.pixel(x % 1600, y % 1000);
    EXPECT_EQ(eri, 0);

    p.onkonvt = false;
    paa.paivitaTausta();
    const QImage vari = pinta->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(vari.pixel(5, 5), qRgb(0x00, 0x00, 0x40));
    EXPECT_EQ(vari.pixel(vari.width() - 1, vari.height() - 1), qRgb(0x00, 0x00, 0x40));
}

// --- The high-score list

class ParhaatLista : public Kuori
{
protected:
    ParhaatLista()
    {
        p.enkat.Luo(10, QStringLiteral("avain"), QString());
        p.enkat.Lisaa(QStringLiteral("Eetu Talvio"), 6.85);
        p.enkat.Lisaa(QStringLiteral("Hyvin pitkä nimi joka katkeaa"), 7.5);
    }
    QStringList rivit(const Parhaat &d)
    {
        QStringList r;
        for (int i = 0; i < d.lLista->count(); ++i)
            r << d.lLista->item(i)->text();
        return r;
    }
    QString tiedosto() { return QDir(p.datakansio).filePath(QStringLiteral("parhaat.enk")); }
};

TEST_F(ParhaatLista, RivitJaEiVastausSailyttaaListan)
{
    Parhaat d(p, &paa);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Parhaat arvosanat"));
    const QStringList alussa = rivit(d);
    ASSERT_EQ(alussa.size(), 10);
    EXPECT_EQ(alussa[0], QStringLiteral("Hyvin pitkä nimi jok\t\t7,5"));
    EXPECT_EQ(alussa[1], QStringLiteral("Eetu Talvio         \t\t6,85"));
    EXPECT_EQ(alussa[2], QStringLiteral("                    \t\t0"));

    t.dialogit.kylla = {false};
    QTest::mouseClick(d.cTyhjenna, Qt::LeftButton);
    ASSERT_EQ(t.dialogit.naytetyt.size(), 1u);
    EXPECT_EQ(t.dialogit.naytetyt[0].teksti, QStringLiteral("Haluatko varmasti tyhjentää listan?"));
    EXPECT_EQ(rivit(d), alussa);
    EXPECT_FALSE(QFile::exists(tiedosto()));
}

// Every row's value stands in sight at the list's right edge, however long the name: no row
// runs off to the right behind a scroll bar.
TEST_F(ParhaatLista, ArvotNakyvatOikeassaReunassa)
{
    Parhaat d(p, &paa);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.lLista->horizontalScrollBar()->maximum(), 0);
    const QImage kuva = d.lLista->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor pohja = d.lLista->palette().color(QPalette::Base);
    // Ink in the row's band between x0 and x1.
    auto mustetta = [&](int rivi, int x0, int x1) {
        const QRect r = d.lLista->visualItemRect(d.lLista->item(rivi));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = std::max(0, x0); x < std::min(kuva.width(), x1); ++x)
                n += qGray(kuva.pixel(x, y)) < qGray(pohja.rgb()) - 80;
        return n;
    };
    const int w = d.lLista->viewport()->width();
    for (int rivi : {0, 1}) {
        SCOPED_TRACE(rivi);
        EXPECT_GT(mustetta(rivi, w - w / 5, w), 0) << "the value at the right edge";
        EXPECT_GT(mustetta(rivi, 0, w / 3), 0) << "the name at the left";
    }
}

TEST_F(ParhaatLista, TyhjennysTallentaaJaOkJatkaaPelia)
{
    VapautaTauot(p);
    Parhaat d(p, &paa);
    t.dialogit.kylla = {true};
    d.tyhjenna();
    for (const QString &r : rivit(d))
        EXPECT_EQ(r, QStringLiteral("(nimetön)           \t\t0"));
    EXPECT_EQ(QFile(tiedosto()).size(), 10 * (2 + 9 + 8) + 2);
    EXPECT_EQ(t.dialogit.naytetyt.size(), 1u) << "no error report";
    d.show();
    QTest::mouseClick(d.cOK, Qt::LeftButton);
    EXPECT_TRUE(p.Paivitys);
    EXPECT_FALSE(d.isVisible());

    // Esc closes it as "OK" does.
    Parhaat toinen(p, &paa);
    toinen.show();
    EXPECT_FALSE(p.Paivitys);
    QTest::keyClick(&toinen, Qt::Key_Escape);
    EXPECT_FALSE(toinen.isVisible());
    EXPECT_TRUE(p.Paivitys);
}

TEST_F(ParhaatLista, TallennusvirheKerrotaanTavallisesti)
{
    // The data folder is a file, so nothing can be written under it.
    const QString este = QDir(t.kansio.path()).filePath(QStringLiteral("este"));
    QFile f(este);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    p.datakansio = este;
    Parhaat d(p, &paa);
    t.dialogit.kylla = {true};
    d.tyhjenna();
    ASSERT_EQ(t.dialogit.naytetyt.size(), 2u);
    EXPECT_EQ(t.dialogit.naytetyt[1].kuvake, Kuvake::Varoitus)
        << "a message of its own, not the error report";
    EXPECT_TRUE(t.dialogit.naytetyt[1].teksti.startsWith(
        QStringLiteral("Parhaiden arvosanojen listaa ei voitu tallentaa tiedostoon")));
    EXPECT_EQ(rivit(d)[0], QStringLiteral("(nimetön)           \t\t0")) << "cleared in memory all the same";
}

// --- The bad ending

TEST(HuonoLoppu, TekstitTiloittain)
{
    struct Tapaus
    {
        int moodi;
        const char *otsikko;
        int kuva;
    };
    const Tapaus tapaukset[] = {
        {0, "Jäit luokallesi!", 701},
        {1, "Nestehukka", 702},
        {2, "Tunnilta myöhästyminen", 703},
        {7, "", 0},
    };
    const QString loppuhuomio = huonoLoppu(-1).teksti;
    EXPECT_TRUE(loppuhuomio.contains(QStringLiteral("\"Uusi peli\"")));
    EXPECT_TRUE(loppuhuomio.contains(QStringLiteral("aloittaa alusta. Paina")));
    for (const Tapaus &tc : tapaukset) {
        SCOPED_TRACE(tc.moodi);
        const HuonoLoppu l = huonoLoppu(tc.moodi);
        EXPECT_EQ(l.otsikko, QString::fromUtf8(tc.otsikko));
        EXPECT_EQ(l.kuva, tc.kuva);
        ASSERT_TRUE(l.teksti.endsWith(loppuhuomio));
        if (tc.kuva == 0) {
            EXPECT_EQ(l.teksti, loppuhuomio);
            continue;
        }
        const QString oma = l.teksti.left(l.teksti.size() - loppuhuomio.size());
        EXPECT_TRUE(oma.endsWith(QStringLiteral("\r\n\r\n")));
        EXPECT_TRUE(oma.at(0).isLower()) << "the text continues a sentence";
    }
    EXPECT_TRUE(huonoLoppu(1).teksti.contains(QStringLiteral("sairaala")));
    EXPECT_TRUE(huonoLoppu(2).teksti.contains(QStringLiteral("kelloa")));
}

// Each ending's whole text is in sight, down to the invitation to press "Uusi peli".
TEST_F(Kuori, HuononLopunTekstiMahtuuIkkunaan)
{
    for (int moodi : {0, 1, 2}) {
        SCOPED_TRACE(moodi);
        HuonoLoppuIkkuna d(p, paa, &paa, moodi);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_GE(d.width(), 389);
        EXPECT_GE(d.height(), 288);
        EXPECT_GE(d.lTeksti->height(), d.lTeksti->heightForWidth(d.lTeksti->width()));
        EXPECT_LE(d.lTeksti->geometry().bottom(), d.Command2->geometry().top());
    }
}

TEST_F(Kuori, HuonoLoppuIkkunaJaSenNapit)
{
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HuonoLoppu, 1));
    auto *d = paa.findChild<HuonoLoppuIkkuna *>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Nestehukka"));
    EXPECT_EQ(d->lTeksti->text(), huonoLoppu(1).teksti);
    EXPECT_EQ(t.midi.komennot, QStringList{QStringLiteral("close musa")});

    QTest::mouseClick(d->Command2, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(komennot.tapahtumat, QStringList{QStringLiteral("uusiPeli 0")});
    // The new game closes the scene; the window goes once its click is over.
    p.kohtaukset.suljeKaikki();
    poistaSuljetut();
    EXPECT_EQ(paa.findChild<HuonoLoppuIkkuna *>(), nullptr);

    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HuonoLoppu, 2));
    d = paa.findChild<HuonoLoppuIkkuna *>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Tunnilta myöhästyminen"));
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    EXPECT_EQ(lopetuksia, 1);
    // Leaving from an ending stores the settings as the normal exit does.
    EXPECT_TRUE(komennot.tapahtumat.contains(QStringLiteral("tallennaLopuksi")));
}

// --- The timetable

TEST_F(Kuori, LukujarjestyksenTietoSeuraaKelloa)
{
    p.aineita = p.opettajia = 1;
    p.aineet[1] = Aine{QStringLiteral("Matematiikka"), QStringLiteral("matematiikkaa"), 1, 204};
    p.opettajat[1].Nimi = QStringLiteral("Kuovila");
    p.opettajat[1].luokka = QStringLiteral("204");
    p.opettajat[1].aine = 1;
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s)
            p.lukujarjestys(d, s) = 1;
    p.paiva = 1;
    p.aika = Aika::hms(9, 56, 0);
    paa.naytaLukujarjestys();
    auto *lj = paa.alue()->findChild<Lukujarjestys *>();
    ASSERT_NE(lj, nullptr);
    EXPECT_EQ(lj->tieto(),
              QStringLiteral("Sinulla on tällä hetkellä välitunti. 5 minuutin kuluttua sinulla on "
                             "matematiikkaa."));
    p.aika = Aika::hms(12, 10, 0);
    t.aikataulu.etene(4999);
    EXPECT_TRUE(lj->tieto().contains(QStringLiteral("välitunti")));
    t.aikataulu.etene(1);
    EXPECT_EQ(lj->tieto(), lukujarjestysTieto(p));
    EXPECT_TRUE(lj->tieto().startsWith(QStringLiteral("Sinulla on tällä hetkellä ruokatunti.")));

    // The drawing has the grid and the texts (the picture is not empty white).
    QWidget *pLJ = lj->findChild<QWidget *>(QStringLiteral("pLJ"));
    const QImage kuva = pLJ->grab().toImage();
    int tummia = 0;
    for (int y = 0; y < kuva.height(); y += 2)
        for (int x = 0; x < kuva.width(); x += 2)
            tummia += qGray(kuva.pixel(x, y)) < 100;
    EXPECT_GT(tummia, 500);
}

TEST(Kello, Viisarit)
{
    // At 3 o'clock the hour hand points right and the minute hand up.
    QImage kuva(40, 40, QImage::Format_RGB32);
    PiirraKello(kuva, Aika::hms(15, 0, 0));
    const int c = int(40 / 2.0 * 0.9);
    const int pituus = int(c / 1.2) - 2;
    // A one-pixel line may fall on either side of a half-way coordinate.
    auto musta = [&](int x, int y) {
        for (int dy = -1; dy <= 0; ++dy)
            for (int dx = -1; dx <= 0; ++dx)
                if ((kuva.pixel(x + dx, y + dy) & 0xffffff) == 0)
                    return true;
        return false;
    };
    EXPECT_TRUE(musta(c + pituus, c)) << "hour hand";
    EXPECT_TRUE(musta(c, c - pituus)) << "minute hand";
    EXPECT_FALSE(musta(c - pituus, c)) << "nothing to the left";
    EXPECT_FALSE(musta(c, c + pituus)) << "nothing below";
}

} // namespace
