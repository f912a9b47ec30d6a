#include "activities/Tuntiarvosana.h"

#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "lessons/Oppitunti.h"

Arvosana *AktiviteetinArvosana(Peli &p, const Oppitunti &o)
{
    const auto paivaKelpaa = [](int paiva) { return paiva >= 1 && paiva <= 5; };
    if (o.aktiviteetti() && paivaKelpaa(o.paiva()) && o.tunti() >= 1 && o.tunti() <= 7)
        return &p.arvosanat(o.paiva(), o.tunti());
    const double t = Aika::lisaa(p.aika, 300);
    const int tunti = tuntiPaikka(t);
    if (tunti == 0 || !paivaKelpaa(p.paiva) || AnnaLuokka(p, t) < 99)
        return nullptr;
    return &p.arvosanat(p.paiva, tunti);
}

namespace {
// `varalla` is cleared when a lesson starts and read by nothing else.
constexpr int AktiviteettiPelattu = 1;
} // namespace

void KirjaaAktiviteetinArvosana(Arvosana &a, double arvosana)
{
    a.pisteet = float(arvosana);
    a.varalla = AktiviteettiPelattu;
}

bool AktiviteetinTunti(const Arvosana &a)
{
    return a.pisteet != 0 || a.varalla == AktiviteettiPelattu;
}

QString ArvosanaTekstina(double arvosana)
{
    QString t = QString::number(arvosana, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}
