#pragma once
// Drawing the map: every figure is drawn in place on its floor's live picture (saved
// background back, background saved, mask AND, sprite XOR), then the view around the player
// is copied into the view picture that the map window shows.
#include <QFont>
#include <QImage>
#include <QString>
#include <QRegion>
#include <vector>

struct Peli;
class QPainter;

// The view's size in pixels.
constexpr int NakymaLeveys = 400;
constexpr int NakymaKorkeus = 300;

// One frame. tapa 2 recomputes the view position even when the player stood still.
void PiirraKartta(Peli &p, int tapa);
// Removes every drawn figure from floor kerros (1 or 2): the file's picture again.
void TyhjennaKerros(Peli &p, int kerros);
// Writes teksti centred on kohde in fontti.
void KirjoitaK(QImage &kohde, const QString &teksti, const QFont &fontti);
// The view's font (8 points).
QFont KarttaFontti();
// Clears the map view and writes teksti centred on it in the view's font; the window repaints.
void KirjoitaKarttaan(Peli &p, const QString &teksti);
// Clears the map view (no repaint asked).
void TyhjennaNakyma(Peli &p);
// Copies the view from the player's floor picture at (nakyx, nakyy) at once and repaints.
void PaivitaNakyma(Peli &p);
// The view picture, first copied out of the floor picture if the frames left the view there
// (white when the frames let it go: a view lying in the floor holds no picture of its own).
QImage &NakymanKuva(Peli &p);
// Paints the parts alue (view coordinates) of the view with maalari: from the view picture, or
// straight from the floor picture while the view lies there. Changes nothing.
void MaalaaNakyma(const Peli &p, QPainter &maalari, const QRegion &alue);
// Pupil hahmoi turns to face kuvai: its sprite and mask are loaded and kuva set.
void VaihdaHahmoKuva(Peli &p, int hahmoi, int kuvai);
// The player's sprite and mask for the facing suunta.
void LataaPelaajanKuva(Peli &p);
// The same, only when the facing changed since they were loaded (the step of every frame).
void PaivitaPelaajanKuva(Peli &p);
// A new game's or a loaded game's first drawing: everybody's pictures loaded, backgrounds
// saved and figures drawn where they stand.
void AlustaHahmojenKuvat(Peli &p);
// The view's start along one axis for the player at paikka on a floor picture of outer size
// kuvanKoko: the player's box centred, the view kept inside the picture.
int NakymanAlku(int paikka, int nakymanKoko, int kuvanKoko);

// One piece of a transition effect: the view-relative block (sx, sy) of the floor picture
// goes to the view's (dx, dy), w x h.
struct SiirtymaPala
{
    int sx, sy, dx, dy, w, h;
};
// The pieces of effect 1..10 with k frames left, for a W x H view.
std::vector<SiirtymaPala> SiirtymanPalat(int efekti, int k, int W, int H);
