#pragma once
// Where an activity's mark goes: the record of the lesson that handed over to it. The lesson
// fixed its day and slot when its script started, so a test finished at ten past or a tune
// played at five to the hour still lands in its own lesson.
#include <QString>

struct Arvosana;
struct Peli;
class Oppitunti;

// The record of the lesson waiting for this activity; null when no lesson handed over to it
// (the code console opens it as practice, which writes no mark).
Arvosana *AktiviteetinArvosana(Peli &p, const Oppitunti &o);

// Writes an activity's mark into its lesson's record. The activity's mark is the lesson's
// mark: the questions asked in the lesson no longer count for it. The record's spare field
// marks the lesson as an activity's, so that a test without a single hit (no points, which is
// no result) leaves the lesson without a mark instead of falling back to its questions.
void KirjaaAktiviteetinArvosana(Arvosana &a, double arvosana);
// The record is an activity lesson's: its mark is pisteet / 10, or none when pisteet is 0.
bool AktiviteetinTunti(const Arvosana &a);

// A mark as the teacher says it: at most two decimals, with a decimal comma ("6,66", "7").
QString ArvosanaTekstina(double arvosana);
