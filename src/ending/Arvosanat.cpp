#include "ending/Arvosanat.h"

#include "activities/Tuntiarvosana.h"
#include "core/Peli.h"
#include "core/PeliEnkat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
const QString Rivinvaihto = QStringLiteral("\r\n");
constexpr int RivinLeveys = 30;

// A single-precision value as its 7 significant digits show it: n × 10^e exactly, n having
// at most 7 digits. The marks work on this decimal value, so a float just below a tenth stays
// below it (5,9999998) and one that only looks below it in binary does not fall (6,85).
struct Desimaali
{
    std::int64_t n = 0;
    int e = 0;
};

Desimaali seitsemanNumeroa(float arvo)
{
    if (!(arvo > 0))
        return {};
    char teksti[32];
    std::snprintf(teksti, sizeof teksti, "%.6e", double(arvo));
    Desimaali d;
    const char *c = teksti;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            d.n = d.n * 10 + (*c - '0');
    d.e = (*c == 'e' ? std::atoi(c + 1) : 0) - 6;
    return d;
}

// floor((a + b × d) / 1) for a whole a and a decimal d, b whole: the integer part of a + b·d.
std::int64_t kokonaisosa(std::int64_t a, std::int64_t b, Desimaali d)
{
    std::int64_t n = d.n * b;
    int e = d.e;
    for (; e > 0; --e)
        n *= 10;
    std::int64_t jakaja = 1;
    // Values below 10^-12 are far below anything a week of lessons gives; they count as 0.
    if (e < -12)
        return a;
    for (; e < 0; ++e)
        jakaja *= 10;
    return a + n / jakaja;
}
} // namespace

QString KymmenyksinaTekstina(int kymmenykset)
{
    const int kokonaiset = kymmenykset / 10;
    const int osa = kymmenykset % 10;
    return osa == 0 ? QString::number(kokonaiset) : QStringLiteral("%1,%2").arg(kokonaiset).arg(osa);
}

QString SadasosinaTekstina(int sadasosat)
{
    const int kokonaiset = sadasosat / 100;
    const int osa = sadasosat % 100;
    if (osa == 0)
        return QString::number(kokonaiset);
    if (osa % 10 == 0)
        return QStringLiteral("%1,%2").arg(kokonaiset).arg(osa / 10);
    return QStringLiteral("%1,%2").arg(kokonaiset).arg(osa, 2, 10, QLatin1Char('0'));
}

QString TodistuksenRivi(const QString &nimi, const QString &arvo)
{
    return nimi + QString(std::max<qsizetype>(0, RivinLeveys - nimi.size()), QLatin1Char('.'))
           + QLatin1Char(' ') + arvo;
}

AineenArvosana LaskeArvosana(const Peli &p, int aine)
{
    AineenArvosana a;
    a.aine = p.aineet[aine].Nimi;
    float summa = 0;
    int n = 0;
    for (int paiva = 1; paiva <= 5; ++paiva)
        for (int tunti = 1; tunti <= 7; ++tunti) {
            const int i = p.lukujarjestys(paiva, tunti);
            if (i < 0 || i > 14 || p.aineet[i].Nimi != a.aine)
                continue;
            const Arvosana &r = p.arvosanat(paiva, tunti);
            if (AktiviteetinTunti(r)) {
                // The activity's mark is the lesson's; a test without a hit gives none.
                if (r.pisteet != 0) {
                    summa += r.pisteet / 10.0f;
                    ++n;
                }
            } else if (r.kysytty != 0) {
                summa += float(r.osumia) / float(r.kysytty);
                ++n;
            }
        }
    if (n == 0) {
        a.teksti = QStringLiteral("0");
        return a;
    }
    const float arvo = summa / float(n) * 10.0f;
    // 4 + 0,6 × arvo, cut to tenths: 40 + 6 × arvo tenths.
    a.kymmenykset = int(kokonaisosa(40, 6, seitsemanNumeroa(arvo)));
    a.arvosteltu = true;
    a.teksti = KymmenyksinaTekstina(a.kymmenykset);
    return a;
}

Todistus LaskeTodistus(const Peli &p)
{
    Todistus t;
    // The marks are whole tenths and are added as such: three marks of 7,2 added as floats
    // make 21,599998, whose average would be cut to 7,19.
    int summa = 0;
    int arvosteltuja = 0;
    QStringList rivit;
    for (int i = 1; i <= p.aineita && i <= 14; ++i) {
        const AineenArvosana a = LaskeArvosana(p, i);
        if (a.arvosteltu) {
            summa += a.kymmenykset;
            ++arvosteltuja;
        }
        rivit << TodistuksenRivi(a.aine, a.teksti);
        t.aineet << a;
    }
    int sadasosat = 0;
    if (arvosteltuja > 0)
        sadasosat = int(kokonaisosa(0, 100, seitsemanNumeroa(float(summa) / float(10 * arvosteltuja))));
    t.keskiarvo = float(sadasosat / 100.0);
    t.keskiarvoTeksti = SadasosinaTekstina(sadasosat);
    t.lapi = sadasosat > 500;
    rivit << QString(RivinLeveys, QLatin1Char('-'));
    rivit << TodistuksenRivi(QStringLiteral("Keskiarvo"), t.keskiarvoTeksti);
    t.teksti = rivit.join(Rivinvaihto);
    return t;
}

bool PaaseeListalle(const PeliEnkat &enkat, float keskiarvo)
{
    return double(keskiarvo) > enkat.HaeArvo(10);
}

QString ListanNimi(const QString &syote)
{
    QString nimi;
    // Composed first, so that an "a" with a combining diaeresis is the one Latin-1 "ä".
    for (char32_t c : syote.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (c < 0x20 || (c >= 0x7f && c < 0xa0))
            nimi += QLatin1Char(' ');
        else if (c <= 0xff)
            nimi += QChar(c);
        else
            nimi += QLatin1Char('?');
    }
    return nimi.trimmed().left(ListanNimenPituus);
}
