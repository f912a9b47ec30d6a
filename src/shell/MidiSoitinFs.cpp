/*
 * Plays MIDI pieces held in memory under aliases through FluidSynth, which is opened with QLibrary
 * when first needed, and mixes them into frames the caller asks for. Opening a piece parses its
 * tempo map (Tempokartta), which gives the length in milliseconds and turns a start position into
 * a tick to seek to. Each alias has a Kanava that holds the bytes, the map and a synth made on
 * first play. Each play makes a fresh FluidSynth player. Time moves only in renderoi, which counts
 * frames for each playing alias, halts a piece at its end, and sums every alias that plays or
 * still rings before scaling and soft-limiting to 16 bits.
 */
#include "shell/MidiSoitinFs.h"

#include "shell/Musiikki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <fluidsynth.h>
#include <optional>
#include <utility>
#include <vector>

// Messages below warnings are off by default. Musiikki.cpp declares and logs to the same category.
Q_LOGGING_CATEGORY(lcMusiikki, "tolvakko.musiikki", QtWarningMsg)

namespace {

// Ticks to milliseconds and back, by the tempo changes of a standard MIDI file.
class Tempokartta
{
public:
    // False when the bytes are no MIDI file FluidSynth could play.
    bool lue(const QByteArray &d);
    // Needs a successful lue first, so that the segment at tick 0 exists.
    double ms(std::int64_t tikki) const;
    std::int64_t tikki(double ms) const;
    std::int64_t pituusMs() const { return pituus_; }

private:
    // A stretch of constant tempo: from tikki on, which falls at ms milliseconds, each tick lasts
    // msTikilta ms.
    struct Jakso
    {
        std::int64_t tikki;
        double ms;
        double msTikilta;
    };
    // Sorted by tick, with the first segment at tick 0.
    std::vector<Jakso> jaksot_;
    // The latest track end in milliseconds, rounded.
    std::int64_t pituus_ = 0;
};

// Reads the bytes of d from alku up to loppu. Every read fails rather than pass loppu, so a
// truncated or lying track stops the parse. d must outlive the reader.
class Lukija
{
public:
    Lukija(const QByteArray &d, qsizetype alku, qsizetype loppu)
        : d_(d)
        , i_(alku)
        , loppu_(loppu)
    {
    }
    bool lopussa() const { return i_ >= loppu_; }
    bool tavu(int &t)
    {
        if (i_ >= loppu_)
            return false;
        t = std::uint8_t(d_[i_++]);
        return true;
    }
    // A variable-length number of at most four bytes, 7 bits from each, where a set high bit means
    // more follows. For example, 0x81 0x00 gives (1 << 7) | 0 = 128. A fourth byte with the high
    // bit set fails.
    bool vaihteleva(std::int64_t &v)
    {
        v = 0;
        for (int n = 0; n < 4; ++n) {
            int t;
            if (!tavu(t))
                return false;
            v = (v << 7) | (t & 0x7f);
            if (!(t & 0x80))
                return true;
        }
        return false;
    }
    bool ohita(std::int64_t n)
    {
        // Compared as a difference, so a huge n cannot overflow the index.
        if (n > loppu_ - i_)
            return false;
        i_ += qsizetype(n);
        return true;
    }

private:
    const QByteArray &d_;
    qsizetype i_;
    qsizetype loppu_;
};

// Big-endian, tavuja bytes from i. The caller checks that they exist. For example, 00 00 00 06
// gives 6.
std::uint32_t be(const QByteArray &d, qsizetype i, int tavuja)
{
    std::uint32_t v = 0;
    for (int n = 0; n < tavuja; ++n)
        v = (v << 8) | std::uint8_t(d[i + n]);
    return v;
}

bool Tempokartta::lue(const QByteArray &d)
{
    // 14 bytes: "MThd", the 4-byte header length, then format, track count and division, 2 bytes
    // each.
    if (d.size() < 14 || !d.startsWith("MThd"))
        return false;
    const std::uint32_t otsakkeenPituus = be(d, 4, 4);
    const int raitoja = int(be(d, 10, 2));
    // Ticks per quarter note. A set top bit would mean time-code division.
    const int jako = int(be(d, 12, 2));
    // FluidSynth plays neither time-code divisions nor files without tracks.
    if (otsakkeenPituus < 6 || (jako & 0x8000) || jako == 0 || raitoja == 0)
        return false;

    std::vector<std::pair<std::int64_t, int>> tempot; // (tick, microseconds per quarter)
    std::int64_t viimeinen = 0;
    int luettuja = 0;
    // Chunks start after the 8-byte chunk head plus the stated header length, so a header longer
    // than 6 bytes is skipped.
    qsizetype kohta = 8 + qsizetype(otsakkeenPituus);
    // Stops when the stated number of tracks is read or no whole 8-byte chunk head remains. Chunks
    // that are not tracks are skipped without counting.
    while (luettuja < raitoja && kohta + 8 <= d.size()) {
        const bool raita = d.mid(kohta, 4) == "MTrk";
        const qsizetype alku = kohta + 8;
        const qsizetype pituus = qsizetype(be(d, kohta + 4, 4));
        // The next chunk is placed by the stated length even past the data's end. The loop
        // condition then ends the search.
        kohta = alku + pituus;
        if (!raita)
            continue;
        ++luettuja;
        // A truncated track counts up to its last whole event.
        Lukija l(d, alku, std::min(alku + pituus, d.size()));
        std::int64_t tikki = 0;
        // Running status: the last channel status byte, which a following event may leave out.
        // Meta and sysex events clear it.
        int juokseva = 0;
        while (!l.lopussa()) {
            std::int64_t vali;
            int tila;
            if (!l.vaihteleva(vali) || !l.tavu(tila))
                break;
            bool dataAlkoi = false;
            if (tila < 0x80) {
                if (!juokseva)
                    break;
                dataAlkoi = true;
                tila = juokseva;
            }
            bool kelpaa = true;
            bool loppui = false;
            if (tila == 0xff) {
                int laji;
                std::int64_t n;
                kelpaa = l.tavu(laji) && l.vaihteleva(n);
                // Set Tempo: 3 bytes of microseconds per quarter. For example, 07 A1 20 is 500000.
                // A zero tempo is dropped, because it would make a segment with no duration.
                if (kelpaa && laji == 0x51 && n == 3) {
                    int a, b, c;
                    kelpaa = l.tavu(a) && l.tavu(b) && l.tavu(c);
                    if (kelpaa && (a | b | c))
                        tempot.emplace_back(tikki + vali, (a << 16) | (b << 8) | c);
                } else {
                    kelpaa = kelpaa && l.ohita(n);
                }
                // End of track. Events after it in the chunk are not read.
                loppui = laji == 0x2f;
                juokseva = 0;
            } else if (tila == 0xf0 || tila == 0xf7) {
                std::int64_t n;
                kelpaa = l.vaihteleva(n) && l.ohita(n);
                juokseva = 0;
            } else if (tila >= 0xf0) {
                // Other system bytes (0xf1 to 0xfe) end the track's parse.
                kelpaa = false;
            } else {
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                const int tavuja = (tila & 0xf0) == 0xc0 || (tila & 0xf0) == 0xd0 ? 1 : 2;
                kelpaa = l.ohita(tavuja - (dataAlkoi ? 1 : 0));
                juokseva = tila;
            }
            // An event that cannot be read whole ends the track without its delta, so the length
            // counts only whole events.
            if (!kelpaa)
                break;
            tikki += vali;
            if (loppui)
                break;
        }
        // Tracks run side by side, so the piece lasts as long as the longest.
        viimeinen = std::max(viimeinen, tikki);
    }
    if (luettuja == 0)
        return false;

    std::stable_sort(tempot.begin(), tempot.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    jaksot_.clear();
    // Before any Set Tempo the default is 500000 µs per quarter. With jako 480 that is 500 / 480 ≈
    // 1.042 ms per tick.
    jaksot_.push_back({0, 0.0, 500000.0 / 1000.0 / jako});
    for (const auto &[tikki, tempo] : tempot) {
        const Jakso &e = jaksot_.back();
        // Where the change falls in time, by the previous segment. For example, a change at tick
        // 960 after the first segment above falls at 960 × 1.042 ≈ 1000 ms.
        const double ms = e.ms + double(tikki - e.tikki) * e.msTikilta;
        const double msTikilta = tempo / 1000.0 / jako;
        if (tikki == e.tikki)
            jaksot_.back().msTikilta = msTikilta;
        else
            jaksot_.push_back({tikki, ms, msTikilta});
    }
    // For example, a longest track of 1920 ticks at the default tempo and jako 480 gives 2000 ms.
    pituus_ = std::llround(ms(viimeinen));
    return true;
}

double Tempokartta::ms(std::int64_t tikki) const
{
    // upper_bound finds the first segment starting after tikki. The one before it holds tikki, and
    // the segment at tick 0 keeps it from being the begin iterator for tikki ≥ 0.
    auto it = std::upper_bound(jaksot_.begin(), jaksot_.end(), tikki,
                               [](std::int64_t t, const Jakso &j) { return t < j.tikki; });
    const Jakso &j = *std::prev(it);
    return j.ms + double(tikki - j.tikki) * j.msTikilta;
}

std::int64_t Tempokartta::tikki(double ms) const
{
    auto it = std::upper_bound(jaksot_.begin(), jaksot_.end(), ms,
                               [](double m, const Jakso &j) { return m < j.ms; });
    const Jakso &j = *std::prev(it);
    // Milliseconds grow with ticks because every tempo is above zero, so segments are ordered by
    // ms too. The 1e-9 keeps a boundary like 1000 ms (tick 960 above) from landing at 959 through
    // rounding error.
    return j.tikki + std::int64_t(std::floor((ms - j.ms) / j.msTikilta + 1e-9));
}

// FluidSynth is loaded when music first needs it, not with the program: it brings some forty
// shared libraries along, and a week may pass without a note. Without the library the pieces
// keep time in silence, as without a sound font.
#define FLUID_FUNKTIOT(X)                                                                          \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setnum)                                                                       \
    X(fluid_settings_setstr)                                                                       \
    X(fluid_settings_setint)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_all_sounds_off)                                                                  \
    X(fluid_synth_get_active_voice_count)                                                          \
    X(fluid_synth_write_float)                                                                     \
    X(new_fluid_player)                                                                            \
    X(delete_fluid_player)                                                                         \
    X(fluid_player_add_mem)                                                                        \
    X(fluid_player_play)                                                                           \
    X(fluid_player_seek)                                                                           \
    X(fluid_player_stop)                                                                           \
    X(fluid_set_log_function)

// One pointer per listed function, typed from fluidsynth.h's own declarations, so calls through it
// are checked as direct calls would be.
struct Fluid
{
#define FLUID_JASEN(nimi) decltype(&::nimi) nimi = nullptr;
    FLUID_FUNKTIOT(FLUID_JASEN)
#undef FLUID_JASEN
};

// The library's functions, loaded once; null when the library or any function is missing.
const Fluid *fluid()
{
    // A function-local static: the load runs once, and a failure is remembered too and never
    // retried.
    static const std::optional<Fluid> ladattu = []() -> std::optional<Fluid> {
        // Version 3 asks for libfluidsynth.so.3. The library stays loaded after the QLibrary
        // object is destroyed, so the resolved pointers stay valid.
        QLibrary kirjasto(QStringLiteral("fluidsynth"), 3);
        if (!kirjasto.load())
            return std::nullopt;
        Fluid f;
        bool kaikki = true;
#define FLUID_LATAA(nimi)                                                                          \
    f.nimi = reinterpret_cast<decltype(f.nimi)>(kirjasto.resolve(#nimi));                          \
    kaikki = kaikki && f.nimi;
        // Every name must resolve. A single missing one fails the whole load.
        FLUID_FUNKTIOT(FLUID_LATAA)
#undef FLUID_LATAA
        if (!kaikki)
            return std::nullopt;
        // FluidSynth warns about every missing preset on standard error; the game has no use
        // for it.
        f.fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        f.fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        f.fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        return f;
    }();
    // Points into the static, which lives until the program ends.
    return ladattu ? &*ladattu : nullptr;
}

// Frames rendered per step. Also the size of the scratch buffers in renderoi.
constexpr int Lohko = 1024;

// Above the knee a loud piece is rounded off towards full scale rather than clipped: the game's
// own pieces stay under it, a player's crowded one may not.
float pehmenna(float x)
{
    constexpr float Polvi = 0.75f;
    const float a = std::abs(x);
    if (a <= Polvi)
        return x;
    // Continuous with slope 1 at the knee, and it never reaches full scale. For example, x = 1.0
    // gives 0.75 + 0.25 × tanh(1) ≈ 0.940.
    return std::copysign(Polvi + (1 - Polvi) * std::tanh((a - Polvi) / (1 - Polvi)), x);
}

float kerroin(int prosentti)
{
    // Taso in dB as an amplitude ratio, 10^(8/20) ≈ 2.512, times voimakkuusKertoimena's factor for
    // the percentage.
    return float(std::pow(10.0, MidiSoitinFs::Taso / 20) * voimakkuusKertoimena(prosentti));
}

} // namespace

// One alias's state. It stays in kanavat_ after closing, so its synth and loaded font are reused
// when the alias opens again.
struct MidiSoitinFs::Kanava
{
    fluid_settings_t *asetukset = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_player_t *soitin = nullptr;
    // The synth is tried once per alias. A failure stays silent for the alias's life.
    bool synthYritetty = false;

    bool auki = false;
    bool soi = false;
    QByteArray data;
    Tempokartta kartta;
    // Integer ms. For example, alkuMs 2000 and kehyksia 44100 give 3000 ms, capped at the piece's
    // length.
    std::int64_t alkuMs = 0;   // the position when the last play started, or the halted one
    std::int64_t kehyksia = 0; // frames rendered since the last play started

    std::int64_t kohta() const
    {
        if (!auki)
            return 0;
        const std::int64_t ms = alkuMs + kehyksia * 1000 / Taajuus;
        return std::min(ms, kartta.pituusMs());
    }

    ~Kanava()
    {
        // Anything made here was made through the library, which is loaded then.
        if (soitin)
            fluid()->delete_fluid_player(soitin);
        // Player, then synth, then settings: each was made from the next.
        if (synth)
            fluid()->delete_fluid_synth(synth);
        if (asetukset)
            fluid()->delete_fluid_settings(asetukset);
    }
};

// Full volume until asetaVoimakkuus is called.
MidiSoitinFs::MidiSoitinFs(const QString &aanifontti)
    : aanifontti_(aanifontti)
    , kerroin_(kerroin(100))
{
}

MidiSoitinFs::~MidiSoitinFs() = default;

QStringList MidiSoitinFs::aanifonttienPaikat(const QString &juuri)
{
    const QDir j(juuri);
    return {j.filePath(QStringLiteral("usr/share/sounds/sf2/default-GM.sf2")),
            j.filePath(QStringLiteral("usr/share/sounds/sf3/default-GM.sf3")),
            j.filePath(QStringLiteral("usr/share/sounds/sf2/TimGM6mb.sf2"))};
}

QString MidiSoitinFs::valitseAanifontti(const QString &asetettu, const QString &juuri)
{
    // A dangling alternative link (its package removed) is no font.
    auto kelpaa = [](const QString &polku) {
        const QFileInfo f(polku);
        return f.exists() && f.isFile();
    };
    // The trimmed setting wins when it names a regular file. Otherwise the fixed places are tried
    // in order.
    if (!asetettu.trimmed().isEmpty() && kelpaa(asetettu.trimmed()))
        return asetettu.trimmed();
    const QStringList paikat = aanifonttienPaikat(juuri);
    for (const QString &polku : paikat)
        if (kelpaa(polku))
            return polku;
    return {};
}

QString MidiSoitinFs::oletusAanifontti()
{
    return valitseAanifontti({});
}

MidiSoitinFs::Kanava *MidiSoitinFs::kanava(const QString &alias) const
{
    // Keys are trimmed and lowercased, as in avaaData, so "Musa " and "musa" name one channel.
    auto it = kanavat_.find(alias.trimmed().toLower());
    return it == kanavat_.end() ? nullptr : it->second.get();
}

bool MidiSoitinFs::luoSynth(Kanava &k)
{
    if (k.synthYritetty)
        return k.synth != nullptr;
    k.synthYritetty = true;
    // Without a soundfont (or without FluidSynth) there is nothing to sound: no synth is made
    // at all, so the output is exact silence while the pieces still keep time. Why is told
    // once (no font found at all was told as it was looked for).
    auto kerro = [this](const QString &miksi) {
        if (!std::exchange(kerrottu_, true))
            qCWarning(lcMusiikki).noquote() << QStringLiteral("Musiikki ei kuulu: ") + miksi;
    };
    // Silent without a log line: an empty font was reported when it was looked for.
    if (aanifontti_.isEmpty())
        return false;
    if (!QFile::exists(aanifontti_)) {
        kerro(QStringLiteral("äänifonttia %1 ei ole.").arg(aanifontti_));
        return false;
    }
    const Fluid *f = fluid();
    if (!f) {
        kerro(QStringLiteral("FluidSynth-kirjastoa (libfluidsynth.so.3) ei löytynyt."));
        return false;
    }
    k.asetukset = f->new_fluid_settings();
    if (!k.asetukset)
        return false;
    // The rate matches Taajuus, so the frames counted in renderoi are the synth's own samples.
    f->fluid_settings_setnum(k.asetukset, "synth.sample-rate", Taajuus);
    // The player advances by rendered samples rather than the wall clock, so it keeps step with
    // kehyksia even when rendering stalls or runs into nothing.
    f->fluid_settings_setstr(k.asetukset, "player.timing-source", "sample");
    f->fluid_settings_setint(k.asetukset, "synth.cpu-cores", 1);
    k.synth = f->new_fluid_synth(k.asetukset);
    if (!k.synth)
        return false;
    // On failure only the synth goes. The settings are freed by ~Kanava, and synthYritetty keeps
    // this alias silent from now on.
    if (f->fluid_synth_sfload(k.synth, QFile::encodeName(aanifontti_).constData(), 1) == FLUID_FAILED) {
        f->delete_fluid_synth(k.synth);
        k.synth = nullptr;
        kerro(QStringLiteral("äänifonttia %1 ei voitu lukea.").arg(aanifontti_));
        return false;
    }
    return true;
}

void MidiSoitinFs::avaa(const QString &alias, const QString &tiedosto)
{
    // No more than a piece's worth is read: a file that has grown since it was measured (or
    // a pipe by the name) is not taken whole into memory.
    QFile f(tiedosto);
    const QFileInfo i(tiedosto);
    // Checked by size before opening, so a file over the limit is never read.
    if (!i.isFile() || i.size() > MusaEnintaanTavuja || !f.open(QIODevice::ReadOnly)) {
        sulje(alias);
        return;
    }
    // One byte over the limit is asked for, so a file that grew after the size check is caught.
    const QByteArray d = f.read(MusaEnintaanTavuja + 1);
    if (d.size() > MusaEnintaanTavuja) {
        sulje(alias);
        return;
    }
    avaaData(alias, d);
}

void MidiSoitinFs::avaaData(const QString &alias, const QByteArray &midi)
{
    // Closed first, so new data that fails to parse leaves the alias closed rather than holding
    // the old piece.
    sulje(alias);
    Tempokartta kartta;
    if (!kartta.lue(midi))
        return;
    // An existing Kanava is reused with its synth, so the font is loaded only once per alias.
    auto &k = kanavat_[alias.trimmed().toLower()];
    if (!k)
        k = std::make_unique<Kanava>();
    k->data = midi;
    k->kartta = kartta;
    k->auki = true;
    k->alkuMs = 0;
    k->kehyksia = 0;
}

void MidiSoitinFs::soita(const QString &alias)
{
    Kanava *k = kanava(alias);
    // Nothing happens when the alias is closed, already playing, or at its end.
    if (!k || !k->auki || k->soi || k->kohta() >= k->kartta.pituusMs())
        return;
    k->soi = true;
    // Counting starts again from alkuMs, which holds the position.
    k->kehyksia = 0;
    // Told before the synth is tried, so the renderer wakes and the piece keeps time even in
    // silence.
    if (alkoiSoida)
        alkoiSoida();
    if (!luoSynth(*k))
        return; // no synth: the piece keeps time in silence
    // A fresh player for every play: FluidSynth's own pause and resume depend on its state,
    // a seek on a new player does not.
    const Fluid *f = fluid();
    k->soitin = f->new_fluid_player(k->synth);
    if (!k->soitin)
        return;
    f->fluid_player_add_mem(k->soitin, k->data.constData(), size_t(k->data.size()));
    // The position in ms becomes a tick by the tempo map. For example, 1000 ms is tick 960 in the
    // example above.
    const std::int64_t tikki = k->kartta.tikki(double(k->alkuMs));
    if (tikki > 0)
        f->fluid_player_seek(k->soitin, int(std::min<std::int64_t>(tikki, INT32_MAX)));
    f->fluid_player_play(k->soitin);
}

void MidiSoitinFs::lopeta(Kanava &k, bool hiljenna)
{
    // Frozen into alkuMs before kehyksia is cleared, since kohta() needs both.
    k.alkuMs = k.kohta();
    k.kehyksia = 0;
    k.soi = false;
    if (k.soitin) {
        fluid()->fluid_player_stop(k.soitin);
        fluid()->delete_fluid_player(k.soitin);
        k.soitin = nullptr;
    }
    // At a natural end hiljenna is false, so held notes ring out. renderoi keeps rendering a synth
    // while it has active voices.
    if (hiljenna && k.synth)
        fluid()->fluid_synth_all_sounds_off(k.synth, -1);
}

void MidiSoitinFs::pysayta(const QString &alias)
{
    if (Kanava *k = kanava(alias); k && k->soi)
        lopeta(*k, true);
}

void MidiSoitinFs::sulje(const QString &alias)
{
    Kanava *k = kanava(alias);
    if (!k)
        return;
    lopeta(*k, true);
    k->auki = false;
    k->data.clear();
    // The synth and its font stay for the next opening.
    k->kartta = Tempokartta();
    k->alkuMs = 0;
}

void MidiSoitinFs::siirry(const QString &alias, std::int64_t kohta)
{
    Kanava *k = kanava(alias);
    if (!k || !k->auki)
        return;
    lopeta(*k, true);
    // Only the position changes. The piece stays halted until soita.
    k->alkuMs = std::clamp<std::int64_t>(kohta, 0, k->kartta.pituusMs());
}

std::int64_t MidiSoitinFs::pituus(const QString &alias)
{
    Kanava *k = kanava(alias);
    return k && k->auki ? k->kartta.pituusMs() : 0;
}

std::int64_t MidiSoitinFs::kohta(const QString &alias)
{
    Kanava *k = kanava(alias);
    // A closed alias gives 0 through Kanava::kohta.
    return k ? k->kohta() : 0;
}

void MidiSoitinFs::asetaVoimakkuus(int prosentti)
{
    kerroin_ = kerroin(prosentti);
}

bool MidiSoitinFs::soiko(const QString &alias) const
{
    Kanava *k = kanava(alias);
    return k && k->soi;
}

bool MidiSoitinFs::kuuluu() const
{
    // Voices still ringing after a halt count too, matching what renderoi renders.
    for (const auto &[nimi, k] : kanavat_)
        if (k->soi || (k->synth && fluid()->fluid_synth_get_active_voice_count(k->synth) > 0))
            return true;
    return false;
}

void MidiSoitinFs::renderoi(int kehyksia, std::int16_t *puskuri)
{
    // Planar left and right buffers for one synth, and an interleaved L,R sum of all of them.
    std::vector<float> vasen(Lohko), oikea(Lohko), summa(2 * Lohko);
    for (int tehty = 0; tehty < kehyksia;) {
        const int n = std::min(Lohko, kehyksia - tehty);
        // Only the 2n entries this step uses are cleared.
        std::fill(summa.begin(), summa.begin() + 2 * n, 0.0f);
        for (auto &[nimi, k] : kanavat_) {
            // Taken before the end check below can halt the piece, so the step that reaches the
            // end is still rendered.
            const bool soi = k->soi;
            if (k->synth && (soi || fluid()->fluid_synth_get_active_voice_count(k->synth) > 0)) {
                std::fill(vasen.begin(), vasen.begin() + n, 0.0f);
                std::fill(oikea.begin(), oikea.begin() + n, 0.0f);
                // Separate left and right buffers, each written from offset 0 with stride 1.
                fluid()->fluid_synth_write_float(k->synth, n, vasen.data(), 0, 1, oikea.data(), 0, 1);
                for (int i = 0; i < n; ++i) {
                    summa[2 * i] += vasen[i];
                    summa[2 * i + 1] += oikea[i];
                }
            }
            if (soi) {
                // The end is checked once per step, so a piece may run up to 1024 frames, about 23
                // ms, past its length.
                k->kehyksia += n;
                // At the end the piece halts by itself; what still rings fades out.
                if (k->kohta() >= k->kartta.pituusMs())
                    lopeta(*k, false);
            }
        }
        // With no buffer, everything still advances and halts as if it were heard.
        if (puskuri) {
            for (int i = 0; i < 2 * n; ++i) {
                // Scaled by volume, softened, then clamped to 16 bits. For example, a sum of 0.5
                // at full volume is 1.256, which softens to about 0.991 and gives about 32486.
                const float s = std::clamp(pehmenna(summa[i] * kerroin_) * 32767.0f, -32768.0f, 32767.0f);
                // Frame tehty starts at sample 2 × tehty in the interleaved buffer.
                puskuri[2 * tehty + i] = std::int16_t(std::lrint(s));
            }
        }
        tehty += n;
    }
}
