#pragma once
// The small lookups the whole game keeps asking: rooms, teachers, subjects, pupils, weekdays.
#include <QString>

struct Peli;

// Room codes: 0 none, 1 break, 2 canteen/lunch, 3 library, 4 staff room, 5 principal's office,
// 6 basketball stand, 300 sports field, else a classroom. Code + 500 = leaving that room.
int AnnaLuokka(Peli &p, double alaika);
int AnnaLuokka(Peli &p); // for the present clock time
QString AnnaLuokanOpettaja(Peli &p, int luokkai);
int AnnaAineenIndeksi(Peli &p, const QString &aineennimi);
int AnnaOpettajanIndeksi(Peli &p, const QString &opettajanimi);
int AnnaHahmonIndeksi(Peli &p, const QString &hahmonimi);
QString AnnaHahmonNimi(Peli &p, int hahmoi);
QString AnnaHuoneenNimi(Peli &p, int huonei);
int AnnaHuoneenIndeksi(Peli &p, const QString &huonenimi);
// Takes 500 off a leaving code in the caller's variable too.
int AnnaHuoneenKerros(Peli &p, int &huonei);
int HahmojaHuoneessa(Peli &p, int huonei);
QString ViikonPaiva(int jnumero);
QString SievennaMinuutit(int fminuutit);

// The leading number of a text (a classroom "204", the end of "Luokka 109"), 0 when none.
int luvuksi(const QString &t);

// Lesson slot of a clock time (hours 8..11 -> 1..4, 13..15 -> 5..7), 0 outside lessons.
int tuntiPaikka(double aika);
// The timetable window's information line for the present clock time.
QString lukujarjestysTieto(Peli &p);
