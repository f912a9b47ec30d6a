/*
 * Keeps per-reason pause counts and the `Paivitys` flag, and wraps each dialog call so it holds a
 * `Dialogi` pause while it is open. It also changes money and friendship, plays sounds and formats
 * amounts. The rules run inside a `Proseduuri` named by their signature text and do their work in
 * numbered `vaihe` steps. `PidaTauko` and `VapautaTauko` must be paired for each reason, and
 * `PidettyTauko` pairs them by scope.
 */
#include "core/Peli.h"

#include "core/Data.h"
#include "core/Virhe.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <limits>

void Satunnainen::siemenKellosta()
{
    // Only the low 32 bits of the millisecond clock fit the engine's `uint32` seed, so the rest
    // are masked off.
    moottori_.seed(std::uint32_t(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu));
}

namespace {
void taukoMuuttui(Peli &p)
{
    // `Paivitys` is true only while `seis()` reports no hold; the change callback runs only when
    // one has been set.
    p.Paivitys = !p.tauot.seis();
    if (p.tauot.muuttui)
        p.tauot.muuttui();
}
} // namespace

void PidaTauko(Peli &p, Taukosyy syy)
{
    // Each reason counts its holds, so two holds of one reason need two releases before it lets
    // go.
    ++p.tauot.maarat_[int(syy)];
    taukoMuuttui(p);
}

void VapautaTauko(Peli &p, Taukosyy syy)
{
    int &m = p.tauot.maarat_[int(syy)];
    // A release with no hold leaves the count at zero instead of letting it go negative.
    if (m > 0)
        --m;
    taukoMuuttui(p);
}

void VapautaTauot(Peli &p)
{
    // The game's window is in the background as long as it was.
    const int taustalla = p.tauot.maarat_[int(Taukosyy::Taustalla)];
    // Zero every count, then restore the background count that was saved above.
    p.tauot.maarat_.fill(0);
    p.tauot.maarat_[int(Taukosyy::Taustalla)] = taustalla;
    // A scene still open holds its own pause again.
    if (!p.kohtaukset.kelloKay())
        p.tauot.maarat_[int(Taukosyy::Kohtaus)] = 1;
    taukoMuuttui(p);
}

void TaukoDialogit::viesti(const QString &teksti, const QString &otsikko, Kuvake kuvake)
{
    // The guard's destructor releases the pause after the inner dialog returns, and also if it
    // throws.
    PidettyTauko t(p_, Taukosyy::Dialogi);
    sisa_.viesti(teksti, otsikko, kuvake);
}

bool TaukoDialogit::kysy(const QString &teksti, const QString &otsikko, Kuvake kuvake)
{
    PidettyTauko t(p_, Taukosyy::Dialogi);
    return sisa_.kysy(teksti, otsikko, kuvake);
}

QString TaukoDialogit::syote(const QString &kehote, const QString &otsikko, const QString &oletus)
{
    PidettyTauko t(p_, Taukosyy::Dialogi);
    return sisa_.syote(kehote, otsikko, oletus);
}

QString TaukoDialogit::avaaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio)
{
    PidettyTauko t(p_, Taukosyy::Dialogi);
    return sisa_.avaaTiedosto(otsikko, suodatin, kansio);
}

QString
TaukoDialogit::tallennaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio)
{
    PidettyTauko t(p_, Taukosyy::Dialogi);
    return sisa_.tallennaTiedosto(otsikko, suodatin, kansio);
}

namespace {
// `pois`: money is taken (the sound of paying), decided by the amount as the caller gave it.
void lisaaRahaa(Peli &p, Valuutta summa, bool pois)
{
    vaihe(p, 1, [&] {
        // Saturates at the ends of the range rather than overflowing.
        Valuutta uusi;
        // On overflow, the sign of `summa` picks the end: a positive `summa` added near the
        // maximum gives the maximum.
        if (__builtin_add_overflow(p.rahat, summa, &uusi))
            uusi = summa < 0 ? std::numeric_limits<Valuutta>::min() : std::numeric_limits<Valuutta>::max();
        p.rahat = uusi;
    });
    // Which sound plays depends only on `pois`, and the callers pass the sign of the amount they
    // were given.
    vaihe(p, 2, [&] { SoitaAani(p, pois ? 103 : 104); });
}
} // namespace

void VaihdaRahat(Peli &p, double summa)
{
    Proseduuri pr(p, "Sub VaihdaRahat(summa As Single)");
    // The amount is narrowed to float before `euroina` converts it, as the `Single` signature has
    // it, while the sign is taken from the double.
    lisaaRahaa(p, euroina(double(float(summa))), summa < 0);
}

void VaihdaRahatTasan(Peli &p, Valuutta summa)
{
    Proseduuri pr(p, "Sub VaihdaRahat(summa As Single)");
    lisaaRahaa(p, summa, summa < 0);
}

void VaihdaYstavyys(Peli &p, int hahmoi, double maara)
{
    Proseduuri pr(p, "Sub VaihdaYstavyys(hahmoi As Integer, maara As Single)");
    vaihe(p, 1, [&] {
        float &y = p.ystavyys[hahmoi];
        // The sum is narrowed to float and then clamped, so 19.5 plus 2 gives 21.5, which is
        // stored as 20.
        y = std::clamp(float(y + maara), 1.0f, 20.0f);
    });
}

void SoitaAani(Peli &p, int indeksi)
{
    Proseduuri pr(p, "Sub SoitaAani(indeksi As Integer)");
    // With sounds off, it returns before any step runs.
    if (!p.aanetPaalla)
        return;
    vaihe(p, 1, [&] {
        // The resource name is `:/wave/` followed by the index, so 103 becomes `:/wave/103`.
        p.aanidata = HaeResurssi(p, QStringLiteral(":/wave/%1").arg(indeksi));
        p.aanet.soita(indeksi, p.aanidata);
    });
}

QString rahaTekstina(Valuutta rahat)
{
    const bool negatiivinen = rahat < 0;
    // Taking the magnitude first keeps `/` and `%` working on a non-negative value, and the sign
    // is put back at the end.
    const Valuutta a = negatiivinen ? -rahat : rahat;
    QString t = QString::number(a / ValuuttaYksikko);
    Valuutta osa = a % ValuuttaYksikko;
    if (osa != 0) {
        // The fraction is zero-padded to four digits and trailing zeros are dropped, so an `osa`
        // of 7000 becomes "7" and whole amounts get no separator.
        QString desimaalit = QStringLiteral("%1").arg(osa, 4, 10, QLatin1Char('0'));
        while (desimaalit.endsWith(QLatin1Char('0')))
            desimaalit.chop(1);
        t += QLocale().decimalPoint() + desimaalit;
    }
    return negatiivinen ? QStringLiteral("-") + t : t;
}

QString rahaMerkilla(const Peli &p, Valuutta rahat)
{
    return rahaTekstina(rahat) + QLatin1Char(' ') + p.euromerkki;
}
