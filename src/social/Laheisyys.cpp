#include "social/Laheisyys.h"

#include "core/Data.h"
#include "core/Kuvat.h"
#include "core/Peli.h"
#include "core/Virhe.h"

#include <QImage>
#include <algorithm>

bool Edessa(int suunta, int px, int py, int x, int y, int raja)
{
    switch (suunta) {
    case 1:
        return x + 30 < px && px < x + raja && py < y + 32 && y < py + 32;
    case 2:
        return y + 30 < py && py < y + raja && px < x + 32 && x < px + 32;
    case 3:
        return px + 30 < x && x < px + raja && py < y + 32 && y < py + 32;
    case 4:
        return py + 30 < y && y < py + raja && px < x + 32 && x < px + 32;
    default:
        return false;
    }
}

int TarkistaLaheisyys(Peli &p)
{
    // Inside a room the player is not on the map: a classmate by the door is not beside him.
    if (p.huone != 0)
        return 0;
    int tulos = 0;
    const int n = std::min(p.hahmoja, 20);
    for (int i = 1; i <= n; ++i) {
        const Hahmo &h = p.hahmot[i];
        if (h.huone != 0 || h.kerros != p.kerros)
            continue;
        if (Edessa(p.suunta, p.uusix, p.UusiY, h.x, h.y, 35))
            tulos = i;
    }
    return tulos;
}

int PaneelinOppilas(Peli &p)
{
    return p.Paivitys ? TarkistaLaheisyys(p) : 0;
}

void TarkistaHToiminto(Peli &p)
{
    Proseduuri pr(p, "Private Sub TarkistaHToiminto()");
    Oppilaspaneeli &op = p.oppilaspaneeli;
    const int n = TarkistaLaheisyys(p);
    if (n == 0) {
        op.juttelu = false;
        if (op.nakyvissa) {
            op.nakyvissa = false;
            op.hahmo = 0;
        }
        return;
    }
    // The open panel stays with the pupil it was opened for while anybody is near.
    if (op.nakyvissa)
        return;
    // A face that cannot be loaded keeps the floor summary up, without a report.
    bool kuvaLoytyi = false;
    hiljaa([&] {
        const Hahmo &h = p.hahmot[n];
        op.otsikko = h.Nimi;
        op.kuvake = h.kuvasarja + 300;
        kuvaLoytyi = !PuraKuva(HaeResurssi(p, QStringLiteral(":/icon/%1").arg(op.kuvake))).isNull();
    });
    if (!kuvaLoytyi)
        return;
    vaihe(p, 5, [&] {
        op.hahmo = n;
        op.nakyvissa = true;
        PaivitaSopimusnappi(p);
    });
}

void PaivitaSopimusnappi(Peli &p)
{
    Oppilaspaneeli &op = p.oppilaspaneeli;
    op.sopimusKaytossa = true;
    op.sopimus = QStringLiteral("Tee &lunttisopimus");
    if (op.hahmo != 0 && p.lunttikaveri == op.hahmo)
        op.sopimus = QStringLiteral("Pura &lunttisopimus");
    else if (p.lunttikaveri != 0)
        op.sopimusKaytossa = false;
}
