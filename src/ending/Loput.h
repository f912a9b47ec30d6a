#pragma once
// The bad ending's contents by its mode: 0 the failed year, 1 dried out, 2 late for a lesson.
#include <QString>

struct HuonoLoppu
{
    QString otsikko; // the window's caption
    int kuva = 0;    // the illustration's bitmap, 0 for none
    QString teksti;  // lTeksti
};

// A mode other than 0, 1 or 2 gives an empty caption and picture and only the closing remark.
HuonoLoppu huonoLoppu(int moodi);
