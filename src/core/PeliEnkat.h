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
    // clears the list in memory. A missing file is created empty. A damaged file, or one that
    // cannot be read, is moved aside (rikkinaisenNimi) and the player is told so; a list
    // that cannot be opened at all (a folder in its place) gets a plain message.
    void Avaa(Dialogit &dialogit, const QString &tiedosto, const QString &muokkaus);
    // Writes all rows and the checksum atomically. A damaged or unreadable file in its place
    // is moved aside first (told through the dialogs Avaa was given). Throws AjoVirhe when it
    // cannot write, or cannot move such a file aside.
    void Tallenna(const QString &tiedosto);
    // Takes in the rows the file holds now that this list lacks: another game (another window
    // of the program, or one that ended since this list was read) may have written its year
    // there. A missing, unreadable or damaged file changes nothing, and nothing is shown.
    void YhdistaTiedosto(const QString &tiedosto);
    // Writes the list after taking in the file's rows, so that no year's entry is lost
    // whichever game writes last. Throws AjoVirhe when it cannot write.
    void TallennaYhdistaen(const QString &tiedosto);
    // Tallenna and TallennaYhdistaen with a failure told plainly through `dialogit`; false
    // when the list was not written (it stays in memory, marked changed, for a later try).
    bool TallennaTaiKerro(Dialogit &dialogit, const QString &tiedosto);
    bool TallennaYhdistaenTaiKerro(Dialogit &dialogit, const QString &tiedosto);
    // Puts in every row of `muut` that this list does not hold yet.
    void Yhdista(const PeliEnkat &muut);
    void Lisaa(const QString &nimi, double arvo);
    void Nollaa(const QString &nimi, double arvo);
    double HaeArvo(int rivi) const;
    QString HaeNimi(int rivi) const;
    int rivit() const { return int(ennatykset_.size()); }
    QString suunta() const { return suunta_; }
    // The list holds rows this run has not written yet (an insert, a clearing).
    bool muuttunut() const { return muuttunut_; }
    // Where a damaged list is kept: the file's name + ".rikki".
    static QString rikkinaisenNimi(const QString &tiedosto);

    // The row as the list window shows it: name padded or cut to 20, two tabs, the value.
    static QString rivinTeksti(const QString &nimi, double arvo);

private:
    short Tarkiste() const;
    // Reads the rows of a file's bytes; false when its checksum does not match them.
    bool lueRivit(const QByteArray &tavut);
    // The longest file a list of this many rows can be.
    qint64 suurinKoko() const;

    std::vector<Ennatys> ennatykset_ = std::vector<Ennatys>(1);
    QString avain_ = QString(9, QLatin1Char('#'));
    QString suunta_ = QStringLiteral(">");
    bool muuttunut_ = false;
    // Where messages about the file go; set by Avaa.
    Dialogit *dialogit_ = nullptr;
};
