#include "map/Liike.h"

#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Kavely.h"
#include "map/Piirto.h"

namespace {

int ulkoLeveys(Peli &p)
{
    return p.karttakuvat.pKarttaT[p.kerros].width() + 4;
}
int ulkoKorkeus(Peli &p)
{
    return p.karttakuvat.pKarttaT[p.kerros].height() + 4;
}

void kerrosVaihdettu(Peli &p)
{
    p.nakymakuvat.kerrosVaihtuu = false;
    ArvoAnimaatio(p);
    // The new floor is drawn on the next frame even when the player stands still.
    p.nakymakuvat.muuttunut = true;
}

} // namespace

void PelaajanAskel(Peli &p)
{
    Proseduuri pr(p, "Private Sub PelaajanAskel()");
    if (p.nakymakuvat.kerrosVaihtuu)
        return;
    int d = 0;
    if (p.uKeyCode == p.NappiVasemmalle)
        d = 1;
    else if (p.uKeyCode == p.NappiYlos)
        d = 2;
    else if (p.uKeyCode == p.NappiOikealle)
        d = 3;
    else if (p.uKeyCode == p.NappiAlas)
        d = 4;
    if (d != 0) {
        vaihe(p, 1, [&] {
            for (int n = 0; n < p.pelinopeus; ++n) {
                if (!OnOikeanVarinen(p, d))
                    continue; // a wall does not turn the player
                // The edges compare with where the player was last drawn.
                switch (d) {
                case 1:
                    if (p.vanhax > 0)
                        --p.uusix;
                    break;
                case 3:
                    if (p.vanhax + 35 < ulkoLeveys(p))
                        ++p.uusix;
                    break;
                case 2:
                    if (p.vanhay > 0)
                        --p.UusiY;
                    break;
                case 4:
                    if (p.vanhay + 35 < ulkoKorkeus(p))
                        ++p.UusiY;
                    break;
                }
                p.suunta = d;
            }
        });
    }
    vaihe(p, 2, [&] { PaivitaPelaajanKuva(p); });
}

void SiirraHahmo(Peli &p, int hahmoi, int suunta, int moodi)
{
    Proseduuri pr(p,
                  "Public Sub SiirraHahmo(hahmoi As Integer, suunta As Integer, Optional moodi As Integer)");
    p.hsvirhe = true;
    vaihe(p, 1, [&] {
        if (hahmoi == 0) {
            if (OnOikeanVarinen(p, suunta)) {
                switch (suunta) {
                case 1:
                    --p.uusix;
                    break;
                case 2:
                    --p.UusiY;
                    break;
                case 3:
                    ++p.uusix;
                    break;
                case 4:
                    ++p.UusiY;
                    break;
                }
            }
            return;
        }
        Hahmo &h = p.hahmot[hahmoi];
        if (!TarkistaHLiike(p, hahmoi, suunta, moodi))
            return;
        switch (suunta) {
        case 1:
            --h.x;
            break;
        case 2:
            --h.y;
            break;
        case 3:
            ++h.x;
            break;
        case 4:
            ++h.y;
            break;
        }
        if (moodi != 1 && h.kuva != suunta)
            VaihdaHahmoKuva(p, hahmoi, suunta);
        p.hsvirhe = false;
    });
}

void VaihdaKerros(Peli &p, int hahmoi, int kerrosi)
{
    Proseduuri pr(p, "Public Sub VaihdaKerros(hahmoi As Integer, kerrosi As Integer)");
    if (hahmoi == 0) {
        Nakymakuvat &nk = p.nakymakuvat;
        if (nk.kerrosVaihtuu)
            return;
        bool vapaa = false;
        vaihe(p, 1, [&] { vapaa = Tarkistakohta(p, p.uusix, p.UusiY, kerrosi); });
        if (!vapaa)
            return;
        vaihe(p, 2, [&] {
            p.kerros = kerrosi;
            // The new floor becomes the full picture and the one left is parked (its wipe next
            // only drops its tiles).
            p.karttakuvat.elavaksi(kerrosi);
            PalautaVapaaMuisti();
            // What lay under the player belongs to the floor left behind (which is cleared
            // next); putting it back on the new floor would leave a square of the old one.
            p.nakymakuvat.pTyhja = QImage();
        });
        vaihe(p, 3, [&] { TyhjennaKerros(p, kerrosi == 1 ? 2 : 1); });
        vaihe(p, 4, [&] { KirjoitaKarttaan(p, QStringLiteral("Vaihdetaan kerrosta...")); });
        // Half a second with the message up; the clock and the pupils go on meanwhile.
        vaihe(p, 5, [&] {
            if (!nk.kerrosajastin)
                nk.kerrosajastin = p.aikataulu.uusiAjastin([&p] { kerrosVaihdettu(p); });
            nk.kerrosVaihtuu = true;
            nk.kerrosajastin->kerran(500);
        });
        return;
    }
    vaihe(p, 6, [&] {
        Hahmo &h = p.hahmot[hahmoi];
        if (!Tarkistakohta(p, h.x, h.y, kerrosi))
            return;
        if (p.onkonse) {
            p.haihtuva = hahmoi;
            p.haihtuvax = h.x;
            p.haihtuvay = h.y;
            p.haihtuvakerros = h.kerros;
            p.haihtumisvaihe = 32;
        }
        h.kerros = kerrosi;
        p.nakymakuvat.muuttunut = true;
    });
}

void ArvoAnimaatio(Peli &p)
{
    Proseduuri pr(p, "Public Sub ArvoAnimaatio()");
    vaihe(p, 1, [&] {
        if (!p.onkonse)
            return;
        // The game's one generator runs on: a reseed here would restart the pupils' numbers.
        p.siirtymaefekti = int(p.Rnd() * 10) + 1;
        p.efektivaihe = 80;
    });
}

bool KerrosVaihtuu(const Peli &p)
{
    return p.nakymakuvat.kerrosVaihtuu;
}
