/*
 * Applies one clock tick to the shared Peli state in numbered vaihe steps. EtenevaAika moves the
 * clock two seconds, then checks lateness and the end of the day or week. TikinLoppu applies what
 * follows from the clock: the bell, the drink, the blinking icons, the status strip and map row
 * texts, the Hidaste scaling and the button states. Each function returns early on an outcome
 * other than Jatkuu, and then its later steps do not run.
 */
#include "kulku/Tikki.h"

#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Tilarivi.h"
#include "core/Virhe.h"

#include <cmath>

namespace {
bool tuntiAlkaa(int h)
{
    // Hours 8–11 and 13–15; hour 12 is left out.
    return (h >= 8 && h <= 11) || (h >= 13 && h <= 15);
}
} // namespace

TikinTulos EtenevaAika(Peli &p)
{
    vaihe(p, 4, [&] { p.aika = Aika::lisaa(p.aika, 2); });

    bool myohassa = false;
    vaihe(p, 5, [&] {
        const int h = Aika::tunti(p.aika);
        const int m = Aika::minuutti(p.aika);
        const int s = Aika::sekunti(p.aika);
        // With two-second steps, the test s <= 1 matches exactly one tick in minute 10, whether
        // the seconds are even or odd. The class is looked up five minutes ahead, so at 9:10
        // AnnaLuokka is asked about 9:15.
        if (m == 10 && s <= 1 && p.huone == 0 && tuntiAlkaa(h)
            && AnnaLuokka(p, Aika::lisaa(p.aika, 300)) != 0)
            myohassa = true;
    });
    if (myohassa)
        return TikinTulos::Myohassa;

    // A lesson ends at its own quarter to; one still open at the end of the day all the same
    // ends first, and the day changes on the next tick.
    if (Aika::tunti(p.aika) == 15 && Aika::minuutti(p.aika) == 46 && p.kohtaukset.auki(KohtausId::Oppitunti)) {
        p.kohtaukset.sulje(KohtausId::Oppitunti);
        return TikinTulos::Jatkuu;
    }
    TikinTulos tulos = TikinTulos::Jatkuu;
    vaihe(p, 6, [&] {
        if (Aika::tunti(p.aika) == 15 && Aika::minuutti(p.aika) == 46) {
            ++p.paiva;
            VaihdaRahat(p, 3);
            tulos = p.paiva == 6 ? TikinTulos::ViikkoOhi : TikinTulos::UusiPaiva;
        }
    });
    // Only a new day resets the clock; on ViikkoOhi it stays at 15:46.
    if (tulos == TikinTulos::UusiPaiva)
        p.aika = Aika::hms(7, 50, 0);
    return tulos;
}

TikinTulos TikinLoppu(Peli &p, bool kartalla)
{
    Tilarivi &t = p.tilarivi;
    // h, m and s are read once here, so every step below sees the same time, even if a step
    // changes p.aika.
    const int h = Aika::tunti(p.aika);
    const int m = Aika::minuutti(p.aika);
    const int s = Aika::sekunti(p.aika);

    vaihe(p, 7, [&] {
        if (s == 0 && m == 0 && h >= 8 && h <= 15)
            SoitaAani(p, 105);
    });
    bool kuivui = false;
    vaihe(p, 8, [&] {
        // The drink drops by one each game minute, at second 0; it runs out at zero or below.
        if (s == 0) {
            --p.juoma;
            kuivui = p.juoma <= 0;
        }
    });
    if (kuivui)
        return TikinTulos::Kuivui;
    vaihe(p, 9, [&] {
        // At 30 or less, the icon switches between 201 and 202 on each tick; the tag records which
        // one is shown. Above 30, it is set back to 202.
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
        t.juomaVihje = juomaVihje(p);
    });
    vaihe(p, 10, [&] {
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
        // At 8:50 this shows "10 min".
        if (h >= 7 && h <= 14)
            t.aikaVihje = QStringLiteral("Aikaa seuraavan tunnin alkamiseen: ") + QString::number(60 - m)
                          + QStringLiteral(" min");
        else
            t.aikaVihje = QStringLiteral("Koulu on kiinni");
    });
    vaihe(p, 12, [&] { t.rahat = rahatTeksti(p); });
    vaihe(p, 13, [&] {
        const QString valit = valitTeksti(p);
        // An empty text leaves the previous value in place.
        if (!valit.isEmpty())
            t.valit = valit;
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
            // Hidaste is scaled by fr/40 and rounded: Hidaste 10 with fr 20 gives 5. fr is cleared
            // on every tick.
            p.Hidaste = std::int32_t(std::lrint(double(p.Hidaste) * p.fr / 40));
            p.karttarivi.fr = QString::number(p.fr);
        }
        p.fr = 0;
    });
    vaihe(p, 18, [&] {
        if (kartalla) {
            t.eteenNakyvissa = m < 55;
            t.tallennusKaytossa = true;
        } else {
            // Off the map, the button is hidden when HahmojaHuoneessa gives hahmoja + 1 for the
            // player's room.
            t.eteenNakyvissa = HahmojaHuoneessa(p, p.huone) != p.hahmoja + 1;
            t.tallennusKaytossa = false;
        }
    });
    return TikinTulos::Jatkuu;
}
