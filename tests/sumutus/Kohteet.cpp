#include "sumutus/Kohteet.h"

#include "core/Aika.h"
#include "core/Asetukset.h"
#include "core/Data.h"
#include "core/Haut.h"
#include "core/Tilarivi.h"
#include "core/Virhe.h"
#include "kulku/Koodit.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "lessons/Tuntiskripti.h"
#include "map/Kavely.h"
#include "map/Paikat.h"
#include "save/Tallennus.h"
#include "shell/MidiSoitinFs.h"
#include "shell/Musiikki.h"
#include "social/Juttelu.h"
#include "social/Kiristys.h"
#include "tuki/TestiPeli.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

namespace Sumutus {

void vika(const QString &kuvaus)
{
    std::fprintf(stderr, "SUMUTUS: VIKA: %s\n", kuvaus.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

namespace {

QStringList viestit;

void varmistaSovellus()
{
    if (QCoreApplication::instance())
        return;
    // Texts are drawn on the map pictures even without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TOLVAKKO_RAKENNUSKANSIO
    // The floor pictures lie in the build folder.
    if (qEnvironmentVariableIsEmpty("TOLVAKKO_DATAKANSIO"))
        qputenv("TOLVAKKO_DATAKANSIO", TOLVAKKO_RAKENNUSKANSIO);
#endif
    static int argc = 1;
    static char nimi[] = "sumutus";
    static char *argv[] = {nimi, nullptr};
    static QGuiApplication sovellus(argc, argv);
}

// A game started the way the player starts one, on the test doubles, kept for the whole run.
// Every input starts from the same state: what one input left behind never reaches the next.
struct Pelipohja
{
    Pelipohja()
    {
        Peli &p = *t;
        LueAvainvarit(p, p.ohjelmakansio);
        LataaKarttaIkkuna(p);
        kulku.kehyksetKayttoon(false);
        kulku.uusiPeli(0);
        kulku.nappainPainettu(32);
        kulku.nappainVapautettu();
        p.aika = Aika::hms(8, 30, 0);
        // The scenes a run may try to open are declined and recorded, so that none stays open.
        for (const QString &id : {KohtausId::Koripallo, KohtausId::Piano, KohtausId::Piirto, KohtausId::Tietokone,
                                  KohtausId::HyvaLoppu, KohtausId::HuonoLoppu, KohtausId::Todistus,
                                  KohtausId::Ruokala, KohtausId::Kanslia, KohtausId::Tarina})
            t.kirjaaKohtaus(id);
        t.nakyma.tapahtumat.clear();
        t.dialogit.naytetyt.clear();
        alku = static_cast<const Tila &>(p);
        if (p.hahmoja != 14 || p.karttakuvat.pohja[1].isNull())
            vika(QStringLiteral("the game could not be set up: no school data or floor pictures in %1")
                     .arg(p.ohjelmakansio));
    }
    void alusta()
    {
        Peli &p = *t;
        if (oppitunti.auki())
            oppitunti.lopeta();
        p.kohtaukset.suljeKaikki();
        static_cast<Tila &>(p) = alku;
        p.korvatutResurssit.clear();
        t.nakyma.tapahtumat.clear();
        t.dialogit.naytetyt.clear();
        t.dialogit.syotteet.clear();
        t.dialogit.kylla.clear();
    }

    TestiPeli t;
    Kulku kulku{*t};
    Oppitunti oppitunti{*t};
    Tila alku;
};

Pelipohja &pohja()
{
    varmistaSovellus();
    static Pelipohja p;
    p.alusta();
    return p;
}

// What the player was shown; an error report (the one that asks to send the details) over an
// outside file is a fault: such files get plain messages of their own.
Tulos tulos(Pelipohja &pp, bool ulkoinen)
{
    viestit.clear();
    bool raportti = false;
    for (const SkriptiDialogit::Nakyma &n : pp.t.dialogit.naytetyt) {
        if (n.teksti == QStringLiteral("Kirjoita koodit tähän:"))
            continue; // the console's own input box
        viestit << n.teksti;
        raportti = raportti || n.otsikko == virheraportinOtsikko();
    }
    if (raportti && ulkoinen)
        vika(QStringLiteral("an error report instead of a message of its own:\n") + viestit.join(QLatin1Char('\n')));
    return viestit.isEmpty() ? Tulos::Luettu : Tulos::Hylatty;
}

void kirjoita(const QString &polku, const QByteArray &tavut)
{
    QFile f(polku);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tavut) != tavut.size())
        vika(QStringLiteral("cannot write ") + polku);
}

// The money, the friendships and the pupils must stay in range whatever a file held.
void tarkistaTila(const Peli &p)
{
    if (p.rahat > euroina(1e7) || p.rahat < -euroina(1e7))
        vika(QStringLiteral("money out of range: %1").arg(p.rahat));
    for (int i = 1; i <= std::min(p.hahmoja, 20); ++i)
        if (!std::isfinite(p.ystavyys[i]))
            vika(QStringLiteral("friendship of pupil %1 is no number").arg(i));
    if (!std::isfinite(p.aika))
        vika(QStringLiteral("the clock is no number"));
}

// --- The saved game: written to a file and loaded through the load command's own path, then
// one minute of the clock on what was loaded.
Tulos tallenne(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    Peli &p = *pp.t;
    const QString polku = QDir(pp.t.kansio.path()).filePath(QStringLiteral("sumutus.tvk"));
    kirjoita(polku, tavut);
    const bool ladattu = LataaPeli(p, polku);
    const Tulos r = tulos(pp, true);
    if (ladattu != (r == Tulos::Luettu))
        vika(ladattu ? QStringLiteral("loaded and shown a message") : QStringLiteral("refused without a word"));
    if (ladattu) {
        tarkistaTila(p);
        for (int i = 0; i < 30 && p.Paivitys; ++i)
            pp.kulku.PaivitaAikaM();
        TaytaTilarivi(p);
        tarkistaTila(p);
    }
    return r;
}

// --- The high-score file: loaded as at start-up; a list that loads must save and load again
// unchanged and without the "edited" message.
Tulos enkat(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    Peli &p = *pp.t;
    const QDir kansio(pp.t.kansio.path());
    const QString polku = kansio.filePath(QStringLiteral("sumutus.enk"));
    kirjoita(polku, tavut);
    PeliEnkat e;
    e.Luo(10, enkatAvain(p.asetukset), QString());
    e.Avaa(p.dialogit, polku, QString());
    const Tulos r = tulos(pp, true);
    for (int i = 1; i <= e.rivit(); ++i)
        PeliEnkat::rivinTeksti(e.HaeNimi(i), e.HaeArvo(i));
    if (r == Tulos::Luettu) {
        const QString toinen = kansio.filePath(QStringLiteral("sumutus2.enk"));
        e.Tallenna(toinen);
        PeliEnkat u;
        u.Luo(10, enkatAvain(p.asetukset), QString());
        u.Avaa(p.dialogit, toinen, QString());
        if (tulos(pp, true) != Tulos::Luettu)
            vika(QStringLiteral("a list that loaded did not load again after saving"));
        for (int i = 1; i <= 10; ++i) {
            const double a = e.HaeArvo(i), b = u.HaeArvo(i);
            if (e.HaeNimi(i) != u.HaeNimi(i) || std::memcmp(&a, &b, sizeof a) != 0)
                vika(QStringLiteral("row %1 changed in saving and loading").arg(i));
        }
        // The report card's row goes in as it would after a passed year.
        u.Lisaa(QStringLiteral("Eetu Talvio"), 6.5);
        for (int i = 1; i <= u.rivit(); ++i)
            PeliEnkat::rivinTeksti(u.HaeNimi(i), u.HaeArvo(i));
    }
    viestit.clear();
    return r;
}

// --- The school data (102) as the map window's first load reads it, then the lookups the
// timetable and the information menus make on it.
Tulos koulu(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    Peli &p = *pp.t;
    p.korvatutResurssit.insert(QStringLiteral(":/data/102"), tavut);
    LataaData(p);
    for (int d = 1; d <= 5; ++d) {
        p.paiva = d;
        for (int h = 7; h <= 16; ++h) {
            const double aika = Aika::hms(h, 0, 0);
            hiljaa([&] {
                const int luokka = AnnaLuokka(p, aika);
                AnnaHuoneenNimi(p, luokka);
                AnnaLuokanOpettaja(p, luokka);
            });
        }
    }
    for (int i = 0; i <= 21; ++i)
        hiljaa([&] { AnnaHahmonNimi(p, i); });
    return tulos(pp, false);
}

// --- The places (101): read, then the place under the player looked up over the floors and
// every room's door found.
Tulos paikat(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    Peli &p = *pp.t;
    p.korvatutResurssit.insert(QStringLiteral(":/data/101"), tavut);
    MaaritaPaikat(p);
    for (int k = 1; k <= 2; ++k)
        for (int y = 0; y < 900; y += 37)
            for (int x = 0; x < 1100; x += 41) {
                p.kerros = k;
                p.uusix = x;
                p.UusiY = y;
                TarkistaPaikat(p);
            }
    for (int h : {2, 3, 4, 5, 6, 101, 105, 109, 201, 207, 213, 300}) {
        int x = 0, y = 0;
        AnnaHuoneenOvenPaikka(p, h, x, y);
    }
    return tulos(pp, false);
}

// --- The chat topics (400): read with the school data, then the chat menu built from them.
Tulos juttelut(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    Peli &p = *pp.t;
    p.korvatutResurssit.insert(QStringLiteral(":/data/400"), tavut);
    LataaData(p);
    if (p.jutteluja < 0 || p.jutteluja > 200)
        vika(QStringLiteral("%1 chat topics").arg(p.jutteluja));
    juttelujenValikko(p);
    return tulos(pp, false);
}

// --- A lesson script: read into its lines, every line and question split, and then the
// lesson itself run on it in Monday's first lesson, answering every question.
Tulos tunti(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    Peli &p = *pp.t;
    const QStringList rivit = LueTuntiRivit(tavut);
    for (const QString &r : rivit) {
        const TuntiRivi t = JaaTuntiRivi(r);
        if (t.komento == QLatin1String("k"))
            JaaKysymys(t.argumentti);
    }
    p.korvatutResurssit.insert(QStringLiteral(":/data/11"), tavut);
    p.paiva = 1;
    p.aika = Aika::hms(8, 0, 0);
    const int luokka = AnnaLuokka(p, Aika::lisaa(p.aika, 300));
    int x = 0, y = 0;
    AnnaHuoneenOvenPaikka(p, luokka, x, y);
    p.uusix = x;
    p.UusiY = y;
    for (int i = 1; i <= p.hahmoja; ++i)
        p.hahmot[i].huone = luokka;
    if (!p.kohtaukset.avaa(KohtausId::Oppitunti, luokka))
        vika(QStringLiteral("Monday's first lesson did not open"));
    // A minute of the lesson, in steps of its timers: the class walks in and the first lines
    // run (a longer lesson makes every run seconds long, too slow for the fuzzer).
    for (int askel = 0; askel < 1000 && pp.oppitunti.auki(); ++askel) {
        const Luokkanakyma &n = pp.oppitunti.nakyma();
        if (n.vastausKaytossa) {
            pp.oppitunti.valitse(1 + askel % 4);
            pp.oppitunti.sanoVastaus();
        } else if (n.odottaa) {
            pp.oppitunti.jatka();
        }
        pp.t.aikataulu.etene(60);
    }
    return tulos(pp, false);
}

// --- The code console: each line of the input typed into the box in turn.
Tulos koodit(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    Peli &p = *pp.t;
    p.komentorivi = QString::fromLatin1(Koodit::Sana);
    const QStringList rivit = QString::fromUtf8(tavut).split(QLatin1Char('\n'));
    // A few lines: the clock code alone may run hours of ticks.
    for (qsizetype i = 0; i < std::min<qsizetype>(rivit.size(), 4); ++i) {
        pp.t.dialogit.syotteet.push_back(rivit[i]);
        pp.kulku.koodiMoodi();
        tarkistaTila(p);
    }
    TaytaTilarivi(p);
    return tulos(pp, true);
}

// --- The settings store: the bytes are the store's file; every value the game reads from it
// is read and used the way the game uses it.
Tulos asetukset(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    const QDir kansio(pp.t.kansio.path());
    const QString polku = kansio.filePath(QStringLiteral("sumutus.ini"));
    kirjoita(polku, tavut);
    Asetukset a(polku);
    Peli p(pp.t.aikataulu, pp.t.dialogit, pp.t.aanet, pp.t.midi, a);
    static_cast<Tila &>(p) = pp.alku;
    p.nakyma = &pp.t.nakyma;
    lueAsetukset(p);
    lueSiirtymaefektit(p);
    lueVariliuku(p);
    lueSivuutaRehtori(p);
    if (p.pelinopeus < 1 || p.pelinopeus > 3)
        vika(QStringLiteral("game speed %1").arg(p.pelinopeus));
    // The currency sign goes on the status strip, the key into the list's checksum.
    if (p.euromerkki.isEmpty() || p.euromerkki.size() > 3)
        vika(QStringLiteral("a currency sign of %1 characters").arg(p.euromerkki.size()));
    if (enkatAvain(a).isEmpty() || enkatAvain(a).size() > 9)
        vika(QStringLiteral("a checksum key of %1 characters").arg(enkatAvain(a).size()));
    p.enkat.Luo(10, enkatAvain(a), QString());
    p.enkat.Avaa(p.dialogit, kansio.filePath(QStringLiteral("sumutus-asetukset.enk")), QString());
    TaytaTilarivi(p);
    // Written back at the end of the run, and read again the same.
    const Tila luettu = static_cast<const Tila &>(p);
    tallennaAsetukset(p);
    lueAsetukset(p);
    if (p.euromerkki != luettu.euromerkki || p.pelinopeus != luettu.pelinopeus
        || p.aanetPaalla != luettu.aanetPaalla || p.musiikkiPaalla != luettu.musiikkiPaalla)
        vika(QStringLiteral("settings changed in writing and reading them back"));
    QFile::remove(kansio.filePath(QStringLiteral("sumutus-asetukset.enk")));
    return tulos(pp, true);
}

// --- A piece of the music folder: the file put in a folder of its own and read as the game
// reads the folder at start-up, measured after it, and played on the real MIDI player (with the
// distribution's sound font when there is one): the start, a second of it, a move into it, the
// end. A piece that was skipped (no MIDI file, or nothing to play) counts as refused.
Tulos musiikki(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    // A skipped piece's line in the log would only slow the run.
    static const bool hiljaa = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("tolvakko.musiikki.warning=false"));
        return true;
    }();
    (void)hiljaa;
    static MidiSoitinFs soitin;
    const QDir kansio(pp.t.kansio.path());
    QDir(kansio.filePath(QStringLiteral("musiikki"))).removeRecursively();
    kansio.mkpath(QStringLiteral("musiikki/Musiikit"));
    kirjoita(kansio.filePath(QStringLiteral("musiikki/Musiikit/kappale.mid")), tavut);
    Asetukset a(kansio.filePath(QStringLiteral("musiikki/asetukset.ini")));
    Peli p(pp.t.aikataulu, pp.t.dialogit, pp.t.aanet, soitin, a);
    p.ohjelmakansio = kansio.filePath(QStringLiteral("musiikki"));
    LataaMusat(p);
    if (p.musia != 1 || !p.musat[1].mittaamatta)
        vika(QStringLiteral("the piece was not listed for measuring"));
    MittaaMusat(p);
    const std::int32_t pituus = p.musat[1].pituus;
    if (pituus < 0)
        vika(QStringLiteral("a length of %1").arg(pituus));
    // Measured the same from the bytes themselves.
    soitin.avaaData(QStringLiteral("nuotit"), tavut);
    if (soitin.pituus(QStringLiteral("nuotit")) != pituus)
        vika(QStringLiteral("measured %1 from the folder, %2 from the bytes")
                 .arg(pituus)
                 .arg(soitin.pituus(QStringLiteral("nuotit"))));
    soitin.sulje(QStringLiteral("nuotit"));
    // Read again: nothing is looked at twice.
    LataaMusat(p);
    if (p.musat[1].mittaamatta || p.musat[1].pituus != pituus)
        vika(QStringLiteral("the piece was looked at again"));
    TarkistaMusiikki(p);
    if (pituus > 0) {
        if (p.nykyinenmusa != 1)
            vika(QStringLiteral("a piece of %1 ms did not start").arg(pituus));
        soitin.renderoi(MidiSoitinFs::Taajuus / 10, nullptr);
        soitin.siirry(QStringLiteral("musa"), pituus / 2);
        soitin.soita(QStringLiteral("musa"));
        soitin.renderoi(MidiSoitinFs::Taajuus / 10, nullptr);
        soitin.siirry(QStringLiteral("musa"), pituus);
        TarkistaMusiikki(p);
    } else if (p.nykyinenmusa != 0) {
        vika(QStringLiteral("a piece without a length was started"));
    }
    soitin.sulje(QStringLiteral("musa"));
    viestit.clear();
    return pituus > 0 ? Tulos::Luettu : Tulos::Hylatty;
}

// --- A saved game played: loaded as the load command loads it, then played by the input's
// remaining bytes taken as the player's keys and clicks, each followed by a moment of the
// game's clocks, for at most a few game minutes. After every step what the simulator checks
// of a week that stands without its own bookkeeping: the state still one a saved game may
// hold (so it saves and loads again), everybody on the map on walkable floor, no two figures
// on the map overlapping that did not at the start, the clock never back within a day.
constexpr int TallenteenKoko = Tallennus::koko(14);
constexpr std::int64_t PelattavaMs = 3 * 60 * 1000 / 4; // three game minutes: 2 s a 500 ms tick

class Pelivahti
{
public:
    explicit Pelivahti(Peli &p)
        : p_(p)
        , rajat_(tallenteenRajat(p))
        , paiva_(p.paiva)
        , aika_(p.aika)
    {
        for (int i = 0; i <= p.hahmoja; ++i)
            for (int j = i + 1; j <= p.hahmoja; ++j)
                if (paallekkain(i, j))
                    alussa_.insert({i, j});
    }

    void tarkista(const QString &askel)
    {
        Pelitallenne s;
        const QString virhe = lueTallenne(tallenteenTavut(otaTallenne(p_)), rajat_, s);
        if (!virhe.isEmpty())
            vika(askel + QStringLiteral(": the state is no saved game's any more: ") + virhe);
        if (p_.paiva == paiva_ && p_.aika < aika_)
            vika(askel + QStringLiteral(": the clock ran back"));
        paiva_ = p_.paiva;
        aika_ = p_.aika;
        for (int i = 0; i <= p_.hahmoja; ++i) {
            if (!kartalla(i))
                continue;
            const auto [kerros, x, y] = paikka(i);
            const Rivipakattu &pohja = p_.karttakuvat.pohja[kerros];
            const QPoint keski(x + 16, y + 16);
            if (!pohja.rect().contains(keski) || !OnKavelyvari(p_, pohja.pixel(keski)))
                vika(askel
                     + QStringLiteral(": figure %1 at (%2, %3) on floor %4 is in a wall")
                           .arg(i)
                           .arg(x)
                           .arg(y)
                           .arg(kerros));
            for (int j = i + 1; j <= p_.hahmoja; ++j)
                if (paallekkain(i, j) && !alussa_.count({i, j}))
                    vika(askel + QStringLiteral(": figures %1 and %2 overlap").arg(i).arg(j));
        }
    }

private:
    // Figure 0 is the player.
    bool kartalla(int i) const { return i == 0 ? p_.huone == 0 : p_.hahmot[i].huone == 0; }
    std::tuple<int, int, int> paikka(int i) const
    {
        if (i == 0)
            return {p_.kerros, p_.uusix, p_.UusiY};
        const Hahmo &h = p_.hahmot[i];
        return {h.kerros, h.x, h.y};
    }
    bool paallekkain(int i, int j) const
    {
        if (!kartalla(i) || !kartalla(j))
            return false;
        const auto [ka, xa, ya] = paikka(i);
        const auto [kb, xb, yb] = paikka(j);
        return ka == kb && xa < xb + 32 && ya < yb + 32 && xb < xa + 32 && yb < ya + 32;
    }

    Peli &p_;
    Tallennerajat rajat_;
    int paiva_;
    double aika_;
    std::set<std::pair<int, int>> alussa_;
};

Tulos pelaaminen(const QByteArray &tavut)
{
    Pelipohja &pp = pohja();
    Peli &p = *pp.t;
    const QString polku = QDir(pp.t.kansio.path()).filePath(QStringLiteral("pelaaminen.tvk"));
    kirjoita(polku, tavut.left(TallenteenKoko));
    const bool ladattu = LataaPeli(p, polku);
    const Tulos r = tulos(pp, true);
    if (!ladattu)
        return r;
    viestit.clear();
    pp.t.dialogit.naytetyt.clear();
    VapautaTauot(p);
    pp.kulku.kehyksetKayttoon(true);
    Pelivahti vahti(p);
    vahti.tarkista(QStringLiteral("loaded"));
    const QByteArray napit = tavut.mid(TallenteenKoko);
    std::int64_t kulunut = 0;
    for (qsizetype k = 0; k < napit.size() && kulunut < PelattavaMs; ++k) {
        const int b = std::uint8_t(napit[k]);
        const int teko = b & 15;
        // Keys of the map; the pupil panel's buttons; in a lesson, its own buttons. Questions
        // are answered Yes by the top bit.
        pp.t.dialogit.kylla = {bool(b & 0x80)};
        if (teko < 4) {
            pp.kulku.nappainPainettu(37 + teko);
        } else if (teko == 4) {
            pp.kulku.nappainVapautettu();
        } else if (teko == 5 || teko == 6) {
            pp.kulku.nappainPainettu(teko == 5 ? 32 : 17);
            pp.kulku.nappainVapautettu();
        } else if (teko == 7) {
            cKirista_Click(p);
        } else if (teko == 8) {
            clsopimus_Click(p);
        } else if (teko == 9) {
            Command1_Click(p);
            if (!p.oppilaspaneeli.juttelurivit.isEmpty())
                lJuttelu_Click(
                    p, p.oppilaspaneeli.juttelurivit.value((b >> 4) % p.oppilaspaneeli.juttelurivit.size()));
        } else if (pp.oppitunti.auki()) {
            if (teko == 10)
                pp.oppitunti.jatka();
            else if (teko == 11 || teko == 12) {
                pp.oppitunti.valitse(1 + (b >> 4) % 4);
                pp.oppitunti.sanoVastaus();
            } else if (teko == 13)
                pp.oppitunti.ostaLappu();
            else if (teko == 14)
                pp.oppitunti.katsoLappu();
        }
        const int ms = ((b >> 4) + 1) * 100;
        pp.t.aikataulu.etene(ms);
        kulunut += ms;
        // The week or the game over (an ending asked for): nothing more to play.
        if (p.paiva > 5 || !pp.t.nakyma.tapahtumat.filter(QStringLiteral("loppu")).isEmpty()
            || !pp.t.nakyma.tapahtumat.filter(KohtausId::Todistus).isEmpty())
            break;
        vahti.tarkista(QStringLiteral("step %1 (%2)").arg(k).arg(b));
    }
    pp.kulku.nappainVapautettu();
    pp.kulku.kehyksetKayttoon(false);
    const Tulos pelattu = tulos(pp, true);
    viestit.clear();
    (void)pelattu;
    return r;
}

// An empty input is an empty resource or file, not a missing one.
template<Tulos (*F)(const QByteArray &)>
Tulos eiTyhjana(const QByteArray &tavut)
{
    return F(tavut.isNull() ? QByteArray("", 0) : tavut);
}

} // namespace

const std::vector<Kohde> &kohteet()
{
    static const std::vector<Kohde> k = {
        {"tallenne", eiTyhjana<tallenne>}, {"enkat", eiTyhjana<enkat>},
        {"koulu", eiTyhjana<koulu>},       {"paikat", eiTyhjana<paikat>},
        {"juttelut", eiTyhjana<juttelut>}, {"tunti", eiTyhjana<tunti>},
        {"koodit", eiTyhjana<koodit>},     {"asetukset", eiTyhjana<asetukset>},
        {"musiikki", eiTyhjana<musiikki>}, {"pelaaminen", eiTyhjana<pelaaminen>},
    };
    return k;
}

const Kohde *kohde(const QString &nimi)
{
    for (const Kohde &k : kohteet())
        if (nimi == QLatin1String(k.nimi))
            return &k;
    return nullptr;
}

QStringList viimeisetViestit()
{
    return viestit;
}

} // namespace Sumutus
