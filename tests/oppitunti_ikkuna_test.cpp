// The lesson window in the main window: the cheat-note buttons, the note passed along a row as
// it is drawn on the classroom, the note box and a click on its text.
#include "core/Aika.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "lessons/ikkunat/OppituntiIkkuna.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "social/Lunttiehdot.h"
#include "tuki/TestiPeli.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void sovellus()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "oppitunti_ikkuna_test";
        static char *argv[] = {nimi, nullptr};
        new QApplication(argc, argv);
    }
}

class Komennot : public PeliKomennot
{
public:
    void uusiPeli(int) override {}
    void pysaytaTaiJatka() override {}
    void eteen() override {}
    void tallennaLopuksi() override {}
};

QByteArray skripti(const QStringList &rivit)
{
    QByteArray b;
    for (int i = 0; i < rivit.size(); ++i) {
        b += '"' + rivit[i].toLatin1() + '"';
        if (i + 1 < rivit.size())
            b += "\r\n";
    }
    while (b.size() % 4 != 0)
        b += '\0';
    return b;
}

// Monday's 9 o'clock lesson in 101 with one question to the player, the whole class seated.
class TuntiIkkuna : public ::testing::Test
{
protected:
    TuntiIkkuna()
    {
        LataaKarttaIkkuna(p);
        VapautaTauot(p);
        p.paiva = 1;
        p.aika = Aika::hms(8, 57, 0);
        p.nakyma = &paa;
        paa.asetaKomennot(&komennot);
        paa.resize(1000, 700);
        paa.show();
        paa.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&paa));
        KytkeOppitunti(p, tunti, paa);
        p.korvatutResurssit[QStringLiteral(":/data/12")]
            = skripti({QStringLiteral("0k!Mitä tiedät?|oikea|vaara1|vaara2|vaara3|"), QStringLiteral("0#!")});
        for (int i = 1; i <= p.hahmoja; ++i)
            p.hahmot[i].huone = 0;
        EXPECT_TRUE(p.kohtaukset.avaa(KohtausId::Oppitunti, 101));
        t.aikataulu.etene(Oppitunti::SiirtymaMs);
        w = ikkuna();
        for (int i = 1; i <= p.hahmoja; ++i) {
            p.hahmot[i].huone = 101;
            p.hahmot[i].luokkax = -5;
        }
    }
    OppituntiIkkuna *ikkuna()
    {
        for (QMdiSubWindow *s : paa.alue()->subWindowList())
            if (auto *o = qobject_cast<OppituntiIkkuna *>(s->widget()))
                return o;
        return nullptr;
    }
    // The classroom as the window shows it.
    QColor piste(int x, int y) { return QColor(w->grab().toImage().pixel(x, y)); }

    struct Sovellus
    {
        Sovellus() { sovellus(); }
    } sovellus_;
    TestiPeli t;
    Peli &p = *t;
    Komennot komennot;
    PaaIkkuna paa{p};
    Oppitunti tunti{p};
    OppituntiIkkuna *w = nullptr;
};

TEST_F(TuntiIkkuna, LunttilappuOstetaanNahdaanJaPannaanPois)
{
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cllappu->text(), QStringLiteral("&Osta lunttilappu"));
    EXPECT_EQ(w->cllappuk->text(), QStringLiteral("&Katso lunttilappu"));
    EXPECT_FALSE(w->cllappu->isEnabled());
    EXPECT_FALSE(w->cllappuk->isEnabled());
    EXPECT_FALSE(w->pllappu->isVisible());
    // The buttons sit between the classroom and the speech box, side by side.
    EXPECT_GE(w->Frame1->geometry().top(), OppituntiIkkuna::LuokkaKorkeus);
    EXPECT_LE(w->Frame1->mapTo(w, w->cllappu->geometry().bottomLeft()).y(), w->pPuheet->geometry().top());
    EXPECT_LT(w->cllappu->geometry().right(), w->cllappuk->geometry().left());
    EXPECT_GE(w->cllappu->width(), w->cllappu->sizeHint().width());

    // The class sits, the question comes.
    t.aikataulu.etene(Oppitunti::AnimaatioMs + 2);
    ASSERT_TRUE(tunti.venaa());
    EXPECT_TRUE(w->cllappu->isEnabled());
    EXPECT_FALSE(w->cllappuk->isEnabled());

    // Alt+O is the button's while it is enabled, not the menu bar's "&Ohje".
    ASSERT_TRUE(w->cPV->hasFocus());
    QTest::keyClick(w->cPV, Qt::Key_O, Qt::AltModifier);
    ASSERT_FALSE(t.dialogit.naytetyt.empty());
    EXPECT_EQ(t.dialogit.naytetyt.back().teksti,
              QStringLiteral("Et ole solminut kenenkään kanssa lunttaussopimusta!"));
    EXPECT_EQ(paa.menuBar()->activeAction(), nullptr);

    // Pupil 8 sits in column 1 of the front row, next to the player.
    p.lunttikaveri = 8;
    p.hahmot[8].alykkyys = 19;
    p.rahat = euroina(1);
    const QColor ennen = piste(28 + 3, Oppitunti::LappuEtuY + 1);
    QTest::mouseClick(w->cllappu, Qt::LeftButton);
    EXPECT_EQ(p.rahat, euroina(1) - lunttiehdot::lappuhinta(19));
    EXPECT_FALSE(w->cllappu->isEnabled());
    t.aikataulu.etene(Oppitunti::LappuAskelMs);
    EXPECT_EQ(piste(68 + 3, Oppitunti::LappuEtuY + 1), QColor(Qt::white)) << "on the partner's desk";
    EXPECT_FALSE(w->cllappuk->isEnabled());
    t.aikataulu.etene(Oppitunti::LappuAskelMs);
    EXPECT_EQ(piste(28 + 3, Oppitunti::LappuEtuY + 1), QColor(Qt::white)) << "on the player's desk";
    EXPECT_NE(ennen, QColor(Qt::white));
    EXPECT_NE(piste(68 + 3, Oppitunti::LappuEtuY + 1), QColor(Qt::white));
    ASSERT_TRUE(w->cllappuk->isEnabled());

    // A look: the box with the note's text (unless the teacher saw it and speaks first).
    QTest::mouseClick(w->cllappuk, Qt::LeftButton);
    if (tunti.nakyma().odottaa)
        tunti.jatka();
    ASSERT_TRUE(w->pllappu->isVisible());
    EXPECT_EQ(w->lllappu->text(), tunti.nakyma().lapunTeksti);
    EXPECT_TRUE(w->pllappu->geometry().bottom() < OppituntiIkkuna::LuokkaKorkeus);
    // A click on the text puts the note away, from the box and from the desk.
    QTest::mouseClick(w->lllappu, Qt::LeftButton);
    EXPECT_FALSE(w->pllappu->isVisible());
    EXPECT_EQ(piste(28 + 3, Oppitunti::LappuEtuY + 1), ennen);
    EXPECT_TRUE(w->cllappuk->isEnabled()) << "he may look again until he answers";
}

} // namespace
