/*
 * Proseduuri guards nest by saving the previous signature pointer. Destroying them in reverse
 * order of scope restores each caller's name. NaytaVirhe reads the current name when it builds the
 * report.
 */
#include "core/Virhe.h"

#include "core/Peli.h"

Proseduuri::Proseduuri(Peli &p, const char *allekirjoitus)
    : p_(p)
    , edellinen_(p.proseduuri.nimi)
{
    p.proseduuri.nimi = allekirjoitus;
}

Proseduuri::~Proseduuri()
{
    // Back to the caller's name, so that a failure after a call is reported for the caller.
    p_.proseduuri.nimi = edellinen_;
}

QString virheraportinTeksti(int numero, const QString &viesti, const QString &proseduuri, int rivi)
{
    // The report uses CR LF line ends.
    const QString rv = QStringLiteral("\r\n");
    return QStringLiteral("Ohjelman suorituksessa tapahtui odottamaton virhetilanne. Jos haluat auttaa "
                          "ohjelman kehittämisessä, lähetä seuraavat virhetiedot ohjelman tekijälle:")
           + rv + rv + QStringLiteral("Virhenumero: ") + QString::number(numero) + rv
           + QStringLiteral("Virheilmoitus: ") + viesti + rv + QStringLiteral("Virheproseduuri: ") + proseduuri
           + rv + QStringLiteral("Virherivinumero: ") + QString::number(rivi) + rv + rv
           + QStringLiteral("Kun painat OK, ohjelman suoritusta yritetään jatkaa.");
}

QString virheraportinOtsikko()
{
    return QStringLiteral("Virhe ohjelmassa Tolvakko");
}

void NaytaVirhe(Peli &p, int numero, const QString &viesti, int rivi)
{
    // Index failures return before any dialog is built or shown.
    if (numero == Virhenro::Indeksi)
        return;
    p.dialogit.viesti(virheraportinTeksti(numero, viesti, p.proseduuri.teksti(), rivi), virheraportinOtsikko(),
                      Kuvake::Virhe);
}
