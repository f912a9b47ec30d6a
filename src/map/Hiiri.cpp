/*
 * Works out what lies under the mouse over the map view, pans the view while dragging, and maps a
 * hover target code to what a click opens. Positions become floor coordinates by adding the view
 * offset nakyx/nakyy. Dragging keeps the previous pointer position in hVanhaX/hVanhaY. LopetaVeto
 * zeroes that position so the next drag starts without a jump.
 */
#include "map/Hiiri.h"

#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Kavely.h"
#include "map/Piirto.h"

#include <algorithm>
#include <cstring>

KartanKohde AnnaKartanKohde(Peli &p, int X, int Y)
{
    Proseduuri pr(
        p, "Private Sub pKartta_MouseMove(Button As Integer, Shift As Integer, X As Single, Y As Single)");
    KartanKohde k;
    const int mx = p.nakyx + X;
    const int my = p.nakyy + Y;
    vaihe(p, 1, [&] {
        // The player is a target only while in no room, and the strict comparisons leave out the
        // box's edge pixels.
        if (p.uusix < mx && mx < p.uusix + 32 && p.UusiY < my && my < p.UusiY + 32 && p.huone == 0) {
            k = {QStringLiteral("Eetu Talvio"), true, 0};
            return;
        }
        // Each matching pupil overwrites k, so the highest-numbered pupil under the pointer wins.
        for (int i = 1; i <= p.hahmoja; ++i) {
            const Hahmo &h = p.hahmot[i];
            if (h.kerros == p.kerros && h.huone == 0 && h.x < mx && mx < h.x + 32 && h.y < my
                && my < h.y + 32)
                k = {h.Nimi, true, i};
        }
    });
    // A door's room wins over a figure standing in it.
    vaihe(p, 2, [&] {
        for (int i = 1; i <= p.paikkoja[p.kerros]; ++i) {
            const Paikka &pk = p.paikat(p.kerros, i);
            if (!(pk.x1 < mx && mx < pk.x2 && pk.y1 < my && my < pk.y2))
                continue;
            const int huonei = AnnaHuoneenIndeksi(p, pk.nimi);
            // A place whose name is no known room leaves k as it was; room index 7 gives target
            // 107.
            if (huonei != 0)
                k = {pk.nimi, true, huonei + 100};
        }
    });
    return k;
}

void VedaKarttaa(Peli &p, int X, int Y)
{
    Proseduuri pr(
        p, "Private Sub pKartta_MouseMove(Button As Integer, Shift As Integer, X As Single, Y As Single)");
    vaihe(p, 1, [&] {
        // Zero means no earlier step, so the first step of a drag only records the position.
        if (p.hVanhaX != 0)
            p.nakyx += X - p.hVanhaX;
        if (p.hVanhaY != 0)
            p.nakyy += Y - p.hVanhaY;
        const Kerroskuva &kuva = p.karttakuvat.pKarttaT[p.kerros];
        // Upper bound is picture width plus 4 minus the view width, floored at 0, so a picture
        // narrower than the view pins nakyx to 0.
        p.nakyx = std::clamp(p.nakyx, 0, std::max(0, kuva.width() + 4 - NakymaLeveys));
        p.nakyy = std::clamp(p.nakyy, 0, std::max(0, kuva.height() + 4 - NakymaKorkeus));
        p.hVanhaX = X;
        p.hVanhaY = Y;
        PaivitaNakyma(p);
    });
}

void LopetaVeto(Peli &p)
{
    p.hVanhaX = 0;
    p.hVanhaY = 0;
}

KlikkauksenKohde AnnaKlikkauksenKohde(Peli &p, int t)
{
    KlikkauksenKohde k;
    // The hover code -1 (nothing) falls here as hahmo -1, so a click on empty floor opens nothing.
    if (t < 100)
        k.hahmo = t;
    else
        k.huone = AnnaHuoneenIndeksi(p, QString::number(t - 100));
    return k;
}
