#pragma once
// The MIDI player on FluidSynth. Each alias has a synth of its own (the pieces must not share
// channels) and plays a piece held in memory. Nothing here touches an audio device: whoever
// owns the output calls renderoi() with the frames it wants, and the players move on exactly
// as far as they are rendered. Positions and lengths are milliseconds: the length comes from
// the file's own tempo map, the position from the frames rendered since the last play.
#include "core/Palvelut.h"

#include <functional>
#include <map>
#include <memory>

class MidiSoitinFs : public MidiSoitin
{
public:
    static constexpr int Taajuus = 44100; // frames per second, two channels

    // Plays through the sound font aanifontti; an empty path plays nothing (time is kept).
    explicit MidiSoitinFs(const QString &aanifontti = oletusAanifontti());
    ~MidiSoitinFs() override;
    MidiSoitinFs(const MidiSoitinFs &) = delete;
    MidiSoitinFs &operator=(const MidiSoitinFs &) = delete;

    // The sound font to play with: the file the setting names when it is there, else the
    // distribution's General MIDI default (Debian's alternatives default-GM.sf2, then
    // default-GM.sf3, which the installed sound font packages point at), else TimGM6mb's own
    // file; empty when none is there. juuri stands for the file system's root (tests).
    static QString valitseAanifontti(const QString &asetettu, const QString &juuri = QStringLiteral("/"));
    // The places looked at after the setting, in order.
    static QStringList aanifonttienPaikat(const QString &juuri = QStringLiteral("/"));
    // The sound font with no setting.
    static QString oletusAanifontti();
    QString aanifontti() const { return aanifontti_; }

    // A file that cannot be read, is no MIDI file or is larger than MusaEnintaanTavuja leaves
    // the alias closed.
    void avaa(const QString &alias, const QString &tiedosto) override;
    void avaaData(const QString &alias, const QByteArray &midi) override;
    // Plays from the current position; at the end of the piece it does nothing.
    void soita(const QString &alias) override;
    // Halts and keeps the position.
    void pysayta(const QString &alias) override;
    void sulje(const QString &alias) override;
    // Halts and moves to kohta (clamped to the piece); the next play starts there.
    void siirry(const QString &alias, std::int64_t kohta) override;
    std::int64_t pituus(const QString &alias) override;
    std::int64_t kohta(const QString &alias) override;
    // Scales what renderoi() gives from the next frame on.
    void asetaVoimakkuus(int prosentti) override;

    // The music's level at full volume over FluidSynth's own, in dB: FluidSynth's default gain
    // leaves a General MIDI piece some 15 dB under the game's sounds (the report card's music
    // peaks at -13 dBFS, RMS -27), and the sounds come down by as much (AaniToisto::Taso), so
    // that at equal volumes neither drowns the other.
    static constexpr double Taso = 8.0;

    // Renders kehyksia stereo frames (interleaved signed 16-bit) of every alias that plays or
    // still rings, mixed, and moves the playing ones on. A null puskuri renders into nothing.
    void renderoi(int kehyksia, std::int16_t *puskuri);
    // True while some alias plays or still rings; otherwise rendering gives only silence.
    bool kuuluu() const;
    bool soiko(const QString &alias) const;

    // Told when a piece starts to play: whoever renders wakes up for it.
    std::function<void()> alkoiSoida;

private:
    struct Kanava;
    Kanava *kanava(const QString &alias) const;
    bool luoSynth(Kanava &k);
    void lopeta(Kanava &k, bool hiljenna);

    QString aanifontti_;
    bool kerrottu_ = false; // why the music is silent has been told in the log
    float kerroin_;
    std::map<QString, std::unique_ptr<Kanava>> kanavat_;
};
