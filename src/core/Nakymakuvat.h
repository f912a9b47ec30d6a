#pragma once
// The map window's pictures that the drawing keeps between frames: the view itself, the
// player's mask and saved background and the same three pictures for every pupil.
#include "core/Palvelut.h"
#include "core/Taulu.h"

#include <QImage>
#include <functional>
#include <memory>

struct Nakymakuvat
{
    QImage pKartta; // the view, NakymaLeveys x NakymaKorkeus
    QImage pMask;   // the player's mask (pSprite is kept with the floor pictures)
    QImage pTyhja;  // what lies under the player's last image
    // Element i - 1 serves pupil i.
    Taulu<QImage, 0, 19> pHSprite;
    Taulu<QImage, 0, 19> pHMask;
    Taulu<QImage, 0, 19> pHTyhja;
    // Where a pupil's saved background belongs: its floor (0 none) and how many times that floor
    // had been cleared when it was saved. A background from another floor, or from before a
    // clearing (which took the pupil's image with it), is never put back.
    Taulu<int, 0, 19> pHTyhjaKerros;
    Taulu<int, 0, 19> pHTyhjaTyhjennys;
    // How many times each floor has been cleared (TyhjennaKerros).
    Taulu<int, 1, 2> tyhjennyksia;

    // The floor change's half-second message, as a timer instead of a wait.
    std::unique_ptr<Ajastin> kerrosajastin;
    bool kerrosVaihtuu = false;

    // Something drawn has changed since the view was last copied.
    bool muuttunut = true;
    int piirrettySuunta = 0;
    // The window's repaint: called when the view picture has new content.
    std::function<void()> nakymaMuuttui;
};
