#pragma once
// Drawing the map: every figure is drawn in place on its floor's live picture (saved
// background back, background saved, mask AND, sprite XOR), then the view around the player
// is copied into the view picture that the map window shows.
#include <QFont>
#include <QImage>
#include <QString>

struct Peli;

// The view's size in pixels.
constexpr int NakymaLeveys = 400;
constexpr int NakymaKorkeus = 300;

// One frame. tapa 2 recomputes the view position even when the player stood still.
void PiirraKartta(Peli &p, int tapa);
// Removes every drawn figure from floor kerros (1 or 2): the file's picture again.
void TyhjennaKerros(Peli &p, int kerros);
// Writes teksti centred on kohde in fontti.
void KirjoitaK(QImage &kohde, const QString &teksti, const QFont &fontti);
// Clears the map view and writes teksti centred on it in the view's font; the window repaints.
void KirjoitaKarttaan(Peli &p, const QString &teksti);
// Pupil hahmoi turns to face kuvai: its sprite and mask are loaded and kuva set.
void VaihdaHahmoKuva(Peli &p, int hahmoi, int kuvai);
// The view position for the player at (x, y) on a floor picture of the given size, the player's
// box centred and the view kept inside the picture.
int NakymanAlku(int paikka, int nakymanKoko, int kuvanKoko);
