#include "core/PeliEnkat.h"

#include "core/Palvelut.h"
#include "core/Taulu.h"

#include "core/Levy.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString naytettava(const QString &tiedosto)
{
    return QDir::toNativeSeparators(tiedosto);
}

// The file's bytes, at most `enintaan` + 1 of them (a list longer than any list can be is
// damaged however long it is); false when it is no regular file or cannot be opened.
bool lueEnintaan(const QString &tiedosto, qint64 enintaan, QByteArray &d)
{
    QFile f(tiedosto);
    if (!OnTavallinenTiedosto(tiedosto) || !f.open(QIODevice::ReadOnly))
        return false;
    d = f.read(enintaan + 1);
    return true;
}

// A damaged or unreadable list goes aside under the name + ".rikki" before anything replaces
// it; an earlier one there gives way (the last one is kept).
bool siirraSivuun(const QString &tiedosto)
{
    const QString rikki = PeliEnkat::rikkinaisenNimi(tiedosto);
    if (OnTavallinenTiedosto(rikki))
        QFile::remove(rikki);
    return QFile::rename(tiedosto, rikki);
}
} // namespace

QString PeliEnkat::rikkinaisenNimi(const QString &tiedosto)
{
    return tiedosto + QStringLiteral(".rikki");
}

qint64 PeliEnkat::suurinKoko() const
{
    // Each row a name of at most 65 535 bytes and a value, then the checksum.
    return qint64(ennatykset_.size()) * (2 + 65535 + 8) + 2;
}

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
    dialogit_ = &dialogit;
    for (Ennatys &e : ennatykset_)
        e = Ennatys{};
    muuttunut_ = false;
    if (!QFileInfo::exists(tiedosto)) {
        // The first start: an empty file, which reads as ten empty rows. Should it not come
        // about, nothing is lost: a save tells why it cannot write.
        QFile f(tiedosto);
        if (f.open(QIODevice::WriteOnly))
            f.close();
        return;
    }
    QByteArray d;
    if (!lueEnintaan(tiedosto, suurinKoko(), d)) {
        // A folder in its place, a pipe, no permission to read: told plainly, and a file that
        // cannot be read goes aside, so that the next list does not replace it unseen.
        const bool siirretty = QFileInfo(tiedosto).isFile() && siirraSivuun(tiedosto);
        QString teksti = QStringLiteral("Parhaiden arvosanojen listaa ei voitu lukea tiedostosta\n%1.")
                             .arg(naytettava(tiedosto));
        teksti += siirretty
                      ? QStringLiteral(
                            "\n\nTiedosto on siirretty talteen nimelle\n%1,\nja lista aloitetaan tyhjänä.")
                            .arg(naytettava(rikkinaisenNimi(tiedosto)))
                      : QStringLiteral("\n\nLista on tyhjä tämän pelin ajan.");
        dialogit.viesti(teksti, QStringLiteral("Tolvakko"), Kuvake::Varoitus);
        return;
    }
    if (d.size() > suurinKoko() || !lueRivit(d)) {
        const bool siirretty = siirraSivuun(tiedosto);
        QString teksti = muokkaus.isEmpty()
                             ? QStringLiteral("Tiedostoa on muokattu! Ennätykset tyhjennetään.")
                             : muokkaus;
        teksti += siirretty
                      ? QStringLiteral("\n\nVanha lista on tallessa tiedostossa\n%1.")
                            .arg(naytettava(rikkinaisenNimi(tiedosto)))
                      : QStringLiteral("\n\nVanhaa listaa ei voitu siirtää talteen, joten sen päälle ei "
                                       "kirjoiteta.");
        dialogit.viesti(teksti, QStringLiteral("Tolvakko"), Kuvake::Varoitus);
        Nollaa(QStringLiteral("(nimetön)"), 0);
        muuttunut_ = false;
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
    // A file cut short, or with more after the checksum, is no list this game wrote (an empty
    // file is the first start's empty list).
    return tallennettu == Tarkiste() && (d.isEmpty() || k == d.size());
}

void PeliEnkat::YhdistaTiedosto(const QString &tiedosto)
{
    QByteArray d;
    if (!lueEnintaan(tiedosto, suurinKoko(), d) || d.size() > suurinKoko())
        return;
    PeliEnkat levylla = *this;
    // An empty or damaged file has nothing to keep; the rows taken in are the file's already,
    // no change of this run's.
    const bool muuttunut = muuttunut_;
    if (!d.isEmpty() && levylla.lueRivit(d))
        Yhdista(levylla);
    muuttunut_ = muuttunut;
}

void PeliEnkat::TallennaYhdistaen(const QString &tiedosto)
{
    YhdistaTiedosto(tiedosto);
    Tallenna(tiedosto);
}

bool PeliEnkat::TallennaYhdistaenTaiKerro(Dialogit &dialogit, const QString &tiedosto)
{
    YhdistaTiedosto(tiedosto);
    return TallennaTaiKerro(dialogit, tiedosto);
}

bool PeliEnkat::TallennaTaiKerro(Dialogit &dialogit, const QString &tiedosto)
{
    try {
        Tallenna(tiedosto);
        return true;
    } catch (const AjoVirhe &) {
        dialogit.viesti(QStringLiteral("Parhaiden arvosanojen listaa ei voitu tallentaa tiedostoon\n")
                            + naytettava(tiedosto)
                            + QStringLiteral(".\nLevy voi olla täynnä tai kirjoitussuojattu."),
                        QStringLiteral("Tolvakko"), Kuvake::Varoitus);
        return false;
    }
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

void PeliEnkat::Tallenna(const QString &tiedosto)
{
    // What lies there now and cannot be read as a list (damaged since it was read, or left
    // in place when it could not be moved) goes aside first; a folder or a pipe, nothing of
    // the game's, is not replaced at all.
    const QFileInfo levylla(tiedosto);
    if (levylla.exists()) {
        if (!levylla.isFile())
            throw AjoVirhe(Virhenro::Levy, "Tiedoston paikalla on jotain muuta: " + tiedosto.toStdString());
        QByteArray d;
        bool rikki = !lueEnintaan(tiedosto, suurinKoko(), d);
        if (!rikki && !d.isEmpty()) {
            PeliEnkat luettu = *this;
            rikki = d.size() > suurinKoko() || !luettu.lueRivit(d);
        }
        if (rikki) {
            if (!siirraSivuun(tiedosto))
                throw AjoVirhe(Virhenro::Levy, "Listaa ei voi siirtää talteen: " + tiedosto.toStdString());
            if (dialogit_)
                dialogit_->viesti(
                    QStringLiteral("Parhaiden arvosanojen lista tiedostossa\n%1\noli vioittunut. "
                                   "Se on tallessa tiedostossa\n%2.")
                        .arg(naytettava(tiedosto), naytettava(rikkinaisenNimi(tiedosto))),
                    QStringLiteral("Tolvakko"), Kuvake::Varoitus);
        }
    }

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
    // Noted while under way, in the folder of notes beside the list (the data folder's).
    const KirjoitusMuistissa muistissa(KeskenjaaneetKansio(levylla.absolutePath()), tiedosto);
    QSaveFile f(tiedosto);
    // flush() first: a write that fails while committing must not replace the old list.
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.flush() || !f.commit())
        throw AjoVirhe(Virhenro::Levy, "Tiedostoon ei voi kirjoittaa: " + tiedosto.toStdString());
    SynkronoiKansio(tiedosto);
    muuttunut_ = false;
}

void PeliEnkat::Lisaa(const QString &nimi, double arvo)
{
    for (std::size_t r = 0; r < ennatykset_.size(); ++r) {
        const double a = ennatykset_[r].arvo;
        if (suunta_ == QLatin1String(">") ? a < arvo : a > arvo) {
            for (std::size_t k = ennatykset_.size() - 1; k > r; --k)
                ennatykset_[k] = ennatykset_[k - 1];
            ennatykset_[r] = Ennatys{nimi, arvo};
            muuttunut_ = true;
            return;
        }
    }
}

void PeliEnkat::Nollaa(const QString &nimi, double arvo)
{
    for (Ennatys &e : ennatykset_)
        e = Ennatys{nimi.isEmpty() ? QStringLiteral("(nimetön)") : nimi, arvo};
    muuttunut_ = true;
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
