/*
 * Turns wave files into 16-bit samples for the sound device and drives the MIDI player's
 * rendering. puraWav walks the RIFF chunks for the format and the data, muunnaPcm resamples and
 * scales them, and AaniToisto::soita joins the two, opening the device module on the first sound
 * that gets past the volume check. MidiToisto renders the player on a 20 ms timer that sleeps
 * while nothing is heard: into the device's stream while one is open, otherwise by the elapsed
 * clock, so the music keeps its time. The player's alkoiSoida hook wakes the timer; the destructor
 * clears that hook.
 */
#include "shell/ikkunat/AaniToisto.h"

#include "shell/MidiSoitinFs.h"

#include <algorithm>
#include <cmath>

namespace {
// Reads tavuja bytes at i as a little-endian number, last byte first: bytes 0x10 0x00 give 16. It
// checks no bounds of its own.
std::uint32_t le(const QByteArray &d, qsizetype i, int tavuja)
{
    std::uint32_t v = 0;
    for (int n = tavuja - 1; n >= 0; --n)
        v = (v << 8) | std::uint8_t(d[i + n]);
    return v;
}

// Sample s of channel c as -1..1.
float nayte(const WavPcm &pcm, qsizetype s, int c)
{
    // Frames are interleaved: for 16-bit stereo, sample 3 of channel 1 starts at byte (3 * 2 + 1)
    // * 2 = 14.
    const qsizetype i = (s * pcm.kanavia + c) * (pcm.bitteja / 8);
    if (pcm.bitteja == 8)
        return (std::uint8_t(pcm.data[i]) - 128) / 128.0f;
    return std::int16_t(le(pcm.data, i, 2)) / 32768.0f;
}
} // namespace

std::optional<WavPcm> puraWav(const QByteArray &wav)
{
    // Only the "RIFF" tag and the "WAVE" form at byte 8 are checked; the RIFF size field is not
    // used.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavPcm pcm;
    bool muotoLoytyi = false;
    // Each chunk after the 12-byte header is a 4-byte id, a 4-byte little-endian size and the
    // body.
    for (qsizetype i = 12; i + 8 <= wav.size();) {
        const QByteArray tunnus = wav.mid(i, 4);
        const qsizetype koko = qsizetype(le(wav, i + 4, 4));
        const qsizetype alku = i + 8;
        // Format tag at 0, channels at 2, rate at 4, bits per sample at 14. A data chunk before
        // any fmt chunk is skipped, because muotoLoytyi is still false.
        if (tunnus == "fmt " && koko >= 16 && alku + 16 <= wav.size()) {
            const int laji = int(le(wav, alku, 2));
            pcm.kanavia = int(le(wav, alku + 2, 2));
            pcm.taajuus = int(le(wav, alku + 4, 4));
            pcm.bitteja = int(le(wav, alku + 14, 2));
            // Plain PCM, or the extensible form of it.
            muotoLoytyi = laji == 1 || laji == 0xfffe;
        } else if (tunnus == "data" && muotoLoytyi) {
            if (pcm.kanavia < 1 || pcm.taajuus < 1 || (pcm.bitteja != 8 && pcm.bitteja != 16))
                return std::nullopt;
            const qsizetype kehys = pcm.kanavia * pcm.bitteja / 8;
            // A data chunk claiming more than the file holds is cut to what is there, then to
            // whole frames: 1001 bytes of 16-bit stereo keep 1000.
            qsizetype n = std::min(koko, wav.size() - alku);
            n -= n % kehys;
            pcm.data = wav.mid(alku, n);
            return pcm;
        }
        // Chunks are padded to an even length: a 9-byte chunk at i is followed by the next one at
        // i + 8 + 10.
        i = alku + koko + (koko & 1);
    }
    return std::nullopt;
}

QByteArray muunnaPcm(const WavPcm &pcm, int taajuus, int kanavia, double kerroin)
{
    const qsizetype lahde = pcm.data.size() / (pcm.kanavia * pcm.bitteja / 8);
    if (lahde == 0 || taajuus < 1 || kanavia < 1)
        return {};
    // Output frames in proportion to the rates: 22050 frames at 22050 Hz become 44100 at 44100 Hz;
    // at least one.
    const qsizetype kohde = std::max<qsizetype>(1, lahde * taajuus / pcm.taajuus);
    QByteArray tulos(kohde * kanavia * 2, Qt::Uninitialized);
    auto *ulos = reinterpret_cast<std::int16_t *>(tulos.data());
    const double askel = double(pcm.taajuus) / taajuus;
    const float k = float(kerroin) * 32767.0f;
    for (qsizetype s = 0; s < kohde; ++s) {
        // Output frame s sits at x source frames; a is its whole part, b the next frame and t the
        // fraction, both clamped so the tail repeats the last frame.
        const double x = s * askel;
        const qsizetype a = std::min<qsizetype>(qsizetype(x), lahde - 1);
        const qsizetype b = std::min<qsizetype>(a + 1, lahde - 1);
        const float t = float(x - double(a));
        for (int c = 0; c < kanavia; ++c) {
            // Output channels beyond the source's take its last one: mono to stereo puts the same
            // sample on both.
            const int lc = std::min(c, pcm.kanavia - 1);
            const float v = nayte(pcm, a, lc) * (1 - t) + nayte(pcm, b, lc) * t;
            // Clamped before the cast, so a gain over 1 clips rather than wraps around.
            ulos[s * kanavia + c] = std::int16_t(std::lrint(std::clamp(v * k, -32768.0f, 32767.0f)));
        }
    }
    return tulos;
}

AaniToisto::AaniToisto(QObject *parent)
    : QObject(parent)
{
}

AaniToisto::~AaniToisto() = default;

double AaniToisto::kerroin(int prosentti)
{
    // Taso of -8 dB gives a factor of 10^(-0.4), about 0.40, before the volume's own factor.
    return std::pow(10.0, Taso / 20) * voimakkuusKertoimena(prosentti);
}

void AaniToisto::soita(int, const QByteArray &wav)
{
    // The sound playing is cut even when the new file is broken or the volume is zero.
    if (laite_)
        laite_->lopeta();
    const auto pcm = puraWav(wav);
    if (!pcm || voimakkuus_ <= 0)
        return;
    // The module is tried only once: if it cannot be made, laite_ stays null and every later sound
    // is silent.
    if (!laiteYritetty_) {
        laiteYritetty_ = true;
        laite_ = UusiAanilaite();
    }
    if (!laite_ || !laite_->onLaite())
        return;

    // The sound at its own rate when the device takes it, else at one it takes; 16-bit, so
    // that a low volume keeps its resolution.
    Aanimuoto f{pcm->taajuus, pcm->kanavia, 16};
    // First the sound's own rate and channels, then the device's preferred format, then the MIDI
    // rate in stereo without asking again.
    if (!laite_->tukee(f)) {
        f = laite_->oma();
        if (!laite_->tukee(f))
            f = {MidiSoitinFs::Taajuus, 2, 16};
    }
    laite_->soita(f, muunnaPcm(*pcm, f.taajuus, f.kanavia, kerroin(voimakkuus_)));
}

MidiToisto::MidiToisto(MidiSoitinFs &midi, QObject *parent)
    : QObject(parent)
    , midi_(midi)
{
    // A precise timer keeps the 20 ms ticks close to their interval, so the device's buffer does
    // not run dry.
    ajastin_.setTimerType(Qt::PreciseTimer);
    connect(&ajastin_, &QTimer::timeout, this, [this] { tikki(); });
    kello_.start();
    // The timer runs only while something plays or still rings.
    midi_.alkoiSoida = [this] { herata(); };
    // A piece already sounding when this is made starts the timer at once.
    if (midi_.kuuluu())
        herata();
}

MidiToisto::~MidiToisto()
{
    // Cleared so that the player does not call into this destroyed object.
    midi_.alkoiSoida = nullptr;
    suljeLaite();
}

void MidiToisto::herata()
{
    if (ajastin_.isActive())
        return;
    // The clock and the count start afresh on waking, so the time spent asleep is not rendered.
    kello_.restart();
    renderoity_ = 0;
    ajastin_.start(ValiMs);
}

void MidiToisto::avaaLaite()
{
    laiteYritetty_ = true;
    // Tried only once: after a failed open, or once a stream breaks and is closed in tikki,
    // rendering goes by the clock. The buffer is in bytes at 4 per 16-bit stereo frame, so Taajuus
    // * 4 * 150 / 1000 is 150 ms.
    laite_ = UusiAanilaite();
    if (!laite_)
        return;
    // A short buffer: a stopped piece falls silent soon, and the 20 ms ticks keep it filled.
    virta_ = laite_->avaaVirta({MidiSoitinFs::Taajuus, 2, 16}, MidiSoitinFs::Taajuus * 4 * 150 / 1000);
}

void MidiToisto::suljeLaite()
{
    virta_.reset();
}

void MidiToisto::tikki()
{
    if (!midi_.kuuluu()) {
        // Nothing to hear: the timer sleeps until a piece starts (herata), and the clock
        // starts afresh then.
        ajastin_.stop();
        kello_.restart();
        renderoity_ = 0;
        return;
    }
    if (!laiteYritetty_)
        avaaLaite();
    if (virta_) {
        if (virta_->katkennut()) {
            // The device went away: go on by the clock.
            suljeLaite();
            kello_.restart();
            renderoity_ = 0;
        } else {
            // The device's pace keeps the time.
            const int kehyksia = int(virta_->vapaana() / 4);
            // Four bytes a frame: 600 free bytes give 150 frames, rendered into 300 interleaved
            // 16-bit values.
            if (kehyksia > 0) {
                puskuri_.resize(std::size_t(kehyksia) * 2);
                midi_.renderoi(kehyksia, puskuri_.data());
                virta_->kirjoita(reinterpret_cast<const char *>(puskuri_.data()), qint64(kehyksia) * 4);
            }
            return;
        }
    }
    renderoiKellolla();
}

void MidiToisto::renderoiKellolla()
{
    // Frames due since the clock started: at a rate of R frames a second, 25 ms gives R / 40.
    const std::int64_t pitaisi = kello_.nsecsElapsed() * MidiSoitinFs::Taajuus / 1000000000;
    std::int64_t kehyksia = pitaisi - renderoity_;
    // After a long stall (a suspended machine) the music does not rush to catch up.
    if (kehyksia > MidiSoitinFs::Taajuus) {
        // At most one second is rendered in a tick; the rest is dropped by setting renderoity_ one
        // second behind pitaisi.
        renderoity_ = pitaisi - MidiSoitinFs::Taajuus;
        kehyksia = MidiSoitinFs::Taajuus;
    }
    if (kehyksia <= 0)
        return;
    // A null buffer: the player advances without any samples being kept.
    midi_.renderoi(int(kehyksia), nullptr);
    renderoity_ += kehyksia;
}
