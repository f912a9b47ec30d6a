// tee_data: turns the editable school data sources (UTF-8 text in data/) into the game's exact
// binary and Latin-1 resources.
//
//   tee_data koulu    data/koulu.txt    out/102   school data: pupils, teachers, subjects, timetable
//   tee_data juttelut data/juttelut.txt out/400   chat topics, six CR LF lines each
//   tee_data paikat   data/paikat.txt   out/101   places of the map
//   tee_data tunti    data/tunnit/NN.txt out/NN   one lesson script (NN = day × 10 + slot)
//
// koulu.txt and juttelut.txt are blocks: a "[name]" line, then "key = value" lines; a key may
// repeat (palaute). Lines starting with '#' are comments. paikat.txt has one place a line:
// "floor | index | name | x1 | y1 | x2 | y2".
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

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

// --- Lesson scripts.
//
// Source (UTF-8, one item a line; data/tunnit/LUEMINUT.md tells the authors the rest):
//   ; comment            blank lines and lines starting with ';' are skipped
//   s text               the teacher speaks
//   m text               a classmate remarks
//   k question|a|b|c|d|  a question; the first answer is the right one
//   x Name               an activity: Piirto, Koripallo, Piano or Tietokone
//   o [text]             a pause line of its own (its text is never shown)
//   # [text]             the end of the lesson, the last line
// A command may carry a variant digit before it ("2s text"): the line then runs only when the
// lesson's drawn variant (1..4) is that digit. Default 0, always runs.
//
// Output, the bytes the game reads: Latin-1, every item between double quotes, lines ended by
// CR LF; after each s, m, k and x line a pause line "0o!0"; the end line without a line end, then
// NULs up to a multiple of 4 bytes. Every broken rule is reported as "file:line: message".

const QStringList &tunninAktiviteetit()
{
    static const QStringList nimet = {QStringLiteral("Piirto"), QStringLiteral("Koripallo"),
                                      QStringLiteral("Piano"), QStringLiteral("Tietokone")};
    return nimet;
}

// The runner keeps a script in a table of 500 lines; the NUL tail takes one of them.
constexpr int tunninRivejaEnintaan = 499;

// A question "question|a|b|c|d|" written back as the game's "question|a|b|c|d| ", or an error.
QString tunninKysymys(const QString &teksti, QString &virhe)
{
    if (!teksti.endsWith(QLatin1Char('|'))) {
        virhe = QStringLiteral("a question ends with its fourth answer and '|'");
        return {};
    }
    const QStringList osat = teksti.split(QLatin1Char('|'));
    const qsizetype vastauksia = osat.size() - 2;
    if (vastauksia != 4) {
        virhe = QStringLiteral("a question needs exactly four answers, each ended by '|' (found %1); "
                               "'|' may not appear in the question or an answer")
                    .arg(vastauksia);
        return {};
    }
    const QString kysymys = osat[0].trimmed();
    if (kysymys.isEmpty()) {
        virhe = QStringLiteral("the question text is empty");
        return {};
    }
    if (kysymys.count(QLatin1Char('&')) > 1) {
        virhe = QStringLiteral("a question holds at most one '&' (only the first becomes a name)");
        return {};
    }
    QStringList vastaukset;
    for (int i = 1; i <= 4; ++i) {
        const QString v = osat[i].trimmed();
        if (v.isEmpty()) {
            virhe = QStringLiteral("answer %1 is empty").arg(i);
            return {};
        }
        if (v.contains(QLatin1Char('&'))) {
            virhe = QStringLiteral("answer %1 holds '&', which the game would turn into a name").arg(i);
            return {};
        }
        for (int j = 0; j < vastaukset.size(); ++j)
            if (vastaukset[j].compare(v, Qt::CaseInsensitive) == 0) {
                virhe = QStringLiteral("answers %1 and %2 are the same: '%3'").arg(j + 1).arg(i).arg(v);
                return {};
            }
        vastaukset << v;
    }
    return kysymys + QLatin1Char('|') + vastaukset.join(QLatin1Char('|')) + QStringLiteral("| ");
}

void teeTunti(const QString &lahde, const QString &kohde)
{
    QFile f(lahde);
    if (!f.open(QIODevice::ReadOnly))
        kuole(QStringLiteral("cannot read ") + lahde);
    QByteArray tavut = f.readAll();
    if (tavut.startsWith("\xEF\xBB\xBF"))
        tavut.remove(0, 3);
    const QList<QByteArray> lahderivit = tavut.split('\n');

    QStringList virheet;
    auto virhe = [&](int rivi, const QString &viesti) {
        virheet << QStringLiteral("%1:%2: %3").arg(lahde).arg(rivi).arg(viesti);
    };
    const QString tauko = QStringLiteral("0o!0");
    QStringList ulos;
    int loppurivi = 0;
    int viimeinen = 1;
    for (int i = 0; i < lahderivit.size(); ++i) {
        const int nro = i + 1;
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString r = utf8.decode(lahderivit[i]);
        if (utf8.hasError()) {
            virhe(nro, QStringLiteral("not valid UTF-8"));
            continue;
        }
        r = r.trimmed();
        if (r.isEmpty() || r.startsWith(QLatin1Char(';')))
            continue;
        viimeinen = nro;
        if (loppurivi) {
            virhe(nro, QStringLiteral("a line after the end line '#' (line %1)").arg(loppurivi));
            continue;
        }
        bool kelpaa = true;
        for (QChar c : std::as_const(r)) {
            const char16_t u = c.unicode();
            if (u > 0xff) {
                virhe(nro, QStringLiteral("'%1' (U+%2) is not in Latin-1")
                               .arg(QString(c))
                               .arg(uint(u), 4, 16, QLatin1Char('0')));
                kelpaa = false;
            } else if (u < 0x20 || (u >= 0x7f && u <= 0x9f)) {
                virhe(nro, QStringLiteral("control character U+%1").arg(uint(u), 4, 16, QLatin1Char('0')));
                kelpaa = false;
            }
        }
        if (r.contains(QLatin1Char('"'))) {
            virhe(nro, QStringLiteral("a double quote is not allowed (write ' instead)"));
            kelpaa = false;
        }
        if (!kelpaa)
            continue;

        // Head: an optional variant digit, one command character, then a blank or the line end.
        int muunnelma = 0;
        qsizetype k = 0;
        if (r[0] >= QLatin1Char('0') && r[0] <= QLatin1Char('9')) {
            muunnelma = r[0].unicode() - u'0';
            k = 1;
        }
        const QString sana = r.section(QLatin1Char(' '), 0, 0);
        if (k >= r.size() || (k + 1 < r.size() && !r[k + 1].isSpace())) {
            virhe(nro, QStringLiteral("unknown command '%1'").arg(sana));
            continue;
        }
        if (muunnelma > 4) {
            virhe(nro, QStringLiteral("variant digit %1 never runs (the lesson draws 1..4)").arg(muunnelma));
            continue;
        }
        const QChar komento = r[k];
        const QString teksti = r.mid(k + 1).trimmed();
        const QString paa = QString::number(muunnelma) + komento + QLatin1Char('!');
        const bool pylvas = teksti.contains(QLatin1Char('|'));
        switch (komento.unicode()) {
        case u's':
        case u'm':
        case u'x':
            if (teksti.isEmpty()) {
                virhe(nro, QStringLiteral("'%1' needs a text").arg(komento));
                continue;
            }
            if (pylvas) {
                virhe(nro, QStringLiteral("'|' belongs only in a question ('k')"));
                continue;
            }
            if (komento == QLatin1Char('x') && !tunninAktiviteetit().contains(teksti)) {
                virhe(nro, QStringLiteral("unknown activity '%1' (%2)")
                               .arg(teksti, tunninAktiviteetit().join(QStringLiteral(", "))));
                continue;
            }
            ulos << paa + teksti << tauko;
            break;
        case u'k': {
            QString viesti;
            const QString kysymys = tunninKysymys(teksti, viesti);
            if (!viesti.isEmpty()) {
                virhe(nro, viesti);
                continue;
            }
            ulos << paa + kysymys << tauko;
            break;
        }
        case u'o':
            if (pylvas) {
                virhe(nro, QStringLiteral("'|' belongs only in a question ('k')"));
                continue;
            }
            ulos << paa + (teksti.isEmpty() ? QStringLiteral("0") : teksti);
            break;
        case u'#':
            if (pylvas) {
                virhe(nro, QStringLiteral("'|' belongs only in a question ('k')"));
                continue;
            }
            ulos << paa + teksti;
            loppurivi = nro;
            break;
        default:
            virhe(nro, QStringLiteral("unknown command '%1'").arg(sana));
            continue;
        }
    }
    if (virheet.isEmpty()) {
        if (ulos.isEmpty())
            virhe(1, QStringLiteral("the lesson is empty"));
        else if (!loppurivi)
            virhe(viimeinen, QStringLiteral("no end line '#'"));
        else if (ulos.size() > tunninRivejaEnintaan)
            virhe(loppurivi, QStringLiteral("%1 lines with the pauses; the game holds %2")
                                 .arg(ulos.size())
                                 .arg(tunninRivejaEnintaan));
    }
    if (!virheet.isEmpty()) {
        QFile::remove(kohde);
        for (const QString &v : std::as_const(virheet))
            std::fprintf(stderr, "%s\n", qPrintable(v));
        std::exit(1);
    }

    QByteArray b;
    for (int i = 0; i < ulos.size(); ++i) {
        if (i > 0)
            b.append("\r\n");
        b.append('"').append(ulos[i].toLatin1()).append('"');
    }
    b.append(QByteArray((4 - b.size() % 4) % 4, '\0'));
    kirjoitaTiedosto(kohde, b);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        kuole(QStringLiteral("usage: tee_data koulu|juttelut|paikat|tunti SOURCE OUTPUT"));
    const QString laji = QString::fromLocal8Bit(argv[1]);
    const QString lahde = QString::fromLocal8Bit(argv[2]);
    const QString kohde = QString::fromLocal8Bit(argv[3]);
    if (laji == QLatin1String("koulu"))
        teeKoulu(lahde, kohde);
    else if (laji == QLatin1String("juttelut"))
        teeJuttelut(lahde, kohde);
    else if (laji == QLatin1String("paikat"))
        teePaikat(lahde, kohde);
    else if (laji == QLatin1String("tunti"))
        teeTunti(lahde, kohde);
    else
        kuole(QStringLiteral("unknown kind ") + laji);
    return 0;
}
