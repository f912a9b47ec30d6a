#pragma once
// The report card: one mark per subject from the week's lesson records, the average, and the
// card's text. The arithmetic is single precision where the school's old marking was, so that
// a third right gives 5,9 (3,333333 gives 5,9999998) and not 6.
#include <QList>
#include <QString>

struct Peli;
class PeliEnkat;

struct AineenArvosana
{
    QString aine;            // the subject's name
    bool arvosteltu = false; // at least one lesson counted
    int kymmenykset = 0;     // the mark in tenths, 40..100 (0 when not marked)
    QString teksti;          // "10", "7", "5,9"; "0" when not marked
};

struct Todistus
{
    QList<AineenArvosana> aineet; // subjects 1..aineita in table order
    float keskiarvo = 0;          // truncated to two decimals; 0 with no marked subject
    QString keskiarvoTeksti;      // "6,85", "7", "0"
    bool lapi = false;            // keskiarvo > 5
    QString teksti;               // lTiedot: the lines ended by CR LF, the last without
};

// The mark of subject `aine` (1..aineita): every lesson of the week whose subject has the same
// name counts by its activity's points / 10 when an activity was played in it, else by its
// share of right answers; a lesson with neither (or a test without a hit) does not count.
AineenArvosana LaskeArvosana(const Peli &p, int aine);
// Every subject's mark, the average and the outcome, and the card's text.
Todistus LaskeTodistus(const Peli &p);

// One line of the card: the name, dots up to 30 characters, a space, the mark.
QString TodistuksenRivi(const QString &nimi, const QString &arvo);
// A number of tenths (or hundredths) in its shortest form with a decimal comma: 7, 5,9, 6,85.
QString KymmenyksinaTekstina(int kymmenykset);
QString SadasosinaTekstina(int sadasosat);

// A passed year goes onto the list only when it beats the tenth row.
bool PaaseeListalle(const PeliEnkat &enkat, float keskiarvo);
// The typed name as the list's file holds it: trimmed, in Latin-1 (what it cannot hold becomes
// "?", control characters spaces), and no longer than the file's 16-bit length field allows.
QString ListanNimi(const QString &syote);
constexpr int ListanNimenPituus = 65535;
