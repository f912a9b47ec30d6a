#pragma once
// Sound output: the wave sounds from memory, and the device the MIDI player is rendered into,
// both through the sound device module (shell/Aanilaite.h), opened on the first sound. Without
// it or without an audio device both stay silent and the game goes on; music still keeps time.
#include "core/Palvelut.h"
#include "shell/Aanilaite.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class MidiSoitinFs;

// The samples of a RIFF WAVE file with uncompressed 8- or 16-bit samples.
struct WavPcm
{
    int taajuus = 0;
    int kanavia = 0;
    int bitteja = 0;
    QByteArray data;
};
std::optional<WavPcm> puraWav(const QByteArray &wav);
// The samples as signed 16-bit at another rate and channel count (linear interpolation),
// times kerroin.
QByteArray muunnaPcm(const WavPcm &pcm, int taajuus, int kanavia, double kerroin = 1.0);

class AaniToisto : public QObject, public Aanet
{
public:
    explicit AaniToisto(QObject *parent = nullptr);
    ~AaniToisto() override;
    // Starts at once; a new sound cuts off the one playing. A broken file plays nothing.
    void soita(int numero, const QByteArray &wav) override;
    void asetaVoimakkuus(int prosentti) override { voimakkuus_ = prosentti; }

    // The sounds' level at full volume, in dB: the built-in sounds peak at -1 dBFS with an
    // RMS of -7 to -15 dB, some 15 dB over the music as FluidSynth plays it; they come down as
    // far as the music goes up (MidiSoitinFs::Taso).
    static constexpr double Taso = -8.0;
    // The gain on the samples at a volume of 0..100.
    static double kerroin(int prosentti);

private:
    std::unique_ptr<Aanilaite> laite_;
    bool laiteYritetty_ = false;
    int voimakkuus_ = 100;
};

// Renders the MIDI player every 20 ms while something plays: into an audio sink when one opens, otherwise into
// nothing at the pace of the monotonic clock.
class MidiToisto : public QObject
{
public:
    static constexpr int ValiMs = 20;

    explicit MidiToisto(MidiSoitinFs &midi, QObject *parent = nullptr);
    ~MidiToisto() override;
    bool laitteella() const { return virta_ != nullptr; }
    // True while the render timer runs (something plays or still rings).
    bool kaynnissa() const { return ajastin_.isActive(); }

private:
    void tikki();
    void herata();
    void avaaLaite();
    void suljeLaite();
    void renderoiKellolla();

    MidiSoitinFs &midi_;
    QTimer ajastin_;
    std::unique_ptr<Aanilaite> laite_;
    std::unique_ptr<Aanivirta> virta_;
    bool laiteYritetty_ = false;
    QElapsedTimer kello_;
    std::int64_t renderoity_ = 0;
    std::vector<std::int16_t> puskuri_;
};
