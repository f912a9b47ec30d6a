#include "kulku/Kulku.h"

#include "characters/Liikkeet.h"
#include "characters/Sijoitus.h"
#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Data.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Tilarivi.h"
#include "core/Virhe.h"
#include "kulku/Koodit.h"
#include "kulku/Tikki.h"
#include "map/Kavely.h"
#include "map/Liike.h"
#include "map/Paikat.h"
#include "map/Piirto.h"
#include "save/Tallennus.h"
#include "shell/Musiikki.h"
#include "social/Laheisyys.h"
#include "social/Lyonnit.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {
constexpr int KelloVali = 500;
constexpr int LiikeVali = 60;
constexpr int PyyhintaVali = 5000;
// Fast-forward on the map: batches of 18 ticks (36 game seconds), the screen catching up
// after every third one.
constexpr int EteenErassa = 18;
constexpr int EteenPalassa = 3;
// In a room: one tick and nine pupil steps per piece.
constexpr int EteenHuoneAskelia = 9;
} // namespace

void MaaritaHahmot(Peli &p, int tapa)
{
    Proseduuri pr(p, "Public Sub MaaritaHahmot(Optional tapa As Integer)");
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
    if (p.paikkoja[1] == 0) {
        vaihe(p, 1, [&] { LataaData(p); });
        vaihe(p, 2, [&] { LataaMusat(p); });
        vaihe(p, 3, [&] { lueAsetukset(p); });
        vaihe(p, 4, [&] {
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
        p.Hidaste = 1000;
        p.karttarivi.frNakyvissa = !p.komentorivi.isEmpty();
    });
}

namespace {
// The rooms the timetable sends the class to: the classrooms, the sports field, the canteen.
bool tunninHuone(int huonei)
{
    return huonei == 2 || (huonei > 100 && huonei < 500);
}
} // namespace

void TarkistaTulo(Peli &p)
{
    // A room whose time is over lets its pupils out whether or not a lesson was held there:
    // the lesson about to begin (the timetable five minutes ahead, as the pupils go by it)
    // keeps its room, and so does the one under way until its quarter to.
    int tulossa = -1;
    int menossa = -1;
    for (int i = 1; i <= p.hahmoja; ++i) {
        Hahmo &h = p.hahmot[i];
        if (h.huone <= 0 || h.huone >= 500 || !tunninHuone(h.huone))
            continue;
        if (tulossa < 0)
            tulossa = AnnaLuokka(p, Aika::lisaa(p.aika, 300));
        if (h.huone == tulossa)
            continue;
        if (menossa < 0)
            menossa = Aika::minuutti(p.aika) < 45 ? AnnaLuokka(p, p.aika) : 0;
        if (h.huone != menossa)
            h.huone += 500;
    }
    // Out as soon as the spot is free; a player standing on it does not keep the class in: they
    // come out past him.
    for (int i = 1; i <= p.hahmoja; ++i) {
        Hahmo &h = p.hahmot[i];
        if (h.huone > 500 && (Tarkistakohta(p, h.x, h.y, h.kerros) || TulePelaajanOhi(p, i)))
            h.huone = 0;
    }
}

Kulku::Kulku(Peli &peli)
    : p(peli)
{
    kello_ = p.aikataulu.uusiAjastin([this] { PaivitaAika_Timer(); });
    liike_ = p.aikataulu.uusiAjastin([this] { Timer1_Timer(); });
    pyyhinta_ = p.aikataulu.uusiAjastin([this] { Timer2_Timer(); });
    kehykset_ = p.aikataulu.uusiAjastin([this] { herataKehykset(); });
    eteenAj_ = p.aikataulu.uusiAjastin([this] { eteenAskel(); });
    musiikki_ = p.aikataulu.uusiAjastin([this] { musiikkiTikki(); });
    KytkeHahmojenLiike(p);
    p.tauot.muuttui = [this] { taukoMuuttui(); };
}

Kulku::~Kulku()
{
    p.tauot.muuttui = nullptr;
}

bool Kulku::kelloKaynnissa() const
{
    return kello_->kaynnissa();
}

void Kulku::taukoMuuttui()
{
    const bool kay = !p.tauot.seis();
    if (kay && !kello_->kaynnissa()) {
        kello_->kaynnista(KelloVali);
        // While frames run the pupils step on the frames' wakes (paivitaKehykset).
        liike_->kaynnista(LiikeVali);
        // Without frames nothing is drawn that the wipe would take away.
        if (kehyksetKaytossa_)
            pyyhinta_->kaynnista(PyyhintaVali);
    } else if (!kay && kello_->kaynnissa()) {
        kello_->pysayta();
        liike_->pysayta();
        pyyhinta_->pysayta();
        lopetaEteen();
    }
    paivitaKehykset();
    PeliNakyma *n = p.nakyma;
    const bool pelaaja = p.tauot.pitaa(Taukosyy::Pelaaja);
    if (pelaaja != pelaajanTauko_) {
        pelaajanTauko_ = pelaaja;
        if (n) {
            if (pelaaja) {
                n->muutaMenut(false);
                n->naytaPysaytys(true);
            } else {
                n->naytaPysaytys(false);
                if (!p.paivatieto && !p.tauot.pitaa(Taukosyy::Loppu))
                    n->muutaMenut(true);
            }
        }
    }
    if (paivitaKomennot() && n)
        n->paivitaTilarivi();
}

bool Kulku::paivitaKomennot()
{
    const bool kartalla = p.kohtaukset.karttaNakyvissa();
    // The pause command is there while the player is out on the map, and to end his pause.
    const bool pysaytys
        = p.tauot.pitaa(Taukosyy::Pelaaja)
          || (kartalla && !p.tauot.pitaa(Taukosyy::EiPelia) && !p.tauot.pitaa(Taukosyy::Loppu));
    // "Uusi", "Lataa peli..." and "Tallenna peli..." follow the scenes at once: a door's scene
    // takes them away before the next tick could.
    const bool tallennus = kartalla && !p.tauot.pitaa(Taukosyy::Loppu);
    Tilarivi &t = p.tilarivi;
    const bool muuttui = pysaytys != t.pysaytysKaytossa || tallennus != t.tallennusKaytossa;
    t.pysaytysKaytossa = pysaytys;
    t.tallennusKaytossa = tallennus;
    return muuttui;
}

void Kulku::musiikkiTikki()
{
    TarkistaMusiikki(p);
}

void Kulku::lopeta(const QString &id, int moodi)
{
    PidaTauko(p, Taukosyy::Loppu);
    p.kohtaukset.suljeKaikki();
    if (p.nakyma)
        p.nakyma->suljeIhanKaikki();
    if (!p.kohtaukset.avaa(id, moodi) && id != KohtausId::HuonoLoppu)
        // Without the report-card ceremony the week ends as an empty week of marks does.
        p.kohtaukset.avaa(KohtausId::HuonoLoppu, 0);
}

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
    suljeEdellinen();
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
        // A new week: no marks and no cheating partner from an earlier game.
        p.arvosanat = {};
        p.lunttikaveri = 0;
        p.rahat = euroina(10);
        p.juoma = 300;
        p.vahvuus = 7;
        lataus(150);
    });
    vaihe(p, 10, [&] {
        for (int i = 1; i <= p.hahmoja; ++i)
            p.ystavyys[i] = float(15 - std::abs(p.vahvuus - p.hahmot[i].alykkyys));
        lataus(157);
    });
    vaihe(p, 11, [&] {
        p.suunta = 2;
        p.kerros = 1;
        // Every pupil starts as on the first morning of a run, wherever an earlier game left him.
        if (!hahmojenAlkuOtettu_) {
            hahmojenAlku_ = p.hahmot;
            hahmojenAlkuOtettu_ = true;
        }
        p.hahmot = hahmojenAlku_;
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
        // Nobody holds the new game: its timers start.
        VapautaTauot(p);
        PaivitaAika_Timer();
        if (p.musia > 0)
            musiikki_->kaynnista(KelloVali);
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
    if (tapa == 2)
        vaihe(p, 18, [&] { p.kohtaukset.avaa(KohtausId::Kanslia, 2); });
    bool ladattu = false;
    if (tapa == 3)
        vaihe(p, 19, [&] { ladattu = n && n->lataaPeli(); });
    // The day's programme, also when a saved game could not be used and a new one goes on.
    if (!ladattu)
        vaihe(p, 21, [&] { NaytaPaivaTieto(0); });
}

void Kulku::suljeEdellinen()
{
    // What the game before was waiting for goes with it: the rest of a tick behind the day's
    // programme, fast-forward, every scene, ending and ceremony (none of them resumes anything
    // under it), the blows under way.
    tikkiKesken_ = false;
    if (p.paivatieto) {
        p.paivatieto = false;
        VapautaTauko(p, Taukosyy::PaivanOhjelma);
    }
    lopetaEteen();
    p.kohtaukset.suljeKaikki();
    LopetaKahakat(p);
    // What a saved game does not hold: the room the player was in, the keys he held, the
    // pupils' stuck steps, the panels of the map.
    p.huone = 0;
    p.uKeyCode = 0;
    for (int i = 1; i <= std::min(p.hahmoja, Taulu<Hahmo, 1, 20>::loppu); ++i) {
        p.hahmot[i].jumissa = 0;
        p.hahmot[i].poikkeaa = 0;
    }
    p.paikkapaneeli = Paikkapaneeli{};
    p.oppilaspaneeli = Oppilaspaneeli{};
    // Nobody holds the game any more: the endings, the player's pause (the menu "&Peli" stays
    // usable while paused) and the boxes of the game before have all gone.
    VapautaTauot(p);
    nakymaMuuttui();
}

bool Kulku::lataa()
{
    Proseduuri pr(p, "Private Sub mnuLataa_Click()");
    // The game before is closed only once the file is known to be good: a cancelled dialog
    // or a damaged file leaves it as it was.
    const bool ladattu = LataaPeliE(p, [this] { suljeEdellinen(); });
    if (ladattu) {
        // The loaded game runs, whatever held the one before.
        paivitaKomennot();
        if (PeliNakyma *n = p.nakyma) {
            n->muutaMenut(true);
            n->naytaPysaytys(false);
            n->paivitaTilarivi();
        }
        nakymaMuuttui();
    }
    return ladattu;
}

void Kulku::kehyksetKayttoon(bool kaytossa)
{
    kehyksetKaytossa_ = kaytossa;
    if (!kaytossa)
        pyyhinta_->pysayta();
    else if (!p.tauot.seis())
        pyyhinta_->kaynnista(PyyhintaVali);
    paivitaKehykset();
}

void Kulku::paivitaKehykset()
{
    // Frames only while the map is shown and running: a scene over it (with the clock going)
    // would only wake the driver 80 times a second to find nothing to draw.
    const bool tarvitaan = kehyksetKaytossa_ && !p.tauot.seis() && p.kohtaukset.karttaNakyvissa();
    const bool muuttui = tarvitaan != kehykset_->kaynnissa();
    if (muuttui && tarvitaan) {
        edellinenNs_ = p.aikataulu.nytNs();
        kertyma_ = 0;
        liikeKertyma_ = 0;
        kehykset_->kaynnista(HeratysMs);
    } else if (muuttui) {
        kehykset_->pysayta();
    }
    // The pupils' 60 ms steps ride on the frames' wakes while frames run (one timer less waking
    // the program); their own timer runs while the game runs without frames.
    if (tarvitaan)
        liike_->pysayta();
    else if (!p.tauot.seis() && !liike_->kaynnissa())
        liike_->kaynnista(LiikeVali);
    if (muuttui && kehyksetAlkoivatTaiLoppuivat)
        kehyksetAlkoivatTaiLoppuivat();
}

void Kulku::herataKehykset()
{
    const std::int64_t nyt = p.aikataulu.nytNs();
    kertyma_ += nyt - edellinenNs_;
    liikeKertyma_ += nyt - edellinenNs_;
    edellinenNs_ = nyt;
    // The pupils first, as their own timer would have fired before this wake.
    for (int k = 0; liikeKertyma_ >= LiikeNs && k < EnintaanLiikkeita; ++k) {
        liikeKertyma_ -= LiikeNs;
        Timer1_Timer();
    }
    if (liikeKertyma_ >= LiikeNs)
        liikeKertyma_ %= LiikeNs;
    int n = 0;
    while (kertyma_ >= KehysNs && n < EnintaanKehyksia) {
        kertyma_ -= KehysNs;
        ++n;
        kehys();
    }
    // Far behind (a long dialog, a slow machine): forget the backlog rather than race.
    if (kertyma_ >= KehysNs)
        kertyma_ %= KehysNs;
    if (n > 0 && kehystenJalkeen)
        kehystenJalkeen();
}

void Kulku::kehys()
{
    Proseduuri pr(p, "Public Sub PaaLooppi()");
    if (!p.Paivitys || !p.kohtaukset.karttaNakyvissa())
        return;
    // While the floor change's message is on, the game stands as if waiting.
    if (KerrosVaihtuu(p))
        return;
    // While the player hits, or is knocked back, his walking keys wait.
    if (!PelaajaKahakassa(p))
        vaihe(p, 2, [&] { PelaajanAskel(p); });
    vaihe(p, 3, [&] { PiirraKartta(p, 0); });
    vaihe(p, 4, [&] { TarkistaPaikat(p); });
    vaihe(p, 5, [&] { TarkistaHToiminto(p); });
    ++p.fr;
}

void Kulku::Timer1_Timer()
{
    hiljaa([&] {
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
    paivitaKomennot();
    if (!p.Paivitys) {
        if (p.nakyma)
            p.nakyma->paivitaTilarivi();
        return;
    }
    switch (EtenevaAika(p)) {
    case TikinTulos::Myohassa:
        // More than ten minutes late for a lesson: the year is lost.
        lopeta(KohtausId::HuonoLoppu, 2);
        return;
    case TikinTulos::ViikkoOhi:
        lopeta(KohtausId::Todistus, 0);
        return;
    case TikinTulos::UusiPaiva:
        // The next morning; the rest of this tick runs once the day's programme is read.
        // Whatever Eetu was still doing after school (practice, the library) ends with the day.
        p.kohtaukset.suljeKaikki();
        // Yesterday's panels go, and the strip over the programme already shows the new day
        // and the day's money.
        p.paikkapaneeli.nakyvissa = false;
        p.oppilaspaneeli = Oppilaspaneeli{};
        TaytaTilarivi(p);
        if (p.nakyma)
            p.nakyma->paivitaTilarivi();
        NaytaPaivaTieto(0);
        tikkiKesken_ = p.paivatieto;
        if (tikkiKesken_)
            return;
        break;
    default:
        break;
    }
    tikinLoppu();
}

void Kulku::tikinLoppu()
{
    if (TikinLoppu(p, p.kohtaukset.karttaNakyvissa()) == TikinTulos::Kuivui) {
        lopeta(KohtausId::HuonoLoppu, 1);
        return;
    }
    if (p.nakyma)
        p.nakyma->paivitaTilarivi();
}

void Kulku::NaytaPaivaTieto(int)
{
    Proseduuri pr(p, "Public Sub NaytaPaivaTieto(Optional tapa As Integer)");
    vaihe(p, 1, [&] {
        if (!p.paivatieto) {
            p.paivatieto = true;
            PidaTauko(p, Taukosyy::PaivanOhjelma);
        }
        if (p.nakyma)
            p.nakyma->muutaMenut(false);
    });
    vaihe(p, 3, [&] {
        Paivaohjelma &o = p.paivaohjelma;
        o.otsikko = QStringLiteral("Päivä ") + QString::number(p.paiva) + QStringLiteral(": ")
                    + ViikonPaiva(p.paiva);
        o.ohjelma = QStringLiteral("Päivän ohjelma");
        o.kehote = QStringLiteral("(paina välilyöntiä)");
        o.aineet.clear();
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
        p.paivatieto = false;
        VapautaTauko(p, Taukosyy::PaivanOhjelma);
    });
    vaihe(p, 8, [&] {
        LopetaKahakat(p);
        ArvoHahmoPaikat(p);
    });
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
    if (tikkiKesken_) {
        tikkiKesken_ = false;
        Proseduuri pr2(p, "Private Sub PaivitaAika_Timer()");
        tikinLoppu();
    }
}

void Kulku::nappainPainettu(int koodi)
{
    p.uKeyCode = koodi;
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
    // The timers, the caption and the menus follow the hold (taukoMuuttui).
    vaihe(p, 1, [&] {
        if (p.tauot.pitaa(Taukosyy::Pelaaja))
            VapautaTauko(p, Taukosyy::Pelaaja);
        else
            PidaTauko(p, Taukosyy::Pelaaja);
    });
}

void Kulku::eteen()
{
    if (!p.Paivitys || eteenKaynnissa())
        return;
    eteenKartalla_ = p.kohtaukset.karttaNakyvissa();
    eteenTikkeja_ = 0;
    if (p.nakyma)
        p.nakyma->naytaEteen(true);
    // Runs in pieces, one a frame, so that the player sees the school hurry along and input
    // and drawing go on in between.
    eteenAj_->kerran(0);
}

void Kulku::lopetaEteen()
{
    if (eteenTikkeja_ >= 0 && p.nakyma)
        p.nakyma->naytaEteen(false);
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
    // The next piece is due a wake-up after this one began, however long this one takes.
    eteenAj_->kerran(HeratysMs);
    if (eteenKartalla_) {
        // Minute 55 is looked at only between whole batches.
        if (eteenTikkeja_ == 0 && Aika::minuutti(p.aika) >= 55) {
            lopetaEteen();
            return;
        }
        for (int i = 0; i < EteenPalassa && p.Paivitys; ++i) {
            PaivitaAikaM();
            liikuta();
            ++eteenTikkeja_;
        }
        if (eteenTikkeja_ >= EteenErassa)
            eteenTikkeja_ = 0;
        vaihe(p, 1, [&] { PiirraKartta(p, 0); });
    } else {
        // Until the class is in, or the lesson's minutes are over (a class that never fills).
        if (HahmojaHuoneessa(p, p.huone) >= p.hahmoja || AnnaLuokka(p, Aika::lisaa(p.aika, 300)) < 99) {
            lopetaEteen();
            return;
        }
        PaivitaAikaM();
        for (int i = 0; i < EteenHuoneAskelia; ++i)
            liikuta();
    }
}

void Kulku::tallennaLopuksi()
{
    Proseduuri pr(p, "Private Sub Form_Unload(Cancel As Integer)");
    vaihe(p, 1, [&] { tallennaAsetukset(p); });
    // The list is written only when this run changed it and could not write it then (whatever
    // another game wrote there meanwhile stays); a list that cannot be written is told
    // plainly, as a game that cannot be saved is.
    if (p.enkat.muuttunut())
        p.enkat.TallennaYhdistaenTaiKerro(p.dialogit,
                                          QDir(p.datakansio).filePath(QStringLiteral("parhaat.enk")));
}

void Kulku::koodiMoodi()
{
    KoodiMoodi(p, *this);
}
