#pragma once
// The map window's pictures that the drawing keeps between frames: the view itself, the
// player's mask and saved background and the same three pictures for every pupil.
#include "core/Palvelut.h"
#include "core/Taulu.h"

#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>

struct Nakymakuvat
{
    QImage pKartta; // the view, NakymaLeveys x NakymaKorkeus; null while the view lies in the floor
                    // picture (kerroksessa) or under the day's programme (NakymanKuva makes it)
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

    // Something drawn has changed since the view was last copied: the next frame draws every
    // figure again and copies the whole view (a wipe, a floor change, a new game).
    bool muuttunut = true;
    // What each pupil's last drawing used (element i - 1 serves pupil i): drawn at all (not in
    // a room), and the keys of its sprite and mask. A figure is drawn again only when it moved,
    // its picture changed, or a figure drawn this frame overlaps it.
    Taulu<bool, 0, 19> piirretty;
    Taulu<qint64, 0, 19> piirrettyKuva;
    Taulu<qint64, 0, 19> piirrettyMaski;
    // The pupil's saved background was taken while a figure drawn after it still lay over its
    // box (that figure put back what lay under itself only afterwards): drawing everybody would
    // put those pixels back next frame, so it is drawn again too.
    Taulu<bool, 0, 19> tahrattu;
    bool pelaajaPiirretty = false;
    int pelaajanKerros = 0;
    qint64 pelaajanKuva = 0;
    qint64 pelaajanMaski = 0;
    // Where the view was copied from last (floor, corner): a scrolled view is copied whole.
    int kopioituKerros = 0;
    int kopioituX = -1;
    int kopioituY = -1;
    // The view picture was not copied: the view is the floor picture kopioituKerros at
    // (kopioituX, kopioituY), black beyond its edge. While the player walks the view scrolls on
    // every frame, and the window paints straight from the floor; whoever reads or writes the
    // view picture itself copies it out first (NakymanKuva).
    bool kerroksessa = false;
    // Every figure drawn and the whole view copied on every frame, as the first version of the
    // map did; kept to check the frame-by-frame drawing against.
    bool kaikkiJokaKehys = false;
    // The parts of the view with new content since the window last repainted (view
    // coordinates); empty with nakymaMuuttui means the whole view.
    QRegion paivitettava;
    int piirrettySuunta = 0;
    // The facing whose pictures are in the player's sprite and mask, and those pictures' keys:
    // a step loads them again only when the facing (or somebody else's picture) changed.
    int ladattuSuunta = 0;
    qint64 ladattuSprite = 0;
    qint64 ladattuMaski = 0;
    // The window's repaint: called when the view picture has new content.
    std::function<void()> nakymaMuuttui;
};
