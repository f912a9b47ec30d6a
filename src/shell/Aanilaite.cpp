/*
 * Finds the sound module, opens it and makes devices through the factory it exports. Three of the
 * functions share one static record that holds the factory, the file it came from and whether a
 * load was tried. UusiAanilaite searches the program's places only when no load has been tried, so
 * after a failed search it keeps returning null unless LataaAanimoduuli is called again.
 */
#include "shell/Aanilaite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef TOLVAKKO_AANIKANSIO
#define TOLVAKKO_AANIKANSIO "../lib/tolvakko"
#endif

namespace {
using Tehdas = Aanilaite *(*)();

struct Moduuli
{
    Tehdas tehdas = nullptr;
    QString polku;
    bool yritetty = false;
};

Moduuli &moduuli()
{
    static Moduuli m;
    return m;
}

const QString Tiedosto = QStringLiteral("libtolvakko-aani.so");
} // namespace

QStringList AanimoduulinPaikat(const QString &ohjelmanKansio)
{
    const QDir oma(ohjelmanKansio);
    return {oma.absoluteFilePath(Tiedosto),
            QDir::cleanPath(oma.absoluteFilePath(QStringLiteral(TOLVAKKO_AANIKANSIO "/") + Tiedosto))};
}

bool LataaAanimoduuli(const QStringList &paikat)
{
    Moduuli &m = moduuli();
    // Marked before the search, so a failed search also keeps UusiAanilaite from searching again.
    m.yritetty = true;
    if (m.tehdas)
        return true;
    for (const QString &polku : paikat) {
        if (!QFileInfo::exists(polku))
            continue;
        // Never unloaded: the devices it made live on until the program ends.
        QLibrary kirjasto(polku);
        if (!kirjasto.load())
            continue;
        if (auto tehdas = reinterpret_cast<Tehdas>(kirjasto.resolve(AanimoduulinTehdas))) {
            m.tehdas = tehdas;
            m.polku = polku;
            return true;
        }
    }
    return false;
}

QString AanimoduulinPolku()
{
    return moduuli().polku;
}

std::unique_ptr<Aanilaite> UusiAanilaite()
{
    Moduuli &m = moduuli();
    if (!m.yritetty)
        LataaAanimoduuli(AanimoduulinPaikat(QCoreApplication::applicationDirPath()));
    return m.tehdas ? std::unique_ptr<Aanilaite>(m.tehdas()) : nullptr;
}
