#pragma once
// The services the rules reach the outside world through. The program plugs in the Qt
// implementations (src/shell/ikkunat, src/shell); the tests plug in a manual clock, scripted
// dialogs and recorders (tests/tuki).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

// --- Time: timers and waits. Destroying an Ajastin cancels it.
class Ajastin
{
public:
    virtual ~Ajastin() = default;
    // Fires every valiMs until stopped. An interval of 0 stops the timer.
    virtual void kaynnista(int valiMs) = 0;
    // Fires once after ms.
    virtual void kerran(int ms) = 0;
    virtual void pysayta() = 0;
    virtual bool kaynnissa() const = 0;
    virtual int vali() const = 0;
};

class Aikataulu
{
public:
    virtual ~Aikataulu() = default;
    virtual std::unique_ptr<Ajastin> uusiAjastin(std::function<void()> kun) = 0;
    // Monotonic time in nanoseconds.
    virtual std::int64_t nytNs() const = 0;
};

// --- Dialogs: message boxes, questions, the input box and the file dialogs.
enum class Kuvake { Ei, Tieto, Varoitus, Virhe, Kysymys };

class Dialogit
{
public:
    virtual ~Dialogit() = default;
    virtual void viesti(const QString &teksti, const QString &otsikko = QStringLiteral("Tolvakko"),
                        Kuvake kuvake = Kuvake::Ei)
        = 0;
    // Yes/No question; true for Yes.
    virtual bool kysy(const QString &teksti, const QString &otsikko = QStringLiteral("Tolvakko"),
                      Kuvake kuvake = Kuvake::Kysymys)
        = 0;
    // One-line input box; an empty text when cancelled.
    virtual QString syote(const QString &kehote, const QString &otsikko, const QString &oletus = {}) = 0;
    // File dialogs, opened in `kansio`; an empty path when cancelled.
    virtual QString avaaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio) = 0;
    virtual QString tallennaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio)
        = 0;
};

// --- The one random generator, uniform in [0, 1).
class Satunnainen
{
public:
    double operator()() { return jako_(moottori_); }
    double rnd() { return jako_(moottori_); }
    // A pick among n things: Int(Rnd * n) + 1.
    int valitse(int n) { return int(rnd() * n) + 1; }
    void siemen(std::uint32_t s) { moottori_.seed(s); }
    void siemenKellosta();

private:
    std::mt19937 moottori_{12345u};
    std::uniform_real_distribution<double> jako_{0.0, 1.0};
};

// --- Wave sounds 101..107 from the built-in resources.
class Aanet
{
public:
    virtual ~Aanet() = default;
    // Starts the sound without waiting; a new sound cuts off the one playing.
    virtual void soita(int numero, const QByteArray &wav) = 0;
    // "Äänien voimakkuus" 0..100; the sounds started after it follow it.
    virtual void asetaVoimakkuus(int prosentti) = 0;
};

// --- The MIDI player: aliases "musa", "nuotit", "loppu". Positions and lengths are in
// milliseconds. Nothing is examined by the callers: a failed open makes the later
// commands on that alias do nothing.
class MidiSoitin
{
public:
    virtual ~MidiSoitin() = default;
    virtual void avaa(const QString &alias, const QString &tiedosto) = 0;
    virtual void avaaData(const QString &alias, const QByteArray &midi) = 0;
    virtual void soita(const QString &alias) = 0;
    virtual void pysayta(const QString &alias) = 0;
    virtual void sulje(const QString &alias) = 0;
    virtual void siirry(const QString &alias, std::int64_t kohta) = 0;
    virtual std::int64_t pituus(const QString &alias) = 0;
    virtual std::int64_t kohta(const QString &alias) = 0;
    // "Musiikin voimakkuus" 0..100, for every alias at once.
    virtual void asetaVoimakkuus(int prosentti) = 0;
};

// A volume slider's 0..100 as a gain on the samples: the cube, as the desktop's own volume
// sliders go, so that the slider's middle sounds like half way (about -18 dB) and 0 is silence.
inline double voimakkuusKertoimena(int prosentti)
{
    const double x = std::clamp(prosentti, 0, 100) / 100.0;
    return x * x * x;
}
