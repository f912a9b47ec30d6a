#include "kulku/Koodit.h"

#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Tilarivi.h"
#include "core/Virhe.h"
#include "kulku/Kulku.h"
#include "map/Liike.h"

#include <cmath>

namespace {
// The school day the clock may be set to: from the morning's start to the last lesson's end.
const double PaivaAlkaa = Aika::hms(7, 50, 0);
const double PaivaLoppuu = Aika::hms(15, 45, 59);
constexpr double EnintaanMinuutteja = 8 * 60;
constexpr double EnintaanEuroja = 1000;

// A number as the console reads it: digits with "." as the decimal point from the start of
// the text, stopping at the first character that does not belong ("0,5" reads as 0); text
// that is no number reads as 0.
bool numero(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

double luku(const QString &teksti)
{
    qsizetype i = 0;
    while (i < teksti.size() && teksti[i].isSpace())
        ++i;
    const qsizetype alku = i;
    if (i < teksti.size() && (teksti[i] == QLatin1Char('+') || teksti[i] == QLatin1Char('-')))
        ++i;
    qsizetype numeroita = 0;
    for (; i < teksti.size() && numero(teksti[i]); ++i)
        ++numeroita;
    if (i < teksti.size() && teksti[i] == QLatin1Char('.'))
        for (++i; i < teksti.size() && numero(teksti[i]); ++i)
            ++numeroita;
    return numeroita > 0 ? teksti.mid(alku, i - alku).toDouble() : 0.0;
}

// A time of day "h:mm" or "h:mm:ss" (the hour in one or two digits), blanks around it allowed.
bool kellonaika(const QString &teksti, int &h, int &min, int &s)
{
    const QStringList osat = teksti.trimmed().split(QLatin1Char(':'));
    auto numerot = [](const QString &osa, int pienin, int suurin, int &arvo) {
        if (osa.size() < pienin || osa.size() > suurin)
            return false;
        arvo = 0;
        for (QChar c : osa) {
            if (!numero(c))
                return false;
            arvo = arvo * 10 + (c.unicode() - '0');
        }
        return true;
    };
    s = 0;
    return (osat.size() == 2 || osat.size() == 3) && numerot(osat[0], 1, 2, h) && numerot(osat[1], 2, 2, min)
           && (osat.size() == 2 || numerot(osat[2], 2, 2, s));
}

void kieltaydy(Peli &p, const QString &syy)
{
    p.dialogit.viesti(syy, QStringLiteral("Koodit"), Kuvake::Varoitus);
}

void avaa(Peli &p, const QString &id, int arg = 0)
{
    if (!p.kohtaukset.avaa(id, arg))
        kieltaydy(p, QStringLiteral("Tätä ei voi avata nyt."));
}
} // namespace

void KoodiMoodi(Peli &p, Kulku &kulku)
{
    if (p.komentorivi != QLatin1String(Koodit::Sana))
        return;
    const QString syote = p.dialogit.syote(QStringLiteral("Kirjoita koodit tähän:"), QString());
    SuoritaKoodi(p, kulku, syote);
}

void SuoritaKoodi(Peli &p, Kulku &kulku, const QString &syote)
{
    Proseduuri pr(p, "Public Sub KoodiMoodi()");
    const QString koodi = syote.left(3);
    const QString arg = syote.mid(3);
    // Whatever was typed, the game is marked.
    p.pelinumero = Koodit::Merkitty;

    if (koodi == QLatin1String("aik")) {
        const double m = luku(arg);
        if (m < 0 || m > EnintaanMinuutteja) {
            kieltaydy(p, QStringLiteral("Kellon voi siirtää eteenpäin 0–%1 minuuttia.").arg(int(EnintaanMinuutteja)));
            return;
        }
        // The clock's tick does nothing while the game stands; say so rather than nothing.
        if (!p.Paivitys) {
            kieltaydy(p, p.tauot.pitaa(Taukosyy::Pelaaja)
                             ? QStringLiteral("Peli on pysäytetty: kello ei käy, ennen kuin jatkat peliä.")
                             : QStringLiteral("Kello ei käy nyt, joten sitä ei voi siirtää."));
            return;
        }
        const int n = int(std::lround(m * 30));
        for (int i = 0; i < n && p.Paivitys; ++i)
            kulku.PaivitaAikaM();
    } else if (koodi == QLatin1String("tim")) {
        int h = -1, min = -1, s = 0;
        const bool kelpaa = kellonaika(arg, h, min, s);
        const double aika = Aika::hms(h, min, s);
        if (!kelpaa || min > 59 || s > 59 || aika < PaivaAlkaa || aika > PaivaLoppuu) {
            kieltaydy(p, QStringLiteral("Anna kellonaika koulupäivän ajalta (7:50–15:45), esimerkiksi 8:55."));
            return;
        }
        p.aika = aika;
        TaytaTilarivi(p);
        if (p.nakyma)
            p.nakyma->paivitaTilarivi();
    } else if (koodi == QLatin1String("ker")) {
        if (!p.kohtaukset.karttaNakyvissa()) {
            kieltaydy(p, QStringLiteral("Kerrosta voi vaihtaa vain kartalla."));
            return;
        }
        VaihdaKerros(p, 0, p.kerros == 1 ? 2 : 1);
    } else if (koodi == QLatin1String("pai")) {
        if (p.paiva >= 5) {
            kieltaydy(p, QStringLiteral("Perjantain jälkeen ei ole koulupäivää."));
            return;
        }
        ++p.paiva;
    } else if (koodi == QLatin1String("luo")) {
        const int luokka = AnnaLuokka(p, Aika::lisaa(p.aika, 300));
        if (luokka < 100) {
            kieltaydy(p, QStringLiteral("Nyt ei ole oppituntia."));
            return;
        }
        avaa(p, KohtausId::Oppitunti, luokka);
    } else if (koodi == QLatin1String("kor")) {
        avaa(p, KohtausId::Koripallo, 0);
    } else if (koodi == QLatin1String("kot")) {
        avaa(p, KohtausId::Koripallo, 1);
    } else if (koodi == QLatin1String("rah")) {
        const double e = luku(arg);
        if (std::fabs(e) > EnintaanEuroja) {
            kieltaydy(p, QStringLiteral("Rahaa voi lisätä tai ottaa pois enintään %1 euroa kerralla.")
                             .arg(int(EnintaanEuroja)));
            return;
        }
        // Straight into the purse, without the money sound; cut to ten-thousandths.
        p.rahat += euroina(e);
    } else if (koodi == QLatin1String("pia")) {
        avaa(p, KohtausId::Piano, 0);
    } else if (koodi == QLatin1String("pii")) {
        avaa(p, KohtausId::Piirto, 0);
    } else if (koodi == QLatin1String("tie")) {
        // In the mode it was last given: the library, or the computing lesson's (as practice).
        avaa(p, KohtausId::Tietokone, p.kohtaukset.viimeArg(KohtausId::Tietokone));
    } else if (koodi == QLatin1String("lop")) {
        avaa(p, KohtausId::Todistus, 0);
    } else if (koodi == QLatin1String("loh")) {
        avaa(p, KohtausId::HyvaLoppu, 0);
    } else if (koodi == QLatin1String("lol")) {
        // In its current mode: the one it was last shown in (the failed year before any).
        avaa(p, KohtausId::HuonoLoppu, p.kohtaukset.viimeArg(KohtausId::HuonoLoppu));
    } else if (koodi == QLatin1String("nes")) {
        avaa(p, KohtausId::HuonoLoppu, 1);
    } else if (koodi == QLatin1String("myo")) {
        avaa(p, KohtausId::HuonoLoppu, 2);
    } else if (koodi == QLatin1String("ruo")) {
        avaa(p, KohtausId::Ruokala, 0);
    } else if (!syote.isEmpty()) {
        kieltaydy(p, QStringLiteral("Tuntematon koodi: %1").arg(koodi));
    }
}
