#pragma once
// The opening story, the principal's office, lunch and the library computer: their rules and
// windows (each made when its scene first shows it), each registered as its scene when this is
// made. The program makes one after the
// lesson (the computer writes the mark of the lesson that sent the class to it).
#include <memory>
#include <vector>

class Ikkunoija;
class Kanslia;
class LaiskaIkkuna;
class Oppitunti;
class Ruokailu;
class Tarina;
class Tietokone;
struct Peli;

class Arkikohtaukset
{
public:
    Arkikohtaukset(Peli &p, Oppitunti &tunti, Ikkunoija &paa);
    ~Arkikohtaukset();
    Arkikohtaukset(const Arkikohtaukset &) = delete;
    Arkikohtaukset &operator=(const Arkikohtaukset &) = delete;

    Tarina &tarina() { return *tarina_; }
    Kanslia &kanslia() { return *kanslia_; }
    Ruokailu &ruokailu() { return *ruokailu_; }
    Tietokone &tietokone() { return *tietokone_; }

private:
    std::unique_ptr<Tarina> tarina_;
    std::unique_ptr<Kanslia> kanslia_;
    std::unique_ptr<Ruokailu> ruokailu_;
    std::unique_ptr<Tietokone> tietokone_;
    std::vector<std::shared_ptr<LaiskaIkkuna>> ikkunat_;
};
