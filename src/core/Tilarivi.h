#pragma once
// The status strip's texts, as the clock tick writes them and as loading a game restores them.
#include <QString>

struct Peli;

// "7.50  maanantai"
QString kellonTeksti(double aika, int paiva);
// "Rahat: 10 €"
QString rahatTeksti(const Peli &p);
// "Suhteet: 53%": the pupils' mean friendship on a scale of 100; empty without pupils.
QString valitTeksti(const Peli &p);
// "Juoman riittäminen: 5 h 0 min"
QString juomaVihje(const Peli &p);
// The texts that follow from the state alone: clock, money, relations, drink, floor.
void TaytaTilarivi(Peli &p);
