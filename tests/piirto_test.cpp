// Frame-by-frame drawing of the map: only the figures that changed are drawn again and only
// the changed parts of the view copied, and the picture is still exactly the one that drawing
// every figure and copying the whole view on every frame gives.
#include "core/Aika.h"
#include "kulku/Kulku.h"
#include "map/Kavely.h"
#include "map/Liike.h"
#include "map/Piirto.h"
#include "tuki/TestiPeli.h"

#include <QGuiApplication>
#include <QPainter>
#include <utility>
#include <gtest/gtest.h>

namespace {

void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nimi[] = "piirto_test";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

// The real school on the manual clock, the day's programme read, at a break.
struct Koulu
{
    explicit Koulu(bool kaikkiJokaKehys)
    {
        varmistaSovellus();
        Peli &p = *t;
        LueAvainvarit(p, p.ohjelmakansio);
        LataaKarttaIkkuna(p);
        kulku = std::make_unique<Kulku>(p);
        kulku->uusiPeli(0);
        p.Rnd.siemen(17);
        kulku->nappainPainettu(32);
        kulku->nappainVapautettu();
        p.nakymakuvat.kaikkiJokaKehys = kaikkiJokaKehys;
        // What the window shows: the parts of the view that the frames say changed, painted as
        // the window paints them.
        naytto = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
        naytto.fill(Qt::magenta);
        p.nakymakuvat.nakymaMuuttui = [this] {
            Nakymakuvat &nk = t->nakymakuvat;
            const QRegion alue = std::exchange(nk.paivitettava, QRegion());
            QPainter maalari(&naytto);
            if (alue.isEmpty()) {
                MaalaaNakyma(*t, maalari, QRect(0, 0, NakymaLeveys, NakymaKorkeus));
                ++kokonaisia;
                return;
            }
            MaalaaNakyma(*t, maalari, alue);
            ++osittaisia;
        };
    }

    TestiPeli t;
    std::unique_ptr<Kulku> kulku;
    QImage naytto;
    int kokonaisia = 0;
    int osittaisia = 0;
};

// The whole view as the window would paint it now (nothing copied out of the floor).
QImage nakymaNyt(const Peli &p)
{
    QImage kuva(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
    QPainter maalari(&kuva);
    MaalaaNakyma(p, maalari, QRect(0, 0, NakymaLeveys, NakymaKorkeus));
    return kuva;
}

// The first differing pixel of two pictures, for the failure message.
QString ero(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("koko %1x%2 / %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 / %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

} // namespace

TEST(Piirto, MuuttuneetPiirtaenSamaKuvaKuinKaikkiPiirtaen)
{
    Koulu kaikki(true), muuttuneet(false);
    struct Askel
    {
        int nappain; // -1 none
        int ms;
    };
    // The player walks about the corridor, stops, turns, takes the stairs up and back down; the
    // pupils wander about the break and start for their lessons; the floors are wiped every
    // five seconds.
    const Askel kavely[] = {{39, 1500}, {-1, 700}, {38, 900}, {37, 2500}, {-1, 1500}, {40, 600},
                            {39, 800},  {38, 300}, {-1, 3000}, {37, 1200}, {40, 1500}, {39, 2000}};
    for (Koulu *k : {&kaikki, &muuttuneet})
        (*k->t).aika = Aika::hms(9, 47, 30);

    int tarkistuksia = 0;
    int irrotuksia = 0;
    int askel = 0;
    // Floor changes seen, and pupils out on each floor when the player changed floors.
    int vaihtoja = 0;
    int kerroksenPelaaja = (*muuttuneet.t).kerros;
    int oppilaitaKerroksissa[3] = {};
    for (const Askel &a : kavely) {
        for (int ms = 0; ms < a.ms; ms += 10, ++askel) {
            for (Koulu *k : {&kaikki, &muuttuneet}) {
                Peli &p = *k->t;
                if (a.nappain < 0)
                    k->kulku->nappainVapautettu();
                else
                    k->kulku->nappainPainettu(a.nappain);
                // Now and then a pupil takes the stairs and dissolves off the floor he left.
                if (askel % 700 == 350)
                    for (int i = 1; i <= p.hahmoja; ++i)
                        if (p.hahmot[i].huone == 0) {
                            VaihdaKerros(p, i, p.hahmot[i].kerros == 1 ? 2 : 1);
                            break;
                        }
                // At the stairs on the corridor (both floors have them there) the player goes to
                // the other floor, up once and later back down: the floor left is parked.
                if ((askel >= 500 && vaihtoja == 0) || (askel >= 1100 && vaihtoja == 1)) {
                    if (p.kerros == kerroksenPelaaja && !p.nakymakuvat.kerrosVaihtuu) {
                        p.uusix = 209;
                        p.UusiY = 188;
                        VaihdaKerros(p, 0, p.kerros == 1 ? 2 : 1);
                    }
                }
                // Figures do not overlap when they walk, but a blow's knock-back or a loaded game
                // may put one over another: two pupils are pushed half over the player.
                if (askel % 500 == 250)
                    for (int i = 1, n = 0; i <= p.hahmoja && n < 2; ++i) {
                        Hahmo &h = p.hahmot[i];
                        if (h.huone == 0 && (i + askel / 500) % 3 == 0) {
                            h.kerros = p.kerros;
                            h.x = p.uusix + (n == 0 ? 14 : -12);
                            h.y = p.UusiY + (n == 0 ? 9 : -16);
                            ++n;
                        }
                    }
                k->t.aikataulu.etene(10);
            }
            Peli &pa = *kaikki.t;
            Peli &pb = *muuttuneet.t;
            ASSERT_EQ(pa.uusix, pb.uusix) << "step " << askel;
            ASSERT_EQ(pa.UusiY, pb.UusiY) << "step " << askel;
            ASSERT_EQ(pa.kerros, pb.kerros) << "step " << askel;
            if (pb.kerros != kerroksenPelaaja) {
                kerroksenPelaaja = pb.kerros;
                ++vaihtoja;
                for (int i = 1; i <= pb.hahmoja; ++i)
                    if (pb.hahmot[i].huone == 0)
                        ++oppilaitaKerroksissa[pb.hahmot[i].kerros];
            }
            // Only the player's floor is a full picture (from the first frame on: the floors are
            // loaded parked); the other one is kept in tiles.
            for (int kerros : {1, 2}) {
                if (kerros != pb.kerros) {
                    ASSERT_TRUE(pb.karttakuvat.pKarttaT[kerros].pysakoity()) << "floor " << kerros << " step " << askel;
                } else if (askel >= 5) {
                    ASSERT_FALSE(pb.karttakuvat.pKarttaT[kerros].pysakoity()) << "floor " << kerros << " step " << askel;
                }
            }
            for (int kerros : {1, 2})
                ASSERT_EQ(pa.karttakuvat.pKarttaT[kerros].kokonaan(), pb.karttakuvat.pKarttaT[kerros].kokonaan())
                    << "floor " << kerros << " step " << askel << " "
                    << qPrintable(ero(pa.karttakuvat.pKarttaT[kerros].kokonaan(),
                                      pb.karttakuvat.pKarttaT[kerros].kokonaan()));
            ASSERT_EQ(nakymaNyt(pa), nakymaNyt(pb))
                << "view step " << askel << " " << qPrintable(ero(nakymaNyt(pa), nakymaNyt(pb)));
            // Now and then the view picture itself is taken out of the floor (a message written
            // on it, a test reading it): it is the same picture, and the frames go on from there.
            if (askel % 97 == 0) {
                ASSERT_EQ(NakymanKuva(pa), NakymanKuva(pb))
                    << "view picture step " << askel << " " << qPrintable(ero(NakymanKuva(pa), NakymanKuva(pb)));
                ++irrotuksia;
            }
            ASSERT_EQ(kaikki.naytto, muuttuneet.naytto)
                << "screen step " << askel << " " << qPrintable(ero(kaikki.naytto, muuttuneet.naytto));
            ++tarkistuksia;
        }
    }
    Peli &p = *muuttuneet.t;
    EXPECT_GT(tarkistuksia, 1500);
    EXPECT_GT(p.nakymakuvat.tyhjennyksia[1], 2) << "the floors were wiped on the way";
    EXPECT_GT(muuttuneet.osittaisia, 100) << "most frames copy only the changed boxes";
    EXPECT_LT(muuttuneet.kokonaisia, kaikki.kokonaisia / 2);
    EXPECT_GT(irrotuksia, 10);
    EXPECT_EQ(vaihtoja, 2) << "up the stairs and back down";
    EXPECT_GT(oppilaitaKerroksissa[1], 0);
    EXPECT_GT(oppilaitaKerroksissa[2], 0) << "pupils out on both floors at the changes";
}

TEST(Piirto, SeisovaNakymaEiPiirryUudelleenJaKaukainenLiikeEiNay)
{
    Koulu k(false);
    Peli &p = *k.t;
    p.aika = Aika::hms(9, 47, 30);
    // Everybody stands; one pupil far outside the view steps now and then.
    p.laskeLiikeRadat = nullptr;
    // The new day's transition effect runs its 80 frames first.
    k.t.aikataulu.etene(1500);
    ASSERT_EQ(p.siirtymaefekti, 0);
    int kaukana = 0;
    for (int i = 1; i <= p.hahmoja; ++i) {
        const Hahmo &h = p.hahmot[i];
        if (h.huone == 0 && h.kerros == p.kerros
            && !QRect(p.nakyx, p.nakyy, NakymaLeveys, NakymaKorkeus).intersects(QRect(h.x, h.y, 32, 32))) {
            kaukana = i;
            break;
        }
    }
    ASSERT_NE(kaukana, 0) << "a pupil outside the view";
    const int ennen = k.kokonaisia + k.osittaisia;
    const QImage nakyma = nakymaNyt(p);
    const QImage kerros = p.karttakuvat.pKarttaT[p.kerros].kokonaan().copy();
    for (int n = 1; n <= 40; ++n) {
        if (n % 5 == 0)
            p.hahmot[kaukana].y += n % 10 == 0 ? 1 : -1;
        k.kulku->kehys();
    }
    EXPECT_EQ(k.kokonaisia + k.osittaisia, ennen) << "no repaint for a step outside the view";
    EXPECT_EQ(nakymaNyt(p), nakyma);
    EXPECT_EQ(p.karttakuvat.pKarttaT[p.kerros].kokonaan(), kerros) << "back where he stood, drawn as before";

    // A wipe takes the figures off the floor; the view shows them until the next frame draws
    // them again where they stand.
    ASSERT_TRUE(p.nakymakuvat.kerroksessa) << "the view is painted straight from the floor";
    EXPECT_TRUE(p.nakymakuvat.pKartta.isNull()) << "and holds no picture of its own";
    TyhjennaKerros(p, p.kerros);
    EXPECT_NE(p.karttakuvat.pKarttaT[p.kerros].kokonaan(), kerros);
    EXPECT_EQ(nakymaNyt(p), nakyma) << "the wipe does not show before the next frame";
    k.kulku->kehys();
    EXPECT_EQ(nakymaNyt(p), nakyma);
    EXPECT_EQ(p.karttakuvat.pKarttaT[p.kerros].kokonaan(), kerros);
}
