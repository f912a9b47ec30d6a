#include "core/Asetukset.h"

#include "core/Peli.h"
#include "core/Virhe.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace {
const QString Tiedot = QStringLiteral("Tiedot");

// QSettings treats "/" in a key as a group separator: file paths are stored percent-encoded.
QString avaimeksi(const QString &osio, const QString &avain)
{
    return osio + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(avain));
}

const QString MusiikinVoimakkuus = QStringLiteral("MusiikinVoimakkuus");
const QString AantenVoimakkuus = QStringLiteral("AantenVoimakkuus");
const QString KokoNaytto = QStringLiteral("KokoNaytto");
const QString PysaytaTaustalla = QStringLiteral("PysaytaTaustalla");

// A volume 0..100; a hand-edited value out of range is brought into it, one that is no
// number at all is full volume.
// The currency sign on the status strip: "€" or "e" as the dialog offers, or another short
// sign of the player's; anything longer, blank or with control characters is the default.
constexpr int EuromerkkiEnintaan = 3;

QString euromerkki(const Asetukset &a)
{
    const QString oletus = QStringLiteral("€");
    const QString m = a.hae(Tiedot, QStringLiteral("Euromerkki"), oletus);
    if (m.trimmed().isEmpty() || m.size() > EuromerkkiEnintaan)
        return oletus;
    for (QChar c : m)
        if (!c.isPrint())
            return oletus;
    return m;
}

int voimakkuus(const Asetukset &a, const QString &avain)
{
    bool ok = false;
    const int v = a.hae(Tiedot, avain, QStringLiteral("100")).trimmed().toInt(&ok);
    return ok ? std::clamp(v, 0, 100) : 100;
}
} // namespace

Asetukset::Asetukset()
    : s_(std::make_unique<QSettings>(QStringLiteral("Tolvakko"), QStringLiteral("Tolvakko")))
{}

Asetukset::Asetukset(const QString &iniTiedosto)
    : s_(std::make_unique<QSettings>(iniTiedosto, QSettings::IniFormat))
{}

Asetukset::~Asetukset() = default;

QString Asetukset::hae(const QString &osio, const QString &avain, const QString &oletus) const
{
    // Every value the game stores is a line of text: a list, a byte array or a variant of the
    // file's own syntax, or a text longer than any value of the game's, is no value of its.
    const QVariant v = s_->value(avaimeksi(osio, avain));
    if (v.typeId() != QMetaType::QString)
        return oletus;
    const QString t = v.toString();
    return t.size() <= PisinArvo ? t : oletus;
}

void Asetukset::tallenna(const QString &osio, const QString &avain, const QString &arvo)
{
    // Only what changes is set: the store is then written only when something changed, and a
    // store grown large (keys of its own, hand-made) is not rewritten at every exit.
    const QString k = avaimeksi(osio, avain);
    const QVariant nyt = s_->value(k);
    if (nyt.typeId() == QMetaType::QString && nyt.toString() == arvo)
        return;
    muutos();
    s_->setValue(k, arvo);
}

void Asetukset::poista(const QString &osio, const QString &avain)
{
    const QString k = avaimeksi(osio, avain);
    if (!s_->contains(k))
        return;
    muutos();
    s_->remove(k);
}

void Asetukset::asetaMuistio(const QString &kansio)
{
    muistio_ = kansio;
}

void Asetukset::muutos()
{
    if (!muistissa_ && !muistio_.isEmpty())
        muistissa_.emplace(muistio_, s_->fileName());
}

QString Asetukset::tiedosto() const
{
    return s_->fileName();
}

bool Asetukset::synkronoi()
{
    s_->sync();
    if (s_->status() == QSettings::NoError) {
        muistissa_.reset();
        return true;
    }
    if (s_->status() != QSettings::FormatError)
        return false;
    // A store file damaged by hand reads with a format error, and the store keeps reporting it
    // after it has written a sound file over the damage. Whether the values reached the disk
    // shows in a fresh read of the file.
    const QSettings luettu(s_->fileName(), s_->format());
    if (luettu.status() != QSettings::NoError)
        return false;
    const QStringList avaimet = s_->allKeys();
    for (const QString &k : avaimet)
        if (luettu.value(k) != s_->value(k))
            return false;
    return true;
}

bool totuusTekstista(const QString &t, bool oletus)
{
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return oletus;
}

void lueAsetukset(Peli &p)
{
    const Asetukset &a = p.asetukset;
    p.euromerkki = euromerkki(a);
    bool ok = false;
    const int nopeus = a.hae(Tiedot, QStringLiteral("PeliNopeus"), QStringLiteral("1")).toInt(&ok);
    // A hand-edited value outside the three speeds falls back to the normal one.
    p.pelinopeus = ok && nopeus >= 1 && nopeus <= 3 ? nopeus : 1;
    p.aanetPaalla = totuusTekstista(a.hae(Tiedot, QStringLiteral("Aanet"), QStringLiteral("True")), true);
    p.musiikkiPaalla = totuusTekstista(a.hae(Tiedot, QStringLiteral("Musiikit"), QStringLiteral("True")), true);
    p.musiikinVoimakkuus = voimakkuus(a, MusiikinVoimakkuus);
    p.aantenVoimakkuus = voimakkuus(a, AantenVoimakkuus);
    asetaVoimakkuudet(p);
    p.kokoNaytto = totuusTekstista(a.hae(Tiedot, KokoNaytto, QStringLiteral("False")), false);
    p.pysaytaTaustalla = totuusTekstista(a.hae(Tiedot, PysaytaTaustalla, QStringLiteral("True")), true);
}

void tallennaPysaytaTaustalla(Peli &p)
{
    p.asetukset.tallenna(Tiedot, PysaytaTaustalla, totuusTekstina(p.pysaytaTaustalla));
    p.asetukset.synkronoi();
}

void tallennaKokoNaytto(Peli &p)
{
    p.asetukset.tallenna(Tiedot, KokoNaytto, totuusTekstina(p.kokoNaytto));
    p.asetukset.synkronoi();
}

void asetaVoimakkuudet(Peli &p)
{
    p.midi.asetaVoimakkuus(p.musiikinVoimakkuus);
    p.aanet.asetaVoimakkuus(p.aantenVoimakkuus);
}

void tallennaVoimakkuudet(Peli &p)
{
    p.asetukset.tallenna(Tiedot, MusiikinVoimakkuus, QString::number(p.musiikinVoimakkuus));
    p.asetukset.tallenna(Tiedot, AantenVoimakkuus, QString::number(p.aantenVoimakkuus));
    p.asetukset.synkronoi();
}

void lueSiirtymaefektit(Peli &p)
{
    p.onkonse = totuusTekstista(p.asetukset.hae(Tiedot, QStringLiteral("OnkoNSE"), QStringLiteral("True")), true);
}

void lueVariliuku(Peli &p)
{
    p.onkonvt = totuusTekstista(p.asetukset.hae(Tiedot, QStringLiteral("OnkoNVT"), QStringLiteral("True")), true);
}

bool lueSivuutaRehtori(const Peli &p)
{
    return p.asetukset.hae(Tiedot, QStringLiteral("Sivuutareksi"), QStringLiteral("0")) == QLatin1String("1");
}

void tallennaSivuutaRehtori(Peli &p, bool sivuuta)
{
    p.asetukset.tallenna(Tiedot, QStringLiteral("Sivuutareksi"), sivuuta ? QStringLiteral("1") : QStringLiteral("0"));
    p.asetukset.synkronoi();
}

void tallennaAsetukset(Peli &p)
{
    Proseduuri pr(p, "Private Sub Form_Unload(Cancel As Integer)");
    Asetukset &a = p.asetukset;
    vaihe(p, 1, [&] { a.tallenna(Tiedot, QStringLiteral("Aanet"), totuusTekstina(p.aanetPaalla)); });
    vaihe(p, 2, [&] { a.tallenna(Tiedot, QStringLiteral("Musiikit"), totuusTekstina(p.musiikkiPaalla)); });
    vaihe(p, 3, [&] {
        for (int i = 1; i <= p.musia; ++i)
            a.tallenna(QStringLiteral("Musiikit"), p.musat[i].tiedosto, totuusTekstina(p.musat[i].soitetaan));
    });
    vaihe(p, 4, [&] { a.tallenna(Tiedot, QStringLiteral("Euromerkki"), p.euromerkki); });
    vaihe(p, 5, [&] { a.tallenna(Tiedot, QStringLiteral("OnkoNSE"), totuusTekstina(p.onkonse)); });
    vaihe(p, 6, [&] { a.tallenna(Tiedot, QStringLiteral("OnkoNVT"), totuusTekstina(p.onkonvt)); });
    vaihe(p, 7, [&] { a.tallenna(Tiedot, QStringLiteral("PeliNopeus"), QString::number(p.pelinopeus)); });
    vaihe(p, 8, [&] {
        a.tallenna(Tiedot, MusiikinVoimakkuus, QString::number(p.musiikinVoimakkuus));
        a.tallenna(Tiedot, AantenVoimakkuus, QString::number(p.aantenVoimakkuus));
    });
    if (!a.synkronoi())
        p.dialogit.viesti(QStringLiteral("Asetuksia ei voitu tallentaa. Levy voi olla täynnä tai kirjoitussuojattu."),
                          QStringLiteral("Tolvakko"), Kuvake::Varoitus);
}

QString tallennusKansio(const Asetukset &a)
{
    const QString muistettu = a.hae(Tiedot, QStringLiteral("Tallennuskansio"), QString());
    if (!muistettu.isEmpty() && QFileInfo(muistettu).isDir())
        return muistettu;
    const QString asiakirjat = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!asiakirjat.isEmpty() && QFileInfo(asiakirjat).isDir())
        return asiakirjat;
    return QDir::homePath();
}

void muistaTallennusKansio(Asetukset &a, const QString &tiedosto)
{
    if (tiedosto.isEmpty())
        return;
    a.tallenna(Tiedot, QStringLiteral("Tallennuskansio"), QFileInfo(tiedosto).absolutePath());
    a.synkronoi();
}

QString aanifonttiAsetus(const Asetukset &a)
{
    return a.hae(Tiedot, QStringLiteral("Aanifontti"), QString());
}

QString enkatAvain(const Asetukset &a)
{
    // The checksum key is a setting of its own; the value below is the one the game ships with.
    // The list uses nine characters of the single-byte code page: a longer key, or one it
    // cannot hold, is none.
    const QString oletus = QStringLiteral("Tvk9lk7");
    const QString k = a.hae(Tiedot, QStringLiteral("EnkAvain"), oletus);
    if (k.isEmpty() || k.size() > 9)
        return oletus;
    for (QChar c : k)
        if (c.unicode() < 0x20 || c.unicode() > 0xff || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            return oletus;
    return k;
}
