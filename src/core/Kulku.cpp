/*
 * Runs the game from its set-up to its end on five scheduler timers made in the constructor: the
 * game clock, pupil movement, the floor wipe, a fixed-step frame loop and fast-forward pieces.
 * uusiPeli sets a game up step by step and starts them. PaivitaAika_Timer moves the clock two game
 * seconds a tick and ends the game on lateness, thirst or the week's end. On a new day it may
 * break off until space dismisses the day's programme, and jatkaPaivaTieto then finishes that tick
 * through tikinLoppu. pysaytaTaiJatka stops or restarts all the timers together, and eteen
 * fast-forwards in pieces that the frame timer's interval paces.
 */
#include "core/Kulku.h"

#include "characters/Liikkeet.h"
#include "characters/Sijoitus.h"
#include "core/Aika.h"
#include "core/Data.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Kavely.h"
#include "map/Liike.h"
#include "map/Paikat.h"
#include "map/Piirto.h"
#include "shell/Asetukset.h"
#include "shell/Musiikki.h"

#include <QDir>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace {
// uusiPeli and pysaytaTaiJatka both start the three timers with these values, so a change here
// reaches both.
constexpr int KelloVali = 500;
constexpr int LiikeVali = 60;
constexpr int PyyhintaVali = 5000;
// Fast-forward on the map: batches of 18 ticks (36 game seconds), the screen catching up
// after every third one.
constexpr int EteenErassa = 18;
// With 18 ticks a batch and 3 a piece, a batch spans six pieces, and eteenTikkeja_ returns to 0
// after the sixth.
constexpr int EteenPalassa = 3;
// In a room: one tick and nine pupil steps per piece.
constexpr int EteenHuoneAskelia = 9;

// The hours whose minute 10 counts for lateness: 8 to 11 and 13 to 15; for example, h = 12 gives
// false.
bool tuntiAlkaa(int h)
{
    return (h >= 8 && h <= 11) || (h >= 13 && h <= 15);
}
} // namespace

void MaaritaHahmot(Peli &p, int tapa)
{
    Proseduuri pr(p, "Public Sub MaaritaHahmot(Optional tapa As Integer)");
    // uusiPeli calls this with 1, which leaves the pupils' floors as they are.
    if (tapa == 1)
        return;
    // Every pupil has its picture, mask and saved background in Nakymakuvat already; what is
    // left is the floor (the last pupil's is set when the day scatters everybody).
    for (int i = 1; i <= p.hahmoja - 1; ++i)
        vaihe(p, 1, [&] { p.hahmot[i].kerros = 1; });
}

void LataaKarttaIkkuna(Peli &p)
{
    Proseduuri pr(p, "Private Sub Form_Load()");
    // Data, music, settings and key codes load only while paikkoja[1] is 0; otherwise only places
    // and figures are defined again.
    if (p.paikkoja[1] == 0) {
        vaihe(p, 1, [&] { LataaData(p); });
        vaihe(p, 2, [&] { LataaMusat(p); });
        vaihe(p, 3, [&] { lueAsetukset(p); });
        vaihe(p, 4, [&] {
            // 32 is also the code that nappainPainettu takes as dismissing the day's programme.
            p.NappiYlos = 38;
            p.NappiAlas = 40;
            p.NappiVasemmalle = 37;
            p.NappiOikealle = 39;
            p.Nappitoiminto = 32;
            p.Nappilyonti = 17;
        });
    }
    vaihe(p, 5, [&] { MaaritaPaikat(p); });
    vaihe(p, 6, [&] { MaaritaHahmot(p, 0); });
    hiljaa([&] {
        // Hidaste starts at 1000 here and is rescaled on each clock tick by the frames counted
        // (see tikinLoppu).
        p.Hidaste = 1000;
        p.karttarivi.frNakyvissa = !p.komentorivi.isEmpty();
    });
}

void TarkistaTulo(Peli &p)
{
    for (int i = 1; i <= p.hahmoja; ++i) {
        Hahmo &h = p.hahmot[i];
        // A pupil whose huone is above 500 gets room 0 once Tarkistakohta accepts its position on
        // its floor.
        if (h.huone > 500 && Tarkistakohta(p, h.x, h.y, h.kerros))
            h.huone = 0;
    }
}

QString kellonTeksti(double aika, int paiva)
{
    // Minutes are padded to two digits and hours are not: 8 h 5 min on day 1 gives "8.05", two
    // spaces, then the day's name.
    return QString::number(Aika::tunti(aika)) + QLatin1Char('.')
           + QStringLiteral("%1").arg(Aika::minuutti(aika), 2, 10, QLatin1Char('0')) + QStringLiteral("  ")
           + ViikonPaiva(paiva);
}

void PiirraKello(QImage &kello, double aika)
{
    if (kello.isNull())
        return;
    const double s = Aika::sekunti(aika);
    const double m = Aika::minuutti(aika);
    const double h = Aika::tunti(aika);
    // A single c is used for both axes, so a square picture is assumed. With a width of 100, c =
    // 45, the face radius is about 40.9 and both hands are 37.5 long.
    const double c = kello.width() / 2.0 * 0.9;
    const double pii = std::numbers::pi;
    kello.fill(Qt::white);
    QPainter maalari(&kello);
    maalari.setPen(QPen(Qt::black, 2));
    maalari.drawEllipse(QPointF(c, c), c / 1.1, c / 1.1);
    maalari.setPen(QPen(Qt::black, 1));
    maalari.drawPoint(QPointF(c, c));
    // Angles run clockwise from twelve (x by sin, y by minus cos). The minute hand makes one turn
    // in 60 minutes: m = 15, s = 0 gives pi/2, pointing right.
    const double a1 = 2 * pii / 60 * (m + s / 60);
    maalari.drawLine(QPointF(c, c), QPointF(c + std::sin(a1) * c / 1.2, c - std::cos(a1) * c / 1.2));
    // The hour hand makes a turn in 12 hours, so 15 h points like 3 h; 3 h 30 min gives 3.5 ·
    // pi/6.
    const double a2 = 2 * pii / 12 * (h + m / 60);
    maalari.drawLine(QPointF(c, c), QPointF(c + std::sin(a2) * c / 1.2, c - std::cos(a2) * c / 1.2));
}

Kulku::Kulku(Peli &peli)
    : p(peli)
{
    // Made here but not started; uusiPeli and pysaytaTaiJatka start them.
    kello_ = p.aikataulu.uusiAjastin([this] { PaivitaAika_Timer(); });
    liike_ = p.aikataulu.uusiAjastin([this] { Timer1_Timer(); });
    pyyhinta_ = p.aikataulu.uusiAjastin([this] { Timer2_Timer(); });
    kehykset_ = p.aikataulu.uusiAjastin([this] { herataKehykset(); });
    eteenAj_ = p.aikataulu.uusiAjastin([this] { eteenAskel(); });
    KytkeHahmojenLiike(p);
}

Kulku::~Kulku() = default;

bool Kulku::kehyksetKaynnissa() const
{
    return kehykset_->kaynnissa();
}

void Kulku::nakymaMuuttui()
{
    p.nakymakuvat.muuttunut = true;
    if (p.nakymakuvat.nakymaMuuttui)
        p.nakymakuvat.nakymaMuuttui();
}

void Kulku::uusiPeli(int tapa)
{
    Proseduuri pr(p, "Public Sub UusiPeli(Optional tapa As Integer)");
    PeliNakyma *n = p.nakyma;
    auto lataus = [n](int leveys) {
        if (n)
            n->lataus(leveys);
    };
    // A game set up afresh drops whatever the earlier one was waiting for.
    tikkiKesken_ = false;
    p.paivatieto = false;
    lopetaEteen();
    vaihe(p, 1, [&] {
        p.Rnd.siemenKellosta();
        p.pelinumero = std::int32_t(p.Rnd() * 99999998) + 1;
    });
    vaihe(p, 4, [&] { lataus(40); });
    vaihe(p, 5, [&] {
        KirjoitaKarttaan(p, QStringLiteral("Valmistellaan peliä...odota hetki"));
        lataus(50);
    });
    vaihe(p, 6, [&] {
        p.Paivitys = true;
        p.ok = true;
        MaaritaHahmot(p, 1);
        lataus(55);
        lataus(60);
    });
    // A floor picture that cannot be read is reported; the game goes on without it.
    const QDir kansio(p.ohjelmakansio);
    vaihe(p, 7, [&] { LataaKerroskuva(p, 1, kansio.filePath(QStringLiteral("kartta1.gif"))); });
    lataus(75);
    vaihe(p, 7, [&] { LataaKerroskuva(p, 2, kansio.filePath(QStringLiteral("kartta2.gif"))); });
    lataus(100);
    vaihe(p, 8, [&] {
        p.tilarivi.juomaKuvake = 202;
        p.tilarivi.aikaKuvake = 206;
        lataus(125);
    });
    vaihe(p, 9, [&] {
        p.rahat = euroina(10);
        p.juoma = 300;
        p.vahvuus = 7;
        lataus(150);
    });
    vaihe(p, 10, [&] {
        // Friendship starts at 15 minus the distance between the player's vahvuus (7) and the
        // pupil's alykkyys: alykkyys 10 gives 12.
        for (int i = 1; i <= p.hahmoja; ++i)
            p.ystavyys[i] = float(15 - std::abs(p.vahvuus - p.hahmot[i].alykkyys));
        lataus(157);
    });
    vaihe(p, 11, [&] {
        p.suunta = 2;
        p.kerros = 1;
        AlustaHahmojenKuvat(p);
        lataus(165);
        lataus(170);
        lataus(175);
        lataus(180);
        for (int i = 1; i <= p.hahmoja; ++i)
            lataus(180 + 2 * i);
    });
    vaihe(p, 14, [&] {
        LataaPelaajanKuva(p);
        lataus(225);
    });
    vaihe(p, 15, [&] {
        p.paiva = 1;
        p.aika = Aika::hms(7, 50, 0);
    });
    vaihe(p, 16, [&] {
        kello_->kaynnista(KelloVali);
        // Run at once so the status bar is filled without waiting a tick. Paivitys is already
        // true, so the clock reads 7.50.02 afterwards.
        PaivitaAika_Timer();
        liike_->kaynnista(LiikeVali);
        pyyhinta_->kaynnista(PyyhintaVali);
    });
    vaihe(p, 17, [&] {
        p.tilarivi.nakyvissa = true;
        if (n) {
            n->paivitaTilarivi();
            n->muutaMenut(true);
            // A game started from the pause ("&Peli" stays usable) is not paused.
            n->naytaPysaytys(false);
        }
        lataus(-1);
    });
    // Mode 2 goes straight to the principal's office (argument 2); mode 3 loads a saved game and
    // shows no day's programme.
    if (tapa == 2)
        vaihe(p, 18, [&] {
            if (p.meneRehtorinKansliaan)
                p.meneRehtorinKansliaan(2);
        });
    if (tapa == 3)
        vaihe(p, 19, [&] {
            if (p.lataaPeliE)
                p.lataaPeliE();
        });
    if (tapa != 3)
        vaihe(p, 21, [&] { NaytaPaivaTieto(0); });
    // The frame loop: one driver for the whole run; a new game restarts it.
    vaihe(p, 22, [&] { kaynnistaKehykset(); });
}

void Kulku::kaynnistaKehykset()
{
    // The reference time and backlog are reset so that time spent paused or setting up is not run
    // as frames.
    edellinenNs_ = p.aikataulu.nytNs();
    kertyma_ = 0;
    kehykset_->kaynnista(HeratysMs);
}

void Kulku::herataKehykset()
{
    // Elapsed time is added to a backlog and one frame runs per KehysNs, at most EnintaanKehyksia
    // a wake: a backlog of 2.5 frames runs two and carries half a frame.
    const std::int64_t nyt = p.aikataulu.nytNs();
    kertyma_ += nyt - edellinenNs_;
    edellinenNs_ = nyt;
    int n = 0;
    while (kertyma_ >= KehysNs && n < EnintaanKehyksia) {
        kertyma_ -= KehysNs;
        ++n;
        kehys();
    }
    // Far behind (a long dialog, a slow machine): forget the backlog rather than race.
    if (kertyma_ >= KehysNs)
        kertyma_ %= KehysNs;
}

void Kulku::kehys()
{
    Proseduuri pr(p, "Public Sub PaaLooppi()");
    // While paused or showing the day's programme, frames neither move the player nor count in fr.
    if (!p.Paivitys)
        return;
    // While the floor change's message is on, the game stands as if waiting.
    if (KerrosVaihtuu(p))
        return;
    vaihe(p, 2, [&] { PelaajanAskel(p); });
    vaihe(p, 3, [&] { PiirraKartta(p, 0); });
    vaihe(p, 4, [&] { TarkistaPaikat(p); });
    vaihe(p, 5, [&] {
        if (p.tarkistaHToiminto)
            p.tarkistaHToiminto();
    });
    // Counts frames since the last clock tick; tikinLoppu reads it and resets it to 0.
    ++p.fr;
}

void Kulku::Timer1_Timer()
{
    hiljaa([&] {
        // pelinopeus rounds per tick; 0 or less moves nothing. TarkistaTulo runs even while
        // paused, and the paths are computed only while Paivitys holds.
        for (int i = 1; i <= p.pelinopeus; ++i) {
            TarkistaTulo(p);
            if (p.Paivitys && p.laskeLiikeRadat)
                p.laskeLiikeRadat();
        }
    });
}

void Kulku::Timer2_Timer()
{
    Proseduuri pr(p, "Private Sub Timer2_Timer()");
    vaihe(p, 1, [&] {
        TyhjennaKerros(p, 1);
        TyhjennaKerros(p, 2);
    });
}

void Kulku::PaivitaAika_Timer()
{
    Proseduuri pr(p, "Private Sub PaivitaAika_Timer()");
    PeliNakyma *n = p.nakyma;
    // Read once at the tick's start; the map may be covered later in the same tick.
    const bool kartalla = n && n->karttaNakyvissa();
    vaihe(p, 1, [&] { TarkistaMusiikki(p); });
    vaihe(p, 2, [&] { p.tilarivi.pysaytysKaytossa = kartalla; });
    // Paused or showing the programme: only music and the status bar are refreshed, and the clock
    // does not move.
    if (!p.Paivitys) {
        if (n)
            n->paivitaTilarivi();
        return;
    }
    vaihe(p, 4, [&] { p.aika = Aika::lisaa(p.aika, 2); });

    bool myohassa = false;
    vaihe(p, 5, [&] {
        const int h = Aika::tunti(p.aika);
        const int m = Aika::minuutti(p.aika);
        const int s = Aika::sekunti(p.aika);
        // Seconds move two per tick, so s <= 1 catches minute 10 whatever their parity. At 9.10.00
        // in the corridor, a class found at 9.15.00 means the game is lost.
        if (m == 10 && s <= 1 && p.huone == 0 && tuntiAlkaa(h)
            && AnnaLuokka(p, Aika::lisaa(p.aika, 300)) != 0)
            myohassa = true;
    });
    if (myohassa) {
        // More than ten minutes late for a lesson: the year is lost.
        p.Paivitys = false;
        if (n) {
            n->suljeIhanKaikki();
            n->naytaHuonoLoppu(2);
        }
        return;
    }

    bool viikkoOhi = false;
    bool uusiPaiva = false;
    vaihe(p, 6, [&] {
        // Fires on the first tick of 15.46; the morning reset or the stop at the week's end keeps
        // it from firing again in that minute. Day 6 means five days are done.
        if (Aika::tunti(p.aika) == 15 && Aika::minuutti(p.aika) == 46) {
            ++p.paiva;
            VaihdaRahat(p, 3);
            if (p.paiva == 6)
                viikkoOhi = true;
            else
                uusiPaiva = true;
        }
    });
    if (viikkoOhi) {
        p.Paivitys = false;
        if (n) {
            n->suljeIhanKaikki();
            n->naytaTodistus();
        }
        return;
    }
    if (uusiPaiva) {
        // The next morning; the rest of this tick runs once the day's programme is read.
        p.aika = Aika::hms(7, 50, 0);
        NaytaPaivaTieto(0);
        // NaytaPaivaTieto has just set paivatieto, so the rest of the tick waits for
        // jatkaPaivaTieto.
        tikkiKesken_ = p.paivatieto;
        if (tikkiKesken_)
            return;
    }
    tikinLoppu();
}

void Kulku::tikinLoppu()
{
    PeliNakyma *n = p.nakyma;
    const bool kartalla = n && n->karttaNakyvissa();
    Tilarivi &t = p.tilarivi;
    const int h = Aika::tunti(p.aika);
    const int m = Aika::minuutti(p.aika);
    const int s = Aika::sekunti(p.aika);

    vaihe(p, 7, [&] {
        if (s == 0 && m == 0 && h >= 8 && h <= 15)
            SoitaAani(p, 105);
    });
    bool kuivui = false;
    vaihe(p, 8, [&] {
        if (s == 0) {
            // Drink falls by one per game minute, so the starting 300 lasts 300 minutes;
            // SievennaMinuutit shows it as minutes.
            --p.juoma;
            kuivui = p.juoma <= 0;
        }
    });
    if (kuivui) {
        p.Paivitys = false;
        if (n) {
            n->suljeIhanKaikki();
            n->naytaHuonoLoppu(1);
        }
        return;
    }
    vaihe(p, 9, [&] {
        // At 30 or less the icon alternates between 201 and 202 on each tick, with juomaTagi
        // tracking which one is shown; above 30 it is set back to 202.
        if (p.juoma <= 30) {
            if (t.juomaTagi == QLatin1String("0")) {
                t.juomaKuvake = 201;
                t.juomaTagi = QStringLiteral("1");
            } else {
                t.juomaKuvake = 202;
                t.juomaTagi = QStringLiteral("0");
            }
        } else if (t.juomaTagi == QLatin1String("1")) {
            t.juomaKuvake = 202;
            t.juomaTagi = QStringLiteral("0");
        }
        t.juomaVihje = QStringLiteral("Juoman riittäminen: ") + SievennaMinuutit(p.juoma);
    });
    vaihe(p, 10, [&] {
        // In the last two minutes of each hour from 7 to 14, the time icon blinks the same way.
        if (m >= 58 && h >= 7 && h <= 14) {
            if (t.aikaTagi == QLatin1String("0")) {
                t.aikaKuvake = 205;
                t.aikaTagi = QStringLiteral("1");
            } else {
                t.aikaKuvake = 206;
                t.aikaTagi = QStringLiteral("0");
            }
        } else if (t.aikaTagi == QLatin1String("1")) {
            t.aikaKuvake = 206;
            t.aikaTagi = QStringLiteral("0");
        }
    });
    vaihe(p, 11, [&] {
        if (h >= 7 && h <= 14)
            t.aikaVihje = QStringLiteral("Aikaa seuraavan tunnin alkamiseen: ") + QString::number(60 - m)
                          + QStringLiteral(" min");
        else
            t.aikaVihje = QStringLiteral("Koulu on kiinni");
    });
    vaihe(p, 12, [&] {
        t.rahat = QStringLiteral("Rahat: ") + rahaTekstina(p.rahat) + QLatin1Char(' ') + p.euromerkki;
    });
    vaihe(p, 13, [&] {
        if (p.hahmoja < 1)
            return;
        double summa = 0;
        for (int i = 1; i <= p.hahmoja; ++i)
            summa += p.ystavyys[i];
        // The mean friendship times 5, floored: a mean of 12 gives 60%. The hahmoja < 1 guard
        // above keeps the division from being by zero.
        t.valit = QStringLiteral("Suhteet: ") + QString::number(int(std::floor(summa / p.hahmoja * 5)))
                  + QLatin1Char('%');
    });
    vaihe(p, 14, [&] { t.kello = kellonTeksti(p.aika, p.paiva); });
    vaihe(p, 15, [&] { p.karttarivi.kerros = QStringLiteral("Kerros ") + QString::number(p.kerros); });
    vaihe(p, 16, [&] {
        int kaytavalla = 0;
        int huoneissa = 0;
        (p.huone != 0 ? huoneissa : kaytavalla) += 1;
        for (int i = 1; i <= p.hahmoja; ++i) {
            const Hahmo &hh = p.hahmot[i];
            if (hh.kerros == p.kerros)
                (hh.huone == 0 ? kaytavalla : huoneissa) += 1;
        }
        p.karttarivi.oppilaat = QStringLiteral("käytävällä: ") + QString::number(kaytavalla)
                                + QLatin1Char('\n') + QStringLiteral("huoneissa: ")
                                + QString::number(huoneissa);
    });
    vaihe(p, 17, [&] {
        if (p.Hidaste == 0)
            p.Hidaste = 1;
        if (p.fr != 0) {
            // Hidaste is scaled by frames per tick over 40: 1000 with fr = 20 becomes 500. A 0 is
            // raised to 1 first so that it can grow again.
            p.Hidaste = std::int32_t(std::lrint(double(p.Hidaste) * p.fr / 40));
            p.karttarivi.fr = QString::number(p.fr);
        }
        p.fr = 0;
    });
    vaihe(p, 18, [&] {
        if (kartalla) {
            // On the map the button shows before minute 55, the limit eteenAskel stops at. In a
            // room it shows until every pupil and the player are there.
            t.eteenNakyvissa = m < 55;
            t.tallennusKaytossa = true;
        } else {
            t.eteenNakyvissa = HahmojaHuoneessa(p, p.huone) != p.hahmoja + 1;
            t.tallennusKaytossa = false;
        }
    });
    if (n)
        n->paivitaTilarivi();
}

void Kulku::NaytaPaivaTieto(int)
{
    Proseduuri pr(p, "Public Sub NaytaPaivaTieto(Optional tapa As Integer)");
    vaihe(p, 1, [&] {
        // Together these hold the game: frames and ticks do nothing, and pysaytaTaiJatka refuses,
        // until space calls jatkaPaivaTieto.
        p.paivatieto = true;
        if (p.nakyma)
            p.nakyma->muutaMenut(false);
        p.Paivitys = false;
    });
    vaihe(p, 3, [&] {
        Paivaohjelma &o = p.paivaohjelma;
        o.otsikko = QStringLiteral("Päivä ") + QString::number(p.paiva) + QStringLiteral(": ")
                    + ViikonPaiva(p.paiva);
        o.ohjelma = QStringLiteral("Päivän ohjelma");
        o.kehote = QStringLiteral("(paina välilyöntiä)");
        o.aineet.clear();
        // The programme lists seven lesson slots of the day from the timetable.
        for (int s = 1; s <= 7; ++s) {
            QString nimi;
            hiljaa([&] { nimi = p.aineet[p.lukujarjestys(p.paiva, s)].Nimi; });
            o.aineet << nimi;
        }
    });
    nakymaMuuttui();
}

void Kulku::jatkaPaivaTieto()
{
    Proseduuri pr(p, "Public Sub NaytaPaivaTieto(Optional tapa As Integer)");
    vaihe(p, 7, [&] {
        if (p.nakyma)
            p.nakyma->muutaMenut(true);
        p.Paivitys = true;
        p.paivatieto = false;
    });
    // Pupils are scattered before the player is placed: on day 1 at (150, 730) facing 4, on later
    // days at (380, 740) facing 2.
    vaihe(p, 8, [&] { ArvoHahmoPaikat(p); });
    vaihe(p, 9, [&] {
        if (p.paiva == 1) {
            p.uusix = 150;
            p.UusiY = 730;
            p.suunta = 4;
        } else {
            p.uusix = 380;
            p.UusiY = 740;
            p.suunta = 2;
        }
        p.kerros = 1;
    });
    vaihe(p, 10, [&] { ArvoAnimaatio(p); });
    nakymaMuuttui();
    // Finishes the tick that PaivitaAika_Timer broke off at the new day, under that timer's
    // procedure name.
    if (tikkiKesken_) {
        tikkiKesken_ = false;
        Proseduuri pr2(p, "Private Sub PaivitaAika_Timer()");
        tikinLoppu();
    }
}

void Kulku::nappainPainettu(int koodi)
{
    p.uKeyCode = koodi;
    // The key code is always stored; space acts only while the day's programme is shown.
    if (p.paivatieto && koodi == 32)
        jatkaPaivaTieto();
}

void Kulku::nappainVapautettu()
{
    p.uKeyCode = -1;
}

void Kulku::pysaytaTaiJatka()
{
    Proseduuri pr(p, "Private Sub mnuPysayta_Click()");
    // The day's programme holds the game by itself; its menus are off meanwhile.
    if (p.paivatieto)
        return;
    // Stopping also ends any fast-forward, and restarting goes through kaynnistaKehykset so the
    // paused time is not run as frames.
    p.Paivitys = !p.Paivitys;
    PeliNakyma *n = p.nakyma;
    if (p.Paivitys) {
        vaihe(p, 1, [&] {
            kello_->kaynnista(KelloVali);
            liike_->kaynnista(LiikeVali);
            pyyhinta_->kaynnista(PyyhintaVali);
            kaynnistaKehykset();
            if (n) {
                n->naytaPysaytys(false);
                n->muutaMenut(true);
            }
        });
    } else {
        vaihe(p, 2, [&] {
            kello_->pysayta();
            liike_->pysayta();
            pyyhinta_->pysayta();
            kehykset_->pysayta();
            lopetaEteen();
            if (n) {
                n->muutaMenut(false);
                n->naytaPysaytys(true);
            }
        });
    }
}

void Kulku::eteen()
{
    if (!p.Paivitys || eteenKaynnissa())
        return;
    // On the map or in a room is decided once, at the start, and kept for the whole run.
    eteenKartalla_ = p.nakyma && p.nakyma->karttaNakyvissa();
    eteenTikkeja_ = 0;
    // Runs in pieces, one a frame, so that the player sees the school hurry along and input
    // and drawing go on in between.
    eteenAj_->kerran(0);
}

void Kulku::lopetaEteen()
{
    eteenTikkeja_ = -1;
    eteenAj_->pysayta();
}

void Kulku::eteenAskel()
{
    Proseduuri pr(p, "Private Sub iEteen_Click()");
    auto liikuta = [&] {
        hiljaa([&] {
            if (p.laskeLiikeRadat)
                p.laskeLiikeRadat();
        });
    };
    if (!p.Paivitys) {
        lopetaEteen();
        return;
    }
    if (eteenKartalla_) {
        // Minute 55 is looked at only between whole batches.
        if (eteenTikkeja_ == 0 && Aika::minuutti(p.aika) >= 55) {
            lopetaEteen();
            return;
        }
        // A tick inside may pause the game or end it; the piece then stops early and the next call
        // ends the run.
        for (int i = 0; i < EteenPalassa && p.Paivitys; ++i) {
            PaivitaAikaM();
            liikuta();
            ++eteenTikkeja_;
        }
        if (eteenTikkeja_ >= EteenErassa)
            eteenTikkeja_ = 0;
        vaihe(p, 1, [&] { PiirraKartta(p, 0); });
    } else {
        // In a room the run ends once the room holds at least hahmoja pupils.
        if (HahmojaHuoneessa(p, p.huone) >= p.hahmoja) {
            lopetaEteen();
            return;
        }
        PaivitaAikaM();
        for (int i = 0; i < EteenHuoneAskelia; ++i)
            liikuta();
    }
    // The next piece is scheduled only if the run is still on, since a tick in this piece may have
    // stopped it.
    if (eteenKaynnissa())
        eteenAj_->kerran(HeratysMs);
}

void Kulku::tallennaLopuksi()
{
    Proseduuri pr(p, "Private Sub Form_Unload(Cancel As Integer)");
    // Settings are saved first, then the best results to parhaat.enk in the data folder.
    vaihe(p, 1, [&] { tallennaAsetukset(p); });
    vaihe(p, 2, [&] { p.enkat.Tallenna(QDir(p.datakansio).filePath(QStringLiteral("parhaat.enk"))); });
}
