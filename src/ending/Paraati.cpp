#include "ending/Paraati.h"

#include "core/Data.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"

#include <cmath>
#include <numbers>

namespace {
const QString LoppuAlias = QStringLiteral("loppu");
const QString MusaAlias = QStringLiteral("musa");
constexpr int LoppuMusiikki = 301;
constexpr double Pii = std::numbers::pi;
} // namespace

QList<ParaatinHahmo> ParaatinHahmot(const Peli &p)
{
    QList<ParaatinHahmo> l;
    l << ParaatinHahmo{301, QStringLiteral("Eetu Talvio")};
    for (int i = 1; i <= p.hahmoja; ++i)
        hiljaa([&] { l << ParaatinHahmo{p.hahmot[i].kuvasarja + 300, p.hahmot[i].Nimi}; });
    for (int i = 1; i <= p.opettajia; ++i)
        hiljaa([&] { l << ParaatinHahmo{400 + i, QStringLiteral("op. ") + p.opettajat[i].Nimi}; });
    l << ParaatinHahmo{450, QStringLiteral("Rehtori")} << ParaatinHahmo{451, QStringLiteral("Eetun isä")}
      << ParaatinHahmo{452, QStringLiteral("Eetun äiti")}
      << ParaatinHahmo{453, QStringLiteral("Kirjastonhoitaja")};
    return l;
}

QString HyvanLopunTeksti()
{
    return QStringLiteral("selvisit urakastasi kunnialla ja pääsit Eetu Talviona luokaltasi! Kesäloma on "
                          "alkanut, ja tänä iltana lähdette isäsi kanssa ostamaan mopoa hänen "
                          "lapsuudenystävältään.")
           + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Miltähän Eetun elämä lukiossa lähtee käyntiin? Jos peli saa tarpeeksi "
                            "myönteistä palautetta, lukiovuosista voi vielä syntyä pelin toinen osa.");
}

// --- Paraati

Paraati::Paraati(Peli &peli)
    : p(peli)
{
    ajastin_ = p.aikataulu.uusiAjastin([this] { herata(); });
}

Paraati::~Paraati() = default;

double Paraati::Paikka(bool sisaan, int k)
{
    // In: centred on the strip's right edge, the angle from 5π/6 to 3π/2, so the figure comes
    // from beyond the edge and slows to a stop in the middle. Out: centred on the left edge,
    // the angle from π/2 to 7π/6, so it leaves the middle speeding up.
    const double c = sisaan ? std::round(KaistanLeveys - HahmonLeveys / 2) : std::round(-HahmonLeveys / 2);
    const double a = (sisaan ? Pii / 2 + Pii / 3 : Pii / 2) + k * KulmanAskel;
    return c + std::sin(a) * KaistanLeveys / 2;
}

std::int64_t Paraati::tikki() const
{
    return p.aikataulu.nytNs() / TimerinTikkiNs;
}

void Paraati::aloita()
{
    lopeta();
    hahmot_ = ParaatinHahmot(p);
    hahmo_ = -1;
    askelia_ = 0;
    vaihe_ = Vaihe::Ulos;
    k_ = LiukuAskelia;
    // Straight to the first figure.
    etene();
}

void Paraati::lopeta()
{
    ajastin_->pysayta();
    odottaaTikkia_ = false;
    if (kaynnissa())
        vaihe_ = Vaihe::Ei;
}

void Paraati::sivuuta()
{
    if (!kaynnissa())
        return;
    ajastin_->pysayta();
    odottaaTikkia_ = false;
    valmis();
}

void Paraati::valmis()
{
    hahmo_ = -1;
    nimi_.clear();
    vasen_ = KaistanLeveys;
    vaihe_ = Vaihe::Valmis;
    if (muuttui)
        muuttui();
}

void Paraati::odotaTikki()
{
    odotettuTikki_ = tikki();
    odottaaTikkia_ = true;
    const std::int64_t seuraava = (odotettuTikki_ + 1) * TimerinTikkiNs - p.aikataulu.nytNs();
    ajastin_->kerran(int(std::max<std::int64_t>(1, (seuraava + 999'999) / 1'000'000)));
}

void Paraati::herata()
{
    if (!kaynnissa())
        return;
    // The high-score list open over the ending: the parade waits for it.
    if (p.tauot.pitaa(Taukosyy::Dialogi)) {
        ajastin_->kerran(int(TimerinTikkiNs / 1'000'000));
        return;
    }
    // Woken before the timer's reading changed: on to the next tick.
    if (odottaaTikkia_ && tikki() == odotettuTikki_) {
        odotaTikki();
        return;
    }
    odottaaTikkia_ = false;
    etene();
}

void Paraati::etene()
{
    auto asetu = [this](bool sisaan) {
        vasen_ = Paikka(sisaan, k_);
        ++askelia_;
        if (muuttui)
            muuttui();
        odotaTikki();
    };
    switch (vaihe_) {
    case Vaihe::Sisaan:
        if (++k_ < LiukuAskelia) {
            asetu(true);
        } else {
            vaihe_ = Vaihe::Tauko;
            ajastin_->kerran(TaukoMs);
        }
        break;
    case Vaihe::Tauko:
        vaihe_ = Vaihe::Ulos;
        k_ = 0;
        asetu(false);
        break;
    case Vaihe::Ulos:
        if (++k_ < LiukuAskelia) {
            asetu(false);
            break;
        }
        if (++hahmo_ < hahmot_.size()) {
            nimi_ = hahmot_[hahmo_].nimi;
            vaihe_ = Vaihe::Sisaan;
            k_ = 0;
            asetu(true);
        } else {
            valmis();
        }
        break;
    default:
        break;
    }
}

// --- HyvaLoppuKohtaus

HyvaLoppuKohtaus::HyvaLoppuKohtaus(Peli &peli)
    : p(peli)
    , paraati_(peli)
{
    Kohtaus k;
    k.peittaaKartan = true;
    k.kelloKay = false;
    k.avaa = [this](int) { return avaa(); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        if (auki_ && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::HyvaLoppu, k);
}

bool HyvaLoppuKohtaus::avaa()
{
    Proseduuri pr(p, "Private Sub Form_Activate()");
    if (auki_)
        return false;
    auki_ = true;
    if (naytaIkkuna)
        naytaIkkuna();
    vaihe(p, 1, [&] {
        p.midi.sulje(MusaAlias);
        p.midi.sulje(LoppuAlias);
    });
    vaihe(p, 2, [&] {
        p.midi.avaaData(LoppuAlias, HaeData(p, LoppuMusiikki));
        p.midi.soita(LoppuAlias);
    });
    // Once per showing: the parade does not start over when the window is activated again.
    paraati_.aloita();
    return true;
}

void HyvaLoppuKohtaus::sulje()
{
    paraati_.lopeta();
    if (!auki_)
        return;
    auki_ = false;
    hiljaa([&] {
        p.midi.sulje(LoppuAlias);
        // The background music was closed for the ending; the next game starts its play list.
        p.nykyinenmusa = 0;
    });
    if (suljeIkkuna)
        suljeIkkuna();
}
