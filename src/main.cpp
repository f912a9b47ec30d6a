// Tolvakko: the last school week of spring.
#include "activities/ikkunat/Arkikohtaukset.h"
#include "kulku/Kulku.h"
#include "core/Peli.h"
#include "core/QtAikataulu.h"
#include "info/ikkunat/Tietoikkunat.h"
#include "lessons/Oppitunti.h"
#include "lessons/ikkunat/OppituntiIkkuna.h"
#include "map/Kavely.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "map/ikkunat/Pohjapiirros.h"
#include "save/Tallennus.h"
#include "core/Asetukset.h"
#include "shell/MidiSoitinFs.h"
#include "shell/Musiikki.h"
#include "shell/ikkunat/AaniToisto.h"
#include "shell/ikkunat/Musat.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "shell/ikkunat/QtDialogit.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvakko"));
    QApplication::setOrganizationName(QStringLiteral("Tolvakko"));

    // --- Services
    QtAikataulu aikataulu;
    QtDialogit dialogit;
    AaniToisto aanet;
    MidiSoitinFs midi;
    MidiToisto midiToisto(midi);
    Asetukset asetukset;

    Peli peli(aikataulu, dialogit, aanet, midi, asetukset);
    peli.ohjelmakansio = QCoreApplication::applicationDirPath();
    peli.datakansio = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(peli.datakansio);
    QStringList args = app.arguments();
    args.removeFirst();
    peli.komentorivi = args.join(QLatin1Char(' '));

    // --- Main: pi, the colour depth, the floors' colour keys; then the map window's load
    // reads the school data, the music list and the settings before any window shows.
    peli.pii = 4 * std::atan(1.0);
    // Bits per pixel: a true-colour screen of depth 24 keeps its pixels in 32 bits.
    if (QScreen *ruutu = QGuiApplication::primaryScreen())
        peli.varisyvyys = ruutu->depth() >= 24 ? 32 : ruutu->depth();
    LueAvainvarit(peli, peli.ohjelmakansio);
    LataaKarttaIkkuna(peli);

    // --- The main window; the rules reach the windows through it.
    PaaIkkuna paa(peli);
    peli.nakyma = &paa;
    dialogit.asetaIsanta(&paa);

    // --- The game flow and the map window.
    Kulku kulku(peli);
    paa.asetaKomennot(&kulku);
    auto *kartta = new KarttaIkkuna(peli, &kulku);
    paa.asetaKartta(kartta);

    // --- Commands of windows that live elsewhere.
    QPointer<Pohjapiirros> pohja;
    paa.kytke(QStringLiteral("mnuPohja"), [&] {
        if (!pohja) {
            pohja = new Pohjapiirros(peli);
            paa.lisaaIkkuna(pohja);
        }
        auto *kehys = qobject_cast<QMdiSubWindow *>(pohja->parentWidget());
        kehys->show();
        paa.alue()->setActiveSubWindow(kehys);
    });
    paa.kytke(QStringLiteral("mnuAani"), [&] { VaihdaAanet(peli); });
    paa.kytke(QStringLiteral("mnuSM"), [&] { VaihdaMusiikki(peli); });
    paa.kytke(QStringLiteral("mnuSKappaleet"), [&] { Musat::nayta(peli, &paa); });
    paa.kytke(QStringLiteral("mnumusEdellinen"), [&] { SoitaEdellinen(peli); });
    paa.kytke(QStringLiteral("mnumusSeuraava"), [&] { SoitaSeuraava(peli); });

    // Saved games. Loaded from the start menu the game is set up already; with nothing loaded
    // (cancelled, or a file that could not be used) it goes on as a new game.
    // The main window takes the keys back after the file dialog (its shortcuts need it active).
    paa.kytke(QStringLiteral("mnuLataa"), [&] {
        if (LataaPeliE(peli))
            paa.naytaKartta();
        paa.activateWindow();
    });
    paa.kytke(QStringLiteral("mnuTallenna"), [&] {
        mnuTallenna_Click(peli);
        paa.activateWindow();
    });

    // The scenes. The lesson (fot) opens from the classroom doors.
    Oppitunti oppitunti(peli);
    KytkeOppitunti(peli, oppitunti, paa);
    // The opening story, the principal's office, lunch and the library computer.
    Arkikohtaukset arkikohtaukset(peli, oppitunti, paa);

    // The information windows: the "&Näytä" menus and clicks on the map's pupils and doors.
    auto *tiedot = new Tietoikkunat(peli, paa, &paa);
    tiedot->kytke();
    QObject::connect(kartta, &KarttaIkkuna::hahmoValittu, tiedot, &Tietoikkunat::NaytaHahmo);
    QObject::connect(kartta, &KarttaIkkuna::huoneValittu, tiedot, &Tietoikkunat::NaytaHuone);

    paa.teeHahmoValikko();
    paa.teeJutteluValikko();
    // Without a window manager "maximised" means nothing; the window fills the screen anyway.
    if (QScreen *ruutu = QGuiApplication::primaryScreen())
        paa.resize(ruutu->availableGeometry().size());
    paa.showMaximized();
    paa.activateWindow();
    paa.naytaAlkuvalikko();
    const int tulos = app.exec();
    // The map window goes before the flow it calls.
    delete kartta;
    return tulos;
}
