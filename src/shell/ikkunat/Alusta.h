#pragma once
// What the program sets up around itself before and as the windows come: the Finnish of Qt's
// own dialogs, the folder of the game's files (the build folder or the installed share
// folder) and the whole-number scale the game is drawn at.
#include <QSize>
#include <QString>
#include <thread>

class Asetukset;
class QCoreApplication;

// Qt's own Finnish translations (qtbase_fi) and the Finnish locale for every dialog and
// number. True when the translations were found.
bool AsennaSuomi(QCoreApplication &sovellus);

// The platform's own style (or the one chosen with -style), with the few icons the first
// windows ask of it (the window frame's buttons, the menu bar's overflow arrows) read here from
// Qt's own pictures: read by the style they would first load every image plugin, before the
// first picture is on the screen. Call once the application exists and before any window.
void AsennaTyyli();

// The fonts are set up beside the start rather than in front of the first text: fontconfig
// reads its configuration (tens of XML files) and Qt builds its font database from it, about
// 12 ms on a small machine, which the main window's first text would otherwise wait for.
// AloitaFontconfig() at the very start of main begins fontconfig's own set-up on a thread
// (nothing of Qt is needed for it); AloitaFonttikanta() once the application object exists
// builds Qt's font database on another. Whatever needs fonts meanwhile waits for the part under
// way (fontconfig and QFontDatabase may be used from any thread). The second thread must be
// joined before the application object goes: keep it in a variable made after that object.
std::jthread AloitaFontconfig();
std::jthread AloitaFonttikanta();

// The folder holding the floor pictures and the help: the program's own folder when they lie
// there (a build folder), else the installed share folder ("<prefix>/share/tolvakko" beside
// "<prefix>/games" or "<prefix>/bin").
QString EtsiTiedostokansio(const QString &ohjelmanKansio);

// The room the game needs at scale 1, in the desktop's pixels: the main window's menu bar,
// status strip and area frame (60 high) over the largest window it opens (the timetable, 653 x
// 550 with its title bar); the file dialogs (760 x 460) are made smaller on a smaller screen.
// Measured with the desktop's usual font and a little more for a
// larger one: the windows' sizes depend on the font, which is not known before the scale is set.
inline constexpr QSize PeliAla{680, 640};
// What the window manager adds to the maximised main window's height (its title bar), which
// the screen's free area does not leave out; in the desktop's own pixels, whatever the scale.
inline constexpr int Kehysvara = 40;
// The largest of 1, 2 and 3 at which the game's room fits the given free area of the screen
// (1 at least, where the main window's area scrolls what does not fit).
int SopivaSkaala(QSize ruutu);
// The setting "Tiedot"/"Skaala": 0 = the largest that fits, 1..3 a fixed scale.
int LueSkaala(const Asetukset &a);
void TallennaSkaala(Asetukset &a, int skaala);
// Before the application object exists: picks the scale by the setting (measuring the screen
// when it is automatic) and hands it to Qt's own scaling. A scale the user has set in the
// environment (QT_SCALE_FACTOR) wins. Returns the scale chosen.
int ValmisteleSkaala(int &argc, char **argv, const Asetukset &a);
