#include "activities/Piano.h"

#include "activities/Tuntiarvosana.h"
#include "core/Data.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "lessons/Oppitunti.h"

#include <algorithm>
#include <cmath>

namespace {
const QString NuotitAlias = QStringLiteral("nuotit");
const QString MusaAlias = QStringLiteral("musa");
constexpr std::int64_t NsMs = 1000000;

// Note n of DATA 200 starts n sixteenths in: the sixteenth's length in milliseconds from the
// file's first tempo (a quarter of it), or from the standard 120 beats a minute without one.
double kuudestoistaosa(const QByteArray &midi)
{
    double mikrosekuntia = 500000;
    const qsizetype i = midi.indexOf(QByteArray("\xFF\x51\x03", 3));
    if (i >= 0 && i + 6 <= midi.size()) {
        const auto u = [&](qsizetype j) { return std::uint8_t(midi[j]); };
        mikrosekuntia = double((u(i + 3) << 16) | (u(i + 4) << 8) | u(i + 5));
    }
    return mikrosekuntia / 4 / 1000;
}
} // namespace

const std::array<int, Piano::Nuotteja> Piano::melodia
    = {2, 1, 2, 3, 2, 1, 2, 0, 1, 1, 2, 2, 1, 2, 3, 2, 1, 2, 0, 1, 2};
const QString Piano::Nimet = QStringLiteral("CDEFGAH");
const QString Piano::Nauha
    = QStringLiteral("            E D E F     E D E C  DD E       E D E F     E D E C  DE");
const QString Piano::Savel = QStringLiteral("EDEF EDEC DDE EDEF EDEC DE");
const QString Piano::Ohje
    = QStringLiteral("Pianon koskettimia simuloivat näppäimet F3-F9 kuvan osoittamalla tavalla. Kun olet "
                     "harjoitellut melodiaa tarpeeksi, paina Esitä. Yritä painaa nuottia samaan aikaan, kun "
                     "nuotin nimi osuu siniselle alueelle.");

int Piano::NuotinPisteet(bool oikeaNappain, std::int64_t virheMs)
{
    int pisteet = oikeaNappain ? 5 : 0;
    // Int(10 × |v|) on whole milliseconds: a tenth of a second is 100 of them.
    pisteet += 5 - int(std::abs(virheMs) / 100);
    return std::max(pisteet, 4);
}

std::int64_t Piano::LahinTahti(std::int64_t eMs)
{
    // The first beat comes a second after "Esitä!"; a key half way between two beats
    // belongs to the later one.
    return std::max<std::int64_t>((eMs + TahtiMs / 2) / TahtiMs, 1);
}

std::int64_t Piano::TahtiVirhe(std::int64_t eMs)
{
    return eMs - LahinTahti(eMs) * TahtiMs;
}

double Piano::PianonArvosana(int summa)
{
    return double(100 * summa / Nuotteja) / 100;
}

Piano::Piano(Peli &peli, Oppitunti &oppitunti)
    : p(peli)
    , oppitunti_(oppitunti)
{
    tikki_ = p.aikataulu.uusiAjastin([this] { tikki(); });
    aani_ = p.aikataulu.uusiAjastin([this] {
        p.midi.pysayta(NuotitAlias);
        n_.soiva = -1;
        if (nuotitSuljetaan_)
            suljeNuotit();
        ilmoita();
    });
    timer1_ = p.aikataulu.uusiAjastin([this] { timer1(); });

    // Played in a lesson, whose clock runs on. Opened from the map (the code console) it
    // covers the map as the lesson would.
    Kohtaus k;
    k.kelloKay = true;
    k.avaa = [this](int) { return avaa(); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        if (auki_ && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Piano, k);
}

Piano::~Piano()
{
    p.kohtaukset.rekisteroi(KohtausId::Piano, Kohtaus{});
}

void Piano::ilmoita()
{
    if (muuttui)
        muuttui();
}

bool Piano::avaa()
{
    Proseduuri pr(p, "Private Sub Form_Load()");
    if (auki_)
        return false;
    auki_ = true;
    tila_ = 0;
    nuotti_ = 0;
    tahti_ = 1;
    nuottipisteet_.fill(0);
    lista_.clear();
    arvosana_ = 0;
    nuotitSuljetaan_ = false;
    n_ = Pianonakyma{};
    // The tune to practise from, before the performance scrolls it.
    n_.nauha = Savel;
    vaihe(p, 2, [&] {
        p.midi.pysayta(MusaAlias);
        p.midi.sulje(NuotitAlias);
        const QByteArray nuotit = HaeData(p, 200);
        kuudestoistaosaMs_ = kuudestoistaosa(nuotit);
        p.midi.avaaData(NuotitAlias, nuotit);
    });
    timer1_->kaynnista(Timer1Ms);
    if (naytaIkkuna)
        naytaIkkuna();
    ilmoita();
    return true;
}

void Piano::SoitaNuotti(int nuotti)
{
    Proseduuri pr(p, "Private Sub SoitaNuotti(nuotti As Integer)");
    vaihe(p, 1, [&] {
        p.midi.siirry(NuotitAlias, std::int64_t(std::floor(nuotti * kuudestoistaosaMs_)));
        p.midi.soita(NuotitAlias);
    });
    n_.soiva = nuotti;
    aani_->kerran(AaniMs);
    ilmoita();
}

void Piano::nappain(int k)
{
    Proseduuri pr(p, "Private Sub Form_KeyDown(KeyCode As Integer, Shift As Integer)");
    if (!auki_ || k < 0 || k > 6)
        return;
    SoitaNuotti(k);
    if (tila_ != 2)
        return;
    // The clock first, so that a beat that fell due a moment ago counts.
    paivitaKello();
    const std::int64_t eMs = kulunutNs_ / NsMs;
    // The nearest beat, not the next one: a key just after the beat is as good as one just
    // before it.
    const std::int64_t virhe = TahtiVirhe(eMs);
    const int pisteet = NuotinPisteet(k == melodia[std::size_t(nuotti_)], virhe);
    nuottipisteet_[std::size_t(nuotti_)] = pisteet;
    lista_ << QStringLiteral("%1 %2 %3 %4")
                  .arg(pisteet)
                  .arg(double(virhe) / 1000, 0, 'f', 3)
                  .arg(LahinTahti(eMs))
                  .arg(double(eMs) / 1000, 0, 'f', 3);
    ++nuotti_;
    if (nuotti_ == Nuotteja)
        esitysOhi();
}

void Piano::esitysOhi()
{
    Proseduuri pr(p, "Private Sub Form_KeyDown(KeyCode As Integer, Shift As Integer)");
    int summa = 0;
    for (int s : nuottipisteet_)
        summa += s;
    // The last note rings its moment out before the notes close.
    if (aani_->kaynnissa())
        nuotitSuljetaan_ = true;
    else
        suljeNuotit();
    if (p.musiikkiPaalla)
        p.midi.soita(MusaAlias);
    arvosana_ = PianonArvosana(summa);
    tila_ = 3;
    n_.tila = 3;
    tikki_->pysayta();
    ilmoita();
    vaihe(p, 6, [&] {
        if (Arvosana *a = AktiviteetinArvosana(p, oppitunti_))
            KirjaaAktiviteetinArvosana(*a, arvosana_);
    });
    p.dialogit.viesti(
        QStringLiteral("Opettaja antoi arvosanaksesi sävelten oikeellisuuden ja rytmin perusteella ")
        + ArvosanaTekstina(arvosana_));
}

void Piano::Esita()
{
    if (!auki_ || tila_ != 0)
        return;
    kulunutNs_ = 0;
    edellinenNs_ = p.aikataulu.nytNs();
    seuraavaTahtiNs_ = std::int64_t(TahtiMs) * NsMs;
    nuotti_ = 0;
    tila_ = 2;
    tahti_ = 1;
    lista_.clear();
    n_.tila = 2;
    n_.nauha = Nauha;
    n_.liuku = 0;
    tikki_->kaynnista(TikkiMs);
    ilmoita();
}

void Piano::paivitaKello()
{
    const std::int64_t nyt = p.aikataulu.nytNs();
    // Time while the game is paused is not the performance's.
    if (p.Paivitys)
        kulunutNs_ += nyt - edellinenNs_;
    edellinenNs_ = nyt;
    while (kulunutNs_ >= seuraavaTahtiNs_) {
        seuraavaTahtiNs_ += std::int64_t(TahtiMs) * NsMs;
        ++tahti_;
        SoitaAani(p, Lyonti);
        n_.nauha.remove(0, 2);
    }
}

void Piano::tikki()
{
    if (tila_ != 2) {
        tikki_->pysayta();
        return;
    }
    paivitaKello();
    const std::int64_t tahdissa = kulunutNs_ - (seuraavaTahtiNs_ - std::int64_t(TahtiMs) * NsMs);
    n_.liuku = std::clamp(double(tahdissa) / (double(TahtiMs) * NsMs), 0.0, 1.0);
    ilmoita();
}

void Piano::timer1()
{
    if (!auki_) {
        timer1_->pysayta();
        return;
    }
    if (!p.Paivitys)
        return;
    if (tila_ == 3) {
        lopeta();
        // The lesson's script goes on with its next line; then the window goes, and the
        // lesson comes forward with the keys.
        p.kohtaukset.suljettu(KohtausId::Piano);
        if (suljeIkkuna)
            suljeIkkuna();
        p.kohtaukset.etualalle();
    }
}

void Piano::suljeNuotit()
{
    nuotitSuljetaan_ = false;
    p.midi.sulje(NuotitAlias);
}

void Piano::lopeta()
{
    auki_ = false;
    tikki_->pysayta();
    aani_->pysayta();
    timer1_->pysayta();
    n_.soiva = -1;
    suljeNuotit();
    if (p.musiikkiPaalla)
        p.midi.soita(MusaAlias);
}

void Piano::sulje()
{
    if (!auki_)
        return;
    lopeta();
    if (suljeIkkuna)
        suljeIkkuna();
}
