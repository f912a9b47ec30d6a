#include "activities/Tietokone.h"

#include "activities/Kohtausaika.h"
#include "activities/Tuntiarvosana.h"
#include "core/Haut.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "lessons/Oppitunti.h"

#include <algorithm>

namespace {
constexpr int Kirjastonhoitaja = 453;

QPoint siirto(int suunta)
{
    switch (suunta) {
    case 1:
        return {-1, 0};
    case 2:
        return {0, -1};
    case 3:
        return {1, 0};
    default:
        return {0, 1};
    }
}
} // namespace

Tietokone::Tietokone(Peli &peli, const Oppitunti *tunti)
    : p(peli)
    , tunti_(tunti)
{
    ajastin_ = p.aikataulu.uusiAjastin([this] { askel(); });
    nayttaja_ = p.aikataulu.uusiAjastin([this] {
        Proseduuri pr(p, "Private Sub Form_Activate()");
        if (auki() && naytaIkkuna)
            ::vaihe(p, 2, [&] { naytaIkkuna(); });
    });

    Kohtaus k;
    k.kelloKay = true;
    k.avaa = [this](int tapa) { return avaa(tapa); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        if (auki() && naytaIkkuna)
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Tietokone, k);
}

Tietokone::~Tietokone()
{
    p.kohtaukset.rekisteroi(KohtausId::Tietokone, Kohtaus{});
}

double Tietokone::arvosana(int matopisteet, int lisapisteet)
{
    return std::clamp(4.0 + matopisteet / 100.0 + lisapisteet, 4.0, 10.0);
}

void Tietokone::ilmoita()
{
    if (muuttui)
        muuttui();
}

QList<QPoint> Tietokone::mato() const
{
    QList<QPoint> m;
    for (int i = 1; i <= pituus_ - 1; ++i)
        m << solut_[std::size_t(i)];
    return m;
}

// --- The screen

void Tietokone::tyhjenna(QRgb tausta)
{
    naytto_.tausta = tausta;
    naytto_.rivit = QStringList{QString()};
    naytto_.tekstit.clear();
    naytto_.solut.fill(Naytto::Tausta);
}

void Tietokone::kirjoitaRivi(const QString &teksti)
{
    naytto_.rivit.last() += teksti;
    naytto_.rivit << QString();
}

void Tietokone::kirjoitaKohtaan(int x, int y, const QString &teksti)
{
    naytto_.tekstit << Naytto::Teksti{x, y, teksti};
}

// --- Opening, closing, the timer

bool Tietokone::avaa(int tapa)
{
    Proseduuri pr(p, "Private Sub Form_Activate()");
    if (auki())
        return false;
    tapa_ = tapa == 1 ? 1 : 0;
    kirjoitettu_.clear();
    lopeta_ = false;
    kaantynyt_ = false;
    lisapisteet_ = 0;
    matopisteet_ = 0;
    pituus_ = 0;
    kasvu_ = 0;
    lahto_ = 0;
    tyhjenna(Musta);
    if (tapa_ == 0) {
        muistilappu_ = true;
        poisNakyvissa_ = true;
        kuvake_ = Kirjastonhoitaja;
        kirjautuminen();
    } else {
        // The teacher of the lesson that sent the class here asks; the note stays hidden, so
        // only a player who read it in the library knows the password.
        muistilappu_ = false;
        poisNakyvissa_ = false;
        kuvake_ = 0;
        ::vaihe(p, 1, [&] {
            if (tunti_ && tunti_->huonei() != 0)
                kuvake_ = 400 + AnnaOpettajanIndeksi(p, AnnaLuokanOpettaja(p, tunti_->huonei()));
        });
        vaihe_ = 2;
        // The question comes once the computer is on the screen.
        toimi_ = Toimi::Kysyy;
    }
    ajastin_->kaynnista(AskelMs);
    // The map window takes the keys back when the library door's action returns: the
    // computer comes up right after that, in front and with the keys.
    nayttaja_->kerran(0);
    ilmoita();
    return true;
}

void Tietokone::askel()
{
    Proseduuri pr(p, "Private Sub MatoPeli()");
    if (KohtausSeisoo(p))
        return;
    switch (toimi_) {
    case Toimi::Kysyy:
        kysy();
        break;
    case Toimi::Odottaa:
        if (--odotus_ <= 0)
            jatka(jatko_);
        break;
    case Toimi::Pelaa:
        // The start: the snake stands until an arrow key or the wait is over ("Pois" ends
        // the game at once all the same).
        if (lahto_ > 0 && !lopeta_ && --lahto_ > 0)
            break;
        matoAskel();
        break;
    default:
        break;
    }
}

void Tietokone::odota(int askelia, Jatko jatko)
{
    toimi_ = Toimi::Odottaa;
    odotus_ = askelia;
    jatko_ = jatko;
}

void Tietokone::jatka(Jatko jatko)
{
    switch (jatko) {
    case Jatko::Kirjaudu:
        kirjautuminen();
        break;
    case Jatko::AloitaPeli:
        otsikko();
        break;
    case Jatko::Alusta:
        alusta();
        break;
    case Jatko::PeliOhi:
        if (tapa_ == 1 || lopeta_)
            valmis();
        else
            otsikko();
        break;
    }
    ilmoita();
}

void Tietokone::pois()
{
    if (!auki() || tapa_ != 0)
        return;
    lopeta_ = true;
    // With no game on, the player just leaves.
    if (vaihe_ != 2)
        valmis();
}

void Tietokone::valmis()
{
    Proseduuri pr(p, "Private Sub Lopeta()");
    toimi_ = Toimi::Kiinni;
    ajastin_->pysayta();
    nayttaja_->pysayta();
    ::vaihe(p, 1, [&] {
        if (suljeIkkuna)
            suljeIkkuna();
    });
    // In the lesson this wakes the script up again, and its window takes the keys back.
    p.kohtaukset.suljettu(KohtausId::Tietokone);
    if (tapa_ == 1)
        p.kohtaukset.etualalle();
}

void Tietokone::sulje()
{
    if (!auki())
        return;
    toimi_ = Toimi::Kiinni;
    ajastin_->pysayta();
    nayttaja_->pysayta();
    if (suljeIkkuna)
        suljeIkkuna();
}

// --- The login (library)

void Tietokone::kirjautuminen()
{
    tyhjenna(Musta);
    kirjoitaRivi(QStringLiteral("Verkkoon kirjautuminen"));
    kirjoitaRivi(QStringLiteral("----------------------"));
    kirjoitaRivi(QString());
    naytto_.rivit.last() += QStringLiteral("Anna salasana: ");
    toimi_ = Toimi::Kirjautuu;
    vaihe_ = 1;
    lopeta_ = false;
}

void Tietokone::kirjoita(QChar merkki)
{
    Proseduuri pr(p, "Private Sub pNaytto_KeyPress(KeyAscii As Integer)");
    if (toimi_ != Toimi::Kirjautuu || vaihe_ != 1)
        return;
    if (merkki == QLatin1Char('\r')) {
        kirjoitaRivi(QString());
        // Exactly as typed: letter case counts, spaces are characters.
        if (kirjoitettu_ == salasana()) {
            kirjoitaRivi(QStringLiteral("Salasana oikein!"));
            vaihe_ = 2;
            odota(OikeinAskelia, Jatko::AloitaPeli);
        } else {
            kirjoitaRivi(QStringLiteral("Salasana väärin!"));
            vaihe_ = 3;
            odota(VaarinAskelia, Jatko::Kirjaudu);
        }
        kirjoitettu_.clear();
    } else if (merkki == QLatin1Char('\b')) {
        // Backspace takes back the last character, and its star.
        if (!kirjoitettu_.isEmpty()) {
            kirjoitettu_.chop(1);
            naytto_.rivit.last().chop(1);
        }
    } else {
        kirjoitettu_ += merkki;
        naytto_.rivit.last() += QLatin1Char('*');
    }
    ilmoita();
}

// --- The question (lesson)

void Tietokone::kysy()
{
    Proseduuri pr(p, "Private Sub Form_Activate()");
    // Asked once, when the computer opens; the window's later activations ask nothing.
    toimi_ = Toimi::Odottaa;
    QString vastaus;
    ::vaihe(p, 2, [&] {
        vastaus = p.dialogit.syote(
            QStringLiteral("Nyt olisi erinomainen mahdollisuus loistaa. Opettajalta on unohtunut "
                           "verkon salasana.\r\nJos tiedät sen, kirjoita se tähän, muussa "
                           "tapauksessa paina Peruuta."),
            QStringLiteral("Tolvakko"));
    });
    ::vaihe(p, 3, [&] {
        if (vastaus.isEmpty())
            return;
        if (vastaus.trimmed() == salasana()) {
            p.dialogit.viesti(QStringLiteral("Aivan oikein! 'Tämä näkyy todistuksessa' lupaa opettajasi"));
            lisapisteet_ = 2;
        } else {
            p.dialogit.viesti(QStringLiteral(
                "Ei täsmännyt! Kone lukkiutui ja paikalle jouduttiin kutsumaan teknikko selvittämään "
                "ongelmaa. 'Tämä näkyy todistuksessa' uhkaa opettajasi"));
            lisapisteet_ = -2;
        }
    });
    // A new game or the end of the week may have closed the computer behind the box.
    if (!auki())
        return;
    vaihe_ = 2;
    lopeta_ = false;
    otsikko();
    ilmoita();
}

// --- The snake

void Tietokone::otsikko()
{
    if (lopeta_) {
        valmis();
        return;
    }
    tyhjenna(Sininen);
    kirjoitaKohtaan(10, 9, QStringLiteral("VavazOvov"));
    vaihe_ = 2;
    odota(OtsikkoAskelia, Jatko::Alusta);
}

void Tietokone::alusta()
{
    if (lopeta_) {
        valmis();
        return;
    }
    tyhjenna(Musta);
    pituus_ = 5;
    kasvu_ = 0;
    for (int i = 1; i <= 5; ++i)
        solut_[std::size_t(i)] = QPoint(16, 10 + i);
    suunta_ = 2;
    kaantynyt_ = false;
    matopisteet_ = 0;
    toimi_ = Toimi::Pelaa;
    // The snake first, so that the food does not land on it.
    ruoka_ = QPoint(-1, -1);
    piirra();
    if (!sijoitaRuoka()) {
        peliOhi();
        return;
    }
    // A fair start: the snake stands where it begins until the player's first arrow key, or
    // for three seconds, rather than running into the wall before he has found the keys.
    kirjoitaKohtaan(6, 18, QStringLiteral("Paina nuolinäppäintä"));
    lahto_ = LahtoAskelia;
}

bool Tietokone::sijoitaRuoka()
{
    // The food goes on a free cell of x 1..31, y 1..19. A snake that fills them all ends the
    // game rather than the draw going on for ever.
    int vapaita = 0;
    for (int y = 1; y < Naytto::Korkeus; ++y)
        for (int x = 1; x < Naytto::Leveys; ++x)
            vapaita += naytto_.solu(x, y) == Naytto::Tausta ? 1 : 0;
    if (vapaita == 0)
        return false;
    int x = 0;
    int y = 0;
    do {
        x = int(p.Rnd() * 31) + 1;
        y = int(p.Rnd() * 19) + 1;
    } while (naytto_.solu(x, y) != Naytto::Tausta);
    ruoka_ = QPoint(x, y);
    naytto_.solut[std::size_t(y * Naytto::Leveys + x)] = Naytto::Ruoka;
    return true;
}

void Tietokone::matoAskel()
{
    if (lopeta_) {
        // "Pois" in the middle of a game: no game-over screen, no mark.
        valmis();
        return;
    }
    lahto_ = 0;
    naytto_.tekstit.clear();
    // A meal makes the snake longer one cell a step: the tail stays where it was.
    if (kasvu_ > 0 && pituus_ < EnintaanSoluja) {
        ++pituus_;
        --kasvu_;
    }
    for (int i = pituus_ - 1; i >= 1; --i)
        solut_[std::size_t(i + 1)] = solut_[std::size_t(i)];
    solut_[1] = solut_[2] + siirto(suunta_);
    const QPoint paa = solut_[1];
    if (paa == ruoka_) {
        matopisteet_ += 10;
        kasvu_ += 2;
        if (!sijoitaRuoka()) {
            peliOhi();
            return;
        }
    }
    bool kuoli = paa.x() < 0 || paa.x() > Naytto::Leveys - 1 || paa.y() < 0 || paa.y() > Naytto::Korkeus - 1;
    // The cell erased behind the tail (cell pituus) is free already.
    for (int i = 2; i <= pituus_ - 1 && !kuoli; ++i)
        kuoli = solut_[std::size_t(i)] == paa;
    if (kuoli) {
        peliOhi();
        return;
    }
    piirra();
    kaantynyt_ = false;
    ilmoita();
}

void Tietokone::piirra()
{
    naytto_.solut.fill(Naytto::Tausta);
    for (int i = 1; i <= pituus_ - 1; ++i) {
        const QPoint c = solut_[std::size_t(i)];
        if (c.x() >= 0 && c.x() < Naytto::Leveys && c.y() >= 0 && c.y() < Naytto::Korkeus)
            naytto_.solut[std::size_t(c.y() * Naytto::Leveys + c.x())] = Naytto::Mato;
    }
    if (ruoka_.x() >= 0 && ruoka_.x() < Naytto::Leveys && ruoka_.y() >= 0 && ruoka_.y() < Naytto::Korkeus)
        naytto_.solut[std::size_t(ruoka_.y() * Naytto::Leveys + ruoka_.x())] = Naytto::Ruoka;
}

void Tietokone::nuoli(int suunta)
{
    if (vaihe_ != 2 || kaantynyt_ || suunta < 1 || suunta > 4)
        return;
    // The first arrow sets the standing snake off at the next step.
    if (lahto_ > 0)
        lahto_ = 1;
    // Only the first arrow of a step counts, a refused one too.
    kaantynyt_ = true;
    const bool takaisin = (suunta == 1 && suunta_ == 3) || (suunta == 3 && suunta_ == 1)
                          || (suunta == 2 && suunta_ == 4) || (suunta == 4 && suunta_ == 2);
    if (!takaisin)
        suunta_ = suunta;
}

void Tietokone::peliOhi()
{
    Proseduuri pr(p, "Private Sub MatoPeli()");
    tyhjenna(Punainen);
    kirjoitaKohtaan(10, 9, QStringLiteral("Game Over!"));
    kirjoitaKohtaan(10, 11, QStringLiteral("Pisteet:") + QString::number(matopisteet_));
    if (tapa_ == 1) {
        ::vaihe(p, 1, [&] {
            if (Arvosana *a = tunninArvosana())
                KirjaaAktiviteetinArvosana(*a, arvosana(matopisteet_, lisapisteet_));
        });
    }
    odota(LoppuAskelia, Jatko::PeliOhi);
    ilmoita();
}

Arvosana *Tietokone::tunninArvosana()
{
    // The record of the lesson that sent the class to the computers, by the day and slot its
    // script started in.
    return tunti_ ? AktiviteetinArvosana(p, *tunti_) : nullptr;
}

void Tietokone::asetaMato(const QList<QPoint> &solut, int suunta, QPoint ruoka)
{
    pituus_ = int(std::min<qsizetype>(solut.size(), EnintaanSoluja));
    for (int i = 0; i < pituus_; ++i)
        solut_[std::size_t(i + 1)] = solut[i];
    kasvu_ = 0;
    lahto_ = 0;
    suunta_ = suunta;
    ruoka_ = ruoka;
    kaantynyt_ = false;
    vaihe_ = 2;
    toimi_ = Toimi::Pelaa;
    tyhjenna(Musta);
    piirra();
}
