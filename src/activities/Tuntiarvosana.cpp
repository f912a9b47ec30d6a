#include "activities/Tuntiarvosana.h"

#include "core/Peli.h"
#include "lessons/Oppitunti.h"

Arvosana *AktiviteetinArvosana(Peli &p, const Oppitunti &o)
{
    // Without a lesson waiting for it (the code console) an activity is practice.
    if (!o.aktiviteetti() || o.paiva() < 1 || o.paiva() > 5 || o.tunti() < 1 || o.tunti() > 7)
        return nullptr;
    return &p.arvosanat(o.paiva(), o.tunti());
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
