#pragma once
// The floor pictures the map walks on and draws on, and the player's current sprite. The
// walking tests read these pixels directly, so everything here is kept in Format_RGB32.
#include "core/Taulu.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <map>

struct Karttakuvat
{
    // pKarttaT(1), pKarttaT(2): live pictures; every figure is drawn onto its floor here.
    Taulu<QImage, 1, 2> pKarttaT;
    // The same floors as loaded from kartta1.gif and kartta2.gif, for clearing the drawings.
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
};
