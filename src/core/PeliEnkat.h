#pragma once
// PeliEnkat: a small record table of a fixed number of rows sorted by value, with a
// checksum that notices a file edited by hand. The game keeps its ten best years in it.
#include <QByteArray>
#include <QString>
#include <vector>

class Dialogit;

struct Ennatys
{
    QString nimi;
    double arvo = 0;
};

class PeliEnkat
{
public:
    void Luo(int rivit, const QString &avain, const QString &suunta);
    // Loads and checks the file; a mismatch shows `muokkaus` (or the default text) and
    // clears the list in memory. A missing file is created empty.
    void Avaa(Dialogit &dialogit, const QString &tiedosto, const QString &muokkaus);
    // Writes all rows and the checksum atomically. Throws AjoVirhe when it cannot.
    void Tallenna(const QString &tiedosto) const;
    // Takes in the rows the file holds now that this list lacks: another game (another window
    // of the program, or one that ended since this list was read) may have written its year
    // there. A missing, unreadable or damaged file changes nothing, and nothing is shown.
    void YhdistaTiedosto(const QString &tiedosto);
    // Writes the list after taking in the file's rows, so that no year's entry is lost
    // whichever game writes last. Throws AjoVirhe when it cannot write.
    void TallennaYhdistaen(const QString &tiedosto);
    // Puts in every row of `muut` that this list does not hold yet.
    void Yhdista(const PeliEnkat &muut);
    void Lisaa(const QString &nimi, double arvo);
    void Nollaa(const QString &nimi, double arvo);
    double HaeArvo(int rivi) const;
    QString HaeNimi(int rivi) const;
    int rivit() const { return int(ennatykset_.size()); }
    QString suunta() const { return suunta_; }

    // The row as the list window shows it: name padded or cut to 20, two tabs, the value.
    static QString rivinTeksti(const QString &nimi, double arvo);

private:
    short Tarkiste() const;
    // Reads the rows of a file's bytes; false when its checksum does not match them.
    bool lueRivit(const QByteArray &tavut);

    std::vector<Ennatys> ennatykset_ = std::vector<Ennatys>(1);
    QString avain_ = QString(9, QLatin1Char('#'));
    QString suunta_ = QStringLiteral(">");
};
