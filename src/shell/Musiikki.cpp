#include "shell/Musiikki.h"

#include "core/Asetukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "shell/MidiSoitinFs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <cmath>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcMusiikki)

namespace {
const QString MusaAlias = QStringLiteral("musa");
// The pieces are measured under an alias of their own: the measuring after start-up must not
// take the piece that already plays.
const QString MittausAlias = QStringLiteral("mitta");
const QString Musiikit = QStringLiteral("Musiikit");
const QString MusaPituudet = QStringLiteral("MusaPituudet");
// The files found no piece: "size;modified" of each when it was looked at.
const QString MusaHylatyt = QStringLiteral("MusaHylatyt");
constexpr int MusiaEnintaan = 50;

// The leading number of a text, 0 when there is none (a hand-edited value is not an error).
double numeroarvo(const QString &t)
{
    static const QRegularExpression luku(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = luku.match(t);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

std::int32_t pituudeksi(double v)
{
    if (!(v > 0))
        return 0;
    return std::int32_t(std::min<double>(std::nearbyint(v), std::numeric_limits<std::int32_t>::max()));
}

void aloitaMusa(Peli &p, int i)
{
    p.midi.sulje(MusaAlias);
    p.midi.avaa(MusaAlias, p.musat[i].tiedosto);
    p.midi.soita(MusaAlias);
    p.nykyinenmusa = i;
}

// A piece on the play list that can be played: one whose length could not be measured (a
// broken or foreign file) would be over at once and opened again from disk on every tick.
bool soitettava(const Peli &p, int i)
{
    return p.musat[i].soitetaan && p.musat[i].pituus > 0;
}

bool soitettaviaOn(const Peli &p)
{
    for (int i = 1; i <= p.musia; ++i)
        if (soitettava(p, i))
            return true;
    return false;
}

void askella(Peli &p, int suunta)
{
    if (!soitettaviaOn(p))
        return;
    const int alku = p.nykyinenmusa;
    int i = alku;
    do {
        i += suunta;
        if (i > p.musia)
            i = 1;
        else if (i < 1)
            i = p.musia;
    } while (i != alku && !soitettava(p, i));
    if (soitettava(p, i))
        aloitaMusa(p, i);
}

// A file as it stands on the disk: its size and the time it was last written.
QString tunniste(const QFileInfo &f)
{
    return QStringLiteral("%1;%2").arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
}

// Why a file is no piece to read, judged by its size and its first 14 bytes (the "MThd"
// chunk: its length, format, tracks and division); empty when it may be read.
QString eiKappale(const QString &polku)
{
    const QFileInfo i(polku);
    if (!i.exists() || !i.isFile())
        return QStringLiteral("se ei ole tavallinen tiedosto");
    if (i.size() > MusaEnintaanTavuja)
        return QStringLiteral("se on liian suuri (%1 tavua, enintään %2)")
            .arg(i.size())
            .arg(MusaEnintaanTavuja);
    QFile f(polku);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("sitä ei voi lukea");
    const QByteArray alku = f.read(14);
    auto be = [&](int k, int n) {
        quint32 v = 0;
        for (int j = 0; j < n; ++j)
            v = (v << 8) | quint8(alku[k + j]);
        return v;
    };
    if (alku.size() < 14 || !alku.startsWith("MThd") || be(4, 4) < 6 || be(8, 2) > 2 || be(10, 2) == 0
        || be(12, 2) == 0)
        return QStringLiteral("se ei ole MIDI-tiedosto");
    return {};
}

void hylkaa(Peli &p, const Musa &m, const QString &miksi)
{
    qCWarning(lcMusiikki).noquote() << QStringLiteral("Kappale %1 ohitetaan: %2.").arg(m.tiedosto, miksi);
    p.asetukset.tallenna(MusaHylatyt, m.tiedosto, tunniste(QFileInfo(m.tiedosto)));
}

void mittaa(Peli &p, Musa &m)
{
    m.mittaamatta = false;
    if (const QString miksi = eiKappale(m.tiedosto); !miksi.isEmpty()) {
        hylkaa(p, m, miksi);
        return;
    }
    p.midi.avaa(MittausAlias, m.tiedosto);
    m.pituus = pituudeksi(double(p.midi.pituus(MittausAlias)));
    p.midi.sulje(MittausAlias);
    if (m.pituus == 0) {
        hylkaa(p, m, QStringLiteral("sen pituutta ei saatu selville"));
        return;
    }
    p.asetukset.tallenna(MusaPituudet, m.tiedosto, QString::number(m.pituus));
    p.asetukset.poista(MusaHylatyt, m.tiedosto);
}

// The pieces of one folder after those already listed, up to the list's end.
void lueKansio(Peli &p, const QString &k, int &maara)
{
    const QDir kansio(k);
    const QFileInfoList tiedostot
        = kansio.entryInfoList({QStringLiteral("*.mid")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &tiedosto : tiedostot) {
        if (maara == MusiaEnintaan)
            break;
        Musa &m = p.musat[++maara];
        m = Musa();
        m.tiedosto = tiedosto.absoluteFilePath();
        m.nimi = tiedosto.fileName();
        m.soitetaan = totuusTekstista(p.asetukset.hae(Musiikit, m.tiedosto, QStringLiteral("True")), true);
        m.pituus = pituudeksi(numeroarvo(p.asetukset.hae(MusaPituudet, m.tiedosto, QStringLiteral("0"))));
        // Found no piece before, and not changed since: not looked at again.
        m.mittaamatta
            = m.pituus == 0 && p.asetukset.hae(MusaHylatyt, m.tiedosto, QString()) != tunniste(tiedosto);
    }
}
} // namespace

QStringList MusiikkiKansiot(const Peli &p)
{
    QStringList kansiot;
    for (const QString &juuri : {p.ohjelmakansio, p.datakansio}) {
        // An unset folder is not the working directory.
        if (juuri.isEmpty())
            continue;
        const QString kansio = QDir::cleanPath(QDir(juuri).absoluteFilePath(Musiikit));
        if (!kansiot.contains(kansio))
            kansiot << kansio;
    }
    return kansiot;
}

void LataaMusat(Peli &p)
{
    Proseduuri pr(p, "Sub LataaMusat()");
    vaihe(p, 1, [&] { p.musat[0] = Musa(); });
    int maara = 0;
    vaihe(p, 2, [&] {
        if (!p.datakansio.isEmpty())
            QDir().mkpath(QDir(p.datakansio).filePath(Musiikit));
    });
    const QStringList kansiot = MusiikkiKansiot(p);
    for (const QString &k : kansiot)
        vaihe(p, 3, [&] { lueKansio(p, k, maara); });
    p.musia = maara;
}

int MittaaMusat(Peli &p, int enintaan)
{
    Proseduuri pr(p, "Sub MittaaMusat()");
    int jaljella = 0;
    bool mitattu = false;
    for (int i = 1; i <= p.musia; ++i) {
        Musa &m = p.musat[i];
        if (!m.mittaamatta)
            continue;
        if (enintaan <= 0) {
            ++jaljella;
            continue;
        }
        --enintaan;
        mitattu = true;
        vaihe(p, 1, [&] { mittaa(p, m); });
    }
    // The store is written once, when the last piece is done.
    if (mitattu && jaljella == 0)
        p.asetukset.synkronoi();
    return jaljella;
}

MusienMittaus::MusienMittaus(Peli &p)
    : p_(p)
    , ajastin_(p.aikataulu.uusiAjastin([this] {
        if (MittaaMusat(p_, 1) > 0)
            ajastin_->kerran(0);
    }))
{
    ajastin_->kerran(0);
}

MusienMittaus::~MusienMittaus() = default;

QString ValitseAanifontti(const Asetukset &a, const QString &juuri)
{
    const QString asetettu = aanifonttiAsetus(a).trimmed();
    const QString fontti = MidiSoitinFs::valitseAanifontti(asetettu, juuri);
    if (!asetettu.isEmpty() && fontti != asetettu)
        qCWarning(lcMusiikki).noquote()
            << QStringLiteral("Asetuksen Tiedot/Aanifontti äänifonttia %1 ei ole.").arg(asetettu);
    if (fontti.isEmpty())
        qCWarning(lcMusiikki).noquote()
            << QStringLiteral(
                   "Musiikki ei kuulu: äänifonttia ei löytynyt (%1). Asenna paketti timgm6mb-soundfont "
                   "tai anna äänifontti asetuksella Tiedot/Aanifontti.")
                   .arg(MidiSoitinFs::aanifonttienPaikat(juuri).join(QStringLiteral(", ")));
    return fontti;
}

QString AnnaMusiikinVihje(const Peli &p)
{
    QString vihje = QStringLiteral("Äänifontti: %1").arg(p.aanifontti);
    if (p.aanifontti.isEmpty())
        vihje = QStringLiteral("Äänifonttia ei löytynyt, joten musiikki ei kuulu. Asenna paketti "
                               "timgm6mb-soundfont tai anna äänifontti asetuksella Tiedot/Aanifontti.");
    return vihje + QStringLiteral("\nKappaleet (*.mid): ") + MusiikkiKansiot(p).join(QStringLiteral(" ja "));
}

void TarkistaMusiikki(Peli &p)
{
    Proseduuri pr(p, "Sub TarkistaMusiikki()");
    vaihe(p, 1, [&] {
        if (p.nykyinenmusa != 0) {
            if (p.midi.kohta(MusaAlias) < p.musat[p.nykyinenmusa].pituus)
                return;
            // Over: the next piece of the play list; the same one again when it is the only one.
            const int muisti = p.nykyinenmusa;
            int i = muisti;
            do {
                i = i + 1 > p.musia ? 1 : i + 1;
                if (soitettava(p, i)) {
                    aloitaMusa(p, i);
                    return;
                }
            } while (i != muisti);
            // Nothing on the list can be played: the piece stays closed.
            p.midi.sulje(MusaAlias);
            p.nykyinenmusa = 0;
        } else if (p.musiikkiPaalla) {
            for (int i = 1; i <= p.musia; ++i)
                if (soitettava(p, i)) {
                    aloitaMusa(p, i);
                    return;
                }
        }
    });
}

void SoitaSeuraava(Peli &p)
{
    Proseduuri pr(p, "Private Sub mnuSeuraava_Click()");
    vaihe(p, 1, [&] { askella(p, 1); });
}

void SoitaEdellinen(Peli &p)
{
    Proseduuri pr(p, "Private Sub mnuEdellinen_Click()");
    vaihe(p, 1, [&] { askella(p, -1); });
}

void VaihdaMusiikki(Peli &p)
{
    Proseduuri pr(p, "Private Sub mnuSM_Click()");
    vaihe(p, 1, [&] {
        p.musiikkiPaalla = !p.musiikkiPaalla;
        if (p.musiikkiPaalla)
            p.midi.soita(MusaAlias);
        else
            p.midi.pysayta(MusaAlias);
    });
}

void VaihdaAanet(Peli &p)
{
    p.aanetPaalla = !p.aanetPaalla;
}

QString AnnaMusanRivi(const Musa &m)
{
    // Whole seconds, halves to the even neighbour.
    const auto sekunnit = std::int64_t(std::nearbyint(m.pituus / 1000.0));
    return QStringLiteral("%1, %2:%3")
        .arg(m.nimi.left(std::max<qsizetype>(0, m.nimi.size() - 4)))
        .arg(sekunnit / 60)
        .arg(sekunnit % 60, 2, 10, QLatin1Char('0'));
}

void HyvaksyMusat(Peli &p, const QList<bool> &valitut)
{
    Proseduuri pr(p, "Private Sub cOK_Click()");
    vaihe(p, 1, [&] {
        for (int i = 0; i < valitut.size() && i < p.musia; ++i)
            p.musat[i + 1].soitetaan = valitut[i];
    });
    vaihe(p, 2, [&] {
        if (p.nykyinenmusa != 0 && !p.musat[p.nykyinenmusa].soitetaan) {
            p.midi.sulje(MusaAlias);
            p.nykyinenmusa = 0;
        }
    });
}
