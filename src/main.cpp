// Tolvakko: the last school week of spring.
#include "core/Data.h"
#include "core/Peli.h"
#include "core/QtAikataulu.h"
#include "shell/Asetukset.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "shell/ikkunat/QtDialogit.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>

namespace {
// Until the sound output is in place the game runs silent.
class HiljainenAani : public Aanet
{
public:
    void soita(int, const QByteArray &) override {}
};

class EiMidia : public MidiSoitin
{
public:
    void avaa(const QString &, const QString &) override {}
    void avaaData(const QString &, const QByteArray &) override {}
    void soita(const QString &) override {}
    void pysayta(const QString &) override {}
    void sulje(const QString &) override {}
    void siirry(const QString &, std::int64_t) override {}
    std::int64_t pituus(const QString &) override { return 0; }
    std::int64_t kohta(const QString &) override { return 0; }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvakko"));
    QApplication::setOrganizationName(QStringLiteral("Tolvakko"));

    // --- Services
    QtAikataulu aikataulu;
    QtDialogit dialogit;
    HiljainenAani aanet;
    EiMidia midi;
    Asetukset asetukset;

    Peli peli(aikataulu, dialogit, aanet, midi, asetukset);
    peli.ohjelmakansio = QCoreApplication::applicationDirPath();
    peli.datakansio = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(peli.datakansio);
    QStringList args = app.arguments();
    args.removeFirst();
    peli.komentorivi = args.join(QLatin1Char(' '));
    peli.pii = 4 * std::atan(1.0);
    if (QScreen *ruutu = QGuiApplication::primaryScreen())
        peli.varisyvyys = ruutu->depth();

    // --- The school data and settings, before any window shows.
    LataaData(peli);
    MaaritaPaikat(peli);
    lueAsetukset(peli);

    // --- The main window; the rules reach the windows through it.
    PaaIkkuna paa(peli);
    peli.nakyma = &paa;
    dialogit.asetaIsanta(&paa);

    // --- The game flow and the map window go here: paa.asetaKomennot(&kulku) and
    // paa.asetaKartta(karttaIkkuna), plus paa.kytke(...) for the commands of their windows.

    paa.teeHahmoValikko();
    // Without a window manager "maximised" means nothing; the window fills the screen anyway.
    if (QScreen *ruutu = QGuiApplication::primaryScreen())
        paa.resize(ruutu->availableGeometry().size());
    paa.showMaximized();
    paa.naytaAlkuvalikko();
    return app.exec();
}
