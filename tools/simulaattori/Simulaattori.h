#pragma once
// The headless simulator: whole school days on the game's rules alone, without windows, on a
// manual clock that runs as fast as the machine can. The real school data and floor pictures;
// the pupils walk by their own rules; the player is taken into each lesson's room (once all but
// one of the class are in, or at eight past at the latest), clicks through the lesson answering
// right, eats at lunch and buys a drink at the machine when it runs low, so that the week runs
// to Friday's end. Other players skip every second lesson and lunch, or never press Down. After
// every timer's firing the week's invariants are checked: no two figures overlap, nobody stands
// off walkable floor, every pupil is in a room or on a floor's map, money and friendship stay in
// their ranges, the clock never runs back within a day, every lesson's record agrees with the
// lessons held (nothing for one not begun or a free slot, never more answers judged than
// questions asked), no class stays in a room after its time, and a lesson the player sits in
// has its script running from its hour and is over by a quarter to.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct Peli;

// One lesson (or lunch) of the simulated week.
struct SimuloituTunti
{
    int paiva = 0;
    int tunti = 0; // the hour it starts: 8..15
    int huone = 0; // the room code: 2 canteen, 300 sports field, else the classroom
    // Game time (day fraction) when the last but one pupil went in; negative when never.
    double toiseksiViimeinen = -1;
    int saapumatta = 0; // pupils who never got in
    int lyonteja = 0;   // pupils' blows struck on the way
};

// How the simulated player plays the week.
enum class Pelitapa {
    Tavallinen, // to every lesson and lunch, reading each lesson through
    // Skips every second lesson of the week and every second lunch, practising basketball at
    // the yard's stand through the skipped lesson (a room: he is not late); in the sports
    // lessons he attends he throws the test.
    Lintsaaja,
    Hidas, // to every lesson and lunch, but never presses Down in a lesson
};

class Simulaattori
{
public:
    // kansio holds kartta1.gif and kartta2.gif.
    Simulaattori(const QString &kansio, std::uint32_t siemen, Pelitapa tapa = Pelitapa::Tavallinen);
    ~Simulaattori();
    Simulaattori(const Simulaattori &) = delete;
    Simulaattori &operator=(const Simulaattori &) = delete;

    // Where the player waits on the map between lessons (by default the lower end of floor
    // 1's left corridor, off every route): he goes there whenever he comes out onto the map,
    // and stays as long as nothing moves him.
    void seisoTauoilla(int x, int y, int kerros);

    // A disturbance of the game's state, called after every timer's firing just before the
    // invariants are checked (the tests plant faults with it to see the checks catch them).
    void hairitse(std::function<void(Peli &)> hairio);

    // Plays `paivia` school days from the morning of day `alkaen` (1 Monday; the week at most);
    // false when the game could not be set up or ended early (late for a lesson, out of drink).
    bool aja(int paivia, int alkaen = 1);

    const std::vector<SimuloituTunti> &tunnit() const;
    // How the run ended: "todistus" (the week is over), "huono loppu N", or "" (days ran out).
    QString loppu() const;
    // Broken invariants after some step (see above), the first few described.
    int rikkeita() const;
    QStringList rikkeet() const;
    // Message boxes the game showed (an error report among them would be a fault).
    QStringList viestit() const;
    int lyontejaYhteensa() const;
    // Passes of the pupils run.
    std::int64_t kierroksia() const;
    // Lessons the player went into, and times he practised basketball at the stand.
    int tunneilla() const;
    int harjoituksia() const;

    // The run as text: one line per lesson and a summary.
    QString raportti() const;

private:
    struct Tila;
    std::unique_ptr<Tila> t_;
};

// "8:02:34" for a game time.
QString simKello(double aika);
