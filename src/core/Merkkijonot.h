#pragma once
// The game's string table: the teacher's replies and the pupils' stock answers in lessons
// (201..240), and the pupils' answers to a chat with nothing to say (301..304, by chat type).
// A "&" in a text stands for a name.
#include <QString>

// The text of string `numero`; empty for a number the table does not hold.
QString Merkkijono(int numero);
// One text of a group picked at random: ensimmainen - 1 + Int(Rnd * koko) + 1.
struct Peli;
QString ArvoMerkkijono(Peli &p, int ensimmainen, int koko);
