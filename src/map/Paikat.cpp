/*
 * Fills the map's place panel and runs its actions. Every frame TarkistaPaikat tests the player's
 * 32-pixel box at uusix, UusiY against the places of the current floor and hands the first hit to
 * NaytaPaikka. NaytaPaikka sets the panel's title, text, button label and whether the button is
 * enabled. PaikanToiminto branches on only the title's first three letters, so places sharing a
 * prefix share an action. MeneHuoneeseen and AnnaHuoneenOvenPaikka move figures between rooms and
 * the map and find where they stand at a door.
 */
#include "map/Paikat.h"

#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Liike.h"
#include "map/Piirto.h"

namespace {
// " Huoneessa on 3 oppilasta.", " Huoneessa on 1 oppilas.": the same words at every room,
// the noun agreeing with the number (the partitive after every number but one).
QString maaraOsa(Peli &p, const QString &nimi)
{
    const int n = HahmojaHuoneessa(p, AnnaHuoneenIndeksi(p, nimi));
    // Only n = 1 takes the singular; 0 and 2 and up take the partitive, e.g. n = 0 gives "
    // Huoneessa on 0 oppilasta.".
    return QStringLiteral(" Huoneessa on ") + QString::number(n)
           + (n == 1 ? QStringLiteral(" oppilas.") : QStringLiteral(" oppilasta."));
}

QString opettajanRivi(Peli &p, const QString &nimi)
{
    QString rivi = QStringLiteral("Tämä on tyhjä luokkahuone.");
    // The class number is the name's last three characters, so "Luokka 105" gives 105. When
    // several teachers match, the last one in the list wins; none leaves the empty-room line.
    const int luokka = luvuksi(nimi.right(3));
    for (int i = 1; i <= p.opettajia; ++i)
        if (luvuksi(p.opettajat[i].luokka) == luokka)
            rivi = QStringLiteral("Tämä on opettaja ") + p.opettajat[i].genetiivi
                   + QStringLiteral(" luokkahuone.");
    return rivi;
}

// The classroom number of "Luokka 1xx" / "Luokka 2xx" on the given floor, else 0.
int luokanNumero(const QString &nimi, int kerros)
{
    if (!nimi.startsWith(QLatin1String("Luokka ")))
        return 0;
    const int n = luvuksi(nimi.mid(7));
    // A number outside the floor's range gives 0, e.g. "Luokka 205" on floor 1, so NaytaPaikka's
    // floor-1 branch fails and the floor-2 test decides.
    if (kerros == 1 && n >= 101 && n <= 109)
        return n;
    if (kerros == 2 && n >= 201 && n <= 213)
        return n;
    return 0;
}

int viidenMinuutinPaasta(Peli &p)
{
    // The value AnnaLuokka gives for the time 300 seconds ahead; callers compare it with a floor-1
    // room number or with 2 for the canteen.
    return AnnaLuokka(p, Aika::lisaa(p.aika, 300));
}
} // namespace

void TarkistaPaikat(Peli &p)
{
    Proseduuri pr(p, "Private Sub TarkistaPaikat()");
    Paikkapaneeli &pp = p.paikkapaneeli;
    bool loytyi = false;
    vaihe(p, 1, [&] {
        for (int i = 1; i <= p.paikkoja[p.kerros]; ++i) {
            const Paikka &k = p.paikat(p.kerros, i);
            // Strict overlap, so a box that only meets an edge (uusix + 32 == x1) does not count.
            // The return leaves only the lambda, ending the search at the first hit in index
            // order.
            if (k.x1 < p.uusix + 32 && p.uusix < k.x2 && k.y1 < p.UusiY + 32 && p.UusiY < k.y2) {
                loytyi = true;
                NaytaPaikka(p, k.nimi);
                return;
            }
        }
    });
    // Clearing otsikko lets the same place show again on return, since NaytaPaikka skips a title
    // it already shows.
    if (!loytyi && pp.nakyvissa) {
        pp.nakyvissa = false;
        pp.otsikko.clear();
    }
}

void NaytaPaikka(Peli &p, const QString &nimi)
{
    Proseduuri pr(p, "Private Sub NaytaPaikka(nimi As String)");
    Paikkapaneeli &pp = p.paikkapaneeli;
    // The floor is compared too, so the same name met on the other floor is rebuilt, e.g. the
    // stairs' button then names the other floor.
    if (nimi.isEmpty() || (nimi == pp.otsikko && pp.kerros == p.kerros))
        return;
    pp.otsikko = nimi;
    pp.kerros = p.kerros;
    // Enabled unless a branch below says otherwise; a name matching no branch keeps the previous
    // text and button.
    pp.kaytossa = true;
    vaihe(p, 3, [&] {
        if (nimi == QLatin1String("Kola-automaatti")) {
            pp.teksti = QStringLiteral("Automaatista voit ostaa virvoittavan juoman hintaan 1 ")
                        + p.euromerkki + QLatin1Char('.');
            pp.nappi = QStringLiteral("O&sta juoma");
        } else if (nimi == QLatin1String("Portaat (1)") || nimi == QLatin1String("Portaat (2)")) {
            pp.teksti = QStringLiteral("Portaiden kautta pääset koulun eri kerroksiin.");
            pp.nappi = p.kerros == 1 ? QStringLiteral("&Mene 2. kerrokseen")
                                     : QStringLiteral("&Mene 1. kerrokseen");
        } else if (const int n = luokanNumero(nimi, 1)) {
            pp.teksti = opettajanRivi(p, nimi) + maaraOsa(p, nimi);
            pp.nappi = QStringLiteral("&Mene sisään");
            // Floor 1's doors open only for the lesson about to start there.
            pp.kaytossa = viidenMinuutinPaasta(p) == n;
        } else if (luokanNumero(nimi, 2)) {
            pp.teksti = opettajanRivi(p, nimi) + maaraOsa(p, nimi);
            pp.nappi = QStringLiteral("&Mene sisään");
        } else if (nimi == QLatin1String("Kirjasto")) {
            pp.teksti = QStringLiteral("Voit saada sivistystä täältä.") + maaraOsa(p, nimi);
            pp.nappi = QStringLiteral("&Mene sisään");
        } else if (nimi == QLatin1String("Ruokala")) {
            pp.teksti = QStringLiteral("Ihanat kouluruoat odottavat...") + maaraOsa(p, nimi);
            pp.nappi = QStringLiteral("&Mene sisään");
        } else if (nimi == QLatin1String("Opettajainhuone (1)")
                   || nimi == QLatin1String("Opettajainhuone (2)")) {
            pp.teksti = QStringLiteral("Älä vieraile liian usein.") + maaraOsa(p, nimi);
            pp.nappi = QStringLiteral("&Mene sisään");
        } else if (nimi == QLatin1String("Rehtorin kanslia")) {
            pp.teksti = QStringLiteral("Harkitse kahdesti ennen kuin menet.") + maaraOsa(p, nimi);
            pp.nappi = QStringLiteral("&Mene sisään");
        } else if (nimi == QStringLiteral("Urheilukenttä")) {
            pp.teksti = QStringLiteral("Juoksurata kutsuu...") + maaraOsa(p, nimi);
            pp.nappi = QStringLiteral("&Mene kentälle");
        } else if (nimi == QLatin1String("Koulun portti")) {
            pp.teksti = QStringLiteral("Tie vapauteen...");
            pp.nappi = QStringLiteral("&Poistu koulusta");
            pp.kaytossa = false;
        } else if (nimi == QLatin1String("Koripalloteline (1)")
                   || nimi == QLatin1String("Koripalloteline (2)")) {
            pp.teksti = QStringLiteral("Voit harjoitella koripallotaitojasi tämän avulla.");
            pp.nappi = QStringLiteral("&Harjoittele koripalloa");
        }
    });
    pp.nakyvissa = true;
}

void PaikanToiminto(Peli &p)
{
    Proseduuri pr(p, "Private Sub cPaikka_Click(Index As Integer)");
    if (!p.Paivitys)
        return;
    Paikkapaneeli &pp = p.paikkapaneeli;
    // "Opettajainhuone (1)" and "(2)", both stairs and both stands each share an action; the
    // gate's "Kou" matches none.
    const QString kirjaimet = pp.otsikko.left(3);
    bool seis = false;
    vaihe(p, 1, [&] {
        if (kirjaimet == QLatin1String("Kol")) {
            // Buying takes 1 through VaihdaRahat and adds 60 to juoma.
            if (p.rahat >= euroina(1)) {
                VaihdaRahat(p, -1);
                p.juoma += 60;
            } else {
                p.dialogit.viesti(QStringLiteral("Sinulla on liian vähän rahaa juoman ostoon!"));
            }
        } else if (kirjaimet == QLatin1String("Por")) {
            VaihdaKerros(p, 0, p.kerros == 1 ? 2 : 1);
        } else if (kirjaimet == QLatin1String("Luo")) {
            // seis follows whether the lesson actually put the player into a room.
            p.kohtaukset.avaa(KohtausId::Oppitunti, luvuksi(pp.otsikko.right(3)));
            seis = p.huone != 0;
        } else if (kirjaimet == QLatin1String("Reh")) {
            p.kohtaukset.avaa(KohtausId::Kanslia, 0);
            seis = true;
        } else if (kirjaimet == QLatin1String("Ope")) {
            p.dialogit.viesti(QStringLiteral("Tänne sinulla ei ole asiaa!"));
        } else if (kirjaimet == QLatin1String("Kor")) {
            p.kohtaukset.avaa(KohtausId::Koripallo, 0);
            seis = true;
        } else if (kirjaimet == QLatin1String("Urh")) {
            // 300 is the field's room number, the one AnnaHuoneenOvenPaikka places by hand.
            p.kohtaukset.avaa(KohtausId::Oppitunti, 300);
            seis = true;
        } else if (kirjaimet == QLatin1String("Kir")) {
            // Before day 4 only the refusal shows; either way the panel is not brought back.
            if (p.paiva < 4)
                p.dialogit.viesti(QStringLiteral("Sinulla on kirjastoon porttikielto torstaihin asti."));
            else
                p.kohtaukset.avaa(KohtausId::Tietokone, 0);
            seis = true;
        } else if (kirjaimet == QLatin1String("Ruo")) {
            if (viidenMinuutinPaasta(p) == 2) {
                p.kohtaukset.avaa(KohtausId::Ruokala, 0);
                seis = true;
            }
        }
    });
    // An opened scene leaves the panel untouched.
    if (seis)
        return;
    // The panel goes away and comes back so that its button lets go of the keyboard; the map
    // window gives the focus back to the view after every action.
    pp.nakyvissa = true;
}

void MeneHuoneeseen(Peli &p, int hahmoi, int huonei)
{
    Proseduuri pr(p, "Public Sub MeneHuoneeseen(hahmoi As Integer, huonei As Integer)");
    if (hahmoi == 0) {
        vaihe(p, 1, [&] {
            p.huone = huonei;
            // Restoring the floor lets the next frame draw the map without the player, whose
            // figure PiirraKartta skips while huone is set.
            TyhjennaKerros(p, p.kerros);
        });
        return;
    }
    vaihe(p, 2, [&] {
        Hahmo &h = p.hahmot[hahmoi];
        h.huone = huonei;
        h.luokkax = LuokanOviX;
        h.luokkay = LuokanOviY;
        // With the map in sight the lesson window seats the pupil at once.
        if (p.kohtaukset.karttaNakyvissa())
            h.luokkax = -5;
        // Restoring bumps the floor's clear count, which makes PiirraKartta drop this pupil's
        // saved background instead of putting back a stale one.
        TyhjennaKerros(p, h.kerros);
    });
}

int AnnaHuoneenOvenPaikka(Peli &p, int huonei, int &hx, int &hy)
{
    Proseduuri pr(p,
                  "Public Function AnnaHuoneenOvenPaikka(huonei As Integer, hx As Integer, hy As Integer)");
    vaihe(p, 1, [&] {
        // Rooms 101–200 lie on floor 1, 201 and up on floor 2; 100 and below have no place and
        // keep the caller's hx, hy. Without a break, the last matching place wins.
        const int kerros = huonei > 200 ? 2 : (huonei > 100 ? 1 : 0);
        if (kerros == 0)
            return;
        const QString nimi = QStringLiteral("Luokka ") + QString::number(huonei);
        for (int i = 1; i <= p.paikkoja[kerros]; ++i) {
            const Paikka &k = p.paikat(kerros, i);
            if (k.nimi == nimi) {
                hx = k.x1;
                hy = k.y1;
            }
        }
    });
    if (huonei == 2) {
        hx = 640;
        hy = 260;
    } else if (huonei == 300) {
        hx = 885;
        hy = 580;
    }
    // Worked example, room 300: hx 885 > 685 becomes 853, then 853 > 630 with hy 580 > 250 makes
    // hy 548. A door at x 180 moves to 148.
    if (hx > 160 && hx < 200)
        hx -= 32;
    if (hx > 685)
        hx -= 32;
    if (hx > 630 && hy > 250)
        hy -= 32;
    return 0;
}
