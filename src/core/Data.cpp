/*
 * Reads the game's built-in resources into Peli: HaeResurssi looks first in korvatutResurssit,
 * then in the file, and HaeData keeps the bytes in resurssidata. Two cursor readers decode them:
 * BinLukija reads little-endian numbers and length-prefixed Latin-1 strings, and SyoteLukija reads
 * comma- and line-delimited text items. LataaData and MaaritaPaikat fill the game tables in a
 * fixed order that must match each resource's layout byte for byte, because each field is read
 * straight after the one before it.
 */
#include "core/Data.h"

#include "core/Peli.h"
#include "core/Virhe.h"
#include "core/Asetukset.h"

#include <QDir>
#include <QFile>
#include <cstring>

QByteArray HaeResurssi(const Peli &p, const QString &polku)
{
    // An entry in korvatutResurssit replaces the file, and a null entry makes the resource count
    // as missing even when the file exists.
    if (auto it = p.korvatutResurssit.constFind(polku); it != p.korvatutResurssit.constEnd()) {
        if (it->isNull())
            throw AjoVirhe(Virhenro::Resurssi, "Resurssia ei löydy");
        return *it;
    }
    QFile f(polku);
    if (!f.open(QIODevice::ReadOnly))
        throw AjoVirhe(Virhenro::Resurssi, "Resurssia ei löydy");
    return f.readAll();
}

QByteArray HaeData(Peli &p, int id)
{
    p.resurssidata = HaeResurssi(p, QStringLiteral(":/data/%1").arg(id));
    return p.resurssidata;
}

// --- BinLukija

std::uint8_t BinLukija::tavu()
{
    // Past the end the position still moves on, so kohta() goes on counting the bytes asked for,
    // as if the data continued with zeros.
    if (kohta_ >= d_.size()) {
        ++kohta_;
        return 0;
    }
    return std::uint8_t(d_[kohta_++]);
}

std::uint16_t BinLukija::uint16()
{
    // The low byte comes first: bytes 0x34 then 0x12 give 0x1234.
    std::uint16_t a = tavu();
    std::uint16_t b = tavu();
    return std::uint16_t(a | (b << 8));
}

std::int16_t BinLukija::int16()
{
    // The same 16 bits are read as signed, so 0xFFFF gives -1.
    return std::int16_t(uint16());
}

double BinLukija::double64()
{
    std::uint64_t v = 0;
    // Byte i fills bits 8*i and up, and memcpy then takes the 64 bits as the double's own bit
    // pattern instead of converting the integer's value.
    for (int i = 0; i < 8; ++i)
        v |= std::uint64_t(tavu()) << (8 * i);
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

QString BinLukija::merkkijono()
{
    const int n = uint16();
    QByteArray b;
    b.reserve(n);
    // Reading stops at the end of data, and the shortfall is then added to the position, so a cut
    // string still counts its full length: length 5 with 2 bytes left reads 2 bytes and moves 3
    // further.
    for (int i = 0; i < n && kohta_ < d_.size(); ++i)
        b.append(char(tavu()));
    if (b.size() < n)
        kohta_ += n - b.size();
    return QString::fromLatin1(b);
}

// --- SyoteLukija

static bool tyhjaMerkki(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool SyoteLukija::lopussa()
{
    while (kohta_ < d_.size() && tyhjaMerkki(d_[kohta_]))
        ++kohta_;
    return kohta_ >= d_.size();
}

QString SyoteLukija::kohde()
{
    // Only spaces and tabs are skipped here, so a line end met at once ends an empty item.
    while (kohta_ < d_.size() && (d_[kohta_] == ' ' || d_[kohta_] == '\t'))
        ++kohta_;
    if (kohta_ >= d_.size())
        return {};
    QByteArray b;
    if (d_[kohta_] == '"') {
        ++kohta_;
        while (kohta_ < d_.size() && d_[kohta_] != '"')
            b.append(d_[kohta_++]);
        if (kohta_ < d_.size())
            ++kohta_; // closing quote
        // Blanks after the closing quote are ignored, up to the delimiter.
        while (kohta_ < d_.size() && (d_[kohta_] == ' ' || d_[kohta_] == '\t'))
            ++kohta_;
    } else {
        // For the input `1, "Hei, sinä" ,x` the calls give "1", then "Hei, sinä", then "x".
        while (kohta_ < d_.size() && d_[kohta_] != ',' && d_[kohta_] != '\r' && d_[kohta_] != '\n')
            b.append(d_[kohta_++]);
        b = b.trimmed();
    }
    // One delimiter: a comma, or a line end (CR LF, CR or LF).
    if (kohta_ < d_.size()) {
        if (d_[kohta_] == ',') {
            ++kohta_;
        } else if (d_[kohta_] == '\r') {
            ++kohta_;
            if (kohta_ < d_.size() && d_[kohta_] == '\n')
                ++kohta_;
        } else if (d_[kohta_] == '\n') {
            ++kohta_;
        }
    }
    return QString::fromLatin1(b);
}

int SyoteLukija::kokonaisluku()
{
    return kohde().toInt();
}

// --- LataaData

static void lueHahmo(BinLukija &l, Hahmo &h)
{
    // The field order is the resource's record layout, so reordering these lines shifts every
    // later read.
    h.Nimi = l.merkkijono();
    h.Kuvaus = l.merkkijono();
    h.kerros = l.int16();
    h.x = l.int16();
    h.y = l.int16();
    h.vanhax = l.int16();
    h.vanhay = l.int16();
    h.luokkax = l.int16();
    h.luokkay = l.int16();
    h.kuva = l.int16();
    h.kuvasarja = l.int16();
    h.huone = l.int16();
    h.sukupuoli = l.int16();
    h.alykkyys = l.int16();
    h.jumissa = l.int16();
}

static void lueOpettaja(BinLukija &l, Opettaja &o)
{
    o.Nimi = l.merkkijono();
    o.sukupuoli = l.int16();
    o.Kuvaus = l.merkkijono();
    o.luokka = l.merkkijono();
    o.aine = l.int16();
    o.genetiivi = l.merkkijono();
    o.koodi = l.merkkijono();
    o.luku = l.int16();
    for (int i = 1; i <= 8; ++i)
        o.palautteet[i] = l.merkkijono();
}

void LataaData(Peli &p)
{
    Proseduuri pr(p, "Sub LataaData()");
    QByteArray koulu;
    vaihe(p, 1, [&] { koulu = HaeData(p, 102); });
    vaihe(p, 2, [&] {
        // The tables start from default entries, so any slot the loops below do not read keeps its
        // defaults.
        p.hahmot.tayta(Hahmo{});
        p.opettajat.tayta(Opettaja{});
        p.aineet.tayta(Aine{});
    });
    vaihe(p, 3, [&] {
        BinLukija l(koulu);
        // Pupils 1..20, teachers 0..20 and subjects 0..14 are read whatever the counts stored
        // after them say.
        for (int i = 1; i <= 20; ++i)
            lueHahmo(l, p.hahmot[i]);
        for (int i = 0; i <= 20; ++i)
            lueOpettaja(l, p.opettajat[i]);
        for (int i = 0; i <= 14; ++i) {
            Aine &a = p.aineet[i];
            a.Nimi = l.merkkijono();
            a.partitiivi = l.merkkijono();
            a.opettaja = l.int16();
            a.luokka = l.int16();
        }
        // Slot is the outer loop and day the inner one, so the five days of a slot lie next to
        // each other in the data.
        for (int s = 1; s <= 7; ++s)
            for (int d = 1; d <= 5; ++d)
                p.lukujarjestys(d, s) = l.int16();
        p.hahmoja = l.int16();
        p.opettajia = l.int16();
        p.aineita = l.int16();
        // dataaLuettu keeps the byte position after the school data, and this includes any bytes
        // counted past the end.
        p.dataaLuettu = l.kohta();
    });

    QByteArray juttelut;
    vaihe(p, 5, [&] { juttelut = HaeData(p, 400); });
    int laskuri = 0;
    vaihe(p, 6, [&] {
        SyoteLukija l(juttelut);
        // The topic table has room for 200; anything beyond is left unread.
        while (!l.lopussa() && laskuri < Taulu<Juttelu, 1, 200>::loppu) {
            ++laskuri;
            Juttelu &j = p.juttelut[laskuri];
            j.laji = l.kokonaisluku();
            j.kysymys = l.kohde();
            for (int t = 0; t <= 3; ++t)
                j.vastaukset[t] = l.kohde();
        }
    });
    p.jutteluja = laskuri;

    vaihe(p, 7, [&] {
        // The high-score list is set up with the stored checksum key and opened from parhaat.enk
        // in the data folder.
        p.enkat.Luo(10, enkatAvain(p.asetukset), QString());
        p.enkat.Avaa(p.dialogit, QDir(p.datakansio).filePath(QStringLiteral("parhaat.enk")), QString());
    });
}

QStringList juttelujenValikko(const Peli &p)
{
    QStringList l;
    for (int i = 1; i <= p.jutteluja; ++i)
        l << p.juttelut[i].kysymys;
    return l;
}

void MaaritaPaikat(Peli &p)
{
    Proseduuri pr(p, "Sub MaaritaPaikat()");
    QByteArray d;
    vaihe(p, 1, [&] { d = HaeData(p, 101); });
    vaihe(p, 2, [&] {
        p.paikat.tayta(Paikka{});
        BinLukija l(d);
        for (int r = 0; r < 60; ++r) {
            // Records go three at a time across the first index: r = 0, 1, 2 fill (1,1), (2,1),
            // (3,1), r = 3 starts (1,2), and r = 59 ends at (3,20).
            Paikka &k = p.paikat(r % 3 + 1, r / 3 + 1);
            k.x1 = l.int16();
            k.y1 = l.int16();
            k.x2 = l.int16();
            k.y2 = l.int16();
            k.nimi = l.merkkijono();
        }
    });
    vaihe(p, 3, [&] {
        // The place counts for each first index are fixed here and not read from the data.
        p.paikkoja[1] = 20;
        p.paikkoja[2] = 16;
        p.paikkoja[3] = 0;
    });
}
