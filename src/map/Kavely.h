#pragma once
// Where characters may stand: the floor pictures' colour keys and the four step tests.
//
// Colours are compared as QRgb values of Format_RGB32 pixels (0xffRRGGBB). A key that was
// never read stays 0 and so matches no pixel: without the pictures nothing can be walked.
#include "core/Karttakuvat.h"

#include <QRgb>
#include <QString>

struct Peli;

// Reads the four colour keys from kartta1.gif and kartta2.gif in kansio: VaaleanSininen at
// (135, 135), TummanSininen at (96, 106), TummanHarmaa at (300, 300) of floor 1 and
// VaaleanSininen2 at (135, 135) of floor 2. A picture that cannot be read is reported and
// leaves its keys as they were.
void LueAvainvarit(Peli &p, const QString &kansio);

// Loads a floor picture file into pKarttaT(kerros), parked, and its clean copy (pohja). Throws
// AjoVirhe (file not found) when the file is missing or not a picture.
void LataaKerroskuva(Peli &p, int kerros, const QString &tiedosto);
// Gives the memory the program has let go back to the system. A whole floor's picture (a
// decoded file, a floor parked) is freed in one block, which the C library would otherwise keep
// for itself once it has kept such blocks before.
void PalautaVapaaMuisti();
// Puts the file's picture back on floor kerros, removing every drawn figure.
void PalautaKerros(Peli &p, int kerros);
// Sets the player's sprite, converted once to the format the tests read.
void AsetaPelaajanSprite(Peli &p, const QImage &kuva);

// The pixel of a floor picture, or 0 (no key) outside it or on a floor without a picture.
QRgb KerroksenPikseli(const Peli &p, int kerros, int x, int y);
// Is c one of the four walkable colours?
bool OnKavelyvari(const Peli &p, QRgb c);

// May the player step one pixel in direction suunta (1 left, 2 up, 3 right, 4 down)?
// The figure's outline, not its box, meets the walls.
bool OnOikeanVarinen(Peli &p, int suunta);
// True when no pupil on the map blocks the player's step in direction suuntai.
bool TarkistaPLiike(Peli &p, int suuntai);
// May pupil hahmoi step in direction suuntai (hahmoi 0: the player's test)? moodi 1 also
// tests the floor's colour (a pupil knocked back). Sets hsaiheuttaja to whoever blocks.
bool TarkistaHLiike(Peli &p, int hahmoi, int suuntai, int moodi = 0);
// True when the 32 x 32 box at (X, Y) on floor kerrosi touches neither the player nor a pupil.
bool Tarkistakohta(Peli &p, int X, int Y, int kerrosi);
