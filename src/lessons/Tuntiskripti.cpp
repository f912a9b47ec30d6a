#include "lessons/Tuntiskripti.h"

namespace {

// A line ends with CR LF, a lone CR or a lone LF.
void ohitaRivinloppu(const QByteArray &d, qsizetype &i)
{
    if (i < d.size() && d[i] == '\r')
        ++i;
    if (i < d.size() && d[i] == '\n')
        ++i;
}

bool rivinloppu(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

QStringList LueTuntiRivit(const QByteArray &tavut)
{
    QStringList rivit;
    const qsizetype n = tavut.size();
    const char *d = tavut.constData();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && d[i] == ' ')
            ++i;
        if (i < n && d[i] == '"') {
            // Up to the next quote, even on a later line; then the rest of that line goes.
            const qsizetype alku = ++i;
            while (i < n && d[i] != '"')
                ++i;
            rivit << QString::fromLatin1(d + alku, i - alku);
            if (i < n)
                ++i;
            // The NUL padding after the last line belongs to no line: it is read as an item of its own.
            while (i < n && !rivinloppu(d[i]) && d[i] != '\0')
                ++i;
            ohitaRivinloppu(tavut, i);
        } else {
            const qsizetype alku = i;
            while (i < n && d[i] != ',' && !rivinloppu(d[i]))
                ++i;
            rivit << QString::fromLatin1(d + alku, i - alku);
            if (i < n && d[i] == ',')
                ++i;
            else
                ohitaRivinloppu(tavut, i);
        }
    }
    return rivit;
}

TuntiRivi JaaTuntiRivi(const QString &rivi)
{
    TuntiRivi r;
    const qsizetype p = rivi.indexOf(QLatin1Char('!'));
    if (p < 0)
        return r;
    if (p > 0) {
        const char16_t c = rivi[0].unicode();
        if (c >= u'0' && c <= u'9')
            r.muunnelma = c - u'0';
        r.komento = rivi.mid(1, p - 1);
    }
    r.argumentti = rivi.mid(p + 1);
    return r;
}

TuntiKysymys JaaKysymys(const QString &argumentti)
{
    TuntiKysymys k;
    const QLatin1Char pylvas('|');
    qsizetype p = argumentti.indexOf(pylvas);
    if (p < 0) {
        k.kysymys = argumentti;
        return k;
    }
    k.kysymys = argumentti.left(p);
    qsizetype alku = p + 1;
    for (QString &v : k.vaihtoehdot) {
        if (alku >= argumentti.size())
            break;
        p = argumentti.indexOf(pylvas, alku);
        if (p < 0) {
            v = argumentti.mid(alku);
            alku = argumentti.size();
        } else {
            v = argumentti.mid(alku, p - alku);
            alku = p + 1;
        }
    }
    return k;
}
