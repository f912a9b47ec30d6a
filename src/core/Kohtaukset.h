#pragma once
// The scene registry. Every screen that takes over from the map (a lesson, the principal's
// office, lunch, basketball, the piano, the drawing, the library computer, the opening story,
// the report card, the endings) registers here by its id and says how it opens, how it is
// closed, whether it covers the map and whether the clock runs while it is open. Doors, the
// clock tick, loading, Home, the endings and the code console open and find scenes only here;
// "is the map shown" is answered here.
//
// Scenes stack: an activity opened from a lesson stands on the lesson. A scene that is open
// already cannot be opened again.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

struct Peli;

namespace KohtausId {
inline const QString Oppitunti = QStringLiteral("oppitunti");
inline const QString Kanslia = QStringLiteral("kanslia");
inline const QString Ruokala = QStringLiteral("ruokala");
inline const QString Koripallo = QStringLiteral("koripallo");
inline const QString Piano = QStringLiteral("piano");
inline const QString Piirto = QStringLiteral("piirto");
inline const QString Tietokone = QStringLiteral("tietokone");
inline const QString Tarina = QStringLiteral("tarina");
inline const QString Todistus = QStringLiteral("todistus");
inline const QString HyvaLoppu = QStringLiteral("hyvaloppu");
inline const QString HuonoLoppu = QStringLiteral("huonoloppu");
} // namespace KohtausId

struct Kohtaus
{
    bool peittaaKartan = true;
    // Whether it covers the map by the argument it is opened with, when that decides it
    // (basketball's test covers it, practice at the stand does not); else peittaaKartan.
    std::function<bool(int arg)> peittaaTavalla;
    bool kelloKay = false;
    // The scene hides the map window itself when it is ready (after a message on the map);
    // the map counts as covered from the moment the scene opens all the same.
    bool piilottaaKartanItse = false;
    // Opens the scene with its argument; false when it declines (nothing was opened).
    std::function<bool(int arg)> avaa;
    // Closes it at once, without its own ending (a new game, the end of the week).
    std::function<void()> sulje;
    // Brings its window forward (Home).
    std::function<void()> etualalle;
};

class Kohtaukset
{
public:
    explicit Kohtaukset(Peli &p)
        : p_(p)
    {}
    void rekisteroi(const QString &id, Kohtaus k);
    bool rekisteroity(const QString &id) const { return kohtaukset_.count(id) > 0; }

    // Opens scene `id`: false when it is not registered, is open already, or declines.
    // `kunSuljettu` runs once when it closes (a lesson resumes after its activity).
    bool avaa(const QString &id, int arg = 0, std::function<void()> kunSuljettu = {});
    // The scene tells that it has closed (its own end, or after sulje()).
    void suljettu(const QString &id);
    // Closes one open scene, or all of them, top first; closing all runs none of their
    // `kunSuljettu`.
    void sulje(const QString &id);
    void suljeKaikki();

    bool auki(const QString &id) const { return avoimet_.contains(id); }
    // The argument the scene was last opened with (its mode); 0 before it has been opened.
    int viimeArg(const QString &id) const;
    QStringList avoimet() const { return avoimet_; }
    // The open scene on top; empty when none.
    QString paalimmainen() const { return avoimet_.isEmpty() ? QString() : avoimet_.last(); }
    bool karttaNakyvissa() const;
    bool kelloKay() const;
    // Home: brings the top scene forward; false when no scene is open.
    bool etualalle();

private:
    void paivita(bool karttaOli, bool eiPiiloon);

    Peli &p_;
    std::map<QString, Kohtaus> kohtaukset_;
    QStringList avoimet_;
    std::map<QString, std::function<void()>> kunSuljettu_;
    std::map<QString, bool> peittaa_;
    std::map<QString, int> viimeArg_;
};
