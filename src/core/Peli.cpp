#include "core/Peli.h"

#include "core/Data.h"
#include "core/Virhe.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

void Satunnainen::siemenKellosta()
{
    moottori_.seed(std::uint32_t(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu));
}

void VaihdaRahat(Peli &p, double summa)
{
    Proseduuri pr(p, "Sub VaihdaRahat(summa As Single)");
    vaihe(p, 1, [&] { p.rahat += euroina(double(float(summa))); });
    vaihe(p, 2, [&] { SoitaAani(p, summa < 0 ? 103 : 104); });
}

void VaihdaYstavyys(Peli &p, int hahmoi, double maara)
{
    Proseduuri pr(p, "Sub VaihdaYstavyys(hahmoi As Integer, maara As Single)");
    vaihe(p, 1, [&] {
        float &y = p.ystavyys[hahmoi];
        y = std::clamp(float(y + maara), 1.0f, 20.0f);
    });
}

void SoitaAani(Peli &p, int indeksi)
{
    Proseduuri pr(p, "Sub SoitaAani(indeksi As Integer)");
    if (!p.aanetPaalla)
        return;
    vaihe(p, 1, [&] {
        p.aanidata = HaeResurssi(p, QStringLiteral(":/wave/%1").arg(indeksi));
        p.aanet.soita(indeksi, p.aanidata);
    });
}

QString rahaTekstina(Valuutta rahat)
{
    const bool negatiivinen = rahat < 0;
    const Valuutta a = negatiivinen ? -rahat : rahat;
    QString t = QString::number(a / ValuuttaYksikko);
    Valuutta osa = a % ValuuttaYksikko;
    if (osa != 0) {
        QString desimaalit = QStringLiteral("%1").arg(osa, 4, 10, QLatin1Char('0'));
        while (desimaalit.endsWith(QLatin1Char('0')))
            desimaalit.chop(1);
        t += QLocale().decimalPoint() + desimaalit;
    }
    return negatiivinen ? QStringLiteral("-") + t : t;
}
