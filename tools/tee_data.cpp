// tee_data: turns the editable school data sources (UTF-8 text in data/) into the game's exact
// binary and Latin-1 resources.
//
//   tee_data koulu    data/koulu.txt    out/102   school data: pupils, teachers, subjects, timetable
//   tee_data juttelut data/juttelut.txt out/400   chat topics, six CR LF lines each
//   tee_data paikat   data/paikat.txt   out/101   places of the map
//
// koulu.txt and juttelut.txt are blocks: a "[name]" line, then "key = value" lines; a key may
// repeat (palaute). Lines starting with '#' are comments. paikat.txt has one place a line:
// "floor | index | name | x1 | y1 | x2 | y2".
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void kuole(const QString &viesti)
{
    std::fprintf(stderr, "tee_data: %s\n", qPrintable(viesti));
    std::exit(1);
}

struct Lohko
{
    QString nimi;
    int rivi = 0;
    QMultiMap<QString, QString> arvot;
    QStringList jarjestys; // keys in order, repeated keys included

    QString arvo(const QString &avain, bool pakollinen = true) const
    {
        if (!arvot.contains(avain)) {
            if (pakollinen)
                kuole(QStringLiteral("[%1] at line %2 has no '%3'").arg(nimi).arg(rivi).arg(avain));
            return {};
        }
        return arvot.value(avain);
    }
    int luku(const QString &avain, bool pakollinen = true) const
    {
        const QString t = arvo(avain, pakollinen);
        if (t.isEmpty() && !pakollinen)
            return 0;
        bool ok = false;
        const int v = t.toInt(&ok);
        if (!ok)
            kuole(QStringLiteral("[%1] at line %2: '%3' is not a number").arg(nimi).arg(rivi).arg(avain));
        return v;
    }
    QStringList kaikki(const QString &avain) const
    {
        QStringList l = arvot.values(avain);
        std::reverse(l.begin(), l.end()); // QMultiMap gives the latest first
        return l;
    }
};

QString lueTeksti(const QString &polku)
{
    QFile f(polku);
    if (!f.open(QIODevice::ReadOnly))
        kuole(QStringLiteral("cannot read ") + polku);
    return QString::fromUtf8(f.readAll());
}

QList<Lohko> lueLohkot(const QString &polku)
{
    QList<Lohko> lohkot;
    const QStringList rivit = lueTeksti(polku).split(QLatin1Char('\n'));
    for (int i = 0; i < rivit.size(); ++i) {
        const QString r = rivit[i].trimmed();
        if (r.isEmpty() || r.startsWith(QLatin1Char('#')))
            continue;
        if (r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']'))) {
            Lohko l;
            l.nimi = r.mid(1, r.size() - 2).trimmed();
            l.rivi = i + 1;
            lohkot << l;
            continue;
        }
        const qsizetype eq = r.indexOf(QLatin1Char('='));
        if (eq < 0 || lohkot.isEmpty())
            kuole(QStringLiteral("%1:%2: expected 'key = value'").arg(polku).arg(i + 1));
        const QString avain = r.left(eq).trimmed();
        lohkot.last().arvot.insert(avain, r.mid(eq + 1).trimmed());
        lohkot.last().jarjestys << avain;
    }
    return lohkot;
}

QByteArray latin1(const QString &t, const QString &missa)
{
    for (QChar c : t)
        if (c.unicode() > 0xff)
            kuole(QStringLiteral("%1: '%2' is not Latin-1").arg(missa, QString(c)));
    return t.toLatin1();
}

struct Kirjoittaja
{
    QByteArray b;
    void i16(int v)
    {
        if (v < -32768 || v > 32767)
            kuole(QStringLiteral("value %1 does not fit 16 bits").arg(v));
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    }
    void teksti(const QString &t, const QString &missa)
    {
        const QByteArray l = latin1(t, missa);
        i16(int(l.size()));
        b.append(l);
    }
    void nollat(int n) { b.append(QByteArray(n, '\0')); }
};

void kirjoitaTiedosto(const QString &polku, const QByteArray &b)
{
    QFile f(polku);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size())
        kuole(QStringLiteral("cannot write ") + polku);
}

void teeKoulu(const QString &lahde, const QString &kohde)
{
    const QList<Lohko> lohkot = lueLohkot(lahde);
    QList<Lohko> oppilaat, opettajat, aineet;
    const Lohko *lj = nullptr;
    for (const Lohko &l : lohkot) {
        if (l.nimi == QLatin1String("oppilas"))
            oppilaat << l;
        else if (l.nimi == QLatin1String("opettaja"))
            opettajat << l;
        else if (l.nimi == QLatin1String("aine"))
            aineet << l;
        else if (l.nimi == QLatin1String("lukujarjestys"))
            lj = &l;
        else
            kuole(QStringLiteral("unknown block [%1]").arg(l.nimi));
    }
    if (oppilaat.size() > 20 || opettajat.size() > 20 || aineet.size() > 14)
        kuole(QStringLiteral("too many pupils (20), teachers (20) or subjects (14)"));
    if (!lj)
        kuole(QStringLiteral("no [lukujarjestys]"));

    Kirjoittaja k;
    for (int i = 0; i < 20; ++i) {
        if (i >= oppilaat.size()) {
            k.nollat(30);
            continue;
        }
        const Lohko &o = oppilaat[i];
        const QString missa = o.arvo(QStringLiteral("nimi"));
        k.teksti(o.arvo(QStringLiteral("nimi")), missa);
        k.teksti(o.arvo(QStringLiteral("kuvaus")), missa);
        const int x = o.luku(QStringLiteral("x"));
        const int y = o.luku(QStringLiteral("y"));
        k.i16(o.luku(QStringLiteral("kerros")));
        k.i16(x);
        k.i16(y);
        k.i16(x); // vanhax
        k.i16(y); // vanhay
        k.i16(0); // luokkax
        k.i16(0); // luokkay
        k.i16(o.luku(QStringLiteral("kuva")));
        k.i16(o.luku(QStringLiteral("kuvasarja")));
        k.i16(0); // huone
        k.i16(o.luku(QStringLiteral("sukupuoli")));
        k.i16(o.luku(QStringLiteral("alykkyys")));
        k.i16(0); // jumissa
    }
    for (int i = 0; i <= 20; ++i) {
        if (i == 0 || i > opettajat.size()) {
            k.nollat(32);
            continue;
        }
        const Lohko &o = opettajat[i - 1];
        const QString missa = o.arvo(QStringLiteral("nimi"));
        k.teksti(o.arvo(QStringLiteral("nimi")), missa);
        k.i16(o.luku(QStringLiteral("sukupuoli")));
        k.teksti(o.arvo(QStringLiteral("kuvaus")), missa);
        k.teksti(o.arvo(QStringLiteral("luokka")), missa);
        k.i16(o.luku(QStringLiteral("aine")));
        k.teksti(o.arvo(QStringLiteral("genetiivi")), missa);
        k.teksti(o.arvo(QStringLiteral("koodi")), missa);
        k.i16(o.luku(QStringLiteral("luku")));
        const QStringList palautteet = o.kaikki(QStringLiteral("palaute"));
        if (palautteet.size() != 8)
            kuole(QStringLiteral("teacher %1 needs exactly 8 'palaute' lines").arg(missa));
        for (const QString &t : palautteet)
            k.teksti(t, missa);
    }
    for (int i = 0; i <= 14; ++i) {
        if (i == 0 || i > aineet.size()) {
            k.nollat(8);
            continue;
        }
        const Lohko &a = aineet[i - 1];
        const QString missa = a.arvo(QStringLiteral("nimi"));
        k.teksti(a.arvo(QStringLiteral("nimi")), missa);
        k.teksti(a.arvo(QStringLiteral("partitiivi")), missa);
        k.i16(a.luku(QStringLiteral("opettaja")));
        k.i16(a.luku(QStringLiteral("luokka")));
    }
    // The timetable: one line a day of seven subject indices; stored slot by slot.
    const QStringList paivat = {QStringLiteral("ma"), QStringLiteral("ti"), QStringLiteral("ke"),
                                QStringLiteral("to"), QStringLiteral("pe")};
    int taulu[5][7];
    for (int d = 0; d < 5; ++d) {
        const QStringList luvut = lj->arvo(paivat[d]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (luvut.size() != 7)
            kuole(QStringLiteral("timetable day '%1' needs 7 slots").arg(paivat[d]));
        for (int s = 0; s < 7; ++s) {
            bool ok = false;
            taulu[d][s] = luvut[s].toInt(&ok);
            if (!ok || taulu[d][s] < 0 || taulu[d][s] > aineet.size())
                kuole(QStringLiteral("timetable day '%1' slot %2 is not a subject").arg(paivat[d]).arg(s + 1));
        }
    }
    for (int s = 0; s < 7; ++s)
        for (int d = 0; d < 5; ++d)
            k.i16(taulu[d][s]);
    k.i16(int(oppilaat.size()));
    k.i16(int(opettajat.size()));
    k.i16(int(aineet.size()));
    kirjoitaTiedosto(kohde, k.b);
}

void teeJuttelut(const QString &lahde, const QString &kohde)
{
    QByteArray b;
    for (const Lohko &l : lueLohkot(lahde)) {
        if (l.nimi != QLatin1String("aihe"))
            kuole(QStringLiteral("unknown block [%1]").arg(l.nimi));
        const int laji = l.luku(QStringLiteral("laji"));
        if (laji < 1 || laji > 4)
            kuole(QStringLiteral("laji must be 1..4 at line %1").arg(l.rivi));
        QStringList rivit;
        rivit << QString::number(laji) << l.arvo(QStringLiteral("kysymys"));
        for (int t = 1; t <= 4; ++t)
            rivit << l.arvo(QStringLiteral("tyyppi%1").arg(t));
        for (int i = 0; i < rivit.size(); ++i) {
            const QString &r = rivit[i];
            if (r.contains(QLatin1Char('"')))
                kuole(QStringLiteral("a chat line may not contain a double quote (line %1)").arg(l.rivi));
            const QByteArray rivi = i == 0 ? latin1(r, r) : "\"" + latin1(r, r) + "\"";
            if (rivi.size() > 119)
                kuole(QStringLiteral("chat line longer than 119 bytes: %1").arg(r));
            b.append(rivi);
            b.append("\r\n");
        }
    }
    kirjoitaTiedosto(kohde, b);
}

void teePaikat(const QString &lahde, const QString &kohde)
{
    struct P { int x1 = 0, y1 = 0, x2 = 0, y2 = 0; QString nimi; };
    P taulu[21][4]; // [place][floor]
    const QStringList rivit = lueTeksti(lahde).split(QLatin1Char('\n'));
    for (int i = 0; i < rivit.size(); ++i) {
        const QString r = rivit[i].trimmed();
        if (r.isEmpty() || r.startsWith(QLatin1Char('#')))
            continue;
        const QStringList s = r.split(QLatin1Char('|'));
        if (s.size() != 7)
            kuole(QStringLiteral("%1:%2: expected 7 fields").arg(lahde).arg(i + 1));
        const int kerros = s[0].trimmed().toInt();
        const int paikka = s[1].trimmed().toInt();
        if (kerros < 1 || kerros > 3 || paikka < 1 || paikka > 20)
            kuole(QStringLiteral("%1:%2: floor 1..3 and place 1..20").arg(lahde).arg(i + 1));
        P &p = taulu[paikka][kerros];
        p.nimi = s[2].trimmed();
        p.x1 = s[3].trimmed().toInt();
        p.y1 = s[4].trimmed().toInt();
        p.x2 = s[5].trimmed().toInt();
        p.y2 = s[6].trimmed().toInt();
    }
    Kirjoittaja k;
    for (int r = 0; r < 60; ++r) {
        const P &p = taulu[r / 3 + 1][r % 3 + 1];
        k.i16(p.x1);
        k.i16(p.y1);
        k.i16(p.x2);
        k.i16(p.y2);
        k.teksti(p.nimi, p.nimi);
    }
    kirjoitaTiedosto(kohde, k.b);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        kuole(QStringLiteral("usage: tee_data koulu|juttelut|paikat SOURCE OUTPUT"));
    const QString laji = QString::fromLocal8Bit(argv[1]);
    const QString lahde = QString::fromLocal8Bit(argv[2]);
    const QString kohde = QString::fromLocal8Bit(argv[3]);
    if (laji == QLatin1String("koulu"))
        teeKoulu(lahde, kohde);
    else if (laji == QLatin1String("juttelut"))
        teeJuttelut(lahde, kohde);
    else if (laji == QLatin1String("paikat"))
        teePaikat(lahde, kohde);
    else
        kuole(QStringLiteral("unknown kind ") + laji);
    return 0;
}
