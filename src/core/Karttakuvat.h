#pragma once
// The floor pictures the map walks on and draws on, and the player's current sprite. The
// player's floor is a plain Format_RGB32 picture that the walking tests read directly; the
// other floor is parked (its original plus the tiles drawn on, see Kerroskuva). The floors as
// loaded are only read now and then and are kept run-length encoded by rows.
#include "core/Kerroskuva.h"
#include "core/Rivipakattu.h"
#include "core/Taulu.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <map>

struct Karttakuvat
{
    // pKarttaT(1), pKarttaT(2): live pictures; every figure is drawn onto its floor here.
    Taulu<Kerroskuva, 1, 2> pKarttaT;
    // The same floors as loaded from kartta1.gif and kartta2.gif, for clearing the drawings and
    // judging the floor without the figures. The live pictures share their runs.
    Taulu<Rivipakattu, 1, 2> pohja;
    // The player's present 32 x 32 figure on black (black = not part of the figure).
    QImage pSprite;
    // Floor picture files as decoded, by path: the start reads their colours and every new game
    // loads them again; a file is decoded again only when it changed on disk.
    struct Luettu
    {
        QDateTime muutettu;
        qint64 koko = 0;
        Rivipakattu kuva;
    };
    std::map<QString, Luettu> luetut;
    // The start may leave the colour keys to be read after the window first shows; until then
    // this reads them, and the first floor loaded (a game being set up) runs it before itself.
    std::function<void()> lueAvaimetEnsin;

    // Floor kerros (1 or 2) as a full picture, the other one parked; any other number changes
    // nothing.
    void elavaksi(int kerros)
    {
        if (kerros != 1 && kerros != 2)
            return;
        for (int k = 1; k <= 2; ++k)
            if (k != kerros)
                pKarttaT[k].pysakoi();
        pKarttaT[kerros].avaa();
    }
    // Floor kerros as loaded from kuva, both its original and its live picture.
    void asetaKerros(int kerros, const QImage &kuva)
    {
        pohja[kerros] = Rivipakattu(kuva);
        pKarttaT[kerros].aseta(pohja[kerros]);
    }
};
