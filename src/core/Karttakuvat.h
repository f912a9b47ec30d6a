#pragma once
// The floor pictures the map walks on and draws on, and the player's current sprite. The
// walking tests read the live pictures' pixels directly, so those are kept in Format_RGB32;
// the floors as loaded are only read now and then and are kept indexed (GIFs: 256 colours).
#include "core/Taulu.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <map>

struct Karttakuvat
{
    // pKarttaT(1), pKarttaT(2): live pictures; every figure is drawn onto its floor here.
    Taulu<QImage, 1, 2> pKarttaT;
    // The same floors as loaded from kartta1.gif and kartta2.gif, for clearing the drawings and
    // judging the floor without the figures: Format_Indexed8 with a table of their own colours
    // (a picture of more colours is kept in RGB32). Read them with pixel(), not the scan lines.
    Taulu<QImage, 1, 2> pohja;
    // The player's present 32 x 32 figure on black (black = not part of the figure).
    QImage pSprite;
    // Floor picture files as decoded, by path: the start reads their colours and every new game
    // loads them again; a file is decoded again only when it changed on disk.
    struct Luettu
    {
        QDateTime muutettu;
        qint64 koko = 0;
        QImage kuva;
    };
    std::map<QString, Luettu> luetut;
    // The start may leave the colour keys to be read after the window first shows; until then
    // this reads them, and the first floor loaded (a game being set up) runs it before itself.
    std::function<void()> lueAvaimetEnsin;
};
