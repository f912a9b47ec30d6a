#pragma once
// What the information windows show, computed from the game state: the rooms, one room,
// the teachers, one teacher, one pupil and the list of all pupils. The windows only put
// these texts on their labels and lists.
#include <QImage>
#include <QString>
#include <QStringList>

struct Peli;

// Texts the windows compare against.
inline const QString EiOpettajaa = QStringLiteral("Opettaja: (ei)");
inline const QString EiHuonetta = QStringLiteral("Huoneessa: \n(ei)");

// The columns of a list row: the texts between tabs, empty ones left out.
QStringList sarakkeet(const QString &rivi);

// --- fhuoneet "Kaikki huoneet"
QString huoneetOtsikko();
// The 27 rows: name, tabs, floor, occupants, teacher.
QStringList huoneetRivit(Peli &p);
// "Huoneiden ulkopuolella: n oppilas(ta). "
QString huoneidenUlkopuolella(Peli &p);
// The room of a row (the text before the first tab).
int rivinHuone(Peli &p, const QString &rivi);

// --- fhuone: one room
struct HuoneenTiedot
{
    QString kerros;     // lKerros
    QString opettaja;   // lOpettaja; EiOpettajaa when nobody teaches here
    QString huoneessa;  // lHuoneessa
    QStringList olijat; // lH: the player first while he is in the room, then the pupils
};
HuoneenTiedot huoneenTiedot(Peli &p, int huone);
// The teacher a clicked lOpettaja names: zero-based index, -1 for "(ei)" or an unknown name.
int opettajaLinkista(Peli &p, const QString &teksti);

// --- fopettajat "Kaikki opettajat"
QString opettajatOtsikko();
QStringList opettajatRivit(Peli &p);

// --- fopettaja: one teacher (zero-based index)
struct OpettajanTiedot
{
    QString otsikko;   // "Opettaja " + name
    QString kuvaus;    // lKuvaus
    QString sukupuoli; // lsukupuoli
    QString luokka;    // lLuokka
    QString aine;      // lAine
    int kuvake = 401;  // picture and window icon
};
OpettajanTiedot opettajanTiedot(Peli &p, int opettaja);
// The room a clicked lLuokka names.
int luokkaLinkista(Peli &p, const QString &teksti);

// --- fpelihahmo: one pupil, 0 the player
struct HahmonTiedot
{
    QString otsikko;
    int kuvake = 301;
    QString kuvaus;
    int alykkyys = 0; // 0..20 on the bar under "Älykkyys:"
};
HahmonTiedot hahmonTiedot(Peli &p, int hahmoi);

// What the pupil window's 200 ms timer shows.
struct HahmonSijainti
{
    QString kerros; // lKerros: "Kerroksessa: ", line break, floor
    QString huone;  // lHuone: "Huoneessa: ", line break, room name
    bool ystavyysNakyy = false;
    double ystavyys = 0; // 0..20 on the friendship bar
};
HahmonSijainti hahmonSijainti(Peli &p, int hahmoi);
// The room a clicked lHuone names, 0 for "(ei)".
int huoneLinkista(Peli &p, const QString &teksti);
// pKuva: 100 x 100 pixels of the figure's floor picture around the figure; a dark square
// while no floor is loaded.
QImage hahmonKuva(Peli &p, int hahmoi);

// --- foppilaat "Kaikki oppilaat"
QString oppilaatOtsikko();
// Row 0 the player, row i pupil i: name, floor, room (20 characters), intelligence and
// friendship as bars of "|", "L" for the cheat-contract partner.
QStringList oppilaatRivit(Peli &p);
// The change detector: rooms and floors of everybody and the pupils' friendships.
qint64 oppilaidenMuutossumma(Peli &p);
