#include "social/Lyonnit.h"

#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Liike.h"
#include "social/Laheisyys.h"

#include <algorithm>
#include <cmath>

namespace {

std::int64_t nykyinenTikki(const Peli &p)
{
    return p.aikataulu.nytNs() / JarjestelmaTikkiNs;
}

// The next tick of the system timer, or nothing when no blow is under way.
void ajasta(Peli &p)
{
    Kahakat &k = p.kahakat;
    if (k.kaynnissa.empty()) {
        if (k.ajastin)
            k.ajastin->pysayta();
        return;
    }
    const std::int64_t nyt = p.aikataulu.nytNs();
    const std::int64_t seuraava = (nyt / JarjestelmaTikkiNs + 1) * JarjestelmaTikkiNs;
    const int ms = int(std::max<std::int64_t>(1, (seuraava - nyt + 999'999) / 1'000'000));
    k.ajastin->kerran(ms);
}

// One step of a blow: the victim two pixels towards the blow's direction.
void askel(Peli &p, Isku &i)
{
    if (i.kohde == 0) {
        // The player is knocked back by his own walking test; inside a room he is not on the map.
        if (p.huone == 0) {
            SiirraHahmo(p, 0, i.suunta);
            SiirraHahmo(p, 0, i.suunta);
        }
    } else {
        SiirraHahmo(p, i.kohde, i.suunta, 1);
        SiirraHahmo(p, i.kohde, i.suunta, 1);
    }
    ++i.tehty;
    i.tikki = nykyinenTikki(p);
}

// The player's blow goes on to the next pupil in front of him from pupil `alkaen` on: his cry
// and the first step. False when nobody is left.
bool seuraavaUhri(Peli &p, Isku &i, int alkaen)
{
    const int n = std::min(p.hahmoja, 20);
    for (int j = alkaen; j <= n; ++j) {
        const Hahmo &h = p.hahmot[j];
        // Only the player's own floor: a pupil at the same spot upstairs is not in front of him.
        if (h.huone != 0 || h.kerros != p.kerros)
            continue;
        if (!Edessa(i.suunta, p.uusix, p.UusiY, h.x, h.y, 36))
            continue;
        i.kohde = j;
        i.tehty = 0;
        ++p.kahakat.pelaajanOsumia;
        SoitaAani(p, 100 + h.sukupuoli);
        askel(p, i);
        return true;
    }
    return false;
}

// Starts the player's blow; false when nobody stands in front of him.
bool aloitaPelaajanIsku(Peli &p)
{
    Isku i;
    i.pelaajan = true;
    i.suunta = p.suunta;
    i.askelia = PelaajanIskunAskeleet;
    if (!seuraavaUhri(p, i, 1))
        return false;
    p.kahakat.kaynnissa.push_back(i);
    return true;
}

bool pelaajanIskuKay(const Peli &p)
{
    return std::any_of(p.kahakat.kaynnissa.begin(), p.kahakat.kaynnissa.end(),
                       [](const Isku &i) { return i.pelaajan; });
}

// A blow's last wait is over: the friendship it costs; the player's blow moves on. False when
// the blow has ended.
bool paataUhri(Peli &p, Isku &i)
{
    if (i.pelaajan) {
        VaihdaYstavyys(p, i.kohde, -1);
        return seuraavaUhri(p, i, i.kohde + 1);
    }
    if (i.kohde == 0)
        VaihdaYstavyys(p, i.lyoja, -2);
    return false;
}

void tikki(Peli &p)
{
    Kahakat &k = p.kahakat;
    // While a box is open or the game is paused the blows stand.
    if (!p.Paivitys) {
        ajasta(p);
        return;
    }
    const std::int64_t nyt = nykyinenTikki(p);
    for (std::size_t n = 0; n < k.kaynnissa.size();) {
        Isku &i = k.kaynnissa[n];
        bool jatkuu = true;
        if (i.tikki < nyt) {
            if (i.tehty < i.askelia)
                askel(p, i);
            else
                jatkuu = paataUhri(p, i);
        }
        if (jatkuu)
            ++n;
        else
            k.kaynnissa.erase(k.kaynnissa.begin() + std::ptrdiff_t(n));
    }
    // Ctrl pressed during the player's blow: the next one starts now that it has ended.
    while (k.odottavat > 0 && !pelaajanIskuKay(p)) {
        --k.odottavat;
        aloitaPelaajanIsku(p);
    }
    ajasta(p);
}

void varmistaAjastin(Peli &p)
{
    if (!p.kahakat.ajastin)
        p.kahakat.ajastin = p.aikataulu.uusiAjastin([&p] { tikki(p); });
}

} // namespace

int TyrkkaysAskeleet(int alykkyys)
{
    return int(std::nearbyint((70.0 - 3.0 * alykkyys) / 2.0));
}

void Lyo(Peli &p)
{
    Proseduuri pr(p, "Private Sub Lyo()");
    if (!p.Paivitys || p.huone != 0 || !p.kohtaukset.karttaNakyvissa())
        return;
    vaihe(p, 1, [&] {
        varmistaAjastin(p);
        if (pelaajanIskuKay(p)) {
            ++p.kahakat.odottavat;
            return;
        }
        if (aloitaPelaajanIsku(p))
            ajasta(p);
    });
}

void HLyo(Peli &p, int kohde, int lyoja, int suunta)
{
    Proseduuri pr(p, "Public Sub HLyo(kohde As Integer, lyoja As Integer, suunta As Integer)");
    vaihe(p, 1, [&] {
        varmistaAjastin(p);
        Isku i;
        i.kohde = kohde;
        i.lyoja = lyoja;
        i.suunta = suunta;
        i.askelia = TyrkkaysAskeleet(p.hahmot[lyoja].alykkyys);
        ++p.kahakat.oppilaidenLyonteja;
        if (kohde == 0) {
            ++p.kahakat.pelaajaaLyoty;
            SoitaAani(p, 101);
        } else {
            const Hahmo &h = p.hahmot[kohde];
            if (h.kerros == p.kerros && p.huone == 0)
                SoitaAani(p, 100 + h.sukupuoli);
        }
        if (i.askelia > 0)
            askel(p, i);
        else
            i.tikki = nykyinenTikki(p);
        p.kahakat.kaynnissa.push_back(i);
        ajasta(p);
    });
}

bool PelaajaKahakassa(const Peli &p)
{
    return std::any_of(p.kahakat.kaynnissa.begin(), p.kahakat.kaynnissa.end(),
                       [](const Isku &i) { return i.pelaajan || i.kohde == 0; });
}

void LopetaKahakat(Peli &p)
{
    Kahakat &k = p.kahakat;
    k.kaynnissa.clear();
    k.odottavat = 0;
    if (k.ajastin)
        k.ajastin->pysayta();
}
