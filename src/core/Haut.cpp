/*
 * Answers lookups about the school from the tables loaded into Peli: the room a clock time puts
 * the player in, the teacher, subject or pupil for an index or a name, the floor of a room, and
 * what the timetable says now. Name searches ignore case and keep the last match. Room codes above
 * 500 are taken back to the room itself before use. AnnaLuokka and mitaOn share the slot rule of
 * tuntiPaikka: minute 46 and on is a break, and hour 12 is lunch.
 */
#include "core/Haut.h"

#include "core/Aika.h"
#include "core/Peli.h"
#include "core/Virhe.h"

int luvuksi(const QString &t)
{
    // Val(): the leading number of a text, 0 when there is none.
    QString s = t.trimmed();
    // " -12ab" trims to "-12ab", the sign and two digits are kept, and the result is -12; "abc"
    // keeps nothing, and toInt of empty text gives 0.
    int i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    while (i < s.size() && s[i].isDigit())
        ++i;
    return s.left(i).toInt();
}

int tuntiPaikka(double aika)
{
    const int h = Aika::tunti(aika);
    if (h < 8 || h > 15 || h == 12)
        return 0;
    // Hour 9 gives slot 2, 13 gives 5 and 15 gives 7.
    return h <= 11 ? h - 7 : h - 8;
}

int AnnaLuokka(Peli &p, double alaika)
{
    Proseduuri pr(p, "Function AnnaLuokka(Optional alaika) As Integer");
    int tulos = 0;
    vaihe(p, 1, [&] {
        const int h = Aika::tunti(alaika);
        const int m = Aika::minuutti(alaika);
        // The order matters: minute 46 and on is a break (1) even at hour 12, and only after that
        // does hour 12 mean the canteen (2).
        if (h < 7 || h >= 16) {
            tulos = 0;
        } else if (m >= 46) {
            tulos = 1;
        } else if (h == 12) {
            tulos = 2;
        } else {
            // Any other time gives the classroom text of the teacher of today's subject in that
            // slot, so 9:30 uses slot 2 and a classroom "204" gives 204.
            const int slot = h <= 11 ? h - 7 : h - 8;
            const Aine &aine = p.aineet[p.lukujarjestys(p.paiva, slot)];
            tulos = luvuksi(p.opettajat[aine.opettaja].luokka);
        }
    });
    return tulos;
}

int AnnaLuokka(Peli &p)
{
    return AnnaLuokka(p, p.aika);
}

QString AnnaLuokanOpettaja(Peli &p, int luokkai)
{
    Proseduuri pr(p, "Function AnnaLuokanOpettaja(luokkai As Integer) As String");
    // Every entry is scanned, so a later teacher with the same classroom replaces an earlier one,
    // and "(ei)" stays when none matches.
    QString tulos = QStringLiteral("(ei)");
    vaihe(p, 1, [&] {
        for (int i = 1; i <= p.aineita; ++i)
            if (luvuksi(p.opettajat[i].luokka) == luokkai)
                tulos = p.opettajat[i].Nimi;
    });
    return tulos;
}

int AnnaAineenIndeksi(Peli &p, const QString &aineennimi)
{
    Proseduuri pr(p, "Function AnnaAineenIndeksi(aineennimi As String) As Integer");
    int tulos = 0;
    vaihe(p, 1, [&] {
        for (int i = 1; i <= p.aineita; ++i)
            if (p.aineet[i].Nimi.compare(aineennimi, Qt::CaseInsensitive) == 0)
                tulos = i;
    });
    return tulos;
}

int AnnaOpettajanIndeksi(Peli &p, const QString &opettajanimi)
{
    Proseduuri pr(p, "Function AnnaOpettajanIndeksi(opettajanimi As String) As Integer");
    int tulos = 0;
    vaihe(p, 1, [&] {
        for (int i = 1; i <= p.aineita; ++i)
            if (p.opettajat[i].Nimi.compare(opettajanimi, Qt::CaseInsensitive) == 0)
                tulos = i;
    });
    return tulos;
}

int AnnaHahmonIndeksi(Peli &p, const QString &hahmonimi)
{
    Proseduuri pr(p, "Function AnnaHahmonIndeksi(hahmonimi As String) As Integer");
    // This name gets 0 before the table is searched, and a name not found gives -1, so here 0
    // never means missing.
    if (hahmonimi.compare(QStringLiteral("eetu talvio"), Qt::CaseInsensitive) == 0)
        return 0;
    int tulos = -1;
    vaihe(p, 1, [&] {
        for (int i = 1; i <= p.hahmoja; ++i)
            if (p.hahmot[i].Nimi.compare(hahmonimi, Qt::CaseInsensitive) == 0)
                tulos = i;
    });
    return tulos;
}

QString AnnaHahmonNimi(Peli &p, int hahmoi)
{
    Proseduuri pr(p, "Function AnnaHahmonNimi(hahmoi As Integer) As String");
    // Index 0 gives back the same fixed name, matching AnnaHahmonIndeksi.
    if (hahmoi == 0)
        return QStringLiteral("Eetu Talvio");
    QString tulos;
    vaihe(p, 1, [&] { tulos = p.hahmot[hahmoi].Nimi; });
    return tulos;
}

QString AnnaHuoneenNimi(Peli &, int huonei)
{
    // Leaving codes name the room that was left: 704 gives "Luokka 204" and 800 gives
    // "Urheilukenttä".
    if (huonei > 500)
        huonei -= 500;
    switch (huonei) {
    case 0:
        return QStringLiteral("(ei)");
    case 300:
        return QStringLiteral("Urheilukenttä");
    case 2:
        return QStringLiteral("Ruokala");
    case 3:
        return QStringLiteral("Kirjasto");
    case 4:
        return QStringLiteral("Opettajainhuone");
    case 5:
        return QStringLiteral("Rehtorin kanslia");
    case 6:
        return QStringLiteral("Koripalloteline");
    default:
        return QStringLiteral("Luokka ") + QString::number(huonei);
    }
}

int AnnaHuoneenIndeksi(Peli &, const QString &huonenimi)
{
    const QString n = huonenimi.toLower();
    if (n == QLatin1String("kirjasto"))
        return 3;
    if (n == QLatin1String("ruokala"))
        return 2;
    // Both numbered staff room names map to the single code 4.
    if (n == QLatin1String("opettajainhuone (1)") || n == QLatin1String("opettajainhuone (2)")
        || n == QLatin1String("opettajainhuone"))
        return 4;
    if (n == QLatin1String("rehtorin kanslia"))
        return 5;
    if (n == QStringLiteral("urheilukenttä"))
        return 300;
    if (n == QLatin1String("koripalloteline"))
        return 6;
    // Any other name is read as a classroom from its last three characters: "Luokka 109" gives
    // 109, and three characters that do not start with a number give 0.
    return luvuksi(huonenimi.right(3));
}

int AnnaHuoneenKerros(Peli &, int &huonei)
{
    // The 500 is also taken off the caller's variable, since it is passed by reference.
    if (huonei > 500)
        huonei -= 500;
    // Rooms 201..299 and the library are on floor 2; every other code, the sports field included,
    // is floor 1.
    if ((huonei >= 201 && huonei <= 299) || huonei == 3)
        return 2;
    return 1;
}

int HahmojaHuoneessa(Peli &p, int huonei)
{
    Proseduuri pr(p, "Function HahmojaHuoneessa(huonei As Integer) As Integer");
    int n = 0;
    // The player counts too when standing in the room.
    if (p.huone == huonei)
        ++n;
    vaihe(p, 1, [&] {
        for (int i = 1; i <= p.hahmoja; ++i)
            if (p.hahmot[i].huone == huonei)
                ++n;
    });
    return n;
}

QString ViikonPaiva(int jnumero)
{
    static const char *const nimet[] = {"maanantai", "tiistai", "keskiviikko", "torstai",
                                        "perjantai", "lauantai", "sunnuntai"};
    if (jnumero < 1 || jnumero > 7)
        return {};
    return QString::fromLatin1(nimet[jnumero - 1]);
}

QString SievennaMinuutit(int fminuutit)
{
    // 135 gives "2 h 15 min", 45 gives "45 min" and 60 gives "1 h 0 min".
    const int h = fminuutit / 60;
    const int m = fminuutit % 60;
    if (h != 0)
        return QString::number(h) + QStringLiteral(" h ") + QString::number(m) + QStringLiteral(" min");
    return QString::number(m) + QStringLiteral(" min");
}

namespace {
// What is on at `aika`: "vapaa-aikaa", "välitunti", "ruokatunti" or the subject's partitive.
QString mitaOn(Peli &p, double aika)
{
    const int h = Aika::tunti(aika);
    const int m = Aika::minuutti(aika);
    if (h < 8 || h >= 16)
        return QStringLiteral("vapaa-aikaa");
    if (m >= 46)
        return QStringLiteral("välitunti");
    if (h == 12)
        return QStringLiteral("ruokatunti");
    // A free slot has no subject: it is a free period.
    const int aine = p.lukujarjestys(p.paiva, tuntiPaikka(aika));
    if (aine == 0)
        return QStringLiteral("hyppytunti");
    return p.aineet[aine].partitiivi;
}
} // namespace

QString lukujarjestysTieto(Peli &p)
{
    Proseduuri pr(p, "Private Sub Timer1_Timer()");
    QString tieto;
    vaihe(p, 1, [&] { tieto = QStringLiteral("Sinulla on tällä hetkellä ") + mitaOn(p, p.aika) + QLatin1Char('.'); });
    vaihe(p, 2, [&] {
        // The second sentence looks ahead by adding 300 to the clock time through Aika::lisaa, and
        // the text calls this five minutes.
        tieto += QStringLiteral(" 5 minuutin kuluttua sinulla on ") + mitaOn(p, Aika::lisaa(p.aika, 300))
                 + QLatin1Char('.');
    });
    return tieto;
}
