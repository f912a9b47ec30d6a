/*
 * Builds the status strip texts from the game state. TaytaTilarivi rewrites the clock, money,
 * drink and floor texts on every call. It keeps the previous relations text when valitTeksti
 * returns empty.
 */
#include "core/Tilarivi.h"

#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Peli.h"

#include <cmath>

QString kellonTeksti(double aika, int paiva)
{
    return QString::number(Aika::tunti(aika)) + QLatin1Char('.')
           + QStringLiteral("%1").arg(Aika::minuutti(aika), 2, 10, QLatin1Char('0')) + QStringLiteral("  ")
           + ViikonPaiva(paiva);
}

QString rahatTeksti(const Peli &p)
{
    return QStringLiteral("Rahat: ") + rahaTekstina(p.rahat) + QLatin1Char(' ') + p.euromerkki;
}

QString valitTeksti(const Peli &p)
{
    // With no pupils, the division below would be by zero, so the empty text tells the caller to
    // keep what it has.
    if (p.hahmoja < 1)
        return {};
    double summa = 0;
    for (int i = 1; i <= p.hahmoja; ++i)
        summa += p.ystavyys[i];
    // For example, four pupils at friendship 10 give a sum of 40. Then 40 / 4 × 5 = 50, shown as
    // "Suhteet: 50%". Fractions are floored.
    return QStringLiteral("Suhteet: ") + QString::number(int(std::floor(summa / p.hahmoja * 5)))
           + QLatin1Char('%');
}

QString juomaVihje(const Peli &p)
{
    return QStringLiteral("Juoman riittäminen: ") + SievennaMinuutit(p.juoma);
}

void TaytaTilarivi(Peli &p)
{
    Tilarivi &t = p.tilarivi;
    t.kello = kellonTeksti(p.aika, p.paiva);
    t.rahat = rahatTeksti(p);
    t.juomaVihje = juomaVihje(p);
    const QString valit = valitTeksti(p);
    if (!valit.isEmpty())
        t.valit = valit;
    p.karttarivi.kerros = QStringLiteral("Kerros ") + QString::number(p.kerros);
}
