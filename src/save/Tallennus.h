#pragma once
// Saved games: a small little-endian binary file (".tvk", beginning with "TVKa") holding the
// per-game state. A file is read into a copy and checked whole before anything in the running
// game changes; it is written atomically, so a failed save leaves the old file as it was.
#include "core/Taulu.h"
#include "core/Tila.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Peli;

namespace Tallennus {
inline const QByteArray Tunniste = QByteArrayLiteral("TVKa");
// The fixed part up to the pupils; each pupil adds seven 16-bit values.
constexpr int KiinteaKoko = 538;
constexpr int HahmonKoko = 14;
constexpr int koko(int hahmoja)
{
    return KiinteaKoko + HahmonKoko * hahmoja;
}

inline const QString LataaOtsikko = QStringLiteral("Lataa peli");
inline const QString TallennaOtsikko = QStringLiteral("Tallenna peli");
inline const QString LataaSuodatin
    = QStringLiteral("TVK-tallennustiedostot (*.tvk *.TVK);;Kaikki tiedostot (*)");
inline const QString TallennaSuodatin = QStringLiteral("TVK-tallennustiedostot (*.tvk)");
inline const QString Paate = QStringLiteral(".tvk");
} // namespace Tallennus

// What a saved game holds, apart from the running state.
struct Pelitallenne
{
    struct Oppilas
    {
        int kerros = 0, x = 0, y = 0, kuva = 0, huone = 0, luokkax = 0, luokkay = 0;
    };
    std::int32_t pelinumero = 0;
    int paiva = 0;
    double aika = 0;
    int kerros = 0;
    int uusix = 0;
    int UusiY = 0;
    int suunta = 0;
    Valuutta rahat = 0;
    int juoma = 0;
    int lunttikaveri = 0;
    Taulu2<Arvosana, 1, 5, 1, 7> arvosanat;
    Taulu<float, 1, 20> ystavyys;
    std::vector<Oppilas> oppilaat; // pupils 1..hahmoja
};

// What a saved game is checked against besides its own bytes: the school as loaded.
struct Tallennerajat
{
    int hahmoja = 0;
    // The sizes of the floor pictures 1 and 2 that bound the positions (an empty size: no
    // picture loaded, a position need only be non-negative).
    std::array<QSize, 2> kerrokset;
    // The week's timetable by day and slot (0-based): a lesson in the slot; without a
    // timetable (a school read from no data) every slot may hold one.
    std::array<std::array<bool, 7>, 5> oppitunti;
    // The most a single extortion brings: the cleverest pupil, fully friends.
    Valuutta suurinKiristys = 0;
    Tallennerajat();
};
// The bounds of the school now loaded in `p`.
Tallennerajat tallenteenRajat(const Peli &p);

// The state's saved part, and the file's bytes for it.
Pelitallenne otaTallenne(const Tila &t);
QByteArray tallenteenTavut(const Pelitallenne &s);
// Reads the bytes of a saved game. Returns an empty text and fills `ulos` when the file is
// whole and holds a state play can reach: every value in its range, the lessons' records
// agreeing with each other and with the week's day and clock, the pupils' classroom places on
// their ways to their desks, the money within what a week brings; otherwise the Finnish
// message to show the player.
QString lueTallenne(const QByteArray &tavut, const Tallennerajat &rajat, Pelitallenne &ulos);
// Puts a checked saved game into the state (nothing else is touched).
void asetaTallenne(Tila &t, const Pelitallenne &s);

// TallennaPeli: writes the file atomically. Returns false, after telling the player, when it
// could not be written; an empty name does nothing.
bool TallennaPeli(Peli &p, const QString &tiedosto);
// LataaPeli: reads the file into the game and redraws the map and the status strip. Returns
// true when a game was loaded; a missing, foreign, short or damaged file is explained to the
// player and leaves the game as it was. An empty name does nothing. `ennen` runs once the file
// has been found good, before it replaces the state (the game flow closes the game before).
bool LataaPeli(Peli &p, const QString &tiedosto, const std::function<void()> &ennen = {});
// LataaPeliE: the load command with its open-file dialog.
bool LataaPeliE(Peli &p, const std::function<void()> &ennen = {});
// mnuTallenna_Click: the save command with its save-file dialog and the overwrite question.
bool mnuTallenna_Click(Peli &p);
