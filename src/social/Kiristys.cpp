#include "social/Kiristys.h"

#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "social/Laheisyys.h"
#include "social/Lunttiehdot.h"

#include <cmath>

Valuutta Kiristyssumma(int alykkyys, int vahvuus, double ystavyys)
{
    // In cents and tenths of cents, so 2,2 + 1,5 is 3,7 and not a float's neighbour of it.
    return Valuutta(alykkyys - vahvuus) * (ValuuttaYksikko / 5)
           + Valuutta(std::nearbyint(ystavyys * double(ValuuttaYksikko / 10)));
}

void cKirista_Click(Peli &p)
{
    Proseduuri pr(p, "Private Sub cKirista_Click()");
    // Nobody near: nothing to extort (and no friendship of the player himself to spoil).
    const int t = PaneelinOppilas(p);
    if (t == 0)
        return;
    // The generator is not reseeded: the game's one sequence goes on.
    vaihe(p, 2, [&] {
        const Hahmo &h = p.hahmot[t];
        const double ystavyys = p.ystavyys[t];
        if (p.vahvuus < h.alykkyys && ystavyys > 9) {
            const Valuutta summa = Kiristyssumma(h.alykkyys, p.vahvuus, ystavyys);
            p.dialogit.viesti(QStringLiteral("Kiristäminen onnistui, sait rahaa ") + rahaMerkilla(p, summa)
                              + QLatin1Char('.'));
            VaihdaRahatTasan(p, summa);
        } else if (h.alykkyys < 5 && ystavyys < 5 && p.Rnd.valitse(5) == 3) {
            // The tables turn: 0 to 1,9 euros in steps of 0,1.
            const Valuutta summa = Valuutta(p.Rnd.valitse(20) - 1) * (ValuuttaYksikko / 10);
            p.dialogit.viesti(QStringLiteral("Kiristäminen epäonnistui. Sen sijaan ") + h.Nimi
                              + QStringLiteral(" otti sinulta ") + rahaMerkilla(p, summa));
            VaihdaYstavyys(p, t, -1);
            VaihdaRahatTasan(p, -summa);
        } else {
            p.dialogit.viesti(QStringLiteral("Kiristäminen epäonnistui."));
            VaihdaYstavyys(p, t, -1);
        }
    });
    vaihe(p, 5, [&] { VaihdaYstavyys(p, t, -4); });
}

void clsopimus_Click(Peli &p)
{
    Proseduuri pr(p, "Private Sub clsopimus_Click()");
    const int t = PaneelinOppilas(p);
    if (t == 0)
        return;
    vaihe(p, 1, [&] {
        const Hahmo &h = p.hahmot[t];
        const Valuutta aloitusmaksu = lunttiehdot::aloitusmaksu(h.alykkyys);
        const Valuutta lappuhinta = lunttiehdot::lappuhinta(h.alykkyys);
        const Valuutta purkumaksu = lunttiehdot::purkumaksu(h.alykkyys);
        if (t == p.lunttikaveri) {
            if (purkumaksu > p.rahat) {
                p.dialogit.viesti(
                    QStringLiteral("Sinulla on liian vähän rahaa lunttaussopimuksen purkamiseen!"));
            } else if (p.dialogit.kysy(
                           h.Nimi + QStringLiteral(" veloittaa ") + rahaMerkilla(p, purkumaksu)
                           + QStringLiteral(" lunttisopimuksen purkamisesta. Puretaanko sopimus?"))) {
                p.lunttikaveri = 0;
                VaihdaRahatTasan(p, -purkumaksu);
            }
        } else if (p.lunttikaveri != 0) {
            // The panel may still be open for the partner while the player faces somebody
            // else: one contract at a time, the old one is not dropped silently.
            p.dialogit.viesti(QStringLiteral("Sinulla on jo lunttisopimus (")
                              + AnnaHahmonNimi(p, p.lunttikaveri)
                              + QStringLiteral("). Pura se ennen kuin teet uuden."));
        } else if (aloitusmaksu > p.rahat) {
            p.dialogit.viesti(QStringLiteral(
                "Sinulla on liian vähän rahaa lunttaussopimuksen tekoon tämän henkilön kanssa!"));
        } else if (p.dialogit.kysy(h.Nimi + QStringLiteral(" veloittaa lunttaussopimuksesta ")
                                   + rahaMerkilla(p, aloitusmaksu) + QStringLiteral(" aloitusmaksun sekä ")
                                   + rahaMerkilla(p, lappuhinta)
                                   + QStringLiteral(" jokaisesta lunttauksesta. Suostutko sopimukseen?"))) {
            p.lunttikaveri = t;
            VaihdaRahatTasan(p, -aloitusmaksu);
        }
    });
    // The open panel shows the contract as it now stands.
    vaihe(p, 4, [&] {
        if (p.oppilaspaneeli.nakyvissa)
            PaivitaSopimusnappi(p);
    });
}
