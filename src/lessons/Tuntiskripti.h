#pragma once
// Lesson scripts: reading the built-in script resource (:/data/NN, NN = day × 10 + slot) into
// its lines, and splitting a line and a question the way the lesson runner acts on them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// Items of a lesson script (Latin-1 bytes), read item by item the way the game reads its input
// files: a quoted item runs to the next quote even across lines, and the rest of that line is
// dropped; an unquoted item runs to a comma or the line end; the NUL tail is one last item.
QStringList LueTuntiRivit(const QByteArray &tavut);

struct TuntiRivi
{
    int muunnelma = 0;  // variant digit: the head's first character as a number, a non-digit is 0
    QString komento;    // the head from its second character on ("s", "m", "k", "o", "x", "#", ...)
    QString argumentti; // everything after the first "!"
};
// Splits a line at its first "!"; a line without "!" has an empty command (ignored by the runner).
TuntiRivi JaaTuntiRivi(const QString &rivi);

struct TuntiKysymys
{
    QString kysymys;
    std::array<QString, 4> vaihtoehdot; // as written; [0] is the right answer
};
// Splits a question's argument: the question before the first "|", then four answers each ended by
// "|" (a missing "|" ends the answer at the end of the text); the rest is ignored.
TuntiKysymys JaaKysymys(const QString &argumentti);
