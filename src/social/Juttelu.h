#pragma once
// Chatting with the pupil next to the player. "Juttele" opens the chat list (fJuttelu) with
// seven topics drawn at random and the way out; picking a line gets the pupil's reply by his
// chat type, and friendship +1 for a topic his type likes, -1 for anything else. The list on
// the map and the main window's hidden "Juttelu" menu pick through the same lJuttelu_Click.
#include <QList>
#include <QString>

struct Peli;

// Topics offered at a time, and the line that leaves without saying anything.
constexpr int JuttelunAiheita = 7;
QString JuttelunPoistumisrivi();

// AnnaJuttelunIndeksi: the topic whose question is exactly kysymys (the last of several);
// 0 when none.
int AnnaJuttelunIndeksi(const Peli &p, const QString &kysymys);

// Up to `maara` different topics drawn from the game's random sequence, each of those not yet
// drawn equally likely; all there are when the data holds fewer.
QList<int> ArvoJuttelut(Peli &p, int maara = JuttelunAiheita);

// Command1_Click, "Juttele": draws a new set of topics and opens the list for the pupil near
// the player. Nothing happens when nobody is near or the game is paused.
void Command1_Click(Peli &p);

// lJuttelu_Click: the player says `rivi` to the pupil near him now (nothing when nobody is):
// the reply in a message, the friendship change, and the list closes.
void lJuttelu_Click(Peli &p, const QString &rivi);
