/*
 * The opening story scene registers its open, close and foreground hooks with the scene registry,
 * and its timer drives the juggling. Opening restores the skip setting, resets the three balls and
 * starts the 50 ms ticks. Each tick moves each ball along a sine/cosine arc over the juggler's
 * head, then slides it back low to the right. Continuing stores the tick box, hides the window,
 * closes the scene and only then starts the game. The flag auki_ gates every tick, continue and
 * close.
 */
#include "activities/Tarina.h"

#include "core/Asetukset.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double Pii = std::numbers::pi;
constexpr double KulmanAskel = 0.2;
constexpr int KaariLeveys = 180;  // twips either side of the middle
constexpr int KaariKorkeus = 400; // twips above the hands
constexpr int PaluuAskel = 45;
constexpr int OikeaReuna = 60;
constexpr int JonglojanAskel = 15;
} // namespace

Tarina::Tarina(Peli &peli)
    : p(peli)
{
    ajastin_ = p.aikataulu.uusiAjastin([this] { jongleeraa(); });

    // Nothing runs before the game is set up; the story only stands in front of the map.
    Kohtaus k;
    k.kelloKay = false;
    k.avaa = [this](int) { return avaa(); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        if (auki_ && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Tarina, k);
}

Tarina::~Tarina()
{
    // Replacing the entry with an empty Kohtaus leaves the registry no hooks that capture this
    // destroyed object.
    p.kohtaukset.rekisteroi(KohtausId::Tarina, Kohtaus{});
}

QString Tarina::teksti()
{
    return QStringLiteral(
        "Eetu Talvio on ihan tavallinen Ravirira zuvidezen yhdeksäsluokkalainen. Tai olisi, "
        "ellei syyslukukauden todistuksen keskiarvo olisi jäänyt alle viiden. Kotona todistusta "
        "tutkittiin pitkään ja hiljaa, mikä on aina huono merkki.\r\n\r\n"
        "Kevätlukukausi on jatkunut samaa rataa, ja nyt luokalle jääminen näyttää varmalta. "
        "Lukio siirtyisi vuodella, ja mopo, jonka isä lupasi hyvästä päättötodistuksesta, jäisi "
        "kaupan ikkunaan odottamaan jotakuta toista.\r\n\r\n"
        "Pieni mahdollisuus on silti jäljellä. Opettajat ovat luvanneet, että päättöarvosana "
        "ratkeaa pääosin kevätlukukauden viimeisen kouluviikon perusteella. Viisi päivää ei ole "
        "pitkä aika, mutta Eetu ei ole koskaan ennen tehnyt töitä viittä päivää putkeen.\r\n\r\n"
        "Sinun tehtäväsi on auttaa Eetu tuon viikon läpi: saada hänet tunneille ajoissa ja "
        "kokeista läpi, ohjata hänet koulun käytävillä oikeisiin luokkiin ja pitää välit "
        "luokkatovereihin kunnossa. Ja muistuttaa häntä juomaan, sillä janoinen "
        "yhdeksäsluokkalainen ei opi mitään.\r\n\r\n"
        "Viikon maanantai valkenee. Eetu on tuskin ehtinyt koulun ovesta sisään, kun rehtori jo "
        "kutsuu hänet kansliaansa.");
}

bool Tarina::avaa()
{
    Proseduuri pr(p, "Private Sub Form_Load()");
    auki_ = true;
    sivuuta_ = false;
    vaihe(p, 1, [&] { sivuuta_ = lueSivuutaRehtori(p); });
    // Every angle is now 0, which the tick reads as a ball that has not started yet.
    pallot_ = {};
    jonglooja_ = 0;
    ajastin_->kaynnista(JongleerausMs);
    if (naytaIkkuna)
        naytaIkkuna();
    return true;
}

void Tarina::jongleeraa()
{
    // While a dialog holds the game, the balls and the juggler freeze where they are.
    if (!auki_ || p.tauot.pitaa(Taukosyy::Dialogi))
        return;
    const double cx = jonglooja_ + KuvaLeveys / 2.0;
    const double cy = KasienKorkeus;
    // In screen coordinates y grows downward: at π/2 the ball sits at the right hand (x = cx +
    // 180, y = cy), at 3π/2 at the left hand, and at π at the top of the arc, 400 twips above the
    // hands.
    const double alut[3] = {Pii / 2, 3 * Pii / 2, Pii};
    for (int i = 0; i < 3; ++i) {
        Pallo &b = pallot_[std::size_t(i)];
        // No arc angle is ever 0, since angles run from π/2 upward, so 0 can safely mean "unset".
        if (b.kulma == 0)
            b.kulma = alut[i];
        if (b.kulma > 3 * Pii / 2)
            b.takaisin = true;
        if (b.takaisin) {
            // Passed back low from the left hand to the right.
            b.x += PaluuAskel;
            // With jonglooja_ at 0, the ball restarts once x + 90 > 660. From the left hand at x =
            // 135, steps of 45 cross this at x = 585, and the ball rises again at π/2.
            if (b.x + PallonKoko > jonglooja_ + KuvaLeveys - OikeaReuna) {
                b.kulma = Pii / 2;
                b.takaisin = false;
            }
        } else {
            // A high arc from the right hand over his head to the left hand.
            b.kulma += KulmanAskel;
            b.x = int(std::lround(cx + KaariLeveys * std::sin(b.kulma) - PallonKoko / 2.0));
            b.y = int(std::lround(cy + KaariKorkeus * std::cos(b.kulma) - PallonKoko / 2.0));
        }
    }
    // On about one tick in eight the juggler steps 15 twips either way. A step that would take him
    // past ±90 is dropped.
    if (p.Rnd() < 1.0 / 8) {
        const int askel = p.Rnd() < 0.5 ? -JonglojanAskel : JonglojanAskel;
        if (std::abs(jonglooja_ + askel) <= Harhailu)
            jonglooja_ += askel;
    }
    if (muuttui)
        muuttui();
}

void Tarina::jatka(bool sivuuta)
{
    Proseduuri pr(p, "Private Sub Command1_Click()");
    if (!auki_)
        return;
    sivuuta_ = sivuuta;
    vaihe(p, 1, [&] { tallennaSivuutaRehtori(p, sivuuta); });
    auto lataus = [this](int leveys) {
        if (p.nakyma)
            p.nakyma->lataus(leveys);
    };
    vaihe(p, 2, [&] {
        lataus(10);
        // auki_ is cleared before the window closes, so later timer ticks and a second "&Jatka"
        // return at once.
        auki_ = false;
        ajastin_->pysayta();
        if (suljeIkkuna)
            suljeIkkuna();
        lataus(15);
        lataus(25);
    });
    // The map window comes back as the story goes; the new game takes it from there.
    p.kohtaukset.suljettu(KohtausId::Tarina);
    vaihe(p, 3, [&] {
        if (aloitaPeli)
            aloitaPeli(sivuuta ? 0 : 2);
    });
}

void Tarina::sulje()
{
    if (!auki_)
        return;
    auki_ = false;
    ajastin_->pysayta();
    if (suljeIkkuna)
        suljeIkkuna();
}
