#include "core/PeliEnkat.h"

#include "core/Palvelut.h"
#include "core/Taulu.h"

#include "core/Levy.h"
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr int AvaimenPituus = 9;
constexpr double Jakaja = 7.0;
const QString Tayte = QStringLiteral("#&%+=?!*@");

void kirjoita16(QByteArray &b, std::uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
} // namespace

void PeliEnkat::Luo(int rivit, const QString &avain, const QString &suunta)
{
    ennatykset_.assign(std::size_t(rivit <= 0 ? 1 : rivit), Ennatys{});
    avain_ = (avain + Tayte).left(AvaimenPituus);
    suunta_ = (suunta == QLatin1String("<")) ? QStringLiteral("<") : QStringLiteral(">");
}

short PeliEnkat::Tarkiste() const
{
    double summa = 0;
    for (std::size_t r = 0; r < ennatykset_.size(); ++r) {
        const double merkki = double(avain_.at(int(r % AvaimenPituus)).toLatin1() & 0xff);
        const double uusi = std::nearbyint(summa + ennatykset_[r].arvo * merkki / Jakaja);
        if (std::isfinite(uusi) && uusi >= std::numeric_limits<short>::min()
            && uusi <= std::numeric_limits<short>::max())
            summa = uusi;
    }
    return short(summa);
}

void PeliEnkat::Avaa(Dialogit &dialogit, const QString &tiedosto, const QString &muokkaus)
{
    for (Ennatys &e : ennatykset_)
        e = Ennatys{};
    QFile f(tiedosto);
    if (!f.exists()) {
        // The first start: an empty file, which reads as ten empty rows.
        if (!f.open(QIODevice::WriteOnly))
            throw AjoVirhe(Virhenro::EiTiedostoa, "Tiedostoa ei voi luoda: " + tiedosto.toStdString());
        f.close();
        return;
    }
    if (!OnTavallinenTiedosto(tiedosto) || !f.open(QIODevice::ReadOnly))
        throw AjoVirhe(Virhenro::EiTiedostoa, "Tiedostoa ei voi avata: " + tiedosto.toStdString());
    const QByteArray d = f.readAll();
    f.close();
    if (!lueRivit(d)) {
        dialogit.viesti(muokkaus.isEmpty() ? QStringLiteral("Tiedostoa on muokattu! Ennätykset tyhjennetään.")
                                           : muokkaus,
                        QStringLiteral("Tolvakko"), Kuvake::Varoitus);
        Nollaa(QStringLiteral("(nimetön)"), 0);
    }
}

bool PeliEnkat::lueRivit(const QByteArray &d)
{
    qsizetype k = 0;
    auto tavu = [&]() -> std::uint8_t { return k < d.size() ? std::uint8_t(d[k++]) : (++k, 0); };
    auto u16 = [&]() { std::uint16_t a = tavu(); return std::uint16_t(a | (tavu() << 8)); };
    for (Ennatys &e : ennatykset_) {
        const int n = u16();
        QByteArray nimi;
        for (int i = 0; i < n; ++i) {
            if (k >= d.size()) {
                k += n - i;
                break;
            }
            nimi.append(char(tavu()));
        }
        e.nimi = QString::fromLatin1(nimi);
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= std::uint64_t(tavu()) << (8 * i);
        std::memcpy(&e.arvo, &v, sizeof v);
    }
    const short tallennettu = short(u16());
    return tallennettu == Tarkiste();
}

void PeliEnkat::YhdistaTiedosto(const QString &tiedosto)
{
    QFile f(tiedosto);
    if (!OnTavallinenTiedosto(tiedosto) || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray d = f.readAll();
    f.close();
    PeliEnkat levylla = *this;
    // An empty or damaged file has nothing to keep.
    if (!d.isEmpty() && levylla.lueRivit(d))
        Yhdista(levylla);
}

void PeliEnkat::TallennaYhdistaen(const QString &tiedosto)
{
    YhdistaTiedosto(tiedosto);
    Tallenna(tiedosto);
}

void PeliEnkat::Yhdista(const PeliEnkat &muut)
{
    auto maara = [](const std::vector<Ennatys> &rivit, const Ennatys &e) {
        return std::count_if(rivit.begin(), rivit.end(),
                             [&](const Ennatys &r) { return r.nimi == e.nimi && r.arvo == e.arvo; });
    };
    // Each row of the other list that this one lacks goes in at its place (a row twice there
    // and once here goes in once more).
    for (const Ennatys &e : muut.ennatykset_)
        if (maara(muut.ennatykset_, e) > maara(ennatykset_, e))
            Lisaa(e.nimi, e.arvo);
}

void PeliEnkat::Tallenna(const QString &tiedosto) const
{
    QByteArray b;
    for (const Ennatys &e : ennatykset_) {
        const QByteArray nimi = e.nimi.toLatin1();
        kirjoita16(b, std::uint16_t(nimi.size()));
        b.append(nimi);
        std::uint64_t v;
        std::memcpy(&v, &e.arvo, sizeof v);
        for (int i = 0; i < 8; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    }
    kirjoita16(b, std::uint16_t(Tarkiste()));
    QSaveFile f(tiedosto);
    // flush() first: a write that fails while committing must not replace the old list.
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.flush() || !f.commit())
        throw AjoVirhe(Virhenro::Levy, "Tiedostoon ei voi kirjoittaa: " + tiedosto.toStdString());
    SynkronoiKansio(tiedosto);
}

void PeliEnkat::Lisaa(const QString &nimi, double arvo)
{
    for (std::size_t r = 0; r < ennatykset_.size(); ++r) {
        const double a = ennatykset_[r].arvo;
        if (suunta_ == QLatin1String(">") ? a < arvo : a > arvo) {
            for (std::size_t k = ennatykset_.size() - 1; k > r; --k)
                ennatykset_[k] = ennatykset_[k - 1];
            ennatykset_[r] = Ennatys{nimi, arvo};
            return;
        }
    }
}

void PeliEnkat::Nollaa(const QString &nimi, double arvo)
{
    for (Ennatys &e : ennatykset_)
        e = Ennatys{nimi.isEmpty() ? QStringLiteral("(nimetön)") : nimi, arvo};
}

double PeliEnkat::HaeArvo(int rivi) const
{
    if (rivi < 1 || rivi > rivit())
        return 0;
    return ennatykset_[std::size_t(rivi - 1)].arvo;
}

QString PeliEnkat::HaeNimi(int rivi) const
{
    if (rivi < 1 || rivi > rivit())
        return {};
    return ennatykset_[std::size_t(rivi - 1)].nimi;
}

QString PeliEnkat::rivinTeksti(const QString &nimi, double arvo)
{
    QString luku = QString::number(std::fabs(arvo), 'f', 2);
    while (luku.contains(QLatin1Char('.')) && (luku.endsWith(QLatin1Char('0')) || luku.endsWith(QLatin1Char('.'))))
        luku.chop(1);
    luku.replace(QLatin1Char('.'), QLatin1Char(','));
    return nimi.left(20).leftJustified(20, QLatin1Char(' ')) + QStringLiteral("\t\t") + luku;
}
