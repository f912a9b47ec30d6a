#include "lessons/Oppitunti.h"

#include "core/Aika.h"
#include "core/Data.h"
#include "core/Haut.h"
#include "core/Kohtaukset.h"
#include "core/Merkkijonot.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "lessons/Tuntiskripti.h"
#include "map/Paikat.h"
#include "map/Piirto.h"
#include "social/Lunttiehdot.h"

#include <utility>

namespace {
const QString Pelaaja = QStringLiteral("Eetu Talvio");

// The desks' left edges in the classroom picture: 0..6 the front row, 7..14 the back row.
int pulpetinX(int i)
{
    return 28 + 40 * (i <= 6 ? i : i - 7);
}

// Where pupil i sits: the x of desk i, the front row for even numbers, the back row for odd
// ones and for the last one (the player has the front-left desk 0).
int kohdeX(int i)
{
    return pulpetinX(i) + 4;
}
int kaytava(int i)
{
    return (i % 2 == 0 && i != 14) ? 111 : 166;
}

// One step of 2 pixels towards the seat; true when the figure was seated already.
bool kavele(int &x, int &y, int &suunta, int tx, int ty)
{
    if (x != tx && y < ty) {
        y += 2;
        suunta = 4;
    } else if (x > tx) {
        x -= 2;
        suunta = 1;
    } else if (y > ty - 26) {
        y -= 2;
        suunta = 2;
    } else {
        suunta = 2;
        return true;
    }
    return false;
}

} // namespace

bool LuokkapaikkaMahdollinen(int i, int x, int y)
{
    const int tx = kohdeX(i);
    const int ty = kaytava(i);
    // Seated at once (the lesson window was in sight when the pupil came in).
    if (x == -5 || (x == tx && y == ty - 26))
        return true;
    // Every step of the walk from the door, which ends at the desk within the picture.
    int kx = LuokanOviX;
    int ky = LuokanOviY;
    int suunta = 0;
    for (int askel = 0; askel < 1000; ++askel) {
        if (kx == x && ky == y)
            return true;
        if (kavele(kx, ky, suunta, tx, ty))
            return false;
    }
    return false;
}

namespace {
QString korvaaEnsimmainen(QString teksti, const QString &nimi)
{
    const qsizetype i = teksti.indexOf(QLatin1Char('&'));
    if (i >= 0)
        teksti.replace(i, 1, nimi);
    return teksti;
}
} // namespace

Oppitunti::Oppitunti(Peli &peli)
    : p(peli)
{
    siirtyma_ = p.aikataulu.uusiAjastin([this] { avaaIkkuna(); });
    animaatio_ = p.aikataulu.uusiAjastin([this] { animaatioAskel(); });
    askel_ = p.aikataulu.uusiAjastin([this] { askel(); });
    laskuri_ = p.aikataulu.uusiAjastin([this] { laskuriTikki(); });
    vilkku_ = p.aikataulu.uusiAjastin([this] {
        n_.nuoliValkoinen = !n_.nuoliValkoinen;
        ilmoita();
    });
    lappuKulkee_ = p.aikataulu.uusiAjastin([this] { lappuAskel(); });
    lappuNakyy_ = p.aikataulu.uusiAjastin([this] {
        n_.lappuNakyvissa = false;
        ilmoita();
    });

    // The clock runs through a lesson; the map stays up for the moment of the message.
    Kohtaus k;
    k.kelloKay = true;
    k.piilottaaKartanItse = true;
    k.avaa = [this](int luokkai) { return MeneLuokkaan(luokkai); };
    k.sulje = [this] { lopeta(); };
    k.etualalle = [this] {
        if (tila_ != Tila::Siirtyy && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Oppitunti, k);
}

Oppitunti::~Oppitunti() = default;

void Oppitunti::ilmoita()
{
    if (muuttui)
        muuttui();
}

bool Oppitunti::MeneLuokkaan(int luokkai)
{
    Proseduuri pr(p, "Public Sub MeneLuokkaan(luokkai As Integer)");
    if (tila_ != Tila::Kiinni)
        return false;
    bool oikeaAika = false;
    vaihe(p, 1, [&] {
        const int m = Aika::minuutti(p.aika);
        oikeaAika = luokkai == AnnaLuokka(p, Aika::lisaa(p.aika, 300)) && (m > 50 || m < 15);
    });
    if (!oikeaAika)
        return false;

    vaihe(p, 2, [&] { KirjoitaKarttaan(p, QStringLiteral("Siirrytään huoneeseen...")); });
    // A lesson always starts its own script from the first line, with a fresh window. It keeps
    // the hour it was entered for: its minutes end at a quarter to that hour.
    huonei_ = luokkai;
    tunninTunti_ = Aika::tunti(Aika::lisaa(p.aika, 300));
    sisaanS_ = Aika::sekunnit(p.aika);
    aktiviteetti_.clear();
    rivinro_ = 0;
    riveja_ = 0;
    eialku_ = false;
    kysymysAuki_ = false;
    venaa_ = false;
    sanottu_ = false;
    oikeavastaus_.clear();
    jatko_ = nullptr;
    odotukset_.clear();
    lapunSarake_ = -1;
    n_ = Luokkanakyma{};
    vaihe(p, 4, [&] {
        const QString opettaja = AnnaLuokanOpettaja(p, luokkai);
        const int oi = AnnaOpettajanIndeksi(p, opettaja);
        n_.opettajanKuvake = 400 + oi;
        QString aine;
        hiljaa([&] { aine = p.aineet[p.opettajat[oi].aine].Nimi.toLower(); });
        n_.otsikko = QStringLiteral("Oppitunti: ") + aine + QStringLiteral(" (") + opettaja
                     + QLatin1Char(')');
    });
    // The player is in the room from here on (he is not late any more).
    vaihe(p, 6, [&] { MeneHuoneeseen(p, 0, luokkai); });
    tila_ = Tila::Siirtyy;
    siirtyma_->kerran(SiirtymaMs);
    return true;
}

void Oppitunti::avaaIkkuna()
{
    if (tila_ != Tila::Siirtyy)
        return;
    tila_ = Tila::Luokassa;
    // Whoever came in while the message was on the map was there before the player saw the
    // room: seated at once, as those who came in earlier.
    for (int i = 1; i <= p.hahmoja; ++i) {
        Hahmo &h = p.hahmot[i];
        if (h.huone == huonei_)
            h.luokkax = -5;
    }
    if (naytaIkkuna)
        naytaIkkuna();
    if (p.nakyma)
        p.nakyma->naytaKarttaIkkuna(false);
    ikkunaNaytetty();
}

void Oppitunti::ikkunaNaytetty()
{
    Proseduuri pr(p, "Private Sub Form_Activate()");
    if (tila_ == Tila::Kiinni || tila_ == Tila::Siirtyy)
        return;
    n_.ohi = false;
    p.tilarivi.kelloNakyvissa = false;
    if (p.nakyma)
        p.nakyma->paivitaTilarivi();
    if (!animaatio_->kaynnissa())
        animaatio_->kaynnista(AnimaatioMs);
    ilmoita();
}

void Oppitunti::animaatioAskel()
{
    Proseduuri pr(p, "Private Sub Timer3_Timer()");
    if (tila_ == Tila::Kiinni || tila_ == Tila::Siirtyy || !p.Paivitys)
        return;
    // At a quarter to its hour the lesson is over, whatever its script is doing.
    if (aikaOhi()) {
        lopeta();
        return;
    }
    double istuvia = 0;
    if (!n_.ohi) {
        vaihe(p, 1, [&] {
            for (int askel = 0; askel < 2; ++askel)
                kavele(n_.omax, n_.omay, n_.omaSuunta, kohdeX(0), 111);
        });
        vaihe(p, 2, [&] {
            for (int i = 1; i <= p.hahmoja; ++i) {
                Hahmo &h = p.hahmot[i];
                if (h.huone != huonei_)
                    continue;
                const int tx = kohdeX(i);
                const int ty = kaytava(i);
                if (h.luokkax == -5) {
                    h.luokkay = ty - 26;
                    h.luokkax = tx;
                }
                int &suunta = n_.suunta[std::size_t(i)];
                for (int askel = 0; askel < 2; ++askel)
                    if (kavele(h.luokkax, h.luokkay, suunta, tx, ty))
                        istuvia += 0.5;
            }
        });
    }
    ilmoita();
    // The script starts when all but one sit, or at the lesson's hour with whoever is in (the
    // late ones sit down as they come): a class that never fills does not hold it up.
    const bool tunti = Aika::sekunnit(p.aika) >= tunninTunti_ * 3600 && Aika::sekunnit(p.aika) >= sisaanS_;
    if ((istuvia > p.hahmoja - 2 || tunti) && p.huone != 0 && !eialku_) {
        eialku_ = true;
        askel();
    }
}

bool Oppitunti::aikaOhi() const
{
    const std::int64_t nyt = Aika::sekunnit(p.aika);
    // Only from the lesson's own morning on: a clock set back (a new day) is not its end.
    return nyt >= sisaanS_ && nyt >= tunninTunti_ * 3600 + 45 * 60;
}

void Oppitunti::askel()
{
    Proseduuri pr(p, "Private Sub Timer2_Timer()");
    if (tila_ != Tila::Luokassa)
        return;
    // A box open over the game: the script goes on when it closes. The lesson's own minutes
    // run to a quarter to its hour, where the lesson ends as its end line would.
    if (!p.Paivitys) {
        seuraavaMyohemmin();
        return;
    }
    if (aikaOhi()) {
        lopeta();
        return;
    }
    ++rivinro_;
    if (rivinro_ == 1)
        aloitaSkripti();
    // A script without an end line, or one that could not be read, ends as if it had one.
    if (rivinro_ > riveja_) {
        lopeta();
        return;
    }
    QString rivi;
    hiljaa([&] { rivi = p.tuntirivit[rivinro_]; });
    suoritaRivi(rivi);
}

void Oppitunti::aloitaSkripti()
{
    Proseduuri pr(p, "Private Sub Timer2_Timer()");
    // The lesson keeps its day, slot and classroom for the whole script.
    const int h = tunninTunti_;
    paiva_ = p.paiva;
    tunti_ = h - 7 > 5 ? h - 8 : h - 7;
    riveja_ = 0;
    for (int i = 1; i <= 500; ++i)
        p.tuntirivit[i].clear();
    vaihe(p, 3, [&] {
        const QStringList rivit = LueTuntiRivit(HaeData(p, paiva_ * 10 + tunti_));
        riveja_ = int(std::min<qsizetype>(rivit.size(), 500));
        for (int i = 1; i <= riveja_; ++i)
            p.tuntirivit[i] = rivit[i - 1];
    });
    muunnelma_ = p.Rnd.valitse(4);
    vaihe(p, 4, [&] {
        Arvosana &a = p.arvosanat(paiva_, tunti_);
        a.kysytty = 0;
        a.vaarin = 0;
        a.osumia = 0;
        a.varalla = 0;
    });
    n_.puheet.clear();
}

void Oppitunti::suoritaRivi(const QString &rivi)
{
    const TuntiRivi r = JaaTuntiRivi(rivi);
    if (r.muunnelma != 0 && r.muunnelma != muunnelma_) {
        seuraava();
        return;
    }
    if (r.komento == QLatin1String("s")) {
        sano(QStringLiteral("Opettaja: ") + r.argumentti, true, [this] { seuraava(); });
    } else if (r.komento == QLatin1String("m")) {
        const int i = arvoHuoneesta(true);
        if (i == 0) {
            seuraava();
            return;
        }
        sano(AnnaHahmonNimi(p, i) + QStringLiteral(": ") + r.argumentti, true, [this] { seuraava(); });
    } else if (r.komento == QLatin1String("k")) {
        kysymys(r.argumentti);
    } else if (r.komento == QLatin1String("x")) {
        const QString nimi = r.argumentti.trimmed().toLower();
        QString id;
        int tapa = 0;
        if (nimi == QLatin1String("piano"))
            id = KohtausId::Piano;
        else if (nimi == QLatin1String("piirto"))
            id = KohtausId::Piirto;
        else if (nimi == QLatin1String("tietokone"))
            id = KohtausId::Tietokone, tapa = 1;
        else if (nimi == QLatin1String("koripallo"))
            id = KohtausId::Koripallo, tapa = 1;
        // The activity resumes the script when it closes; one that is not there is skipped.
        tila_ = Tila::Aktiviteetti;
        aktiviteetti_ = id;
        const bool avattu = !id.isEmpty() && p.kohtaukset.avaa(id, tapa, [this] {
            if (tila_ == Tila::Aktiviteetti) {
                tila_ = Tila::Luokassa;
                aktiviteetti_.clear();
                seuraava();
            }
        });
        if (!avattu && tila_ == Tila::Aktiviteetti) {
            tila_ = Tila::Luokassa;
            aktiviteetti_.clear();
            seuraava();
        }
    } else if (r.komento == QLatin1String("#")) {
        lopeta();
    } else {
        seuraava();
    }
}

void Oppitunti::seuraava()
{
    n_.vastausKaytossa = false;
    n_.vastaukset.clear();
    n_.valittu = 0;
    ilmoita();
    if (tila_ == Tila::Luokassa)
        askel_->kerran(1);
}

void Oppitunti::seuraavaMyohemmin()
{
    askel_->kerran(OdotusMs);
}

void Oppitunti::sano(const QString &teksti, bool odota, std::function<void()> sitten)
{
    n_.puheet += teksti + QStringLiteral("\n\n");
    if (puheLisattiin)
        puheLisattiin();
    if (odota) {
        // A line said while another waits is read first; the other wait goes on after it.
        if (n_.odottaa)
            odotukset_.push_back(std::move(jatko_));
        jatko_ = std::move(sitten);
        n_.odottaa = true;
        n_.nuoliValkoinen = false;
        vilkku_->kaynnista(VilkkuMs);
        ilmoita();
    } else {
        ilmoita();
        if (sitten)
            sitten();
    }
}

void Oppitunti::jatka()
{
    if (!n_.odottaa || tila_ == Tila::Kiinni)
        return;
    std::function<void()> f = std::move(jatko_);
    jatko_ = nullptr;
    n_.nuoliValkoinen = false;
    if (odotukset_.empty()) {
        n_.odottaa = false;
        vilkku_->pysayta();
    } else {
        jatko_ = std::move(odotukset_.back());
        odotukset_.pop_back();
    }
    ilmoita();
    if (f)
        f();
}

int Oppitunti::arvoHuoneesta(bool vainHeikot)
{
    auto kelpaa = [&](int i) {
        const Hahmo &h = p.hahmot[i];
        return h.huone == huonei_ && (!vainHeikot || h.alykkyys < 10);
    };
    bool joku = false;
    for (int i = 1; i <= p.hahmoja; ++i)
        joku = joku || kelpaa(i);
    // Nobody of the lesson qualifies: the caller skips the remark or asks the player.
    if (!joku)
        return 0;
    for (;;) {
        const int i = p.Rnd.valitse(p.hahmoja);
        if (kelpaa(i))
            return i;
    }
}

void Oppitunti::kysymys(QString a)
{
    Proseduuri pr(p, "Private Sub Kysymys(rivi As String)");
    int kenelle = 0;
    if (a.contains(QLatin1Char('&'))) {
        if (p.Rnd.valitse(10) > 6)
            kenelle = arvoHuoneesta(false);
        a = korvaaEnsimmainen(a, kenelle == 0 ? Pelaaja : AnnaHahmonNimi(p, kenelle));
    }
    const TuntiKysymys k = JaaKysymys(a);
    vaihtoehdot_ = k.vaihtoehdot;
    if (kenelle == 0) {
        sano(QStringLiteral("Opettaja: ") + k.kysymys, false);
        pelaajaVastaa();
        return;
    }
    // A classmate answers: right by his intelligence, or by chance.
    sano(QStringLiteral("Opettaja: ") + k.kysymys, true, [this, kenelle] {
        int valinta = 1;
        if (p.Rnd.valitse(20) >= p.hahmot[kenelle].alykkyys)
            valinta = p.Rnd.valitse(4);
        const QString nimi = AnnaHahmonNimi(p, kenelle);
        sano(nimi + QStringLiteral(": ") + ArvoMerkkijono(p, 221, 10) + QLatin1Char(' ')
                 + vaihtoehdot_[std::size_t(valinta - 1)],
             true, [this, nimi, valinta] {
                 const QString vastaus = korvaaEnsimmainen(
                     valinta == 1 ? ArvoMerkkijono(p, 201, 10) : ArvoMerkkijono(p, 211, 10), nimi);
                 sano(QStringLiteral("Opettaja: ") + vastaus, true, [this] { seuraava(); });
             });
    });
}

void Oppitunti::pelaajaVastaa()
{
    hiljaa([&] { ++p.arvosanat(paiva_, tunti_).kysytty; });
    kysymysAuki_ = true;
    n_.ostaKaytossa = true;
    oikeavastaus_ = vaihtoehdot_[0];
    // Sorted by character codes with four passes of neighbour swaps.
    std::array<QString, 4> j = vaihtoehdot_;
    for (int kierros = 0; kierros < 4; ++kierros)
        for (std::size_t i = 0; i < 3; ++i)
            if (j[i] > j[i + 1])
                std::swap(j[i], j[i + 1]);
    n_.vastaukset = QStringList{QStringLiteral("(valitse vastaus)"), j[0], j[1], j[2], j[3]};
    n_.valittu = 0;
    n_.vastausKaytossa = true;
    venaa_ = true;
    sanottu_ = false;
    sanottuVastaus_.clear();
    n_.aikaa = VastausAika;
    n_.aikaNakyvissa = false;
    laskuri_->kaynnista(LaskuriMs);
    ilmoita();
}

void Oppitunti::valitse(int rivi)
{
    if (!n_.vastausKaytossa || rivi < 0 || rivi >= n_.vastaukset.size())
        return;
    n_.valittu = rivi;
}

void Oppitunti::sanoVastaus()
{
    if (!venaa_ || sanottu_ || !n_.vastausKaytossa || n_.valittu <= 0 || n_.aikaa == 0)
        return;
    // What the player said is what is judged: the list is closed while it is read.
    sanottu_ = true;
    sanottuVastaus_ = n_.vastaukset.value(n_.valittu);
    n_.vastausKaytossa = false;
    n_.aikaa = 0; // the next tick stops the countdown
    // The answer is final: no note is bought, passed on or read for it any more.
    n_.ostaKaytossa = false;
    n_.katsoKaytossa = false;
    lopetaLapunKulku();
    sano(QStringLiteral("Eetu Talvio: ") + sanottuVastaus_, true, [this] {
        venaa_ = false;
        kysymysEtenee();
    });
}

void Oppitunti::laskuriTikki()
{
    // The countdown stands while a box is open over the game, and while a line said in the
    // middle of the question waits to be read (the teacher catching a cheat note).
    if (!p.Paivitys || (n_.odottaa && n_.aikaa > 0))
        return;
    if (n_.aikaa == 0) {
        laskuri_->pysayta();
        n_.aikaNakyvissa = false;
        ilmoita();
        return;
    }
    --n_.aikaa;
    if (n_.aikaa == 0) {
        laskuri_->pysayta();
        n_.aikaNakyvissa = false;
        ilmoita();
        kysymysEtenee();
        return;
    }
    n_.aikaNakyvissa = true;
    ilmoita();
}

void Oppitunti::aikaLoppui()
{
    n_.vastausKaytossa = false;
    sanottu_ = true;
    sanottuVastaus_.clear();
    n_.ostaKaytossa = false;
    n_.katsoKaytossa = false;
    lopetaLapunKulku();
    sano(QStringLiteral("Eetu Talvio: ") + ArvoMerkkijono(p, 236, 5), true, [this] {
        venaa_ = false;
        kysymysEtenee();
    });
}

void Oppitunti::kysymysEtenee()
{
    // The question goes on once nothing said in between waits to be read: time runs out, or
    // the said answer is judged.
    if (!kysymysAuki_ || n_.odottaa || tila_ != Tila::Luokassa)
        return;
    if (venaa_) {
        if (!sanottu_ && n_.aikaa == 0)
            aikaLoppui();
        return;
    }
    arvioi();
}

void Oppitunti::arvioi()
{
    Proseduuri pr(p, "Private Sub Kysymys(rivi As String)");
    kysymysAuki_ = false;
    oikeavastaus_.clear();
    // A note is bought for one question: the buttons close, and a note still on its way
    // is not passed on.
    n_.ostaKaytossa = false;
    n_.katsoKaytossa = false;
    lopetaLapunKulku();
    int valinta = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (!sanottuVastaus_.isEmpty() && sanottuVastaus_ == vaihtoehdot_[i])
            valinta = int(i) + 1;
    QString vastaus;
    vaihe(p, 1, [&] {
        Arvosana &a = p.arvosanat(paiva_, tunti_);
        if (valinta == 1) {
            ++a.osumia;
            vastaus = ArvoMerkkijono(p, 201, 10);
        } else {
            ++a.vaarin;
            vastaus = valinta >= 2 ? ArvoMerkkijono(p, 211, 10) : ArvoMerkkijono(p, 231, 5);
        }
    });
    n_.vastaukset.clear();
    n_.valittu = 0;
    sano(QStringLiteral("Opettaja: ") + korvaaEnsimmainen(vastaus, Pelaaja), true, [this] { seuraava(); });
}

void Oppitunti::lopeta()
{
    Proseduuri pr(p, "Private Sub Form_Unload(Cancel As Integer)");
    if (tila_ == Tila::Kiinni)
        return;
    tila_ = Tila::Kiinni;
    // An activity still open over the lesson goes with it (its result is not written).
    if (!aktiviteetti_.isEmpty()) {
        const QString id = std::exchange(aktiviteetti_, QString());
        p.kohtaukset.sulje(id);
    }
    n_.ohi = true;
    n_.odottaa = false;
    n_.vastausKaytossa = false;
    n_.aikaNakyvissa = false;
    n_.ostaKaytossa = false;
    n_.katsoKaytossa = false;
    n_.lappuNakyvissa = false;
    n_.lappux = 0;
    rivinro_ = 0;
    eialku_ = false;
    kysymysAuki_ = false;
    venaa_ = false;
    jatko_ = nullptr;
    odotukset_.clear();
    lapunSarake_ = -1;
    oikeavastaus_.clear();
    siirtyma_->pysayta();
    animaatio_->pysayta();
    askel_->pysayta();
    laskuri_->pysayta();
    vilkku_->pysayta();
    lappuKulkee_->pysayta();
    lappuNakyy_->pysayta();
    vaihe(p, 2, [&] {
        p.tilarivi.kelloNakyvissa = true;
        p.huone = 0;
    });
    // The class leaves: the pupils come out into the corridors as their spots free up.
    vaihe(p, 3, [&] {
        for (int i = 1; i <= p.hahmoja; ++i)
            p.hahmot[i].huone = huonei_ + 500;
    });
    vaihe(p, 4, [&] {
        // On to a quarter to the lesson's own hour, never back: a lesson read through early
        // ends there, one that ended at its quarter to leaves the clock as it is, and a clock
        // set before the lesson (a new day) is not its to move.
        const std::int64_t nyt = Aika::sekunnit(p.aika);
        const std::int64_t vartti = tunninTunti_ * 3600 + 45 * 60 + Aika::sekunti(p.aika);
        if (nyt >= sisaanS_ && nyt < vartti)
            p.aika = Aika::sekunneista(vartti);
    });
    if (suljeIkkuna)
        suljeIkkuna();
    p.kohtaukset.suljettu(KohtausId::Oppitunti);
    if (p.nakyma)
        p.nakyma->paivitaTilarivi();
}

// --- Cheat notes

bool Oppitunti::lappuMatkalla() const
{
    return lappuKulkee_->kaynnissa();
}

void Oppitunti::ostaLappu()
{
    Proseduuri pr(p, "Private Sub cllappu_Click()");
    if (!n_.ostaKaytossa || !kysymysAuki_ || sanottu_ || tila_ != Tila::Luokassa)
        return;
    n_.katsoKaytossa = false;
    const int kaveri = p.lunttikaveri;
    if (kaveri == 0) {
        ilmoita();
        p.dialogit.viesti(QStringLiteral("Et ole solminut kenenkään kanssa lunttaussopimusta!"));
        return;
    }
    // From here on the button stays closed for this question, bought or not.
    n_.ostaKaytossa = false;
    n_.lappuNakyvissa = false;
    lappuNakyy_->pysayta();
    ilmoita();
    Valuutta hinta = 0;
    if (!vaihe(p, 4, [&] { hinta = lunttiehdot::lappuhinta(p.hahmot[kaveri].alykkyys); }))
        return;
    if (p.rahat < hinta) {
        p.dialogit.viesti(QStringLiteral("Sinulla on liian vähän rahaa lunttilapun ostoon!"));
        return;
    }
    VaihdaRahatTasan(p, -hinta);
    lapunKirjoittaja_ = kaveri;
    // The partner's row: even numbers sit in front, odd ones behind, column 0 by the player.
    static constexpr std::array<int, 7> Etu{0, 8, 2, 10, 4, 12, 6};
    static constexpr std::array<int, 7> Taka{7, 1, 9, 3, 11, 5, 13};
    lapunReitti_ = kaveri % 2 == 0 ? Etu : Taka;
    lapunSarake_ = -1;
    for (int c = 0; c < 7; ++c)
        if (lapunReitti_[std::size_t(c)] == kaveri)
            lapunSarake_ = c;
    // The last desk of the back row is on neither route: its note comes at once.
    if (lapunSarake_ < 0) {
        kirjoitaLappu();
        return;
    }
    lappuKulkee_->kaynnista(LappuAskelMs);
}

void Oppitunti::lappuAskel()
{
    // The note stands still while a box is open over the game.
    if (!p.Paivitys || lapunSarake_ < 0)
        return;
    n_.lappux = pulpetinX(lapunReitti_[std::size_t(lapunSarake_)]);
    n_.lappuy = lapunReitti_[0] == 0 ? LappuEtuY : LappuTakaY;
    if (lapunSarake_ > 0) {
        --lapunSarake_;
        ilmoita();
        return;
    }
    lappuKulkee_->pysayta();
    lapunSarake_ = -1;
    kirjoitaLappu();
}

void Oppitunti::lopetaLapunKulku()
{
    // A note that did not arrive is not left lying between two desks.
    if (lappuKulkee_->kaynnissa()) {
        lappuKulkee_->pysayta();
        n_.lappux = 0;
    }
    lapunSarake_ = -1;
}

void Oppitunti::kirjoitaLappu()
{
    Proseduuri pr(p, "Private Sub cllappu_Click()");
    int alykkyys = 0;
    hiljaa([&] { alykkyys = p.hahmot[lapunKirjoittaja_].alykkyys; });
    QString teksti = oikeavastaus_;
    if (p.Rnd.valitse(20) >= alykkyys) {
        // A wrong note is one of the shown answers that differs from the right one; with
        // none such there is nothing else to write.
        QStringList vaarat;
        for (const QString &v : vaihtoehdot_)
            if (v != oikeavastaus_)
                vaarat << v;
        if (!vaarat.isEmpty())
            teksti = vaarat[p.Rnd.valitse(int(vaarat.size())) - 1];
    }
    n_.lapunTeksti = teksti;
    n_.katsoKaytossa = true;
    ilmoita();
}

void Oppitunti::katsoLappu()
{
    Proseduuri pr(p, "Private Sub cllappuk_Click()");
    if (!n_.katsoKaytossa || !kysymysAuki_ || sanottu_ || tila_ != Tila::Luokassa)
        return;
    if (p.Rnd.valitse(10) < 2) {
        // Caught: five more questions in the lesson, all wrong. The note is shown once the
        // player has read the teacher's words.
        vaihe(p, 1, [&] {
            Arvosana &a = p.arvosanat(paiva_, tunti_);
            a.kysytty += 5;
            a.vaarin += 5;
        });
        sano(QStringLiteral("Opettaja: Eetulla näyttää olevan siellä lunttilappu. Minua ei huijata, miinusta "
                            "tulee numeroosi!"),
             true, [this] {
                 naytaLappu();
                 kysymysEtenee();
             });
        return;
    }
    naytaLappu();
}

void Oppitunti::naytaLappu()
{
    n_.lappuNakyvissa = true;
    lappuNakyy_->kerran(LappuNakyyMs);
    ilmoita();
}

void Oppitunti::piilotaLappu()
{
    if (tila_ == Tila::Kiinni)
        return;
    n_.lappuNakyvissa = false;
    lappuNakyy_->pysayta();
    n_.lappux = 0;
    ilmoita();
}
