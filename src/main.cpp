// Tolvakko: the last school week of spring.
#include "activities/ikkunat/Arkikohtaukset.h"
#include "activities/ikkunat/Tuntipeli.h"
#include "core/Asetukset.h"
#include "core/Levy.h"
#include "core/Peli.h"
#include "core/QtAikataulu.h"
#include "ending/ikkunat/Loppukohtaukset.h"
#include "info/ikkunat/Tietoikkunat.h"
#include "kulku/Kulku.h"
#include "lessons/Oppitunti.h"
#include "lessons/ikkunat/OppituntiIkkuna.h"
#include "map/Kavely.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "map/ikkunat/Pohjapiirros.h"
#include "save/Tallennus.h"
#include "shell/Aanilaite.h"
#include "shell/MidiSoitinFs.h"
#include "shell/Musiikki.h"
#include "shell/ikkunat/AaniToisto.h"
#include "shell/ikkunat/Alkuvalikko.h"
#include "shell/ikkunat/Alusta.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Musat.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "shell/ikkunat/QtDialogit.h"
#include "social/ikkunat/OppilasKehys.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QFileInfo>
#include <QIcon>
#include <cmath>
#include <cstdio>
#include <utility>

int main(int argc, char **argv)
{
    // The fonts are set up on threads beside the start; the font database's thread is joined
    // before the application object goes.
    const std::jthread fontconfig = AloitaFontconfig();
    // The settings come first: the scale is Qt's to apply as the application starts.
    Asetukset asetukset;
    ValmisteleSkaala(argc, argv, asetukset);
    QApplication app(argc, argv);
    const std::jthread fonttikanta = AloitaFonttikanta();
    QApplication::setApplicationName(QStringLiteral("Tolvakko"));
    QApplication::setOrganizationName(QStringLiteral("Tolvakko"));
    AsennaSuomi(app);
    AsennaTyyli();
    // The player's face is the game's icon (as in the desktop's menu).
    QApplication::setWindowIcon(QIcon(kuvake(301)));

    // --- Services
    QtAikataulu aikataulu;
    QtDialogit dialogit;
    AaniToisto aanet;
    // The sound font by the setting and the distribution's defaults; a missing one is told in
    // the log now, and in the music volume's tooltip.
    MidiSoitinFs midi(ValitseAanifontti(asetukset));
    MidiToisto midiToisto(midi);

    Peli peli(aikataulu, dialogit, aanet, midi, asetukset);
    peli.ohjelmakansio = EtsiTiedostokansio(QCoreApplication::applicationDirPath());
    peli.datakansio = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    peli.aanifontti = midi.aanifontti();
    QDir().mkpath(peli.datakansio);
    asetukset.asetaMuistio(KeskenjaaneetKansio(peli.datakansio));
    QStringList args = app.arguments();
    args.removeFirst();
    peli.komentorivi = args.join(QLatin1Char(' '));

    // --- Main: pi, the colour depth, the floors' colour keys; then the map window's load
    // reads the school data, the music list and the settings before any window shows.
    peli.pii = 4 * std::atan(1.0);
    // Bits per pixel: a true-colour screen of depth 24 keeps its pixels in 32 bits.
    if (QScreen *ruutu = QGuiApplication::primaryScreen())
        peli.varisyvyys = ruutu->depth() >= 24 ? 32 : ruutu->depth();
    // The floors' colour keys: read once the window has first been painted (decoding both
    // floor pictures would hold up the first picture on the screen), and in any case before a
    // game loads its floors. A missing picture's message comes as soon as the window shows.
    peli.karttakuvat.lueAvaimetEnsin = [&peli] { LueAvainvarit(peli, peli.ohjelmakansio); };
    auto lueAvaimet = [&peli] {
        if (auto lue = std::exchange(peli.karttakuvat.lueAvaimetEnsin, nullptr))
            lue();
    };
    LataaKarttaIkkuna(peli);

    // --- The main window; the rules reach the windows through it.
    PaaIkkuna paa(peli);
    peli.nakyma = &paa;
    dialogit.asetaIsanta(&paa);

    // --- The game flow and the map window. The map is hidden at the start: it is made just
    // after the first paint (or when something asks for it first), and its clicks on pupils
    // and doors open the information windows.
    Kulku kulku(peli);
    paa.asetaKomennot(&kulku);
    KarttaIkkuna *kartta = nullptr;
    QPointer<Tietoikkunat> tiedot;
    auto kytkeKartta = [&] {
        if (!kartta || !tiedot)
            return;
        QObject::connect(kartta, &KarttaIkkuna::hahmoValittu, tiedot, &Tietoikkunat::NaytaHahmo);
        QObject::connect(kartta, &KarttaIkkuna::huoneValittu, tiedot, &Tietoikkunat::NaytaHuone);
    };
    paa.asetaKartanTekija([&] {
        kartta = new KarttaIkkuna(peli, &kulku);
        paa.asetaKartta(kartta);
        // The pupil panel in the map's bottom strip (its face opens the pupil's information
        // window).
        LisaaOppilaspaneeli(peli, *kartta);
        kytkeKartta();
    });

    // --- Commands of windows that live elsewhere.
    QPointer<Pohjapiirros> pohja;
    paa.kytke(QStringLiteral("mnuPohja"), [&] {
        if (!pohja) {
            pohja = new Pohjapiirros(peli);
            // The floor plan has no minimise button.
            paa.lisaaIkkuna(pohja)->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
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
        if (kulku.lataa())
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
    // The activities the lessons hand over to, and the basketball stand's practice.
    Tuntipelit tuntipelit(peli, paa, oppitunti);
    // The end of the week: the report-card ceremony and the good ending.
    Loppukohtaukset loput(peli, paa, &paa);

    // The information windows: the "&Näytä" menus and clicks on the map's pupils and doors.
    tiedot = new Tietoikkunat(peli, paa, &paa);
    tiedot->kytke();
    kytkeKartta();

    paa.teeHahmoValikko();
    paa.teeJutteluValikko();
    // Without a window manager "maximised" means nothing; the window fills the screen anyway.
    if (QScreen *ruutu = QGuiApplication::primaryScreen())
        paa.resize(ruutu->availableGeometry().size());
    // The music folder's pieces are measured once the window is up, one at a time.
    std::unique_ptr<MusienMittaus> musienMittaus;
    auto ensiMaalauksenJalkeen = [&] {
        lueAvaimet();
        paa.kartta();
        if (!musienMittaus) {
            musienMittaus = std::make_unique<MusienMittaus>(peli);
            // What earlier runs killed in the middle of a write left behind.
            SiivoaKeskenjaaneet(KeskenjaaneetKansio(peli.datakansio));
        }
    };
    paa.alue()->ensiMaalauksenJalkeen(ensiMaalauksenJalkeen);
    paa.naytaAlussa();
    paa.activateWindow();
    paa.naytaAlkuvalikko();
    // A window that is never painted (hidden, on no screen) does not hold them up for long.
    QTimer::singleShot(1000, &app, ensiMaalauksenJalkeen);
    // A start-up check (the package test): once the start menu is up, tell where the files
    // were found and whether the floors' colours could be read from them, then end.
    if (qEnvironmentVariableIsSet("TOLVAKKO_KAYNNISTYSKOE"))
        QMetaObject::invokeMethod(
            &app,
            [&] {
                lueAvaimet();
                std::printf("alkuvalikko %s\nkansio %s\nkerrosvarit %s\nohje %s\naanimoduuli %s\n",
                            paa.alkuvalikko() && paa.alkuvalikko()->isVisible() ? "auki" : "kiinni",
                            qPrintable(peli.ohjelmakansio), peli.VaaleanSininen != 0 ? "luettu" : "puuttuu",
                            QFileInfo::exists(QDir(peli.ohjelmakansio).filePath(QStringLiteral("tvk.html")))
                                ? "on"
                                : "puuttuu",
                            LataaAanimoduuli(AanimoduulinPaikat(QCoreApplication::applicationDirPath()))
                                ? "on"
                                : "puuttuu");
                std::fflush(stdout);
                paa.lopetaHeti();
            },
            Qt::QueuedConnection);
    const int tulos = app.exec();
    // The map window goes before the flow it calls.
    delete kartta;
    return tulos;
}
