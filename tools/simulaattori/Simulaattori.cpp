#include "Simulaattori.h"
#include "Hiljaiset.h"

#include "activities/Koripallo.h"
#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "map/Kavely.h"
#include "map/Paikat.h"

#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// --- The manual clock: time moves only when the simulator says so, as fast as it can.

class SimAikataulu;

class SimAjastin : public Ajastin
{
public:
    SimAjastin(SimAikataulu &a, int id)
        : a_(a)
        , id_(id)
    {
    }
    ~SimAjastin() override;
    void kaynnista(int valiMs) override;
    void kerran(int ms) override;
    void pysayta() override;
    bool kaynnissa() const override;
    int vali() const override;

private:
    SimAikataulu &a_;
    int id_;
};

class SimAikataulu : public Aikataulu
{
public:
    std::unique_ptr<Ajastin> uusiAjastin(std::function<void()> kun) override
    {
        const int id = int(ajastimet_.size());
        ajastimet_.emplace_back();
        ajastimet_.back().kun = std::move(kun);
        return std::make_unique<SimAjastin>(*this, id);
    }
    std::int64_t nytNs() const override { return nytMs_ * 1'000'000; }

    // Advances by ms, firing every timer that falls due on the way in time order, and calls
    // `jalkeen` after each firing.
    void etene(std::int64_t ms, const std::function<void()> &jalkeen)
    {
        const std::int64_t loppu = nytMs_ + ms;
        for (;;) {
            int seuraava = -1;
            std::int64_t aika = std::numeric_limits<std::int64_t>::max();
            for (std::size_t id = 0; id < ajastimet_.size(); ++id) {
                const Tieto &t = ajastimet_[id];
                if (t.kaynnissa && t.eraantyy <= loppu && t.eraantyy < aika) {
                    aika = t.eraantyy;
                    seuraava = int(id);
                }
            }
            if (seuraava < 0)
                break;
            nytMs_ = aika;
            Tieto &t = ajastimet_[std::size_t(seuraava)];
            if (t.kerran)
                t.kaynnissa = false;
            else
                t.eraantyy += std::max(1, t.vali);
            auto kun = t.kun; // the callback may destroy or restart its own timer
            kun();
            if (jalkeen)
                jalkeen();
        }
        nytMs_ = loppu;
    }

private:
    friend class SimAjastin;
    struct Tieto
    {
        std::function<void()> kun;
        std::int64_t eraantyy = 0;
        int vali = 0;
        bool kaynnissa = false;
        bool kerran = false;
    };
    std::int64_t nytMs_ = 0;
    // By id, in the order made; a destroyed timer's place stays, stopped and empty.
    std::vector<Tieto> ajastimet_;
};

SimAjastin::~SimAjastin()
{
    a_.ajastimet_[std::size_t(id_)] = {};
}
void SimAjastin::kaynnista(int valiMs)
{
    auto &t = a_.ajastimet_[std::size_t(id_)];
    t.vali = valiMs;
    t.kerran = false;
    t.kaynnissa = valiMs > 0;
    t.eraantyy = a_.nytMs_ + valiMs;
}
void SimAjastin::kerran(int ms)
{
    auto &t = a_.ajastimet_[std::size_t(id_)];
    t.vali = ms;
    t.kerran = true;
    t.kaynnissa = true;
    t.eraantyy = a_.nytMs_ + std::max(0, ms);
}
void SimAjastin::pysayta()
{
    a_.ajastimet_[std::size_t(id_)].kaynnissa = false;
}
bool SimAjastin::kaynnissa() const
{
    return a_.ajastimet_.at(std::size_t(id_)).kaynnissa;
}
int SimAjastin::vali() const
{
    return a_.ajastimet_.at(std::size_t(id_)).vali;
}

constexpr int Askel = 60; // the pupils' timer: the simulator looks at the game this often
// Where the player waits on the map: the lower end of floor 1's left corridor, off every route.
constexpr int ParkkiX = 120;
constexpr int ParkkiY = 740;
// Where he stands to buy a drink (the machine is at x 496..504, y 219..248).
constexpr int KolaX = 470;
constexpr int KolaY = 222;
constexpr int RikkeitaKuvattuna = 20;
// Where the skipping player practises: in front of the yard's first basketball stand.
constexpr int TelineX = 523;
constexpr int TelineY = 512;
// A throw of the basketball test: hit or miss, it is thrown.
constexpr double HeittoX = 20;
constexpr double HeittoY = -12;
// Grace after the lesson's hour (and after coming in) for its script to start, and after its
// quarter to for it to end: a frame or two of the lesson window, in whole seconds.
constexpr int ArmoS = 10;

bool paallekkain(int x1, int y1, int x2, int y2)
{
    return x1 < x2 + 32 && y1 < y2 + 32 && x2 < x1 + 32 && y2 < y1 + 32;
}

// A room code a pupil may hold: none, a room, or a room being left (+500).
bool onkoHuone(int h)
{
    if (h == 0)
        return true;
    if (h > 500)
        h -= 500;
    return (h >= 2 && h <= 6) || h == 300 || (h >= 101 && h <= 109) || (h >= 201 && h <= 213);
}

// The rooms the timetable sends the class to.
bool tunninHuone(int h)
{
    return h == 2 || h == 300 || (h >= 101 && h <= 109) || (h >= 201 && h <= 213);
}

} // namespace

QString simKello(double aika)
{
    return QStringLiteral("%1:%2:%3")
        .arg(Aika::tunti(aika))
        .arg(Aika::minuutti(aika), 2, 10, QLatin1Char('0'))
        .arg(Aika::sekunti(aika), 2, 10, QLatin1Char('0'));
}

struct Simulaattori::Tila
{
    Tila(const QString &kansio, std::uint32_t siemen, Pelitapa tapa)
        : asetukset(asetuskansio.filePath(QStringLiteral("asetukset.ini")))
        , p(aikataulu, dialogit, aanet, midi, asetukset)
        , siemen(siemen)
        , tapa(tapa)
    {
        p.ohjelmakansio = kansio;
        p.datakansio = asetuskansio.path();
    }

    // After every step of the game: nothing overlaps, nobody stands in a wall; the lesson or
    // lunch under way is followed.
    void tarkista();
    void tarkistaHahmot();
    void tarkistaRahatJaYstavyys();
    void tarkistaKello();
    void tarkistaArvosanat();
    void tarkistaHuoneetJaTunti();
    void seuraa();
    void kirjaaRike(const QString &kuvaus);
    // The player's turn between steps.
    void pelaa();
    bool siirraPelaaja(int x, int y, int kerros, int suunta);
    void pysakoi();
    void menePaikalle(int huone);
    void syo();
    void ostaJuotavaa();
    // The skipping player: whether he skips the lesson (or lunch) of this hour, decided once
    // for each; his practice at the stand and his throws in a sports lesson.
    bool lintsaa(int huone);
    bool harjoittele();
    // He stands in the door of room `huone`.
    bool ovella(int huone);
    int sisalla(int huone) const;

    QTemporaryDir asetuskansio;
    SimAikataulu aikataulu;
    hiljaiset::Dialogit dialogit;
    hiljaiset::Aanet aanet;
    hiljaiset::Midi midi;
    Asetukset asetukset;
    Peli p;
    std::uint32_t siemen;
    Pelitapa tapa;
    std::unique_ptr<Kulku> kulku;
    std::unique_ptr<Oppitunti> oppitunti;
    std::unique_ptr<Koripallo> kori;

    QString loppu;
    std::vector<SimuloituTunti> tunnit;
    // The lesson (or lunch) the timetable five minutes ahead names, while it is followed.
    bool tuntiAuki = false;
    int tunninLyonnitAlussa = 0;
    int enitenSisalla = 0;
    // The hour the lesson the player sits in began; he moves the script on only from then.
    double tunninAlku = 0;
    // When he came into it.
    double sisaan = 0;
    // The skipper's lessons and lunches so far, and his choice for the present one (keyed by
    // day and hour).
    int tunteja = 0;
    int ruokailuja = 0;
    int valittu = -1;
    bool lintsaus = false;
    // Lessons the player went into, and practices at the stand.
    int tunneilla = 0;
    int harjoituksia = 0;
    bool pysakoity = false;
    // Where he stands while he waits on the map (a blow may move him; he stays where it put
    // him until he next comes out onto the map).
    int seisoX = ParkkiX;
    int seisoY = ParkkiY;
    int seisoKerros = 1;
    int rikkeita = 0;
    QStringList rikkeet;
    std::function<void(Peli &)> hairio;
    // The clock as the last check saw it.
    int edellinenPaiva = 0;
    double edellinenAika = 0;
    // Where each pupil last stood on walkable floor (the floors as loaded do not change): a
    // pupil still there need not be looked up again.
    struct Lattialla
    {
        int x = -1, y = -1, kerros = 0;
    };
    std::array<Lattialla, 21> lattialla{};
    // The lesson the timetable names five minutes ahead, as seuraa() last worked it out.
    double seurattuAika = -1;
    int seurattuPaiva = 0;
    int seurattuLuokka = 0;
    std::int64_t kierroksia = 0;
};

int Simulaattori::Tila::sisalla(int huone) const
{
    int n = 0;
    for (int i = 1; i <= p.hahmoja; ++i)
        n += p.hahmot[i].huone == huone;
    return n;
}

void Simulaattori::Tila::kirjaaRike(const QString &kuvaus)
{
    ++rikkeita;
    if (rikkeet.size() < RikkeitaKuvattuna)
        rikkeet << QStringLiteral("päivä %1 %2: %3").arg(p.paiva).arg(simKello(p.aika), kuvaus);
}

void Simulaattori::Tila::tarkista()
{
    tarkistaHahmot();
    tarkistaRahatJaYstavyys();
    tarkistaKello();
    tarkistaArvosanat();
    tarkistaHuoneetJaTunti();
}

void Simulaattori::Tila::tarkistaHuoneetJaTunti()
{
    if (p.paivatieto)
        return;
    const std::int64_t nyt = Aika::sekunnit(p.aika);
    // In the break (a minute after the quarter to, before the next lesson's five minutes) no
    // class is in a room of the timetable's.
    const int m = Aika::minuutti(p.aika);
    if (m >= 46 && m < 55)
        for (int i = 1; i <= p.hahmoja; ++i)
            if (tunninHuone(p.hahmot[i].huone))
                kirjaaRike(
                    QStringLiteral("oppilas %1 yhä huoneessa %2 tauolla").arg(i).arg(p.hahmot[i].huone));
    // The lesson the player sits in: its script under way from its hour, over by a quarter to.
    if (!oppitunti->auki())
        return;
    const std::int64_t alku = oppitunti->tunninAlku() * 3600;
    const std::int64_t sisalla = std::llround(sisaan * Aika::SekuntejaPaivassa);
    if (!oppitunti->kaynnissa() && nyt >= std::max(alku, sisalla) + ArmoS)
        kirjaaRike(QStringLiteral("tunnin %1 skripti ei alkanut").arg(oppitunti->tunninAlku()));
    if (nyt >= alku + 45 * 60 + ArmoS)
        kirjaaRike(QStringLiteral("tunti %1 yhä auki").arg(oppitunti->tunninAlku()));
}

void Simulaattori::Tila::tarkistaHahmot()
{
    for (int i = 1; i <= p.hahmoja; ++i) {
        const Hahmo &a = p.hahmot[i];
        if (!onkoHuone(a.huone)) {
            kirjaaRike(QStringLiteral("oppilas %1 huoneessa %2, jota ei ole").arg(i).arg(a.huone));
            continue;
        }
        // On the map (or leaving a room onto it): on a floor, inside its picture.
        if (a.huone == 0 || a.huone > 500) {
            if (a.kerros < 1 || a.kerros > 2) {
                kirjaaRike(QStringLiteral("oppilas %1 kerroksessa %2").arg(i).arg(a.kerros));
                continue;
            }
            const Rivipakattu &pohja = p.karttakuvat.pohja[a.kerros];
            if (a.x < 0 || a.y < 0 || a.x + 32 > pohja.width() || a.y + 32 > pohja.height()) {
                kirjaaRike(QStringLiteral("oppilas %1 kartan ulkopuolella (%2,%3) kerroksessa %4")
                               .arg(i)
                               .arg(a.x)
                               .arg(a.y)
                               .arg(a.kerros));
                continue;
            }
        }
        if (a.huone != 0)
            continue;
        if (p.huone == 0 && a.kerros == p.kerros && paallekkain(a.x, a.y, p.uusix, p.UusiY))
            kirjaaRike(QStringLiteral("oppilas %1 (%2,%3) pelaajan päällä (%4,%5)")
                           .arg(i)
                           .arg(a.x)
                           .arg(a.y)
                           .arg(p.uusix)
                           .arg(p.UusiY));
        for (int j = 1; j < i; ++j) {
            const Hahmo &b = p.hahmot[j];
            if (b.huone == 0 && a.kerros == b.kerros && paallekkain(a.x, a.y, b.x, b.y))
                kirjaaRike(QStringLiteral("oppilaat %1 (%2,%3) ja %4 (%5,%6) päällekkäin kerroksessa %7")
                               .arg(i)
                               .arg(a.x)
                               .arg(a.y)
                               .arg(j)
                               .arg(b.x)
                               .arg(b.y)
                               .arg(a.kerros));
        }
        Lattialla &l = lattialla[std::size_t(i)];
        if (l.x == a.x && l.y == a.y && l.kerros == a.kerros)
            continue;
        if (OnKavelyvari(p, p.karttakuvat.pohja[a.kerros].pixel(a.x + 16, a.y + 16)))
            l = {a.x, a.y, a.kerros};
        else
            kirjaaRike(QStringLiteral("oppilas %1 seinässä (%2,%3) kerroksessa %4")
                           .arg(i)
                           .arg(a.x)
                           .arg(a.y)
                           .arg(a.kerros));
    }
}

void Simulaattori::Tila::tarkistaRahatJaYstavyys()
{
    // The purse starts at 10 euros; a week's lunches and drinks keep it between nothing and a
    // few tens of euros, far inside what a saved game may hold.
    if (p.rahat < 0 || p.rahat > euroina(1000000))
        kirjaaRike(QStringLiteral("rahat %1").arg(rahaTekstina(p.rahat)));
    for (int i = 1; i <= p.hahmoja; ++i) {
        const float y = p.ystavyys[i];
        if (!(y >= 1 && y <= 20))
            kirjaaRike(QStringLiteral("oppilaan %1 ystävyys %2").arg(i).arg(y));
    }
}

void Simulaattori::Tila::tarkistaKello()
{
    // Within a day the clock only moves on; a new day starts it again in the morning.
    if (!std::isfinite(p.aika) || p.aika < 0 || p.aika >= 1)
        kirjaaRike(QStringLiteral("kellonaika %1").arg(p.aika));
    else if (p.paiva == edellinenPaiva && p.aika < edellinenAika)
        kirjaaRike(QStringLiteral("kello kävi taaksepäin: %1 -> %2").arg(simKello(edellinenAika), simKello(p.aika)));
    else if (p.paiva < edellinenPaiva)
        kirjaaRike(QStringLiteral("päivä kävi taaksepäin: %1 -> %2").arg(edellinenPaiva).arg(p.paiva));
    edellinenPaiva = p.paiva;
    edellinenAika = p.aika;
}

void Simulaattori::Tila::tarkistaArvosanat()
{
    // A lesson's record: never more answers judged than questions asked, a score inside the
    // scale; a lesson that has not begun yet (or a free slot) has nothing recorded.
    const std::int64_t nyt = Aika::sekunnit(p.aika);
    for (int d = 1; d <= 5; ++d)
        for (int s = 1; s <= 7; ++s) {
            const Arvosana &a = p.arvosanat(d, s);
            // Nothing recorded is always in order.
            if (a.kysytty == 0 && a.osumia == 0 && a.vaarin == 0 && a.pisteet == 0)
                continue;
            const int alkaa = s <= 4 ? s + 7 : s + 8;
            const bool tulossa = d > p.paiva || (d == p.paiva && nyt < alkaa * 3600 - 300);
            const bool vapaa = p.lukujarjestys(d, s) == 0;
            const bool kunnossa = a.kysytty >= 0 && a.osumia >= 0 && a.vaarin >= 0
                                  && a.osumia + a.vaarin <= a.kysytty && a.pisteet >= 0 && a.pisteet <= 10
                                  && !tulossa && !vapaa;
            if (!kunnossa)
                kirjaaRike(QStringLiteral("päivän %1 tunnin %2 tulos: kysytty %3, oikein %4, väärin %5, pisteet %6%7")
                               .arg(d)
                               .arg(s)
                               .arg(a.kysytty)
                               .arg(a.osumia)
                               .arg(a.vaarin)
                               .arg(a.pisteet)
                               .arg(vapaa ? QStringLiteral(" (vapaa tunti)")
                                          : tulossa ? QStringLiteral(" (ei vielä pidetty)") : QString()));
        }
}

void Simulaattori::Tila::seuraa()
{
    if (p.paivatieto)
        return;
    const double viiden = Aika::lisaa(p.aika, 300);
    if (p.aika != seurattuAika || p.paiva != seurattuPaiva) {
        seurattuAika = p.aika;
        seurattuPaiva = p.paiva;
        seurattuLuokka = AnnaLuokka(p, viiden);
    }
    const int t = seurattuLuokka;
    if (tuntiAuki) {
        SimuloituTunti &s = tunnit.back();
        if (t == s.huone && p.paiva == s.paiva && Aika::tunti(viiden) == s.tunti) {
            const int n = sisalla(s.huone);
            enitenSisalla = std::max(enitenSisalla, n);
            if (s.toiseksiViimeinen < 0 && n >= p.hahmoja - 1)
                s.toiseksiViimeinen = p.aika;
            return;
        }
        s.saapumatta = p.hahmoja - enitenSisalla;
        s.lyonteja = p.kahakat.oppilaidenLyonteja - tunninLyonnitAlussa;
        tuntiAuki = false;
    }
    if (t >= 2) {
        SimuloituTunti s;
        s.paiva = p.paiva;
        s.tunti = Aika::tunti(viiden);
        s.huone = t;
        tunnit.push_back(s);
        tuntiAuki = true;
        tunninLyonnitAlussa = p.kahakat.oppilaidenLyonteja;
        enitenSisalla = 0;
        seuraa();
    }
}

bool Simulaattori::Tila::siirraPelaaja(int x, int y, int kerros, int suunta)
{
    if (!Tarkistakohta(p, x, y, kerros))
        return false;
    p.uusix = x;
    p.UusiY = y;
    p.kerros = kerros;
    p.suunta = suunta;
    return true;
}

void Simulaattori::Tila::pysakoi()
{
    if (!pysakoity && siirraPelaaja(seisoX, seisoY, seisoKerros, 4))
        pysakoity = true;
}

void Simulaattori::Tila::menePaikalle(int huone)
{
    int px = 0;
    int py = 0;
    AnnaHuoneenOvenPaikka(p, huone, px, py);
    int h = huone;
    const int kerros = AnnaHuoneenKerros(p, h);
    // At the door, the way a player walks up to it; the lesson takes him in at once.
    p.uusix = px;
    p.UusiY = py;
    p.kerros = kerros;
    pysakoity = false;
    if (p.kohtaukset.avaa(KohtausId::Oppitunti, huone)) {
        tunninAlku = Aika::hms(Aika::tunti(Aika::lisaa(p.aika, 300)), 0, 0);
        sisaan = p.aika;
        ++tunneilla;
    } else {
        pysakoi();
    }
}

bool Simulaattori::Tila::ovella(int huone)
{
    // Standing in the door of the room the class is heading for, he goes in as soon as it
    // opens: the class cannot get past him into the room.
    if (p.huone != 0)
        return false;
    int px = 0;
    int py = 0;
    AnnaHuoneenOvenPaikka(p, huone, px, py);
    int h = huone;
    return p.kerros == AnnaHuoneenKerros(p, h) && std::abs(p.uusix - px) < 32 && std::abs(p.UusiY - py) < 32;
}

bool Simulaattori::Tila::lintsaa(int huone)
{
    if (tapa != Pelitapa::Lintsaaja)
        return false;
    const int avain = p.paiva * 100 + Aika::tunti(Aika::lisaa(p.aika, 300));
    if (avain != valittu) {
        valittu = avain;
        lintsaus = huone == 2 ? ruokailuja++ % 2 == 0 : tunteja++ % 2 == 1;
    }
    return lintsaus;
}

bool Simulaattori::Tila::harjoittele()
{
    if (!kori || !kori->auki())
        return false;
    if (kori->moodi() == 1) {
        // The sports lesson's test: ten throws, one after another.
        if (kori->nakyvissa() && !kori->heittaa())
            kori->Heita(HeittoX, HeittoY);
        return true;
    }
    // Practice through the skipped lesson, until its quarter to.
    if (kori->nakyvissa() && Aika::minuutti(p.aika) >= 45) {
        kori->pois();
        pysakoity = false;
    }
    return true;
}

void Simulaattori::Tila::syo()
{
    // Lunch as its scene ends it, for a player who guesses the dish at once: a full glass, the
    // quick solver's three euros, the clock at 12:45 and the class let out of the canteen.
    p.juoma += 100;
    VaihdaRahat(p, 3);
    p.aika = Aika::hms(12, 45, 0);
    for (int i = 1; i <= p.hahmoja; ++i) {
        Hahmo &h = p.hahmot[i];
        if (h.huone == 0 || h.huone == 2 || h.huone > 500)
            h.huone = 502;
    }
}

void Simulaattori::Tila::ostaJuotavaa()
{
    const int x = p.uusix, y = p.UusiY, k = p.kerros, s = p.suunta;
    if (!siirraPelaaja(KolaX, KolaY, 1, 3))
        return;
    TarkistaPaikat(p);
    PaikanToiminto(p);
    p.uusix = x;
    p.UusiY = y;
    p.kerros = k;
    p.suunta = s;
    TarkistaPaikat(p);
}

void Simulaattori::Tila::pelaa()
{
    if (p.paivatieto || !loppu.isEmpty() || !p.Paivitys)
        return;
    if (harjoittele())
        return;
    if (oppitunti->auki()) {
        const Luokkanakyma &n = oppitunti->nakyma();
        if (n.vastausKaytossa) {
            const int rivi = std::max<qsizetype>(1, n.vastaukset.indexOf(oppitunti->oikeavastaus()));
            oppitunti->valitse(int(rivi));
            oppitunti->sanoVastaus();
        } else if (n.odottaa && p.aika >= tunninAlku && tapa != Pelitapa::Hidas
                   && (sisalla(oppitunti->huonei()) >= p.hahmoja - 1
                       || p.aika >= tunninAlku + Aika::hms(0, 8, 0))) {
            // From the lesson's hour, once the class is in (or from eight past).
            oppitunti->jatka();
        }
        return;
    }
    if (p.huone != 0)
        return;
    const double viiden = Aika::lisaa(p.aika, 300);
    const int t = AnnaLuokka(p, viiden);
    const int m = Aika::minuutti(p.aika);
    // In when all but one are in, or at eight past at the latest (ten past is too late).
    const bool aika = (m >= 8 && m < 15);
    if (t >= 3 && lintsaa(t)) {
        // Skipped: to the stand after the bell, and practice until the lesson is over.
        if (Aika::tunti(p.aika) == Aika::tunti(viiden) && m >= 2 && m < 9
            && siirraPelaaja(TelineX, TelineY, 1, 2)) {
            pysakoity = false;
            harjoituksia += p.kohtaukset.avaa(KohtausId::Koripallo, 0);
            return;
        }
    } else if (t >= 3 && (m > 50 || m < 15) && (sisalla(t) >= p.hahmoja - 1 || aika || ovella(t))) {
        menePaikalle(t);
        return;
    }
    if (t == 2 && ((Aika::tunti(p.aika) == 12 && (sisalla(2) >= p.hahmoja - 1 || aika)) || ovella(2))
        && !lintsaa(2)) {
        syo();
        return;
    }
    if (p.juoma < 60 && p.rahat >= euroina(1))
        ostaJuotavaa();
    pysakoi();
}

Simulaattori::Simulaattori(const QString &kansio, std::uint32_t siemen, Pelitapa tapa)
    : t_(std::make_unique<Tila>(kansio, siemen, tapa))
{
    Peli &p = t_->p;
    t_->kulku = std::make_unique<Kulku>(p);
    t_->kulku->kehyksetKayttoon(false);
    t_->oppitunti = std::make_unique<Oppitunti>(p);
    // Only the skipper plays basketball: the others' sports lessons pass over the test.
    if (tapa == Pelitapa::Lintsaaja)
        t_->kori = std::make_unique<Koripallo>(p, *t_->oppitunti);
    Kohtaus loppu;
    loppu.avaa = [this](int moodi) {
        t_->loppu = QStringLiteral("huono loppu %1").arg(moodi);
        return true;
    };
    p.kohtaukset.rekisteroi(KohtausId::HuonoLoppu, loppu);
    Kohtaus todistus;
    todistus.avaa = [this](int) {
        t_->loppu = QStringLiteral("todistus");
        return true;
    };
    p.kohtaukset.rekisteroi(KohtausId::Todistus, todistus);
}

Simulaattori::~Simulaattori() = default;

bool Simulaattori::aja(int paivia, int alkaen)
{
    Tila &s = *t_;
    Peli &p = s.p;
    LueAvainvarit(p, p.ohjelmakansio);
    LataaKarttaIkkuna(p);
    if (p.hahmoja == 0 || !s.dialogit.viestit.isEmpty())
        return false; // a floor picture or the school data could not be read
    s.kulku->uusiPeli(0);
    if (p.karttakuvat.pohja[1].isNull() || p.karttakuvat.pohja[2].isNull())
        return false;
    // A later morning of the week: the day's programme is still up, read with the space key.
    if (alkaen > 1 && alkaen <= 5)
        p.paiva = alkaen;
    // One seed for the whole run: the same seed plays the same week.
    p.Rnd.siemen(s.siemen);
    int pelattu = 0;
    auto jalkeen = [&s] {
        if (s.hairio)
            s.hairio(s.p);
        s.tarkista();
        s.seuraa();
    };
    while (s.loppu.isEmpty()) {
        if (p.paivatieto) {
            if (pelattu >= paivia)
                break;
            ++pelattu;
            s.kulku->nappainPainettu(32);
            s.kulku->nappainVapautettu();
            s.pysakoity = false;
        }
        const int ennen = p.pelinopeus;
        s.aikataulu.etene(Askel, jalkeen);
        s.kierroksia += p.Paivitys ? ennen : 0;
        s.pelaa();
        s.tarkista();
    }
    return s.loppu.isEmpty() || s.loppu == QLatin1String("todistus");
}

void Simulaattori::seisoTauoilla(int x, int y, int kerros)
{
    t_->seisoX = x;
    t_->seisoY = y;
    t_->seisoKerros = kerros;
}

void Simulaattori::hairitse(std::function<void(Peli &)> hairio)
{
    t_->hairio = std::move(hairio);
}

const std::vector<SimuloituTunti> &Simulaattori::tunnit() const
{
    return t_->tunnit;
}

QString Simulaattori::loppu() const
{
    return t_->loppu;
}

int Simulaattori::rikkeita() const
{
    return t_->rikkeita;
}

QStringList Simulaattori::rikkeet() const
{
    return t_->rikkeet;
}

QStringList Simulaattori::viestit() const
{
    return t_->dialogit.viestit;
}

int Simulaattori::lyontejaYhteensa() const
{
    return t_->p.kahakat.oppilaidenLyonteja;
}

std::int64_t Simulaattori::kierroksia() const
{
    return t_->kierroksia;
}

int Simulaattori::tunneilla() const
{
    return t_->tunneilla;
}

int Simulaattori::harjoituksia() const
{
    return t_->harjoituksia;
}

QString Simulaattori::raportti() const
{
    static const char *const paivat[] = {"", "ma", "ti", "ke", "to", "pe"};
    Peli &p = t_->p;
    QString r;
    r += QStringLiteral("päivä tunti  huone           toiseksi viimeinen sisällä  saapumatta  lyöntejä\n");
    for (const SimuloituTunti &s : t_->tunnit) {
        const QString nimi = AnnaHuoneenNimi(p, s.huone);
        r += QStringLiteral("%1    %2:00  %3  %4  %5  %6\n")
                 .arg(QString::fromLatin1(s.paiva >= 1 && s.paiva <= 5 ? paivat[s.paiva] : "?"))
                 .arg(s.tunti, 2)
                 .arg(nimi, -14)
                 .arg(s.toiseksiViimeinen < 0 ? QStringLiteral("ei koskaan") : simKello(s.toiseksiViimeinen),
                      26)
                 .arg(s.saapumatta, 10)
                 .arg(s.lyonteja, 8);
    }
    r += QStringLiteral("lyöntejä yhteensä: %1\n").arg(lyontejaYhteensa());
    r += QStringLiteral("päällekkäisyyksiä ja seinässä seisomisia: %1\n").arg(t_->rikkeita);
    for (const QString &k : t_->rikkeet)
        r += QStringLiteral("  ") + k + QLatin1Char('\n');
    r += QStringLiteral("viestejä: %1\n").arg(t_->dialogit.viestit.size());
    r += QStringLiteral("loppu: %1\n")
             .arg(t_->loppu.isEmpty() ? QStringLiteral("(päivät loppuivat)") : t_->loppu);
    return r;
}
