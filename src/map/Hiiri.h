#pragma once
// The mouse over the map view: what lies under the pointer, the click and dragging the view.
#include <QString>

struct Peli;

// What the pointer is over: the tooltip text, whether to show the program's own pointer, and
// the target code (0 the player, 1..n a pupil, -1 nothing, room code + 100 a place's room).
struct KartanKohde
{
    QString vihje;
    bool omaOsoitin = false;
    int kohde = -1;
};

// Hover at view pixel (X, Y).
KartanKohde AnnaKartanKohde(Peli &p, int X, int Y);
// One step of dragging with the left button at view pixel (X, Y): the view moves by the
// pointer's movement since the previous step, kept inside the floor picture, and is copied
// from the floor picture at once.
void VedaKarttaa(Peli &p, int X, int Y);
// The button went up: the next drag starts afresh.
void LopetaVeto(Peli &p);

// What a click on target code t opens.
struct KlikkauksenKohde
{
    int hahmo = -1; // NaytaHahmo: 0 the player, 1..n a pupil, -1 none
    int huone = 0;  // NaytaHuone: a room code, 0 none
};
KlikkauksenKohde AnnaKlikkauksenKohde(Peli &p, int t);
