// Every window the game opens lies wholly on the screen at the scale the game picks for it.
// CTest runs this once per common screen size (Qt's offscreen platform given one screen of that
// size); the application is made as the program makes it, its scale chosen by the start-up.
#include "activities/ikkunat/Arkikohtaukset.h"
#include "activities/ikkunat/Tuntipeli.h"
#include "core/Aika.h"
#include "core/Asetukset.h"
#include "ending/ikkunat/HyvaLoppuIkkuna.h"
#include "ending/ikkunat/Loppukohtaukset.h"
#include "ending/ikkunat/Parhaat.h"
#include "ending/ikkunat/TodistusIkkuna.h"
#include "info/ikkunat/TietoaPelista.h"
#include "info/ikkunat/Tietoikkunat.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "lessons/ikkunat/OppituntiIkkuna.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "map/ikkunat/Pohjapiirros.h"
#include "shell/ikkunat/Alusta.h"
#include "shell/ikkunat/AsetusDialogi.h"
#include "shell/ikkunat/Musat.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "shell/ikkunat/QtDialogit.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

int skaala = 0;

void sovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "nayttokoko_ikkuna_test";
    static char *argv[] = {nimi, nullptr};
    // A first start: no scale in the settings, the largest that fits.
    QTemporaryDir kansio;
    const Asetukset asetukset(QDir(kansio.path()).filePath(QStringLiteral("asetukset.ini")));
    skaala = ValmisteleSkaala(argc, argv, asetukset);
    auto *app = new QApplication(argc, argv);
    AsennaSuomi(*app);
    AsennaTyyli();
}

void poistaSuljetut()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Komennot : public PeliKomennot
{
public:
    void uusiPeli(int) override {}
    void pysaytaTaiJatka() override {}
    void eteen() override {}
    void tallennaLopuksi() override {}
};

// The main window filling the screen as the program opens it, on Monday before the 9 o'clock
// lesson, with the windows of the game wired in as the program wires them.
class Naytto : public ::testing::Test
{
protected:
    Naytto()
    {
        LataaKarttaIkkuna(p);
        VapautaTauot(p);
        p.juoma = 300;
        p.paiva = 1;
        p.aika = Aika::hms(8, 57, 0);
        p.nakyma = &paa;
        paa.asetaKomennot(&komennot);
        paa.lopetus = [] {};
        paa.asetaKartanTekija([this] { paa.asetaKartta(kartta = new KarttaIkkuna(p, nullptr)); });
        KytkeOppitunti(p, tunti, paa);
        tiedot = new Tietoikkunat(p, paa, &paa);
        tiedot->kytke();
        paa.teeHahmoValikko();
        paa.resize(ruutu()->availableGeometry().size());
        paa.showMaximized();
        paa.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&paa));
    }
    ~Naytto() override
    {
        p.kohtaukset.suljeKaikki();
        delete kartta;
    }

    static QScreen *ruutu() { return QGuiApplication::primaryScreen(); }

    // The window lies wholly on the screen: a child of the main window in sight in the main
    // window's area without scrolling, a window of its own on the screen's free area. And,
    // unless it sizes itself by the room there is, it needs no more room than the scale was
    // chosen for (the sizes are the same in the desktop's pixels at every scale).
    void tarkista(QWidget *w, const char *mika, bool kokoRuudusta = false)
    {
        SCOPED_TRACE(mika);
        ASSERT_TRUE(w);
        const QRect vapaa = ruutu()->availableGeometry();
        EXPECT_TRUE(vapaa.contains(paa.frameGeometry())) << "the main window";
        QSize tarve;
        if (auto *kehys = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
            ASSERT_TRUE(kehys->isVisible());
            const QRect nakyva = paa.alue()->viewport()->rect();
            EXPECT_TRUE(nakyva.contains(kehys->geometry()))
                << kehys->width() << " x " << kehys->height() << " at " << kehys->x() << "," << kehys->y()
                << " in " << nakyva.width() << " x " << nakyva.height() << " at scale " << skaala;
            tarve = kehys->size() + paa.size() - nakyva.size();
        } else {
            ASSERT_TRUE(w->isVisible());
            const QRect r = w->frameGeometry();
            EXPECT_TRUE(vapaa.contains(r))
                << r.width() << " x " << r.height() << " at " << r.x() << "," << r.y() << " in "
                << vapaa.width() << " x " << vapaa.height() << " at scale " << skaala;
            tarve = r.size();
        }
        if (!kokoRuudusta) {
            EXPECT_LE(tarve.width(), PeliAla.width());
            EXPECT_LE(tarve.height(), PeliAla.height());
        }
    }
    QWidget *edessa() const
    {
        QMdiSubWindow *s = paa.alue()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }

    struct Sovellus
    {
        Sovellus() { sovellus(); }
    } sovellus_;
    TestiPeli t;
    Peli &p = *t;
    Komennot komennot;
    PaaIkkuna paa{p};
    KarttaIkkuna *kartta = nullptr;
    Oppitunti tunti{p};
    Arkikohtaukset arki{p, tunti, paa};
    Tuntipelit pelit{p, paa, tunti};
    Loppukohtaukset loput{p, paa, &paa};
    Tietoikkunat *tiedot = nullptr;
};

TEST_F(Naytto, SkaalaOnSuurinMahtuva)
{
    const QSize fyysinen = ruutu()->availableGeometry().size() * skaala;
    EXPECT_EQ(skaala, SopivaSkaala(fyysinen));
    EXPECT_DOUBLE_EQ(paa.windowHandle()->devicePixelRatio(), skaala);
}

TEST_F(Naytto, PaaIkkunanOmatIkkunatOvatRuudulla)
{
    paa.naytaAlkuvalikko();
    t.aikataulu.etene(5000);
    tarkista(paa.alkuvalikko(), "alkuvalikko");
    paa.lataus(100);
    tarkista(paa.latausIkkuna(), "lataus");
    paa.lataus(-1);
    paa.naytaKartta();
    tarkista(paa.kartta(), "kartta");
    paa.naytaLukujarjestys();
    tarkista(edessa(), "lukujarjestys");
    auto *pohja = new Pohjapiirros(p);
    QMdiSubWindow *pohjanKehys = paa.lisaaIkkuna(pohja);
    pohjanKehys->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    pohjanKehys->show();
    tarkista(pohja, "pohjapiirros");
    tarkista(tiedot->naytaHuoneet(), "huoneet");
    tarkista(tiedot->naytaOpettajat(), "opettajat");
    tarkista(tiedot->naytaOppilaat(), "oppilaat");
    tarkista(tiedot->NaytaHuone(101), "huone");
    tarkista(tiedot->NaytaHuone(2), "ruokala");
    tarkista(tiedot->NaytaHahmo(1), "oppilas");
    tarkista(tiedot->NaytaHahmo(0), "Eetu");
    tarkista(tiedot->NaytaOpettaja(0), "opettaja");
    paa.NaytaOhje();
    tarkista(paa.ohjeIkkuna(), "ohje", true);
}

TEST_F(Naytto, TilariviPelinAikanaMahtuuRuudulle)
{
    // A running game's longest texts.
    Tilarivi &r = p.tilarivi;
    r.kello = QStringLiteral("14.55  keskiviikko");
    r.rahat = QStringLiteral("Rahat: 1234,55 €");
    r.valit = QStringLiteral("Suhteet: 100%");
    r.eteenNakyvissa = true;
    paa.paivitaTilarivi();
    paa.naytaKartta();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_TRUE(ruutu()->availableGeometry().contains(paa.frameGeometry()));
    auto *logo = paa.findChild<QLabel *>(QStringLiteral("logo"));
    auto *rivi = paa.findChild<QWidget *>(QStringLiteral("pTausta"));
    EXPECT_TRUE(rivi->rect().contains(logo->geometry()));
    EXPECT_EQ(logo->width(), logo->sizeHint().width()) << "room for the whole logo";
    for (const char *nimi : {"lKello", "lRahat", "lValit"}) {
        auto *l = paa.findChild<QLabel *>(QString::fromLatin1(nimi));
        EXPECT_GE(l->width(), l->sizeHint().width()) << nimi;
    }
}

TEST_F(Naytto, KohtauksetOvatRuudulla)
{
    struct Tapaus
    {
        QString id;
        int arg;
        const char *nimi;
    };
    for (const Tapaus &k :
         {Tapaus{KohtausId::Tarina, 0, "tarina"}, Tapaus{KohtausId::Kanslia, 2, "kanslia"},
          Tapaus{KohtausId::Ruokala, 0, "ruokala"}, Tapaus{KohtausId::Tietokone, 0, "tietokone"},
          Tapaus{KohtausId::Koripallo, 0, "koripallo"}, Tapaus{KohtausId::Koripallo, 1, "koripallon koe"},
          Tapaus{KohtausId::Piano, 0, "piano"}, Tapaus{KohtausId::Piirto, 0, "piirto"},
          Tapaus{KohtausId::Oppitunti, 101, "oppitunti"}}) {
        ASSERT_TRUE(p.kohtaukset.avaa(k.id, k.arg)) << k.nimi;
        // Past the walk or the wipe that brings the window.
        t.aikataulu.etene(3000);
        tarkista(edessa(), k.nimi);
        p.kohtaukset.suljeKaikki();
    }
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::Todistus));
    tarkista(loput.todistusIkkuna(), "todistus");
    p.kohtaukset.suljeKaikki();
    ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HyvaLoppu));
    tarkista(loput.hyvaLoppuIkkuna(), "hyva loppu");
    p.kohtaukset.suljeKaikki();
    for (int moodi : {0, 1, 2}) {
        ASSERT_TRUE(p.kohtaukset.avaa(KohtausId::HuonoLoppu, moodi));
        tarkista(paa.findChild<QDialog *>(QStringLiteral("floppuhuono")), "huono loppu");
        p.kohtaukset.suljeKaikki();
        poistaSuljetut();
    }
}

TEST_F(Naytto, DialogitOvatRuudulla)
{
    for (QDialog *d : std::initializer_list<QDialog *>{new AsetusDialogi(p, &paa), new Parhaat(p, &paa),
                                                       new TietoaPelista(p, &paa)}) {
        d->show();
        tarkista(d, qPrintable(d->windowTitle()));
        delete d;
    }
    Musat *musat = Musat::nayta(p, &paa);
    tarkista(musat, "soitettavat kappaleet");
    delete musat;
    // The file dialogs, looked at while they wait for the player.
    QtDialogit dialogit;
    dialogit.asetaIsanta(&paa);
    for (bool tallenna : {false, true}) {
        bool katsottu = false;
        QTimer::singleShot(0, &paa, [&] {
            QWidget *d = QApplication::activeModalWidget();
            tarkista(d, tallenna ? "tallennus" : "lataus", true);
            katsottu = true;
            if (d)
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

} // namespace
