#include "activities/Piirtaminen.h"

#include "activities/Tuntiarvosana.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "lessons/Oppitunti.h"

#include <cmath>
#include <cstdlib>
#include <set>

const std::array<QRgb, 16> Piirtaminen::Varit = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

const QString Piirtaminen::Tehtava
    = QStringLiteral("Tehtävänäsi on luoda piirros aiheesta ") + QLatin1Char('"')
      + QStringLiteral("Abstrakti omakuva") + QLatin1Char('"')
      + QStringLiteral(". Älä säästele värejä, mutta älä kuitenkaan käytä niitä ylimäärin. Yritä "
                       "säilyttää hyvä väritasapaino kuvan eri osien välillä ja jätä joku kohta "
                       "tyhjäksikin.");

PiirroksenArvio ArvioiPiirros(const QImage &kuva)
{
    const QRgb valkoinen = qRgb(255, 255, 255);
    std::set<QRgb> lukemat;
    bool ulkona = false;
    PiirroksenArvio a;
    for (int x = 1; x <= Piirtaminen::Koko; ++x) {
        for (int y = 1; y <= Piirtaminen::Koko; ++y) {
            if (x >= kuva.width() || y >= kuva.height()) {
                ulkona = true;
                continue;
            }
            const QRgb c = kuva.pixel(x, y) | 0xff000000;
            lukemat.insert(c);
            if (c != valkoinen)
                ++a.peitto;
        }
    }
    a.varit = int(lukemat.size()) + (ulkona ? 1 : 0) - 1;
    // peitto / 40 000 × 100 to a whole number, a half to the even neighbour.
    a.prosentti = int(std::nearbyint(a.peitto / 400.0));
    const int varipisteet = 7 - std::abs(a.varit - 8);
    a.kymmenykset = 30 + 10 * varipisteet - std::abs(30 - a.prosentti);
    if (a.kymmenykset < 40)
        a.kymmenykset = 40;
    return a;
}

Piirtaminen::Piirtaminen(Peli &peli, Oppitunti &oppitunti)
    : p(peli)
    , oppitunti_(oppitunti)
{
    // The picture is made when the scene first opens (avaa).
    // Painted in a lesson, whose clock runs on. Opened from the map (the code console) it
    // covers the map as the lesson would.
    Kohtaus k;
    k.kelloKay = true;
    k.avaa = [this](int) { return avaa(); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        if (auki_ && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Piirto, k);
}

Piirtaminen::~Piirtaminen()
{
    p.kohtaukset.rekisteroi(KohtausId::Piirto, Kohtaus{});
}

void Piirtaminen::ilmoita()
{
    if (muuttui)
        muuttui();
}

bool Piirtaminen::avaa()
{
    if (auki_)
        return false;
    auki_ = true;
    arvioidaan_ = false;
    if (kuva_.isNull())
        kuva_ = QImage(Koko, Koko, QImage::Format_RGB32);
    kuva_.fill(Qt::white);
    vari_ = Varit[0];
    if (naytaIkkuna)
        naytaIkkuna();
    ilmoita();
    return true;
}

void Piirtaminen::valitseVari(QRgb vari)
{
    if (!auki_)
        return;
    vari_ = vari | 0xff000000;
    ilmoita();
}

// One point of the 2-pixel pen: the pixel under the pointer and its right and lower
// neighbours, whatever of them lies on the picture.
void Piirtaminen::piste(int x, int y)
{
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            if (kuva_.valid(x + dx, y + dy))
                kuva_.setPixel(x + dx, y + dy, vari_);
}

void Piirtaminen::paina(int x, int y)
{
    if (!auki_ || arvioidaan_)
        return;
    piste(x, y);
    viimex_ = x;
    viimey_ = y;
    ilmoita();
}

void Piirtaminen::veda(int x, int y)
{
    if (!auki_ || arvioidaan_)
        return;
    // A straight line from the remembered point, every step of it a whole pen point.
    int x0 = viimex_, y0 = viimey_;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int e = dx + dy;
    for (;;) {
        piste(x0, y0);
        if (x0 == x && y0 == y)
            break;
        const int e2 = 2 * e;
        if (e2 >= dy) {
            e += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            e += dx;
            y0 += sy;
        }
    }
    viimex_ = x;
    viimey_ = y;
    ilmoita();
}

void Piirtaminen::tyhjenna()
{
    if (!auki_ || arvioidaan_)
        return;
    kuva_.fill(Qt::white);
    ilmoita();
}

void Piirtaminen::valmis()
{
    Proseduuri pr(p, "Private Sub Command1_Click()");
    if (!auki_ || arvioidaan_)
        return;
    arvioidaan_ = true;
    ilmoita();
    const PiirroksenArvio a = ArvioiPiirros(kuva_);
    arvioidaan_ = false;
    ilmoita();
    vaihe(p, 6, [&] {
        if (Arvosana *r = AktiviteetinArvosana(p, oppitunti_))
            KirjaaAktiviteetinArvosana(*r, a.arvosana());
    });
    p.dialogit.viesti(
        QStringLiteral("Opettaja antoi työllesi arvosanaksi värien ja väritasapainon perusteella ")
        + ArvosanaTekstina(a.arvosana()));
    if (!auki_)
        return;
    auki_ = false;
    // The lesson's script goes on with its next line; then the window goes, and the lesson
    // comes forward with the keys (the mark's box took the activation).
    p.kohtaukset.suljettu(KohtausId::Piirto);
    if (suljeIkkuna)
        suljeIkkuna();
    p.kohtaukset.etualalle();
}

void Piirtaminen::sulje()
{
    if (!auki_)
        return;
    auki_ = false;
    arvioidaan_ = false;
    if (suljeIkkuna)
        suljeIkkuna();
}
