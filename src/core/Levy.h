#pragma once
// Small helpers for files the game writes and reads.
#include <QString>

// After a file has replaced another by renaming (QSaveFile), the folder's entry reaches the
// disk too, so that a power cut keeps either the old file or the new one, whole.
void SynkronoiKansio(const QString &tiedosto);
// Only regular files are opened: a named pipe or a device would block the game for good.
bool OnTavallinenTiedosto(const QString &tiedosto);

// Whether `nimi` (a bare file name) is one QSaveFile gives the temporary file it writes
// `tiedosto` through: the file's own name, a dot and six letters.
bool OnKirjoituksenValiaikainen(const QString &tiedosto, const QString &nimi);

// The folder of the notes of writes under way (KirjoitusMuistissa): "kesken" in the game's
// data folder; empty without one.
QString KeskenjaaneetKansio(const QString &datakansio);

// Notes in the folder `muistio` (the game's own) that `tiedosto` is being written, for as long
// as it lives: a write killed half-way leaves the note, and the next start removes what the
// write left beside the file (SiivoaKeskenjaaneet). Nothing is ever removed by its name alone:
// a file of the player's may look like a leftover. An empty `muistio` notes nothing.
class KirjoitusMuistissa
{
public:
    KirjoitusMuistissa(const QString &muistio, const QString &tiedosto);
    ~KirjoitusMuistissa();
    KirjoitusMuistissa(const KirjoitusMuistissa &) = delete;
    KirjoitusMuistissa &operator=(const KirjoitusMuistissa &) = delete;

private:
    QString merkinta_;
};

// Removes what a write of `tiedosto` killed half-way left beside it: QSaveFile's temporary
// files for exactly that name, regular files last written over a minute ago (a write under way
// in another window of the game is left alone) and not before `aikaisintaanMs` (when the
// write began). Returns how many went.
int PoistaKeskenjaaneet(const QString &tiedosto, qint64 aikaisintaanMs);

// At the start: the leftovers of the writes whose notes lie in `muistio` from earlier runs,
// and the notes. Returns how many leftovers went.
int SiivoaKeskenjaaneet(const QString &muistio);
