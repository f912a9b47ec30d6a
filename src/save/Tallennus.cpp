#include "save/Tallennus.h"

#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Haut.h"
#include "core/Levy.h"
#include "core/Peli.h"
#include "core/Tilarivi.h"
#include "core/Virhe.h"
#include "lessons/Oppitunti.h"
#include "map/Kavely.h"
#include "map/Piirto.h"
#include "social/Kiristys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// --- Little-endian fields, written and read without gaps.
template<typename T>
void kirjoitaLE(QByteArray &b, T v)
{
    char t[sizeof(T)];
    qToLittleEndian<T>(v, t);
    b.append(t, sizeof(T));
}
void kirjoita16(QByteArray &b, int v)
{
    kirjoitaLE<qint16>(b, qint16(v));
}
void kirjoita32(QByteArray &b, std::int32_t v)
{
    kirjoitaLE<qint32>(b, v);
}
void kirjoita64(QByteArray &b, std::int64_t v)
{
    kirjoitaLE<qint64>(b, v);
}
void kirjoitaF(QByteArray &b, float v)
{
    kirjoitaLE<quint32>(b, std::bit_cast<quint32>(v));
}
void kirjoitaD(QByteArray &b, double v)
{
    kirjoitaLE<quint64>(b, std::bit_cast<quint64>(v));
}

// Reads fields in order; the caller has checked the length first.
class Lukija
{
public:
    explicit Lukija(const QByteArray &b)
        : d_(b.constData())
    {
    }
    int i16()
    {
        const int v = qFromLittleEndian<qint16>(d_ + k_);
        k_ += 2;
        return v;
    }
    std::int32_t i32()
    {
        const std::int32_t v = qFromLittleEndian<qint32>(d_ + k_);
        k_ += 4;
        return v;
    }
    std::int64_t i64()
    {
        const std::int64_t v = qFromLittleEndian<qint64>(d_ + k_);
        k_ += 8;
        return v;
    }
    float f32()
    {
        const std::uint32_t u = qFromLittleEndian<quint32>(d_ + k_);
        k_ += 4;
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    double f64()
    {
        const std::uint64_t u = qFromLittleEndian<quint64>(d_ + k_);
        k_ += 8;
        double v;
        std::memcpy(&v, &u, 8);
        return v;
    }

private:
    const char *d_;
    qsizetype k_ = 4; // after the magic
};

// Record k (0-based) of the lesson results: slot by slot, each slot's days in order.
int arvosananPaiva(int k)
{
    return k % 5 + 1;
}
int arvosananTunti(int k)
{
    return k / 5 + 1;
}

bool onkoHuone(int h)
{
    if (h > 500)
        h -= 500;
    else if (h == 0)
        return true;
    return (h >= 2 && h <= 6) || h == 300 || (h >= 101 && h <= 109) || (h >= 201 && h <= 213);
}

bool paikkaKelpaa(int x, int y, int kerros, const std::array<QSize, 2> &kerrokset)
{
    if (x < 0 || y < 0)
        return false;
    const QSize k = kerrokset[std::size_t(kerros - 1)];
    return k.isEmpty() || (x < k.width() && y < k.height());
}

// --- What play can reach, from the rules that change each value.

// The school day on the clock: a day starts at 7.50 (the morning, the principal's talk); the
// tick that reaches 15.46 ends it (a lesson still open then closes first, within that tick).
const std::int64_t PaivaAlkaaS = 7 * 3600 + 50 * 60;
const std::int64_t PaivaLoppuuS = 15 * 3600 + 46 * 60;

// The clock hour a lesson slot 1..7 begins (8, 9, 10, 11, 13, 14, 15); its class may be let in
// and its script begun five minutes before.
int tunninAlkuS(int tunti)
{
    return (tunti <= 4 ? tunti + 7 : tunti + 8) * 3600 - 5 * 60;
}

// Money: the purse starts at 10 euros and grows by 3 at each day's end (four of them before
// Friday's, which ends the week), by 3 at most at each day's lunch (a word solved within 20
// seconds) and by extortion; it shrinks by purchases, which need the money in the purse, and by
// a failed extortion, which takes 0 to 1,90 euros whatever is in it. Extortion has no limit of
// its own but the player's pace: counted at one attempt a second of the school week's clock,
// more than anybody clicks through the message box each attempt shows.
const Valuutta RahatAlussa = euroina(10);
constexpr int IltojaViikossa = 4;
const Valuutta Iltaraha = euroina(3);
constexpr int RuokailujaViikossa = 5;
const Valuutta Ruokailubonus = euroina(3);
const std::int64_t KiristyksiaViikossa = 5 * (PaivaLoppuuS - PaivaAlkaaS);
const Valuutta SuurinKiristysmenetys = euroina(1.9);
// A game marked by the code console may hold whatever its money code gave (1 000 euros a time,
// any number of times): only a sanity bound holds there.
const Valuutta KoodipelinRahat = euroina(1000000);
constexpr std::int32_t KoodeillaPelattu = 99999999;

Valuutta rahatEnintaan(const Tallennerajat &r)
{
    return RahatAlussa + IltojaViikossa * Iltaraha + RuokailujaViikossa * Ruokailubonus
           + KiristyksiaViikossa * r.suurinKiristys;
}
Valuutta rahatVahintaan()
{
    return -KiristyksiaViikossa * SuurinKiristysmenetys;
}

QString vioittunut(const QString &mika)
{
    return QStringLiteral("Tallennettu peli on vioittunut: %1.\nPeliä ei ladattu.").arg(mika);
}

// The status strip's texts that the loaded state changes; the next clock tick keeps them.
void paivitaTilarivi(Peli &p)
{
    TaytaTilarivi(p);
    if (p.nakyma)
        p.nakyma->paivitaTilarivi();
}

} // namespace

Tallennerajat::Tallennerajat()
{
    for (auto &paiva : oppitunti)
        paiva.fill(true);
}

Tallennerajat tallenteenRajat(const Peli &p)
{
    Tallennerajat r;
    r.hahmoja = p.hahmoja;
    for (int k = 1; k <= 2; ++k)
        r.kerrokset[std::size_t(k - 1)] = p.karttakuvat.pohja[k].size();
    bool lukujarjestys = false;
    for (int d = 1; d <= 5; ++d)
        for (int t = 1; t <= 7; ++t)
            lukujarjestys = lukujarjestys || p.lukujarjestys(d, t) != 0;
    if (lukujarjestys)
        for (int d = 1; d <= 5; ++d)
            for (int t = 1; t <= 7; ++t)
                r.oppitunti[std::size_t(d - 1)][std::size_t(t - 1)] = p.lukujarjestys(d, t) != 0;
    int alykkain = 0;
    for (int i = 1; i <= std::min(p.hahmoja, 20); ++i)
        alykkain = std::max(alykkain, p.hahmot[i].alykkyys);
    r.suurinKiristys = std::max<Valuutta>(0, Kiristyssumma(alykkain, p.vahvuus, 20));
    return r;
}

Pelitallenne otaTallenne(const Tila &t)
{
    Pelitallenne s;
    s.pelinumero = t.pelinumero;
    s.paiva = t.paiva;
    s.aika = t.aika;
    s.kerros = t.kerros;
    s.uusix = t.uusix;
    s.UusiY = t.UusiY;
    s.suunta = t.suunta;
    s.rahat = t.rahat;
    s.juoma = t.juoma;
    s.lunttikaveri = t.lunttikaveri;
    s.arvosanat = t.arvosanat;
    s.ystavyys = t.ystavyys;
    for (int i = 1; i <= t.hahmoja; ++i) {
        const Hahmo &h = t.hahmot[i];
        s.oppilaat.push_back({h.kerros, h.x, h.y, h.kuva, h.huone, h.luokkax, h.luokkay});
    }
    return s;
}

QByteArray tallenteenTavut(const Pelitallenne &s)
{
    QByteArray b;
    b.reserve(Tallennus::koko(int(s.oppilaat.size())));
    b.append(Tallennus::Tunniste);
    kirjoita32(b, s.pelinumero);
    kirjoita16(b, s.paiva);
    kirjoitaD(b, s.aika);
    kirjoita16(b, s.kerros);
    kirjoita16(b, s.uusix);
    kirjoita16(b, s.UusiY);
    kirjoita16(b, s.suunta);
    kirjoita64(b, s.rahat);
    // A drink bought past what the field holds is kept at its most, not wrapped to a negative.
    kirjoita16(b, std::clamp(s.juoma, 0, 32767));
    kirjoita16(b, s.lunttikaveri);
    for (int k = 0; k < 35; ++k) {
        const Arvosana &a = s.arvosanat(arvosananPaiva(k), arvosananTunti(k));
        kirjoita16(b, a.kysytty);
        kirjoita16(b, a.osumia);
        kirjoita16(b, a.vaarin);
        kirjoita16(b, a.varalla);
        kirjoitaF(b, a.pisteet);
    }
    for (float y : s.ystavyys)
        kirjoitaF(b, y);
    for (const Pelitallenne::Oppilas &o : s.oppilaat) {
        for (int v : {o.kerros, o.x, o.y, o.kuva, o.huone, o.luokkax, o.luokkay})
            kirjoita16(b, v);
    }
    return b;
}

QString lueTallenne(const QByteArray &tavut, const Tallennerajat &rajat, Pelitallenne &ulos)
{
    const int hahmoja = rajat.hahmoja;
    const std::array<QSize, 2> &kerrokset = rajat.kerrokset;
    if (!tavut.startsWith(Tallennus::Tunniste))
        return QStringLiteral("Tunnistamaton tiedostomuoto!");
    if (hahmoja < 0 || hahmoja > 20 || tavut.size() < Tallennus::koko(hahmoja))
        return QStringLiteral("Tallennettu peli on vajaa: tiedosto loppuu kesken.\nPeliä ei ladattu.");

    Lukija l(tavut);
    Pelitallenne s;
    s.pelinumero = l.i32();
    s.paiva = l.i16();
    s.aika = l.f64();
    s.kerros = l.i16();
    s.uusix = l.i16();
    s.UusiY = l.i16();
    s.suunta = l.i16();
    s.rahat = l.i64();
    s.juoma = l.i16();
    s.lunttikaveri = l.i16();
    for (int k = 0; k < 35; ++k) {
        Arvosana &a = s.arvosanat(arvosananPaiva(k), arvosananTunti(k));
        a.kysytty = l.i16();
        a.osumia = l.i16();
        a.vaarin = l.i16();
        a.varalla = l.i16();
        a.pisteet = l.f32();
    }
    for (float &y : s.ystavyys)
        y = l.f32();
    for (int i = 1; i <= hahmoja; ++i) {
        Pelitallenne::Oppilas o;
        o.kerros = l.i16();
        o.x = l.i16();
        o.y = l.i16();
        o.kuva = l.i16();
        o.huone = l.i16();
        o.luokkax = l.i16();
        o.luokkay = l.i16();
        s.oppilaat.push_back(o);
    }

    // Everything is checked before the game sees any of it.
    if (s.pelinumero < 1 || s.pelinumero > 99999999)
        return vioittunut(QStringLiteral("pelin numero %1").arg(s.pelinumero));
    if (s.paiva < 1 || s.paiva > 5)
        return vioittunut(QStringLiteral("päivä %1 ei ole maanantain ja perjantain väliltä").arg(s.paiva));
    if (!std::isfinite(s.aika) || s.aika < 0 || s.aika >= 1)
        return vioittunut(QStringLiteral("kellonaika ei kelpaa"));
    const std::int64_t nyt = Aika::sekunnit(s.aika);
    if (nyt < PaivaAlkaaS || nyt > PaivaLoppuuS)
        return vioittunut(QStringLiteral("kellonaika %1.%2 ei ole koulupäivän ajalta")
                              .arg(Aika::tunti(s.aika))
                              .arg(Aika::minuutti(s.aika), 2, 10, QLatin1Char('0')));
    if (s.kerros < 1 || s.kerros > 2)
        return vioittunut(QStringLiteral("kerros %1").arg(s.kerros));
    if (!paikkaKelpaa(s.uusix, s.UusiY, s.kerros, kerrokset))
        return vioittunut(
            QStringLiteral("Eetun paikka (%1, %2) on kartan ulkopuolella").arg(s.uusix).arg(s.UusiY));
    if (s.suunta < 1 || s.suunta > 4)
        return vioittunut(QStringLiteral("suunta %1").arg(s.suunta));
    // Drink is bought at 1 euro for an hour of it: its bound from the money a week brings is
    // beyond what the field holds, so only a negative drink is no game's.
    if (s.juoma < 0)
        return vioittunut(QStringLiteral("juoma %1").arg(s.juoma));
    const bool koodeilla = s.pelinumero == KoodeillaPelattu;
    if (koodeilla ? s.rahat > KoodipelinRahat || s.rahat < -KoodipelinRahat
                  : s.rahat > rahatEnintaan(rajat) || s.rahat < rahatVahintaan())
        return vioittunut(QStringLiteral("rahat"));
    if (s.lunttikaveri < 0 || s.lunttikaveri > hahmoja)
        return vioittunut(QStringLiteral("lunttikaveri %1").arg(s.lunttikaveri));
    for (int k = 0; k < 35; ++k) {
        const int pv = arvosananPaiva(k);
        const int t = arvosananTunti(k);
        const Arvosana &a = s.arvosanat(pv, t);
        const QString tulos = QStringLiteral("päivän %1 tunnin %2 tulos").arg(pv).arg(t);
        // A lesson counts its questions to the player, and judges each once (a caught cheat
        // note adds five asked and five wrong); an activity marks the spare field 1.
        if (a.kysytty < 0 || a.osumia < 0 || a.vaarin < 0 || a.osumia + a.vaarin > a.kysytty
            || !std::isfinite(a.pisteet) || a.pisteet < 0 || a.pisteet > 10 || a.varalla < 0 || a.varalla > 1)
            return vioittunut(tulos);
        const bool kirjattu
            = a.kysytty != 0 || a.osumia != 0 || a.vaarin != 0 || a.varalla != 0 || a.pisteet != 0;
        if (!kirjattu)
            continue;
        // Nothing is recorded for a free slot.
        if (!rajat.oppitunti[std::size_t(pv - 1)][std::size_t(t - 1)])
            return vioittunut(tulos + QStringLiteral(" vapaalla tunnilla"));
        // Nor for a lesson not begun yet (the code console may have set the clock back).
        if (!koodeilla && (pv > s.paiva || (pv == s.paiva && nyt < tunninAlkuS(t))))
            return vioittunut(tulos + QStringLiteral(" tunnilta, jota ei ole vielä pidetty"));
    }
    for (int i = 1; i <= 20; ++i) {
        const float y = s.ystavyys[i];
        if (!std::isfinite(y) || (i <= hahmoja && (y < 1 || y > 20)))
            return vioittunut(QStringLiteral("oppilaan %1 ystävyys").arg(i));
    }
    for (int i = 1; i <= hahmoja; ++i) {
        const Pelitallenne::Oppilas &o = s.oppilaat[std::size_t(i - 1)];
        if (o.kerros < 1 || o.kerros > 2 || !paikkaKelpaa(o.x, o.y, o.kerros, kerrokset) || o.kuva < 0
            || o.kuva > 4 || !onkoHuone(o.huone))
            return vioittunut(QStringLiteral("oppilaan %1 tiedot").arg(i));
        // In the classroom: on its way from the door to its desk (the school's data starts
        // everybody at 0, 0, which a room's door replaces).
        const bool alussa = o.luokkax == 0 && o.luokkay == 0 && (o.huone == 0 || o.huone > 500);
        if (!alussa && !LuokkapaikkaMahdollinen(i, o.luokkax, o.luokkay))
            return vioittunut(QStringLiteral("oppilaan %1 paikka luokassa").arg(i));
    }
    ulos = std::move(s);
    return {};
}

void asetaTallenne(Tila &t, const Pelitallenne &s)
{
    t.pelinumero = s.pelinumero;
    t.paiva = s.paiva;
    t.aika = s.aika;
    t.kerros = s.kerros;
    t.uusix = s.uusix;
    t.UusiY = s.UusiY;
    t.suunta = s.suunta;
    t.rahat = s.rahat;
    t.juoma = s.juoma;
    t.lunttikaveri = s.lunttikaveri;
    t.arvosanat = s.arvosanat;
    t.ystavyys = s.ystavyys;
    for (int i = 1; i <= int(s.oppilaat.size()); ++i) {
        Hahmo &h = t.hahmot[i];
        const Pelitallenne::Oppilas &o = s.oppilaat[std::size_t(i - 1)];
        h.kerros = o.kerros;
        h.x = o.x;
        h.y = o.y;
        h.kuva = o.kuva;
        h.huone = o.huone;
        h.luokkax = o.luokkax;
        h.luokkay = o.luokkay;
    }
}

bool TallennaPeli(Peli &p, const QString &tiedosto)
{
    Proseduuri pr(p, "Public Sub TallennaPeli(tiedosto As String)");
    if (tiedosto.isEmpty())
        return false;
    const bool oliJo = QFileInfo::exists(tiedosto);
    const QByteArray tavut = tallenteenTavut(otaTallenne(p));
    // Noted while under way: a write killed half-way leaves its temporary file beside the
    // player's saves, and the next start removes it (SiivoaKeskenjaaneet).
    const KirjoitusMuistissa muistissa(KeskenjaaneetKansio(p.datakansio), tiedosto);
    QSaveFile f(tiedosto);
    bool onnistui = f.open(QIODevice::WriteOnly);
    if (onnistui)
        // The buffered bytes are flushed here: a flush that fails inside commit() would go
        // unnoticed and put a cut file in place of the old one.
        onnistui = f.write(tavut) == tavut.size() && f.flush() && f.commit();
    if (onnistui)
        SynkronoiKansio(tiedosto);
    if (!onnistui) {
        f.cancelWriting();
        QString teksti = QStringLiteral("Peliä ei voitu tallentaa tiedostoon\n")
                         + QDir::toNativeSeparators(tiedosto) + QLatin1Char('.');
        if (oliJo)
            teksti += QStringLiteral("\nAiempi tallennus säilyi ennallaan.");
        p.dialogit.viesti(teksti, QStringLiteral("Tolvakko"), Kuvake::Varoitus);
    }
    return onnistui;
}

bool LataaPeli(Peli &p, const QString &tiedosto, const std::function<void()> &ennen)
{
    Proseduuri pr(p, "Public Sub LataaPeli(tiedosto As String)");
    if (tiedosto.isEmpty())
        return false;
    QFile f(tiedosto);
    if (!f.exists()) {
        p.dialogit.viesti(QStringLiteral("Tiedostoa ei löydy:\n") + QDir::toNativeSeparators(tiedosto),
                          QStringLiteral("Tolvakko"), Kuvake::Varoitus);
        return false;
    }
    // Only a regular file: a named pipe typed into the dialog would block the game for good.
    if (!OnTavallinenTiedosto(tiedosto) || !f.open(QIODevice::ReadOnly)) {
        p.dialogit.viesti(QStringLiteral("Tiedostoa ei voitu lukea:\n") + QDir::toNativeSeparators(tiedosto),
                          QStringLiteral("Tolvakko"), Kuvake::Varoitus);
        return false;
    }
    // Only the saved game's own length is read: a foreign file may be anything.
    const QByteArray tavut = f.read(Tallennus::koko(std::clamp(p.hahmoja, 0, 20)));
    f.close();

    Pelitallenne s;
    QString virhe = lueTallenne(tavut, tallenteenRajat(p), s);
    // Whoever stands on the map stands on its floor: not in a wall, not in a room's furniture.
    if (virhe.isEmpty()) {
        // Judged on the floor as loaded, without the figures drawn on it.
        auto lattialla = [&](int kerros, int x, int y) {
            const Rivipakattu &pohja = p.karttakuvat.pohja[kerros];
            if (pohja.isNull())
                return true; // no picture to judge by
            const QPoint keski(x + 16, y + 16);
            return pohja.rect().contains(keski) && OnKavelyvari(p, pohja.pixel(keski));
        };
        if (!lattialla(s.kerros, s.uusix, s.UusiY))
            virhe = vioittunut(QStringLiteral("Eetun paikka (%1, %2) ei ole käytävällä").arg(s.uusix).arg(s.UusiY));
        for (std::size_t i = 0; virhe.isEmpty() && i < s.oppilaat.size(); ++i) {
            const Pelitallenne::Oppilas &o = s.oppilaat[i];
            if (o.huone == 0 && !lattialla(o.kerros, o.x, o.y))
                virhe = vioittunut(QStringLiteral("oppilaan %1 tiedot").arg(i + 1));
        }
    }
    if (!virhe.isEmpty()) {
        p.dialogit.viesti(virhe, QStringLiteral("Tolvakko"), Kuvake::Varoitus);
        return false;
    }
    if (ennen)
        ennen();
    asetaTallenne(p, s);

    // Everybody is drawn afresh where the file put them, without a transition effect.
    vaihe(p, 5, [&] {
        p.siirtymaefekti = 0;
        p.efektivaihe = 0;
        p.haihtuva = 0;
        TyhjennaKerros(p, 1);
        TyhjennaKerros(p, 2);
        AlustaHahmojenKuvat(p);
        PiirraKartta(p, 2);
    });
    vaihe(p, 6, [&] { paivitaTilarivi(p); });
    return true;
}

bool LataaPeliE(Peli &p, const std::function<void()> &ennen)
{
    Proseduuri pr(p, "Public Sub LataaPeliE()");
    PidettyTauko seis(p, Taukosyy::Dialogi);
    const QString nimi = p.dialogit.avaaTiedosto(Tallennus::LataaOtsikko, Tallennus::LataaSuodatin,
                                                 tallennusKansio(p.asetukset));
    muistaTallennusKansio(p.asetukset, nimi);
    return LataaPeli(p, nimi, ennen);
}

bool mnuTallenna_Click(Peli &p)
{
    Proseduuri pr(p, "Private Sub mnuTallenna_Click()");
    PidettyTauko seis(p, Taukosyy::Dialogi);
    QString nimi = p.dialogit.tallennaTiedosto(Tallennus::TallennaOtsikko, Tallennus::TallennaSuodatin,
                                               tallennusKansio(p.asetukset));
    if (nimi.isEmpty())
        return false;
    muistaTallennusKansio(p.asetukset, nimi);
    // A name typed without an extension gets ".tvk".
    if (QFileInfo(nimi).suffix().isEmpty()) {
        while (nimi.endsWith(QLatin1Char('.')))
            nimi.chop(1);
        nimi += Tallennus::Paate;
    }
    if (QFileInfo::exists(nimi)
        && !p.dialogit.kysy(QStringLiteral("Tiedosto on jo olemassa. Tallennetaanko päälle?")))
        return false;
    return TallennaPeli(p, nimi);
}
