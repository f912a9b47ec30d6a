#include "activities/Koripallo.h"

#include "activities/Tuntiarvosana.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "lessons/Oppitunti.h"
#include "map/Piirto.h"

#include <cmath>

using namespace Kori;

const QString Koripallo::Ohje
    = QStringLiteral("Valitse heittokulma ja -nopeus painamalla hiirellä pallon oikealta puolelta ja "
                     "liikuttamalla hiirtä haluttuun suuntaan hiiren nappi pohjassa.");

namespace {
// The ball's place for the present t, and the end when it has sunk below the throwing height.
void sijoita(KoriLento &l)
{
    if (l.kori) {
        l.korkeus -= 6;
    } else {
        l.xsiirto += l.vx * l.suunta;
        l.korkeus = l.vy * l.t - (G / 2) * l.t * l.t;
    }
    l.vasen = EetuX + 13 + l.xsiirto - Pallo / 2.0;
    l.yla = HeittoY - l.korkeus - Pallo / 2.0;
    if (l.korkeus < 0)
        l.ohi = true;
}
} // namespace

KoriLento AloitaHeitto(double xn, double yn)
{
    KoriLento l;
    l.vx = xn;
    l.vy = std::abs(yn); // dragging up or down both throw upwards
    l.suunta = 1;
    l.xsiirto = 0;
    l.kori = false;
    l.t = 1;
    sijoita(l);
    return l;
}

void HeitonAskel(KoriLento &l)
{
    if (l.ohi)
        return;
    const double oikea = l.vasen + Pallo;
    const double ala = l.yla + Pallo;
    // The backboard: the ball reaches its face below its top.
    if (oikea > PaatyX && ala > PaatyY)
        l.suunta = -1;
    // Out of the court on the right.
    if (oikea > Leveys) {
        l.ohi = true;
        l.ylhaalla = false;
        return;
    }
    // The front of the rim: the rim's end lies well inside the ball's width at its height.
    if (oikea > KehaX && KehaX - l.vasen > Pallo / 4.0 && ala > KehaY && KehaY + KehaLeveys > l.yla)
        l.suunta = -1;
    // The basket: the whole ball past the rim's end at the rim's height.
    if (!l.kori && l.vasen > KehaX && ala > KehaY && KehaY + 20 > l.yla)
        l.kori = true;
    // Above the window: the indicator with the whole pixels above it.
    if (l.yla + Pallo < 0) {
        l.ylhaalla = true;
        l.ylhaallaX = l.vasen - Pallo / 2.0;
        l.ylhaallaPx = int(-l.yla);
    } else {
        l.ylhaalla = false;
    }
    l.t += 0.5;
    if (l.t > 200) {
        l.ohi = true;
        return;
    }
    sijoita(l);
}

QString KoripallonArvio(int osumat)
{
    if (osumat <= 2)
        return QStringLiteral("Opettaja Kuovila on erittäin pettynyt tulokseesi.");
    if (osumat <= 5)
        return QStringLiteral("Opettaja Kuovila ei ole erityisen tyytyväinen tulokseesi.");
    if (osumat <= 8)
        return QStringLiteral("Opettaja Kuovila on tyytyväinen tulokseesi.");
    return QStringLiteral("Opettaja Kuovila kehuu sinua taitavaksi koripallon pelaajaksi.");
}

Koripallo::Koripallo(Peli &peli, Oppitunti &oppitunti)
    : p(peli)
    , oppitunti_(oppitunti)
{
    siirtyma_ = p.aikataulu.uusiAjastin([this] { nayta(); });
    lentoAjastin_ = p.aikataulu.uusiAjastin([this] { askel(); });

    // The clock runs on while the player throws. The map stays up behind practice at the
    // stand; the test covers it, as its lesson does (also when the code console opens it).
    Kohtaus k;
    k.kelloKay = true;
    k.peittaaKartan = false;
    k.peittaaTavalla = [](int moodi) { return moodi == 1; };
    k.avaa = [this](int moodi) { return HarjoitteleKoripalloa(moodi); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        if (tila_ == Tila::Auki && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Koripallo, k);
}

Koripallo::~Koripallo()
{
    // The registry outlives the window that owns this: nothing is left to open.
    p.kohtaukset.rekisteroi(KohtausId::Koripallo, Kohtaus{});
}

void Koripallo::ilmoita()
{
    if (muuttui)
        muuttui();
}

bool Koripallo::HarjoitteleKoripalloa(int moodi)
{
    Proseduuri pr(p, "Public Sub HarjoitteleKoripalloa(Optional moodi As Integer)");
    if (tila_ != Tila::Kiinni)
        return false;
    moodi_ = moodi == 1 ? 1 : 0;
    // A test is taken at the sports field: the player stays in the lesson's room there, so
    // the clock sees him in the lesson (and fast-forward ends with the lesson's class).
    if (moodi_ == 0) {
        vaihe(p, 1, [&] { KirjoitaKarttaan(p, QStringLiteral("Siirrytään koripallotelineelle...")); });
        vaihe(p, 3, [&] {
            p.huone = 6;
            // The map loses the keys to the court: no arrow stays held down.
            p.uKeyCode = 0;
        });
    }
    tila_ = Tila::Siirtyy;
    siirtyma_->kerran(SiirtymaMs);
    return true;
}

void Koripallo::nayta()
{
    if (tila_ != Tila::Siirtyy)
        return;
    // The wait goes on while a box stands over the game.
    if (!p.Paivitys) {
        siirtyma_->kerran(UudelleenMs);
        return;
    }
    // Activation: a fresh series with the ball in the player's hands. Done once when the
    // scene opens; the window's later activations (after its message boxes) change nothing.
    tila_ = Tila::Auki;
    // The map behind the court shows the yard again in place of the message.
    if (moodi_ == 0)
        vaihe(p, 4, [&] { PaivitaNakyma(p); });
    heitot_ = 0;
    osumat_ = 0;
    heittaa_ = false;
    painettu_ = false;
    lento_ = KoriLento{};
    n_ = Korinakyma{};
    n_.moodi = moodi_;
    n_.ohje = Ohje;
    n_.tuloksetNakyvissa = moodi_ == 1;
    n_.poisNakyvissa = moodi_ == 0;
    if (naytaIkkuna)
        naytaIkkuna();
    ilmoita();
}

void Koripallo::painettu(double x, double y)
{
    if (tila_ != Tila::Auki)
        return;
    alkux_ = x;
    alkuy_ = y;
    painettu_ = true;
}

void Koripallo::vapautettu(double x, double y)
{
    if (tila_ != Tila::Auki || !painettu_)
        return;
    painettu_ = false;
    Heita((x - alkux_) / 7, (y - alkuy_) / 5);
}

void Koripallo::Heita(double xn, double yn)
{
    Proseduuri pr(p, "Private Sub Heita(xn As Single, yn As Single)");
    if (tila_ != Tila::Auki)
        return;
    if (moodi_ == 1) {
        n_.tuloksetNakyvissa = true;
        n_.poisNakyvissa = false;
    }
    if (heittaa_)
        return;
    heittaa_ = true;
    n_.ohje = QStringLiteral("Heitetään palloa...");
    n_.heittaa = true;
    lento_ = AloitaHeitto(xn, yn);
    n_.palloX = lento_.vasen;
    n_.palloY = lento_.yla;
    ilmoita();
    if (lento_.ohi)
        heittoLoppui();
    else
        lentoAjastin_->kaynnista(AskelMs);
}

void Koripallo::askel()
{
    if (!heittaa_) {
        lentoAjastin_->pysayta();
        return;
    }
    // The ball hangs in the air while a box is open over the game.
    if (!p.Paivitys)
        return;
    HeitonAskel(lento_);
    n_.palloX = lento_.vasen;
    n_.palloY = lento_.yla;
    n_.ylhaalla = lento_.ylhaalla;
    n_.ylhaallaX = lento_.ylhaallaX;
    n_.ylhaallaTeksti = QString::number(lento_.ylhaallaPx);
    if (lento_.ohi)
        heittoLoppui();
    else
        ilmoita();
}

void Koripallo::heittoLoppui()
{
    lentoAjastin_->pysayta();
    n_.ylhaalla = false;
    n_.palloX = PalloLepoX;
    n_.palloY = PalloLepoY;
    heittaa_ = false;
    n_.heittaa = false;
    if (moodi_ == 1)
        ++heitot_;
    if (lento_.kori) {
        n_.ohje = QStringLiteral("KORI!");
        ++osumat_;
    } else {
        n_.ohje = QStringLiteral("Ohi meni!");
    }
    n_.heittoja = QStringLiteral("Heittoja: %1/10").arg(heitot_);
    n_.osumia = QStringLiteral("Osumia: %1").arg(osumat_);
    ilmoita();
    if (moodi_ == 1 && heitot_ >= Heittoja)
        testiValmis();
}

void Koripallo::testiValmis()
{
    Proseduuri pr(p, "Private Sub Heita(xn As Single, yn As Single)");
    vaihe(p, 6, [&] {
        if (Arvosana *a = AktiviteetinArvosana(p, oppitunti_))
            KirjaaAktiviteetinArvosana(*a, osumat_);
    });
    p.dialogit.viesti(KoripallonArvio(osumat_));
    // Closed meanwhile (the box stood over the end of the week): nothing more to do.
    if (tila_ != Tila::Auki)
        return;
    suljeItse();
}

void Koripallo::pois()
{
    if (tila_ != Tila::Auki || moodi_ != 0)
        return;
    p.huone = 0;
    suljeItse();
}

void Koripallo::suljeItse()
{
    siirtyma_->pysayta();
    lentoAjastin_->pysayta();
    heittaa_ = false;
    tila_ = Tila::Kiinni;
    // The lesson's script goes on with its next line; then the window goes, and the keys go
    // to the scene below (or the map). The test's verdict box has taken the activation from
    // the court, so the lesson is brought forward here rather than left waiting for a click.
    p.kohtaukset.suljettu(KohtausId::Koripallo);
    if (suljeIkkuna)
        suljeIkkuna();
    p.kohtaukset.etualalle();
}

void Koripallo::sulje()
{
    if (tila_ == Tila::Kiinni)
        return;
    siirtyma_->pysayta();
    lentoAjastin_->pysayta();
    heittaa_ = false;
    tila_ = Tila::Kiinni;
    if (moodi_ == 0 && p.huone == 6)
        p.huone = 0;
    if (suljeIkkuna)
        suljeIkkuna();
}
