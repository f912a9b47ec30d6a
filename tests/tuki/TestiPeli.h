#pragma once
// Test doubles for the services and a fixture that builds a fresh game state on them.
#include "core/Peli.h"
#include "core/Asetukset.h"
#include "tuki/QtTulostus.h"

#include <QRect>
#include <QRgb>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// A manual clock: time moves only when the test calls etene().
class KasiAikataulu : public Aikataulu
{
public:
    std::unique_ptr<Ajastin> uusiAjastin(std::function<void()> kun) override;
    std::int64_t nytNs() const override { return nytMs_ * 1000000; }
    std::int64_t nytMs() const { return nytMs_; }
    // Advances the clock by ms, firing every timer that falls due on the way, in time order.
    void etene(std::int64_t ms);
    int aktiivisia() const;

private:
    friend class KasiAjastin;
    struct Tieto
    {
        std::function<void()> kun;
        std::int64_t eraantyy = 0;
        int vali = 0;
        bool kaynnissa = false;
        bool kerran = false;
    };
    std::int64_t nytMs_ = 0;
    int seuraavaId_ = 1;
    std::map<int, Tieto> ajastimet_;
};

// Answers dialogs from a script and keeps what was shown.
class SkriptiDialogit : public Dialogit
{
public:
    struct Nakyma
    {
        QString teksti;
        QString otsikko;
        Kuvake kuvake;
    };
    void viesti(const QString &teksti, const QString &otsikko, Kuvake kuvake) override;
    bool kysy(const QString &teksti, const QString &otsikko, Kuvake kuvake) override;
    QString syote(const QString &kehote, const QString &otsikko, const QString &oletus) override;
    QString avaaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio) override;
    QString tallennaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio) override;

    std::vector<Nakyma> naytetyt;  // every message and question, in order
    std::function<void()> auki;    // called while a box is "open" (before it is answered)
    std::deque<bool> kylla;        // answers to kysy (default No when empty)
    std::deque<QString> syotteet;  // answers to syote and the file dialogs (default empty)
    QStringList kansiot;           // the folder each file dialog opened in
};

class AaniNauhuri : public Aanet
{
public:
    void soita(int numero, const QByteArray &wav) override
    {
        soitetut.push_back(numero);
        koot.push_back(wav.size());
    }
    void asetaVoimakkuus(int prosentti) override { voimakkuus = prosentti; }
    std::vector<int> soitetut;
    std::vector<qsizetype> koot;
    int voimakkuus = -1; // the last level set, -1 before any
};

class MidiNauhuri : public MidiSoitin
{
public:
    void avaa(const QString &alias, const QString &tiedosto) override;
    void avaaData(const QString &alias, const QByteArray &midi) override;
    void soita(const QString &alias) override;
    void pysayta(const QString &alias) override;
    void sulje(const QString &alias) override;
    void siirry(const QString &alias, std::int64_t kohta) override;
    std::int64_t pituus(const QString &alias) override;
    std::int64_t kohta(const QString &alias) override;
    void asetaVoimakkuus(int prosentti) override { voimakkuus = prosentti; }

    QStringList komennot;                      // "open musa /x.mid", "play musa", ...
    std::map<QString, std::int64_t> pituudet;  // length by file path (or "<data>")
    std::map<QString, std::int64_t> kohdat;    // position by alias, set by the test
    std::map<QString, QString> auki;           // alias -> file
    int voimakkuus = -1;                       // the last level set, -1 before any
};

// Keeps what the rules asked of the windows.
class NakymaNauhuri : public PeliNakyma
{
public:
    void muutaMenut(bool kaytossa) override { menut = kaytossa; tapahtumat << QStringLiteral("menut %1").arg(kaytossa); }
    void suljeKaikki() override { tapahtumat << QStringLiteral("suljeKaikki"); }
    void suljeIhanKaikki() override { tapahtumat << QStringLiteral("suljeIhanKaikki"); }
    void paivitaTilarivi() override { ++tilarivinPaivityksia; }
    void naytaKarttaIkkuna(bool nakyvissa) override
    {
        kartta = nakyvissa;
    }
    void lataus(int leveys) override { latausleveydet.push_back(leveys); }
    void naytaEteen(bool kaynnissa) override { tiimalasi = kaynnissa; }
    bool lataaPeli() override
    {
        ++latauksia;
        return latausOnnistuu;
    }
    void lopeta() override { tapahtumat << QStringLiteral("lopeta"); }
    void naytaPysaytys(bool pysaytetty) override { tapahtumat << QStringLiteral("pysaytys %1").arg(pysaytetty); }

    bool menut = false;
    bool kartta = true;
    int latauksia = 0;
    bool tiimalasi = false; // the pointer while fast-forward runs
    bool latausOnnistuu = true;
    int tilarivinPaivityksia = 0;
    QStringList tapahtumat;
    std::vector<int> latausleveydet;
};

// A fresh game on the doubles, with a settings store and data folder of its own.
class TestiPeli
{
public:
    TestiPeli();
    Peli &operator*() { return *peli; }
    Peli *operator->() { return peli.get(); }

    // A scene of the test's own ("testi"), registered and opened: it covers the map, and the
    // clock runs or stands as asked. Its opens and closes go to nakyma.tapahtumat.
    void avaaTestiKohtaus(bool kelloKay = true);
    // Registers scene `id`: opening it records "id arg" in nakyma.tapahtumat and declines.
    void kirjaaKohtaus(const QString &id);

    QTemporaryDir kansio;
    KasiAikataulu aikataulu;
    SkriptiDialogit dialogit;
    AaniNauhuri aanet;
    MidiNauhuri midi;
    NakymaNauhuri nakyma;
    std::unique_ptr<Asetukset> asetukset;
    std::unique_ptr<Peli> peli;
};

// Paints alue of floor kerros in vari, on the floor as loaded and on its live picture alike (a
// wall that a wipe does not take away).
void MaalaaKerrokseen(Peli &p, int kerros, const QRect &alue, QRgb vari);
