/*
 * Runs the canteen lunch. Opening it shows a message on the map and waits for a transition timer;
 * once the scene is no longer standing still, a random dish is dealt and its window is shown. The
 * player then guesses the dish's letters, hangman style. Each wrong pick costs one unit of water,
 * and a one-second timer counts how long the round takes. When the round ends, the water goes into
 * the player's drink, a time bonus may be paid, the clock moves on to 12:45, and the pupils are
 * sent back out.
 */
#include "activities/Ruokailu.h"

#include "activities/Kohtausaika.h"
#include "core/Aika.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Piirto.h"

namespace {
constexpr int Ruokala = 2;
// How long the transition timer waits before trying again while the scene stands still.
constexpr int UusiYritysMs = 50;
} // namespace

Ruokailu::Ruokailu(Peli &peli)
    : p(peli)
{
    // Fires SiirtymaMs after avaa. It does nothing if the scene was closed meanwhile, or if the
    // game is already dealt, so a late shot cannot deal a second dish.
    siirtyma_ = p.aikataulu.uusiAjastin([this] {
        if (!auki_ || pelissa_)
            return;
        // It keeps rescheduling itself every 50 ms until KohtausSeisoo clears.
        if (KohtausSeisoo(p))
            siirtyma_->kerran(UusiYritysMs);
        else
            naytaRuokala();
    });
    ajastin_ = p.aikataulu.uusiAjastin([this] { sekunti(); });

    // The clock runs through lunch, which ends at 12:45 at the earliest.
    Kohtaus k;
    k.kelloKay = true;
    k.piilottaaKartanItse = true;
    k.avaa = [this](int) { return avaa(); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        if (pelissa_ && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Ruokala, k);
}

Ruokailu::~Ruokailu()
{
    p.kohtaukset.rekisteroi(KohtausId::Ruokala, Kohtaus{});
}

const QStringList &Ruokailu::ruokalajit()
{
    // Built once, on first use, and shared by every instance. aloita indexes it from 0.
    static const QStringList lista = {
        QStringLiteral("makkarakastike"),   QStringLiteral("hernekeitto"),
        QStringLiteral("kalapuikot"),       QStringLiteral("kalapyörykät"),
        QStringLiteral("kalapihvit"),       QStringLiteral("ohrapuuro"),
        QStringLiteral("kasvispihvit"),     QStringLiteral("lihakeitto"),
        QStringLiteral("uunimakkara"),      QStringLiteral("makkarapata"),
        QStringLiteral("kalakeitto"),       QStringLiteral("jauheliharisotto"),
        QStringLiteral("jauhelihakastike"), QStringLiteral("gulassikeitto"),
        QStringLiteral("piparjuuriturska"), QStringLiteral("uunikala"),
        QStringLiteral("maksapata"),        QStringLiteral("stroganov"),
        QStringLiteral("pyttipannu"),       QStringLiteral("tilliliha"),
        QStringLiteral("lohikeitto"),       QStringLiteral("makaronilaatikko"),
        QStringLiteral("nakkikeitto"),      QStringLiteral("riisipuuro"),
        QStringLiteral("broilerikastike"),  QStringLiteral("lasagne"),
        QStringLiteral("minestronekeitto"), QStringLiteral("veriohukaiset"),
        QStringLiteral("lihapyörykät"),     QStringLiteral("lihapihvit"),
        QStringLiteral("kasvisvuoka"),      QStringLiteral("kinkkukiusaus"),
        QStringLiteral("makkarakiusaus"),   QStringLiteral("silakkaruoka"),
        QStringLiteral("pinaattikeitto"),   QStringLiteral("kasvissosekeitto"),
    };
    return lista;
}

QString Ruokailu::viesti(int vesi)
{
    // Eight or more units is the top message, 5 to 7 the middle one, and anything below 5 the last
    // one.
    if (vesi >= 8)
        return QStringLiteral("Hienoa! Sait niin paljon vettä, että se riittää koko koulupäivän ajaksi.");
    if (vesi >= 5)
        return QStringLiteral("Jäit hieman janoiseksi. Ehkä kannattaa käydä kola-automaatilla välitunnilla.");
    return QStringLiteral(
        "Nyt et kyllä saanut tarpeeksi vettä. Toivottavasti löytyy rahaa juoma-automaatille.");
}

bool Ruokailu::avaa()
{
    Proseduuri pr(p, "Public Sub MeneRuokalaan()");
    if (auki_)
        return false;
    auki_ = true;
    pelissa_ = false;
    vaihe(p, 1, [&] { KirjoitaKarttaan(p, QStringLiteral("Siirrytään ruokalaan...")); });
    // The canteen itself appears only when this timer fires, through naytaRuokala.
    siirtyma_->kerran(SiirtymaMs);
    return true;
}

void Ruokailu::naytaRuokala()
{
    Proseduuri pr(p, "Public Sub MeneRuokalaan()");
    // The game is dealt before the window shows, so that its first picture is this lunch's.
    // The one random sequence goes on: no reseeding here.
    aloita(p.Rnd.valitse(int(ruokalajit().size())) - 1);
    vaihe(p, 3, [&] {
        if (naytaIkkuna)
            naytaIkkuna();
    });
    vaihe(p, 4, [&] {
        p.huone = Ruokala;
        if (p.nakyma)
            p.nakyma->naytaKarttaIkkuna(false);
    });
}

void Ruokailu::aloita(int ruokalaji)
{
    Proseduuri pr(p, "Private Sub Form_Activate()");
    // An index outside the list falls back to the first dish rather than an empty word.
    sana_ = ruokalajit().value(ruokalaji, ruokalajit().first());
    kaytetyt_.clear();
    sekunnit_ = 0;
    vesi_ = TayttaVesi;
    pelissa_ = true;
    ajastin_->kaynnista(SekuntiMs);
    if (muuttui)
        muuttui();
}

void Ruokailu::sekunti()
{
    // Seconds that pass while the scene stands still are not counted towards the bonus time.
    if (!pelissa_ || KohtausSeisoo(p))
        return;
    ++sekunnit_;
}

QString Ruokailu::sanaNakyvissa() const
{
    QString t;
    // For example, with sana_ "lasagne" and only 'a' picked, this gives "_ a _ a _ _ _ ".
    for (QChar c : sana_)
        t += kaytetyt_.contains(c) ? QString(c) + QLatin1Char(' ') : QStringLiteral("_ ");
    return t;
}

bool Ruokailu::ratkaistu() const
{
    for (QChar c : sana_)
        if (!kaytetyt_.contains(c))
            return false;
    // An empty word would pass the loop trivially, so it never counts as solved.
    return !sana_.isEmpty();
}

void Ruokailu::valitse(int kohta)
{
    Proseduuri pr(
        p, "Private Sub pKirjaimet_MouseDown(Button As Integer, Shift As Integer, X As Single, Y As Single)");
    const QString kirjaimet = this->kirjaimet();
    // kohta is 1-based, so it counts from 1 to kirjaimet().size().
    if (!pelissa_ || kohta < 1 || kohta > kirjaimet.size())
        return;
    const QChar c = kirjaimet[kohta - 1];
    // A letter is recorded only once, but the water check below runs on every pick.
    if (!kaytetyt_.contains(c))
        kaytetyt_ += c;
    // A wrong letter spills water every time it is picked, the second time too.
    if (!sana_.contains(c))
        --vesi_;
    if (muuttui)
        muuttui();
    // Either ending goes through loppu. vesi_ drops by one per wrong pick and the round stops as
    // soon as it is no longer positive.
    if (ratkaistu() || vesi_ <= 0)
        loppu();
}

void Ruokailu::loppu()
{
    Proseduuri pr(p, "Private Sub Loppu()");
    pelissa_ = false;
    ajastin_->pysayta();
    // Each unit of water left adds 10 to p.juoma.
    vaihe(p, 1, [&] { p.juoma += vesi_ * 10; });
    vaihe(p, 2, [&] { p.dialogit.viesti(viesti(vesi_)); });
    vaihe(p, 3, [&] {
        // The bonus needs both a time under BonusAika and some water left, so a round lost by
        // thirst earns nothing however fast it was.
        if (sekunnit_ < BonusAika && vesi_ != 0) {
            VaihdaRahat(p, 3);
            p.dialogit.viesti(
                QStringLiteral("Ratkaisit sanan alle 20 sekunnissa, saat 3 euron lisän rahoihisi!"));
        }
    });
    vaihe(p, 4, [&] {
        p.huone = 0;
        // Lunch ends at a quarter to one: the clock goes on to it, never back (a late lunch
        // finished after it leaves the clock as it is).
        const double vartti = Aika::hms(12, 45, 0);
        if (Aika::sekunnit(p.aika) < Aika::sekunnit(vartti))
            p.aika = vartti;
        // The pupils leave the canteen as their spots in the corridor free up. The canteen lets
        // them out at a quarter to one by itself: those gone into the one o'clock lesson's room
        // already stay there.
        for (int i = 1; i <= p.hahmoja; ++i) {
            Hahmo &h = p.hahmot[i];
            // Pupils in the corridor, in the canteen, or already being let out (above 500) are
            // marked as leaving the canteen. Pupils in any other room keep it.
            if (h.huone == 0 || h.huone == Ruokala || h.huone > 500)
                h.huone = Ruokala + 500;
        }
        if (suljeIkkuna)
            suljeIkkuna();
    });
    // These steps run after the script's staged steps, so the scene is reported closed only once
    // the record and the dialogs are done.
    auki_ = false;
    p.kohtaukset.suljettu(KohtausId::Ruokala);
    if (p.nakyma)
        p.nakyma->paivitaTilarivi();
}

void Ruokailu::sulje()
{
    if (!auki_)
        return;
    // Both timers are stopped so that a pending transition or second tick cannot fire after an
    // outside close.
    siirtyma_->pysayta();
    ajastin_->pysayta();
    if (pelissa_ && suljeIkkuna)
        suljeIkkuna();
    pelissa_ = false;
    auki_ = false;
    if (p.huone == Ruokala)
        p.huone = 0;
}
