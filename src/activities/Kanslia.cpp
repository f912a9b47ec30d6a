/*
 * Runs the principal's office scene as a state machine: Kiinni, then Siirtyy (a later visit's map
 * message), Sisaan (walking to the desk), Puhuu (the lines), Ulos (walking back), and Kiinni
 * again. Four timers on the game's scheduler drive it, each callback ignoring ticks outside its
 * own state. The window only sees n_ and the hooks, and is told of each change through ilmoita.
 * Lines come from rivit_ one at a time, and the latch jatka_ with the flag odottaa_ decides
 * whether the next one waits. The constructor registers the scene, so the registry can open, close
 * or raise it.
 */
#include "activities/Kanslia.h"

#include "activities/Kohtausaika.h"
#include "core/Aika.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Piirto.h"

namespace {
const QString Rehtori = QStringLiteral("Rehtori: ");
const QString Eetu = QStringLiteral("Eetu Talvio: ");
constexpr int Toimisto = 5;
// A wait that falls due while the game stands looks again this soon.
constexpr int UusiYritysMs = 50;
} // namespace

Kanslia::Kanslia(Peli &peli)
    : p(peli)
{
    // The map message's timer acts only in Siirtyy; while the game stands it re-arms itself every
    // 50 ms rather than showing the office.
    siirtyma_ = p.aikataulu.uusiAjastin([this] {
        if (tila_ != Tila::Siirtyy)
            return;
        if (KohtausSeisoo(p))
            siirtyma_->kerran(UusiYritysMs);
        else
            naytaToimisto();
    });
    kavely_ = p.aikataulu.uusiAjastin([this] { kavelyAskel(); });
    puhe_ = p.aikataulu.uusiAjastin([this] { puheTikki(); });
    vilkku_ = p.aikataulu.uusiAjastin([this] { vilkku(); });

    // The clock runs in the office; the map keeps its message for a moment before it goes.
    Kohtaus k;
    k.kelloKay = true;
    k.piilottaaKartanItse = true;
    k.avaa = [this](int tyyli) { return avaa(tyyli); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        // Raising the scene shows the window only once the office is on screen, not during the map
        // message.
        if (tila_ != Tila::Kiinni && tila_ != Tila::Siirtyy && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Kanslia, k);
}

Kanslia::~Kanslia()
{
    // The registered callbacks capture this, so an empty scene replaces them before the object
    // goes.
    p.kohtaukset.rekisteroi(KohtausId::Kanslia, Kohtaus{});
}

QStringList Kanslia::avauspuhe()
{
    return {
        Rehtori + QStringLiteral("Huomenta, Eetu. Istu alas. Tai seiso, jos se tuntuu turvallisemmalta."),
        Eetu + QStringLiteral("Huomenta. Tuota... onko tämä jostain tietystä asiasta?"),
        Rehtori
            + QStringLiteral("Syyslukukauden todistuksesi keskiarvo oli 4,8. Sanon sen vielä hitaasti: "
                             "neljä pilkku kahdeksan."),
        Eetu + QStringLiteral("Sehän on melkein viisi."),
        Rehtori
            + QStringLiteral("Melkein. Ja alle viiden keskiarvo tarkoittaa tässä koulussa yhtä asiaa: "
                             "luokalle jäämistä. Syksyllä istuisit taas yhdeksännellä, vuotta "
                             "nuorempien kanssa."),
        Eetu + QStringLiteral("Voisinhan minä olla heille esimerkkinä."),
        Rehtori
            + QStringLiteral("Juuri sitä minä pelkään. Tässä koulussa ei ole jäänyt kukaan luokalle "
                             "vuosikymmeniin. Viimeinen oli muuten Talvio. Sinun isäsi."),
        Eetu + QStringLiteral("Isä ei ole puhunut siitä mitään."),
        Rehtori
            + QStringLiteral("Ymmärrän hyvin. Hän viihtyi yhdeksännellä niin hyvin, että jäi sinne "
                             "toiseksi vuodeksi."),
        Rehtori
            + QStringLiteral("Jos historia toistaa itseään, koulun maine kärsii. Lehti kirjoittaisi "
                             "siitä, ja minä saisin selittää asiaa koko kunnalle."),
        Eetu + QStringLiteral("Ei sitä kukaan huomaisi."),
        Rehtori
            + QStringLiteral("Kyllä huomaisi. Mutta kuuntele nyt tarkkaan, sillä sanon tämän vain "
                             "kerran."),
        Rehtori
            + QStringLiteral("Opettajat ovat suostuneet katsomaan syksyä sormien läpi, jos parannat "
                             "tapasi tällä viikolla. Päättöarvosanasi ratkeaa pääosin tämän "
                             "viimeisen viikon perusteella."),
        Eetu + QStringLiteral("Eli jos pärjään tällä viikolla, syksyllä ei ole väliä?"),
        Rehtori
            + QStringLiteral("Lyhyesti sanottuna kyllä. Se tarkoittaa tunneille ajoissa, kuuntelemista "
                             "ja vastauksia, joilla on jotain tekemistä kysymysten kanssa."),
        Rehtori
            + QStringLiteral("Jos myöhästyt tunnilta yli kymmenen minuuttia, asia on sillä selvä. "
                             "Minulla on kello, ja se on aina oikeassa."),
        Rehtori
            + QStringLiteral("Käytävillä ei sitten tapella eikä kiristetä rahaa pienemmiltä. Kuulen "
                             "kyllä kaiken, tämän koulun seinät ovat ohuet."),
        Eetu + QStringLiteral("Kiitos, rehtori. Yritän parhaani. Saanko jo mennä?"),
        Rehtori + QStringLiteral("Mene vain. Ja juo välillä jotain, näytät kalpealta."),
        Eetu + QStringLiteral("Selvä. Näkemiin."),
        Rehtori + QStringLiteral("Näkemiin. Ja Eetu, kerro isällesi terveisiä."),
    };
}

QStringList Kanslia::myohempiPuhe()
{
    return {Rehtori + QStringLiteral("Älä häiritse minua, kun teen työtä."), Eetu + QStringLiteral("Okei")};
}

// Siirtyy, Sisaan and Puhuu all count as stage 1.
int Kanslia::vaihe() const
{
    switch (tila_) {
    case Tila::Kiinni:
        return 0;
    case Tila::Ulos:
        return 2;
    default:
        return 1;
    }
}

void Kanslia::ilmoita()
{
    if (muuttui)
        muuttui();
}

bool Kanslia::avaa(int tyyli)
{
    Proseduuri pr(p, "Public Sub MeneRehtorinKansliaan()");
    // A second open while any visit is under way is refused and leaves that visit as it is.
    if (tila_ != Tila::Kiinni)
        return false;
    // Any style but 2 is a later visit.
    tyyli_ = tyyli == 2 ? 2 : 0;
    n_ = Kansliannakyma{};
    n_.pelaajax = AlkuX;
    n_.pelaajay = AlkuY;
    // Only the opening talk has the skip link; its caption starts shown and the blink timer
    // toggles it.
    n_.linkki = tyyli_ == 2;
    n_.linkkiTeksti = n_.linkki;
    rivit_.clear();
    rivi_ = 0;
    jatka_ = false;
    odottaa_ = false;
    if (tyyli_ == 2) {
        // A new game hid the map already: straight in.
        naytaToimisto();
        return true;
    }
    ::vaihe(p, 1, [&] { KirjoitaKarttaan(p, QStringLiteral("Siirrytään rehtorin kansliaan...")); });
    tila_ = Tila::Siirtyy;
    siirtyma_->kerran(SiirtymaMs);
    return true;
}

void Kanslia::naytaToimisto()
{
    Proseduuri pr(p, "Public Sub MeneRehtorinKansliaan()");
    tila_ = Tila::Sisaan;
    ::vaihe(p, 3, [&] {
        p.huone = Toimisto;
        if (p.nakyma)
            p.nakyma->naytaKarttaIkkuna(false);
    });
    ::vaihe(p, 4, [&] {
        if (naytaIkkuna)
            naytaIkkuna();
    });
    // The blink runs only for the opening talk.
    kavely_->kaynnista(KavelyMs);
    if (tyyli_ == 2)
        vilkku_->kaynnista(VilkkuMs);
    ilmoita();
}

void Kanslia::kavelyAskel()
{
    Proseduuri pr(p, "Private Sub Timer1_Timer()");
    if (KohtausSeisoo(p))
        return;
    Kansliannakyma &n = n_;
    if (tila_ == Tila::Sisaan) {
        // Eetu walks left first, then up. From 3600 in steps of 30, x reaches 360 after 108 steps,
        // and 360 >= 361 fails. y then goes from 1200 to 780 in 14 steps, and the next tick calls
        // saavu.
        if (n.pelaajax >= PoytaX + 1) {
            n.pelaajax -= Askel;
            n.kuva = 201;
        } else if (n.pelaajay >= PoytaY + 1) {
            n.pelaajay -= Askel;
            n.kuva = 202;
        } else {
            saavu();
            return;
        }
    } else if (tila_ == Tila::Ulos) {
        // The way out reverses the way in: down to 1200 first, then right to 3600, then the visit
        // ends.
        if (n.pelaajay <= AlkuY - 1) {
            n.pelaajay += Askel;
            n.kuva = 204;
        } else if (n.pelaajax <= AlkuX - 1) {
            n.pelaajax += Askel;
            n.kuva = 203;
        } else {
            lopeta();
            return;
        }
    } else {
        return;
    }
    ilmoita();
}

void Kanslia::saavu()
{
    tila_ = Tila::Puhuu;
    // The opening talk runs on the four-second timer; a later visit has no timer, so only jatka
    // moves it on.
    rivit_ = tyyli_ == 2 ? avauspuhe() : myohempiPuhe();
    rivi_ = 0;
    // The four-second latch keeps its own rhythm from here; a later visit waits for the key.
    if (tyyli_ == 2)
        puhe_->kaynnista(PuheMs);
    sanoSeuraava();
}

void Kanslia::sanoSeuraava()
{
    Proseduuri pr(p, "Public Sub Sano(teksti As String)");
    // Each pass says one line. The loop goes on only while a latch set before a wait is waiting to
    // be consumed.
    for (;;) {
        ::vaihe(p, 2, [&] { n_.puheet += rivit_.value(rivi_) + QStringLiteral("\n\n"); });
        ++rivi_;
        if (puheLisattiin)
            puheLisattiin();
        const bool viimeinen = rivi_ >= rivit_.size();
        // The opening talk ends on its last line; a later visit waits after it too.
        if (viimeinen && tyyli_ == 2)
            break;
        if (!jatka_) {
            odottaa_ = true;
            // Only the Down arrow moves a later visit on: the player is told so.
            n_.nuoliVihje = tyyli_ == 0;
            ilmoita();
            return;
        }
        // A latch set before the wait lets it pass at once.
        jatka_ = false;
        if (viimeinen)
            break;
    }
    odottaa_ = false;
    tila_ = Tila::Ulos;
    puhe_->pysayta();
}

void Kanslia::jatka()
{
    if (tila_ == Tila::Kiinni)
        return;
    // The latch is kept even when nothing waits, so a press during the walk in or mid-line lets
    // the next wait pass at once.
    jatka_ = true;
    if (!odottaa_)
        return;
    odottaa_ = false;
    jatka_ = false;
    n_.nuoliVihje = false;
    // Every line has been said, so Eetu walks out.
    if (rivi_ >= rivit_.size()) {
        tila_ = Tila::Ulos;
        puhe_->pysayta();
    } else {
        sanoSeuraava();
    }
    ilmoita();
}

void Kanslia::puheTikki()
{
    if (KohtausSeisoo(p))
        return;
    jatka();
}

void Kanslia::vilkku()
{
    // Only the opening talk blinks.
    if (KohtausSeisoo(p) || tyyli_ != 2)
        return;
    n_.linkkiTeksti = !n_.linkkiTeksti;
    ilmoita();
}

void Kanslia::sivuuta()
{
    // Skipping needs the office on screen and the link, which only the opening talk has.
    if (tila_ == Tila::Kiinni || tila_ == Tila::Siirtyy || !n_.linkki)
        return;
    lopeta();
}

void Kanslia::pysaytaAjastimet()
{
    siirtyma_->pysayta();
    kavely_->pysayta();
    puhe_->pysayta();
    vilkku_->pysayta();
}

// The visit's own end: timers stopped, window hidden, room back to the map, the registry told, and
// the status row refreshed.
void Kanslia::lopeta()
{
    Proseduuri pr(p, "Private Sub Lopeta()");
    pysaytaAjastimet();
    odottaa_ = false;
    ::vaihe(p, 1, [&] {
        if (suljeIkkuna)
            suljeIkkuna();
    });
    // The opening talk took what it took: the school day starts at ten to eight all the same.
    if (tyyli_ == 2)
        p.aika = Aika::hms(7, 50, 0);
    tyyli_ = 0;
    tila_ = Tila::Kiinni;
    p.huone = 0;
    p.kohtaukset.suljettu(KohtausId::Kanslia);
    if (p.nakyma)
        p.nakyma->paivitaTilarivi();
}

// A close from outside leaves the clock alone and does not tell the registry. The window is hidden
// only if it was shown, which it is not during Siirtyy. The room is reset only if the player is
// still in the office.
void Kanslia::sulje()
{
    if (tila_ == Tila::Kiinni)
        return;
    pysaytaAjastimet();
    odottaa_ = false;
    if (tila_ != Tila::Siirtyy && suljeIkkuna)
        suljeIkkuna();
    if (p.huone == Toimisto)
        p.huone = 0;
    tyyli_ = 0;
    tila_ = Tila::Kiinni;
}
