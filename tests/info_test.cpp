// The information windows: the texts they show for rooms, teachers and pupils, the carousel
// of the all-pupils window, and the windows themselves opened from the main window's menus.
#include "core/Haut.h"
#include "info/Karuselli.h"
#include "info/Tiedot.h"
#include "info/ikkunat/HahmoIkkuna.h"
#include "info/ikkunat/HuoneIkkunat.h"
#include "info/ikkunat/OpettajaIkkunat.h"
#include "info/ikkunat/Oppilaat.h"
#include "info/ikkunat/Tietoikkunat.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// A small school: three pupils, three teachers (two of them share room 203, the last one
// found wins), the player in the corridor of floor 1.
void pieniKoulu(Peli &p)
{
    p.hahmoja = 3;
    const struct
    {
        const char *nimi;
        const char *kuvaus;
        int alykkyys;
        int kuvasarja;
        int huone;
        int kerros;
        float ystavyys;
    } oppilaat[] = {
        {"Niko Salminen", "Rassaa mopoaan.", 4, 5, 0, 1, 11.4f},
        {"Jenni Koskinen", "Tietää kaikkien juorut.", 6, 9, 203, 2, 12.6f},
        {"Laura Mattila", "Luokan priimus.", 18, 17, 703, 2, 3},
    };
    for (int i = 1; i <= 3; ++i) {
        const auto &o = oppilaat[i - 1];
        Hahmo &h = p.hahmot[i];
        h.Nimi = QString::fromUtf8(o.nimi);
        h.Kuvaus = QString::fromUtf8(o.kuvaus);
        h.alykkyys = o.alykkyys;
        h.kuvasarja = o.kuvasarja;
        h.huone = o.huone;
        h.kerros = o.kerros;
        h.x = 100 + 40 * i;
        h.y = 200;
        p.ystavyys[i] = o.ystavyys;
    }
    p.aineita = p.opettajia = 3;
    const struct
    {
        const char *nimi;
        int sukupuoli;
        const char *luokka;
        const char *aine;
    } opettajat[] = {
        {"Lehtisalo", 2, "203", "Äidinkieli"},
        {"Kuovila", 1, "300", "Liikunta"},
        {"Rautio", 1, "203", "Kemia"},
    };
    for (int i = 1; i <= 3; ++i) {
        const auto &o = opettajat[i - 1];
        p.opettajat[i].Nimi = QString::fromUtf8(o.nimi);
        p.opettajat[i].Kuvaus = QStringLiteral("Opettaa %1.").arg(i);
        p.opettajat[i].sukupuoli = o.sukupuoli;
        p.opettajat[i].luokka = QString::fromUtf8(o.luokka);
        p.opettajat[i].aine = i;
        p.aineet[i].Nimi = QString::fromUtf8(o.aine);
        p.aineet[i].opettaja = i;
    }
    p.huone = 0;
    p.kerros = 1;
    p.vahvuus = 7;
    p.uusix = 120;
    p.UusiY = 300;
}

class Tiedot : public ::testing::Test
{
protected:
    Tiedot() { pieniKoulu(p); }
    TestiPeli t;
    Peli &p = *t;
};

TEST_F(Tiedot, KaikkiHuoneetRivitJaKaytavalla)
{
    QStringList rivit = huoneetRivit(p);
    ASSERT_EQ(rivit.size(), 27);
    EXPECT_EQ(rivit[0], QStringLiteral("Ruokala\t\t\t1\t0\t(ei)"));
    EXPECT_EQ(rivit[1], QStringLiteral("Kirjasto\t\t\t2\t0\t(ei)"));
    EXPECT_EQ(rivit[2], QStringLiteral("Opettajainhuone\t\t1\t0\t(ei)"));
    EXPECT_EQ(rivit[3], QStringLiteral("Rehtorin kanslia\t\t1\t0\t(ei)"));
    EXPECT_EQ(rivit[4], QStringLiteral("Urheilukenttä\t\t1\t0\tKuovila"));
    EXPECT_EQ(rivit[5], QStringLiteral("Luokka 101\t\t1\t0\t(ei)"));
    EXPECT_EQ(rivit[13], QStringLiteral("Luokka 109\t\t1\t0\t(ei)"));
    // Two teachers in 203: the last one wins. Laura, leaving 203, is no longer counted in.
    EXPECT_EQ(rivit[16], QStringLiteral("Luokka 203\t\t2\t1\tRautio"));
    EXPECT_EQ(rivit[26], QStringLiteral("Luokka 213\t\t2\t0\t(ei)"));
    EXPECT_EQ(sarakkeet(rivit[16]), (QStringList{"Luokka 203", "2", "1", "Rautio"}));
    EXPECT_EQ(sarakkeet(huoneetOtsikko()), (QStringList{"Nimi", "Kerros", "Oppilaita", "Opettaja"}));
    EXPECT_EQ(rivinHuone(p, rivit[4]), 300);
    EXPECT_EQ(rivinHuone(p, rivit[2]), 4);
    EXPECT_EQ(rivinHuone(p, rivit[16]), 203);

    // The player and Niko are in the corridor.
    EXPECT_EQ(huoneidenUlkopuolella(p), QStringLiteral("Huoneiden ulkopuolella: 2 oppilas(ta). "));
    // With nobody in the corridors the list is still whole.
    p.huone = 2;
    p.hahmot[1].huone = 2;
    rivit = huoneetRivit(p);
    EXPECT_EQ(rivit.size(), 27);
    EXPECT_EQ(rivit[0], QStringLiteral("Ruokala\t\t\t1\t2\t(ei)"));
    EXPECT_EQ(huoneidenUlkopuolella(p), QStringLiteral("Huoneiden ulkopuolella: 0 oppilas(ta). "));
}

TEST_F(Tiedot, HuoneessaOlijatJaOpettaja)
{
    // The player is listed first, and only while he is in the room.
    HuoneenTiedot h = huoneenTiedot(p, 203);
    EXPECT_EQ(h.kerros, QStringLiteral("Kerros: 2"));
    EXPECT_EQ(h.opettaja, QStringLiteral("Opettaja: Rautio"));
    EXPECT_EQ(h.huoneessa, QStringLiteral("Huoneessa olijat (yht. 1 kpl):"));
    EXPECT_EQ(h.olijat, QStringList{"Jenni Koskinen"});

    p.huone = 203;
    p.hahmot[1].huone = 203;
    h = huoneenTiedot(p, 203);
    EXPECT_EQ(h.huoneessa, QStringLiteral("Huoneessa olijat (yht. 3 kpl):"));
    EXPECT_EQ(h.olijat, (QStringList{"Eetu Talvio", "Niko Salminen", "Jenni Koskinen"}));

    // A room with nobody teaching in it, and the library upstairs.
    h = huoneenTiedot(p, 3);
    EXPECT_EQ(h.opettaja, EiOpettajaa);
    EXPECT_EQ(h.kerros, QStringLiteral("Kerros: 2"));
    EXPECT_TRUE(h.olijat.isEmpty());
    EXPECT_EQ(huoneenTiedot(p, 300).opettaja, QStringLiteral("Opettaja: Kuovila"));

    // The teacher label leads to the teacher, zero-based; "(ei)" leads nowhere.
    EXPECT_EQ(opettajaLinkista(p, QStringLiteral("Opettaja: Rautio")), 2);
    EXPECT_EQ(opettajaLinkista(p, QStringLiteral("Opettaja: kuovila")), 1);
    EXPECT_EQ(opettajaLinkista(p, EiOpettajaa), -1);
}

TEST_F(Tiedot, OpettajanTekstit)
{
    const struct
    {
        int opettaja;
        const char *otsikko, *sukupuoli, *luokka, *aine;
        int huone;
    } tapaukset[] = {
        {0, "Opettaja Lehtisalo", "Sukupuoli: nainen", "Luokkahuone: 203", "Opetettava aine: äidinkieli",
         203},
        {1, "Opettaja Kuovila", "Sukupuoli: mies", "Luokkahuone: 300", "Opetettava aine: liikunta", 300},
        {2, "Opettaja Rautio", "Sukupuoli: mies", "Luokkahuone: 203", "Opetettava aine: kemia", 203},
    };
    for (const auto &c : tapaukset) {
        const OpettajanTiedot o = opettajanTiedot(p, c.opettaja);
        EXPECT_EQ(o.otsikko, QString::fromUtf8(c.otsikko));
        EXPECT_EQ(o.kuvaus, QStringLiteral("Opettaa %1.").arg(c.opettaja + 1));
        EXPECT_EQ(o.sukupuoli, QString::fromUtf8(c.sukupuoli));
        EXPECT_EQ(o.luokka, QString::fromUtf8(c.luokka));
        EXPECT_EQ(o.aine, QString::fromUtf8(c.aine));
        EXPECT_EQ(o.kuvake, 401 + c.opettaja);
        EXPECT_EQ(luokkaLinkista(p, o.luokka), c.huone);
    }
    EXPECT_EQ(opettajatRivit(p),
              (QStringList{"Lehtisalo        \t203\t\täidinkieli", "Kuovila        \t300\t\tliikunta",
                           "Rautio        \t203\t\tkemia"}));
}

TEST_F(Tiedot, OppilaanJaPelaajanTekstit)
{
    HahmonTiedot h = hahmonTiedot(p, 0);
    EXPECT_EQ(h.otsikko, QStringLiteral("Eetu Talvio"));
    EXPECT_EQ(h.kuvaus, QStringLiteral("Tämä olet sinä!"));
    EXPECT_EQ(h.kuvake, 301);
    EXPECT_EQ(h.alykkyys, 7);
    h = hahmonTiedot(p, 2);
    EXPECT_EQ(h.otsikko, QStringLiteral("Jenni Koskinen"));
    EXPECT_EQ(h.kuvaus, QStringLiteral("Tietää kaikkien juorut."));
    EXPECT_EQ(h.kuvake, 309);
    EXPECT_EQ(h.alykkyys, 6);

    // The player has no friendship; a pupil's room leads to the room, "(ei)" nowhere.
    HahmonSijainti s = hahmonSijainti(p, 0);
    EXPECT_EQ(s.kerros, QStringLiteral("Kerroksessa: \n1"));
    EXPECT_EQ(s.huone, EiHuonetta);
    EXPECT_FALSE(s.ystavyysNakyy);
    EXPECT_EQ(huoneLinkista(p, s.huone), 0);
    s = hahmonSijainti(p, 2);
    EXPECT_EQ(s.kerros, QStringLiteral("Kerroksessa: \n2"));
    EXPECT_EQ(s.huone, QStringLiteral("Huoneessa: \nLuokka 203"));
    EXPECT_TRUE(s.ystavyysNakyy);
    EXPECT_FLOAT_EQ(s.ystavyys, 12.6f);
    EXPECT_EQ(huoneLinkista(p, s.huone), 203);
    // Leaving a room still names it.
    EXPECT_EQ(hahmonSijainti(p, 3).huone, QStringLiteral("Huoneessa: \nLuokka 203"));
}

TEST_F(Tiedot, KuvaOnOtettuHahmonKohdalta)
{
    // Before any floor is loaded the picture is a plain dark square.
    QImage kuva = hahmonKuva(p, 1);
    EXPECT_EQ(kuva.size(), QSize(100, 100));
    EXPECT_EQ(kuva.pixel(50, 50), kuva.pixel(0, 0));

    // A marked pixel at a figure's position lands at (34, 34) of its picture.
    // Floor 2 is parked (the player is on floor 1): its picture comes from the kept tiles.
    for (int k = 1; k <= 2; ++k) {
        QImage kuva(800, 800, QImage::Format_RGB32);
        kuva.fill(k == 1 ? Qt::white : Qt::gray);
        p.karttakuvat.asetaKerros(k, kuva);
    }
    p.karttakuvat.elavaksi(1);
    ASSERT_TRUE(p.karttakuvat.pKarttaT[2].pysakoity());
    p.karttakuvat.pKarttaT[2].asetaPikseli(p.hahmot[2].x, p.hahmot[2].y, qRgb(255, 0, 0));
    p.karttakuvat.pKarttaT[1].asetaPikseli(p.uusix, p.UusiY, qRgb(0, 0, 255));
    kuva = hahmonKuva(p, 2);
    EXPECT_EQ(kuva.pixel(34, 34), qRgb(255, 0, 0));
    EXPECT_EQ(kuva.pixel(35, 34), QColor(Qt::gray).rgb());
    kuva = hahmonKuva(p, 0);
    EXPECT_EQ(kuva.pixel(34, 34), qRgb(0, 0, 255));
}

TEST_F(Tiedot, KaikkiOppilaatRivitJaMuutokset)
{
    p.lunttikaveri = 2;
    const QStringList rivit = oppilaatRivit(p);
    const QString tyhja20(20, QLatin1Char(' '));
    ASSERT_EQ(rivit.size(), 4);
    EXPECT_EQ(rivit[0],
              QStringLiteral("Eetu Talvio\t\t1\t(ei)") + tyhja20.left(16) + QStringLiteral("\t|||||||"));
    EXPECT_EQ(rivit[1], QStringLiteral("Niko Salminen\t\t1\t(ei)") + tyhja20.left(16)
                            + QStringLiteral("\t||||\t|||||||||||\t"));
    EXPECT_EQ(rivit[2], QStringLiteral("Jenni Koskinen\t\t2\tLuokka 203") + tyhja20.left(10)
                            + QStringLiteral("\t||||||\t|||||||||||||\tL"));
    EXPECT_EQ(rivit[3].section(QLatin1Char('\t'), 3, 3), QStringLiteral("Luokka 203") + tyhja20.left(10));

    // A long room name is cut to 20 characters.
    p.hahmot[1].huone = 5;
    EXPECT_EQ(oppilaatRivit(p)[1].section(QLatin1Char('\t'), 3, 3), QStringLiteral("Rehtorin kanslia    "));
    p.hahmot[1].huone = 0;

    // The change detector: rooms, floors and friendships, but not the contract partner.
    const qint64 alku = oppilaidenMuutossumma(p);
    p.lunttikaveri = 1;
    EXPECT_EQ(oppilaidenMuutossumma(p), alku);
    p.ystavyys[1] += 2;
    EXPECT_NE(oppilaidenMuutossumma(p), alku);
    p.ystavyys[1] -= 2;
    p.kerros = 2;
    EXPECT_NE(oppilaidenMuutossumma(p), alku);
    p.kerros = 1;
    p.hahmot[3].huone = 203;
    EXPECT_NE(oppilaidenMuutossumma(p), alku);
}

// --- The carousel

int pyorita(Karuselli &k)
{
    int kuvia = 0;
    while (k.askel())
        ++kuvia;
    return kuvia;
}

// The figure nearest the viewer: the lowest and largest rectangle.
int edessaKuvissa(const Karuselli &k)
{
    int paras = -1;
    double korkein = -1;
    for (int i = 0; i <= k.hahmoja(); ++i) {
        const QRectF r = k.kuva(i, QSizeF(380, 120));
        if (r.height() > korkein)
            korkein = r.height(), paras = i;
    }
    return paras;
}

TEST(KaruselliSaannot, ValittuKaantyyEteen)
{
    const int n = 14;
    struct Tapaus
    {
        int hahmoi;
        int kaannoksia; // turns from position 0
    };
    // The player stands in front already; pupil 1 is one left turn away (0 wraps to n);
    // pupil n is at position 1, which left turns reach only the long way round.
    const Tapaus tapaukset[] = {{0, 0}, {1, 1}, {2, 2}, {7, 7}, {n, n}};
    for (const Tapaus &c : tapaukset) {
        Karuselli k(n);
        k.NaytaOppilas(c.hahmoi);
        const int kuvia = pyorita(k);
        EXPECT_EQ(k.asema, k.kohde(c.hahmoi)) << c.hahmoi;
        EXPECT_EQ(k.edessa(), c.hahmoi) << c.hahmoi;
        EXPECT_EQ(edessaKuvissa(k), c.hahmoi) << c.hahmoi;
        // One turn is 2 pi / 15 in steps of 0.15: three frames.
        EXPECT_EQ(kuvia, 3 * c.kaannoksia) << c.hahmoi;
    }

    // From pupil 5 to pupil 3 the target position is higher: left turns again; from pupil 3
    // back to 5 right turns. Either way the chosen one ends in front.
    Karuselli k(n);
    for (int hahmoi : {5, 3, 5, 0, 14, 1}) {
        k.NaytaOppilas(hahmoi);
        pyorita(k);
        EXPECT_EQ(edessaKuvissa(k), hahmoi);
        EXPECT_FALSE(k.kaantyy());
    }
    // A whole round right comes back to zero.
    Karuselli r(n);
    for (int i = 0; i <= n; ++i)
        r.LiikutaOikealle();
    pyorita(r);
    EXPECT_EQ(r.asema, 0);
    EXPECT_DOUBLE_EQ(r.kulma, 0);
    // One left from zero wraps to n with the matching angle.
    r.LiikutaVasemmalle();
    pyorita(r);
    EXPECT_EQ(r.asema, n);
    EXPECT_NEAR(r.kulma, 2 * std::numbers::pi - 2 * std::numbers::pi / (n + 1), 1e-9);
    EXPECT_EQ(r.edessa(), 1);
}

TEST(KaruselliSaannot, HiiriLoytaaKuvan)
{
    Karuselli k(14);
    const QSizeF koko(380, 120);
    // Figures lower on the strip are larger: the front one is the largest of all.
    const QRectF eteen = k.kuva(0, koko);
    EXPECT_NEAR(eteen.width(), 0.95 * (60 + 15 - 16), 1e-9);
    EXPECT_EQ(k.kohdassa(eteen.center(), koko), 0);
    EXPECT_EQ(k.kohdassa(QPointF(2, 2), koko), -1);
    // Edges do not count: the rectangle must strictly contain the point.
    EXPECT_NE(k.kohdassa(eteen.topLeft(), koko), 0);
}

// --- The windows

void sovellus()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "info_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

class Ikkunat : public ::testing::Test
{
protected:
    Ikkunat()
    {
        pieniKoulu(p);
        p.nakyma = &paa;
        paa.resize(1200, 900);
        paa.show();
        paa.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&paa));
        tiedot->kytke();
        paa.teeHahmoValikko();
        paa.muutaMenut(true);
    }

    QList<QWidget *> ikkunat()
    {
        QList<QWidget *> l;
        for (QMdiSubWindow *w : paa.alue()->subWindowList())
            if (w->widget() && !w->testAttribute(Qt::WA_WState_Hidden))
                l << w->widget();
        return l;
    }
    QStringList otsikot()
    {
        QStringList l;
        for (QWidget *w : ikkunat())
            l << w->windowTitle();
        return l;
    }
    void poistaSuljetut() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QAction *kohta(const char *valikko, const QString &teksti)
    {
        for (QAction *a : paa.valikko(QString::fromLatin1(valikko))->actions())
            if (a->text() == teksti)
                return a;
        return nullptr;
    }

    struct Sovellus
    {
        Sovellus() { sovellus(); }
    } sovellus_;
    TestiPeli t;
    Peli &p = *t;
    PaaIkkuna paa{p};
    Tietoikkunat *tiedot = new Tietoikkunat(p, paa, &paa);
};

TEST_F(Ikkunat, ValikkoAvaaJaEscSulkee)
{
    struct Tapaus
    {
        QAction *komento;
        const char *otsikko;
        const char *nimi;
    };
    const Tapaus tapaukset[] = {
        {paa.toiminto(QStringLiteral("mnuKHuoneet")), "Kaikki huoneet", "fhuoneet"},
        {paa.toiminto(QStringLiteral("mnuOKaikki")), "Kaikki oppilaat", "foppilaat"},
        {paa.toiminto(QStringLiteral("mnuKOpettajat")), "Kaikki opettajat", "fopettajat"},
        {kohta("mnuPelihahmo", QStringLiteral("Eetu Talvio")), "Eetu Talvio", "fpelihahmo"},
        {kohta("mnuPelihahmo", QStringLiteral("Jenni Koskinen")), "Jenni Koskinen", "fpelihahmo"},
        {kohta("mnuOpettaja", QStringLiteral("Kuovila (liikunta)")), "Opettaja Kuovila", "fopettaja"},
        {kohta("mnuH200", QStringLiteral("203")), "Luokka 203", "fhuone"},
        {kohta("mnuHuone", QStringLiteral("Urheilukenttä")), "Urheilukenttä", "fhuone"},
    };
    for (const Tapaus &c : tapaukset) {
        ASSERT_NE(c.komento, nullptr) << c.otsikko;
        EXPECT_TRUE(c.komento->isEnabled()) << c.otsikko;
        // Every command makes a new window of its own.
        c.komento->trigger();
        c.komento->trigger();
        ASSERT_EQ(ikkunat().size(), 2) << c.otsikko;
        for (QWidget *w : ikkunat()) {
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.otsikko));
            EXPECT_EQ(w->objectName(), QString::fromLatin1(c.nimi));
            EXPECT_NE(tagi(w), QStringLiteral("nounload"));
        }
        // Esc closes the window it is pressed in, also from the list inside it.
        QWidget *w = ikkunat().constLast();
        QWidget *kohde = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(kohde, Qt::Key_Escape);
        poistaSuljetut();
        EXPECT_EQ(ikkunat().size(), 1) << c.otsikko;
        // Delete closes them all.
        QTest::keyClick(ikkunat().constFirst(), Qt::Key_Delete);
        poistaSuljetut();
        EXPECT_TRUE(ikkunat().isEmpty()) << c.otsikko;
    }
    // Windows know their icons: the pupil's set, the teacher's number.
    tiedot->NaytaHahmo(2);
    EXPECT_FALSE(ikkunat().constLast()->windowIcon().isNull());
    // A negative pupil index opens nothing.
    EXPECT_EQ(tiedot->NaytaHahmo(-1), nullptr);
    EXPECT_EQ(ikkunat().size(), 1);
}

TEST_F(Ikkunat, HuoneIkkunaSeuraaTulijoitaJaAvaaOpettajan)
{
    auto *h = qobject_cast<HuoneIkkuna *>(tiedot->NaytaHuone(203));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->lKerros->text(), QStringLiteral("Kerros: 2"));
    EXPECT_EQ(h->lOpettaja->text(), QStringLiteral("Opettaja: Rautio"));
    EXPECT_EQ(h->lH->count(), 1);

    // The player walks in: the 500 ms timer notices the new count.
    p.huone = 203;
    t.aikataulu.etene(HuoneIkkuna::PaivitysMs);
    ASSERT_EQ(h->lH->count(), 2);
    EXPECT_EQ(h->lH->item(0)->text(), QStringLiteral("Eetu Talvio"));
    EXPECT_EQ(h->lHuoneessa->text(), QStringLiteral("Huoneessa olijat (yht. 2 kpl):"));

    // A click on the teacher opens the teacher's window; double click on a name the pupil's.
    QTest::mouseClick(h->lOpettaja, Qt::LeftButton);
    EXPECT_EQ(otsikot().constLast(), QStringLiteral("Opettaja Rautio"));
    QListWidgetItem *jenni = h->lH->item(1);
    emit h->lH->itemDoubleClicked(jenni);
    EXPECT_EQ(otsikot().constLast(), QStringLiteral("Jenni Koskinen"));

    // A room nobody teaches in: "(ei)", no hand, and the click leads nowhere.
    auto *k = qobject_cast<HuoneIkkuna *>(tiedot->NaytaHuone(3));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->lOpettaja->text(), EiOpettajaa);
    EXPECT_NE(k->lOpettaja->cursor().shape(), kasiKursori().shape());
    const int ennen = ikkunat().size();
    QTest::mouseClick(k->lOpettaja, Qt::LeftButton);
    EXPECT_EQ(ikkunat().size(), ennen);
}

TEST_F(Ikkunat, ListoistaAvautuvatYksittaiset)
{
    auto *huoneet = qobject_cast<KaikkiHuoneet *>(tiedot->naytaHuoneet());
    ASSERT_NE(huoneet, nullptr);
    EXPECT_EQ(huoneet->lhuoneet->topLevelItemCount(), 27);
    EXPECT_EQ(huoneet->lhuoneet->rivit(), huoneetRivit(p));
    EXPECT_EQ(huoneet->lei->text(), QStringLiteral("Huoneiden ulkopuolella: 2 oppilas(ta). "));
    emit huoneet->lhuoneet->itemDoubleClicked(huoneet->lhuoneet->topLevelItem(4), 0);
    EXPECT_EQ(otsikot().constLast(), QStringLiteral("Urheilukenttä"));

    // The list follows the corridor count once a second.
    p.hahmot[1].huone = 2;
    t.aikataulu.etene(KaikkiHuoneet::PaivitysMs);
    EXPECT_EQ(huoneet->lei->text(), QStringLiteral("Huoneiden ulkopuolella: 1 oppilas(ta). "));
    EXPECT_EQ(huoneet->lhuoneet->topLevelItem(0)->text(2), QStringLiteral("1"));

    auto *opettajat = qobject_cast<KaikkiOpettajat *>(tiedot->naytaOpettajat());
    ASSERT_NE(opettajat, nullptr);
    EXPECT_EQ(opettajat->lopettajat->rivit(), opettajatRivit(p));
    emit opettajat->lopettajat->itemDoubleClicked(opettajat->lopettajat->topLevelItem(1), 0);
    auto *kuovila = qobject_cast<OpettajaIkkuna *>(paa.alue()->activeSubWindow()->widget());
    ASSERT_NE(kuovila, nullptr);
    EXPECT_EQ(kuovila->windowTitle(), QStringLiteral("Opettaja Kuovila"));
    EXPECT_EQ(kuovila->lsukupuoli->text(), QStringLiteral("Sukupuoli: mies"));
    EXPECT_EQ(kuovila->lAine->text(), QStringLiteral("Opetettava aine: liikunta"));
    // The classroom always shows the hand and leads to the room.
    EXPECT_EQ(kuovila->lLuokka->cursor().shape(), kasiKursori().shape());
    QTest::mouseClick(kuovila->lLuokka, Qt::LeftButton);
    EXPECT_EQ(otsikot().constLast(), QStringLiteral("Urheilukenttä"));
}

TEST_F(Ikkunat, PelihahmoIkkuna)
{
    auto *eetu = qobject_cast<HahmoIkkuna *>(tiedot->NaytaHahmo(0));
    ASSERT_NE(eetu, nullptr);
    EXPECT_EQ(eetu->lKuvaus->text(), QStringLiteral("Tämä olet sinä!"));
    EXPECT_DOUBLE_EQ(eetu->sVahvuus->arvo(), 7);
    EXPECT_FALSE(eetu->sYstavyys->isVisible());
    EXPECT_FALSE(eetu->lYstavyys->isVisible());

    auto *jenni = qobject_cast<HahmoIkkuna *>(tiedot->NaytaHahmo(2));
    ASSERT_NE(jenni, nullptr);
    EXPECT_EQ(jenni->lKuvaus->text(), QStringLiteral("Tietää kaikkien juorut."));
    EXPECT_TRUE(jenni->sYstavyys->isVisible());
    EXPECT_FLOAT_EQ(jenni->sYstavyys->arvo(), 12.6f);
    EXPECT_EQ(jenni->lHuone->text(), QStringLiteral("Huoneessa: \nLuokka 203"));

    // The 200 ms timer follows her out of the room and her friendship.
    p.hahmot[2].huone = 0;
    p.hahmot[2].kerros = 1;
    p.ystavyys[2] = 18;
    t.aikataulu.etene(HahmoIkkuna::PaivitysMs);
    EXPECT_EQ(jenni->lHuone->text(), EiHuonetta);
    EXPECT_EQ(jenni->lKerros->text(), QStringLiteral("Kerroksessa: \n1"));
    EXPECT_DOUBLE_EQ(jenni->sYstavyys->arvo(), 18);
    const int ennen = ikkunat().size();
    QTest::mouseClick(jenni->lHuone, Qt::LeftButton);
    EXPECT_EQ(ikkunat().size(), ennen);

    // Back in 203 the room label opens the room.
    p.hahmot[2].huone = 203;
    t.aikataulu.etene(HahmoIkkuna::PaivitysMs);
    QTest::mouseClick(jenni->lHuone, Qt::LeftButton);
    EXPECT_EQ(otsikot().constLast(), QStringLiteral("Luokka 203"));
}

TEST_F(Ikkunat, KaikkiOppilaatKaruselli)
{
    auto *o = qobject_cast<Oppilaat *>(tiedot->naytaOppilaat());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->loppilaat->rivit(), oppilaatRivit(p));
    EXPECT_EQ(o->loppilaat->topLevelItem(2)->text(0), QStringLiteral("Jenni Koskinen"));
    EXPECT_EQ(o->loppilaat->topLevelItem(2)->text(2), QStringLiteral("Luokka 203"));
    EXPECT_TRUE(o->loppilaat->topLevelItem(2)->text(5).isEmpty());
    // The cheat-contract partner gets its "L" in a column of its own.
    p.lunttikaveri = 2;
    p.ystavyys[2] += 3; // a change the list notices
    t.aikataulu.etene(Oppilaat::PaivitysMs);
    ASSERT_GE(o->loppilaat->columnCount(), 6);
    EXPECT_FALSE(o->loppilaat->isColumnHidden(5));
    EXPECT_EQ(o->loppilaat->topLevelItem(2)->text(5), QStringLiteral("L"));

    // A click on a row turns the carousel; the frames run on the window's timer.
    QTreeWidgetItem *jenni = o->loppilaat->topLevelItem(2);
    emit o->loppilaat->itemClicked(jenni, 0);
    EXPECT_TRUE(o->karuselli().kaantyy());
    EXPECT_EQ(o->loppilaat->valittuRivi(), 2);
    t.aikataulu.etene(50 * Oppilaat::KuvaMs);
    EXPECT_FALSE(o->karuselli().kaantyy());
    EXPECT_EQ(o->karuselli().edessa(), 2);

    // The figure in front is drawn whole, stretched to its rectangle down to its feet.
    const QRectF eteen = o->karuselli().kuva(2, o->pKuvat->size());
    const QImage &kaista = o->pKuvat->pKuvatT;
    int kuvaa = 0;
    for (int y = int(eteen.top() + 0.75 * eteen.height()); y < int(eteen.bottom()); ++y)
        for (int x = int(eteen.left()); x < int(eteen.right()); ++x)
            kuvaa += kaista.pixel(x, y) != o->tausta().pixel(x, y);
    EXPECT_GT(kuvaa, eteen.width()) << "the lowest quarter of the figure is missing";

    // A press on the figure in front opens its window.
    QTest::mouseMove(o->pKuvat, eteen.center().toPoint());
    EXPECT_EQ(o->pKuvat->toolTip(), QStringLiteral("Jenni Koskinen"));
    QTest::mousePress(o->pKuvat, Qt::LeftButton, {}, eteen.center().toPoint());
    EXPECT_EQ(otsikot().constLast(), QStringLiteral("Jenni Koskinen"));

    // The right button on another figure turns to it and opens it at once.
    const QRectF eetu = o->karuselli().kuva(0, o->pKuvat->size());
    QTest::mouseMove(o->pKuvat, eetu.center().toPoint());
    ASSERT_EQ(o->pKuvat->tagi, 0);
    QTest::mousePress(o->pKuvat, Qt::RightButton, {}, eetu.center().toPoint());
    EXPECT_EQ(otsikot().constLast(), QStringLiteral("Eetu Talvio"));
    EXPECT_EQ(o->loppilaat->valittuRivi(), 0);

    // Enter in the list opens the chosen row; the list follows the state twice a second.
    auto *lista = qobject_cast<Oppilaat *>(tiedot->naytaOppilaat());
    ASSERT_NE(lista, nullptr);
    lista->loppilaat->valitseRivi(3);
    lista->loppilaat->setFocus();
    QTest::keyClick(lista->loppilaat, Qt::Key_Return);
    EXPECT_EQ(otsikot().constLast(), QStringLiteral("Laura Mattila"));
    p.hahmot[3].huone = 3;
    t.aikataulu.etene(Oppilaat::PaivitysMs);
    EXPECT_EQ(o->loppilaat->topLevelItem(3)->text(2), QStringLiteral("Kirjasto"));
}

} // namespace
