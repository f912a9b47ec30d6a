#pragma once
// The built-in data resources and their readers.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

struct Peli;

// Bytes of a built-in resource (":/data/102", ":/wave/105", ...). A missing resource
// throws AjoVirhe (Virhenro::Resurssi).
QByteArray HaeResurssi(const Peli &p, const QString &polku);
// HaeData: the bytes of DATA resource `id`, also kept in `resurssidata`.
QByteArray HaeData(Peli &p, int id);

// LataaData: school data (102) and chat topics (400), then the high-score list.
void LataaData(Peli &p);
// MaaritaPaikat: the places table (101).
void MaaritaPaikat(Peli &p);

// The chat menu's items, one per loaded topic, in order.
QStringList juttelujenValikko(const Peli &p);

// Reads little-endian binary data the way the game's files are read: reading past the end
// gives zeros and empty strings, never a failure.
class BinLukija
{
public:
    explicit BinLukija(const QByteArray &d)
        : d_(d)
    {}
    std::int16_t int16();
    std::uint16_t uint16();
    double double64();
    QString merkkijono(); // 16-bit length, then Latin-1 bytes
    qsizetype kohta() const { return kohta_; }
    bool lopussa() const { return kohta_ >= d_.size(); }

private:
    std::uint8_t tavu();
    const QByteArray &d_;
    qsizetype kohta_ = 0;
};

// Reads comma-and-quote delimited input items (quoted items keep their commas; unquoted
// items are trimmed; line ends separate items too).
class SyoteLukija
{
public:
    explicit SyoteLukija(const QByteArray &d)
        : d_(d)
    {}
    bool lopussa();      // only blanks and line ends remain
    QString kohde();     // the next item (empty past the end)
    int kokonaisluku();  // the next item as an integer (0 when not a number)

private:
    const QByteArray &d_;
    qsizetype kohta_ = 0;
};
