#include "kulku/Koodit.h"

#include "core/Aika.h"
#include "core/Haut.h"
#include "core/Kohtaukset.h"
#include "core/Peli.h"
#include "core/Tilarivi.h"
#include "core/Virhe.h"
#include "kulku/Kulku.h"
#include "map/Liike.h"

#include <QRegularExpression>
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
double luku(const QString &teksti)
{
    static const QRegularExpression alku(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = alku.match(teksti);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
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
        const int n = int(std::lround(m * 30));
        for (int i = 0; i < n && p.Paivitys; ++i)
            kulku.PaivitaAikaM();
    } else if (koodi == QLatin1String("tim")) {
        static const QRegularExpression muoto(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*$"));
        const QRegularExpressionMatch m = muoto.match(arg);
        const int h = m.hasMatch() ? m.captured(1).toInt() : -1;
        const int min = m.hasMatch() ? m.captured(2).toInt() : -1;
        const int s = m.hasMatch() && !m.captured(3).isEmpty() ? m.captured(3).toInt() : 0;
        const double aika = Aika::hms(h, min, s);
        if (!m.hasMatch() || min > 59 || s > 59 || aika < PaivaAlkaa || aika > PaivaLoppuu) {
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
        avaa(p, KohtausId::Tietokone, 0);
    } else if (koodi == QLatin1String("lop")) {
        avaa(p, KohtausId::Todistus, 0);
    } else if (koodi == QLatin1String("loh")) {
        avaa(p, KohtausId::HyvaLoppu, 0);
    } else if (koodi == QLatin1String("lol")) {
        avaa(p, KohtausId::HuonoLoppu, 0);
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
