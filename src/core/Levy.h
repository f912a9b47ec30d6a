#pragma once
// Small helpers for files the game writes and reads.
#include <QString>

// After a file has replaced another by renaming (QSaveFile), the folder's entry reaches the
// disk too, so that a power cut keeps either the old file or the new one, whole.
void SynkronoiKansio(const QString &tiedosto);
// Only regular files are opened: a named pipe or a device would block the game for good.
bool OnTavallinenTiedosto(const QString &tiedosto);
