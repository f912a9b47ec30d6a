#pragma once
// The figures' pictures. Bitmaps 201..260 are the sprites (figure on pure black), 301..360
// their masks (figure black on white), in 15 sets of four facings (left, up, right, down):
// the picture for facing d of set base b is 200 + b + d - 1, its mask 300 + b + d - 1.
// Set base 1 is the player's. Icon 300 + b is the set's face.
//
// The hand cursor :/cursor/101 (32 x 32) has its hotspot at the tip of the index finger,
// (KasiKursoriX, KasiKursoriY).
#include <QImage>

struct Peli;

constexpr int KasiKursoriX = 7;
constexpr int KasiKursoriY = 2;

// Bitmap resource `numero` (":/bitmap/<numero>") in Format_RGB32. Decoded once and kept, so
// later calls share the same pixels. A missing or broken resource throws AjoVirhe.
QImage LataaBittikartta(const Peli &p, int numero);

// Bitmap number of a figure's picture: sm 1 sprite, 2 mask; 0 when nothing is to be loaded
// (facing 0, or a pupil without pictures). The player is hahmoi 0.
int HahmoKuvanNumero(const Peli &p, int hahmoi, int sm, int suunta);

// LataaHahmoKuva: loads the sprite (sm 1) or mask (sm 2) of figure hahmoi facing suunta into
// kohde. Facing 0, or a pupil whose kuvasarja is 0, leaves kohde as it was; so does a failed
// load, which throws for the error report.
void LataaHahmoKuva(const Peli &p, QImage &kohde, int hahmoi, int sm, int suunta);

// Draws a figure onto kohde (32-bit, normally Format_RGB32) at (x, y): the mask ANDed, then
// the sprite XORed, clipped to kohde's edges. Pixels stay opaque.
void PiirraHahmo(QImage &kohde, int x, int y, const QImage &maski, const QImage &sprite);
