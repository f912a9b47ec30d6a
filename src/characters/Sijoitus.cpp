#include "characters/Sijoitus.h"

#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Kavely.h"
#include "map/Piirto.h"

namespace {
// The hall has room for many more boxes than there are pupils; the cap only keeps a broken
// state (a player parked over the hall and 20 pupils) from hanging the game.
constexpr int Yrityksia = 100000;
} // namespace

void ArvoHahmoPaikat(Peli &p)
{
    Proseduuri pr(p, "Public Sub ArvoHahmoPaikat()");
    // The game's one generator runs on (it was seeded when the game began).
    for (int n = 1; n <= p.hahmoja; ++n) {
        vaihe(p, 2, [&] {
            Hahmo &h = p.hahmot[n];
            h.kerros = 1;
            h.huone = 0;
            int x = 0;
            int y = 0;
            // The pupil is not on the map while its spot is being drawn, so it does not see
            // its own old box.
            h.huone = -1;
            for (int k = 0; k < Yrityksia; ++k) {
                x = int(p.Rnd() * 165) + 290;
                y = int(p.Rnd() * 325) + 275;
                if (Tarkistakohta(p, x, y, 1))
                    break;
            }
            h.huone = 0;
            h.vanhax = 0;
            h.vanhay = 0;
            h.x = x;
            h.y = y;
        });
    }
    vaihe(p, 3, [&] {
        TyhjennaKerros(p, 1);
        TyhjennaKerros(p, 2);
    });
}
