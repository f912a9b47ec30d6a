/*
 * Builds the texts that the information windows show, straight from the game state: tab-separated
 * list rows and headers for the rooms, teachers and pupils, the label texts of one room, teacher
 * or pupil, and the pupil's floor picture. Several functions also read a clicked label back into a
 * room or teacher index by cutting off the label's fixed prefix. oppilaidenMuutossumma() folds the
 * pupils' positions and friendships into one number that the caller can compare between calls.
 */
#include "info/Tiedot.h"

#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Virhe.h"

#include <QPainter>
#include <cmath>

namespace {

const QString Tab = QStringLiteral("\t");

int kerros(Peli &p, int huone)
{
    return AnnaHuoneenKerros(p, huone);
}

QString aineenNimi(Peli &p, const Opettaja &o)
{
    return p.aineet[o.aine].Nimi.toLower();
}

// A room name cut or padded to 20 characters.
QString kaksikymmenta(const QString &t)
{
    // "Luokka 101" is padded with ten spaces up to 20 characters; longer names are cut to their
    // first 20.
    return t.left(20).leftJustified(20, QLatin1Char(' '));
}

} // namespace

QStringList sarakkeet(const QString &rivi)
{
    // "Nimi\t\t\tKerros" gives two columns, because the empty texts between adjacent tabs are
    // dropped.
    return rivi.split(Tab, Qt::SkipEmptyParts);
}

// --- All rooms

QString huoneetOtsikko()
{
    return QStringLiteral("Nimi\t\t\tKerros\tOppilaita\tOpettaja");
}

QStringList huoneetRivit(Peli &p)
{
    Proseduuri pr(p, "Private Sub TeeHuoneLista()");
    QStringList rivit;
    // One row: the name, `tabeja` tabs, then the floor, the count of figures in the room and the
    // class teacher, separated by single tabs.
    auto rivi = [&](int huone, const QString &nimi, int tabeja) {
        rivit << nimi + Tab.repeated(tabeja) + QString::number(kerros(p, huone)) + Tab
                     + QString::number(HahmojaHuoneessa(p, huone)) + Tab + AnnaLuokanOpettaja(p, huone);
    };
    vaihe(p, 1, [&] {
        // Rooms 2 and 3 get three tabs after the name; every other row gets two.
        for (int h : {2, 3})
            rivi(h, AnnaHuoneenNimi(p, h), 3);
        for (int h : {4, 5, 300})
            rivi(h, AnnaHuoneenNimi(p, h), 2);
        // 2 + 3 + 9 + 13 rows, the 27 rows in all.
        for (int h = 101; h <= 109; ++h)
            rivi(h, QStringLiteral("Luokka %1").arg(h), 2);
        for (int h = 201; h <= 213; ++h)
            rivi(h, QStringLiteral("Luokka %1").arg(h), 2);
    });
    return rivit;
}

QString huoneidenUlkopuolella(Peli &p)
{
    return QStringLiteral("Huoneiden ulkopuolella: %1 oppilas(ta). ").arg(HahmojaHuoneessa(p, 0));
}

int rivinHuone(Peli &p, const QString &rivi)
{
    // The room name is everything before the first tab.
    return AnnaHuoneenIndeksi(p, rivi.section(Tab, 0, 0));
}

// --- One room

HuoneenTiedot huoneenTiedot(Peli &p, int huone)
{
    Proseduuri pr(p, "Private Sub Timer1_Timer()");
    HuoneenTiedot t;
    // Stays EiOpettajaa if no teacher's room matches.
    t.opettaja = EiOpettajaa;
    const int n = HahmojaHuoneessa(p, huone);
    vaihe(p, 1, [&] { t.kerros = QStringLiteral("Kerros: %1").arg(kerros(p, huone)); });
    vaihe(p, 2, [&] {
        // The last teacher of the room wins.
        for (int i = 1; i <= p.opettajia; ++i)
            if (luvuksi(p.opettajat[i].luokka) == huone)
                t.opettaja = QStringLiteral("Opettaja: ") + p.opettajat[i].Nimi;
    });
    t.huoneessa = QStringLiteral("Huoneessa olijat (yht. %1 kpl):").arg(n);
    vaihe(p, 3, [&] {
        // The player comes first, and only while he is in this room; the pupils follow in index
        // order.
        if (p.huone == huone)
            t.olijat << AnnaHahmonNimi(p, 0);
        for (int i = 1; i <= p.hahmoja; ++i)
            if (p.hahmot[i].huone == huone)
                t.olijat << p.hahmot[i].Nimi;
    });
    return t;
}

int opettajaLinkista(Peli &p, const QString &teksti)
{
    // mid(10) drops "Opettaja: ", which is 10 characters long; subtracting 1 turns the 1-based
    // teacher index into a zero-based one.
    if (teksti == EiOpettajaa || !teksti.startsWith(QStringLiteral("Opettaja: ")))
        return -1;
    return AnnaOpettajanIndeksi(p, teksti.mid(10)) - 1;
}

// --- All teachers

QString opettajatOtsikko()
{
    return QStringLiteral("Nimi\t\tLuokkahuone\tOpetettava aine");
}

QStringList opettajatRivit(Peli &p)
{
    Proseduuri pr(p, "Private Sub Form_Activate()");
    QStringList rivit;
    vaihe(p, 1, [&] {
        for (int i = 1; i <= p.opettajia; ++i) {
            const Opettaja &o = p.opettajat[i];
            rivit << o.Nimi + QString(8, QLatin1Char(' ')) + Tab + o.luokka + Tab + Tab + aineenNimi(p, o);
        }
    });
    return rivit;
}

// --- One teacher

OpettajanTiedot opettajanTiedot(Peli &p, int opettaja)
{
    Proseduuri pr(p, "Public Sub NaytaOpettaja(Index As Integer)");
    OpettajanTiedot t;
    // The zero-based index gives 401 for the first teacher.
    t.kuvake = 401 + opettaja;
    vaihe(p, 1, [&] {
        // The teacher array is 1-based.
        const Opettaja &o = p.opettajat[opettaja + 1];
        t.otsikko = QStringLiteral("Opettaja ") + o.Nimi;
        t.kuvaus = o.Kuvaus;
        t.sukupuoli
            = o.sukupuoli == 1 ? QStringLiteral("Sukupuoli: mies") : QStringLiteral("Sukupuoli: nainen");
        t.luokka = QStringLiteral("Luokkahuone: ") + o.luokka;
        t.aine = QStringLiteral("Opetettava aine: ") + aineenNimi(p, o);
    });
    return t;
}

int luokkaLinkista(Peli &p, const QString &teksti)
{
    // mid(13) drops "Luokkahuone: ", which is 13 characters long.
    return AnnaHuoneenIndeksi(p, teksti.mid(13));
}

// --- One pupil

HahmonTiedot hahmonTiedot(Peli &p, int hahmoi)
{
    Proseduuri pr(p, "Private Sub Form_Activate()");
    HahmonTiedot t;
    vaihe(p, 1, [&] {
        if (hahmoi == 0) {
            t.otsikko = AnnaHahmonNimi(p, 0);
            t.kuvake = 301;
            t.kuvaus = QStringLiteral("Tämä olet sinä!");
            t.alykkyys = p.vahvuus;
        } else {
            const Hahmo &h = p.hahmot[hahmoi];
            t.otsikko = h.Nimi;
            // Pupil pictures are numbered 300 plus the figure's picture set; the player's is 301.
            t.kuvake = h.kuvasarja + 300;
            t.kuvaus = h.Kuvaus;
            t.alykkyys = h.alykkyys;
        }
    });
    return t;
}

HahmonSijainti hahmonSijainti(Peli &p, int hahmoi)
{
    HahmonSijainti s;
    hiljaa([&] {
        const int k = hahmoi == 0 ? p.kerros : p.hahmot[hahmoi].kerros;
        const int huone = hahmoi == 0 ? p.huone : p.hahmot[hahmoi].huone;
        s.kerros = QStringLiteral("Kerroksessa: \n%1").arg(k);
        s.huone = QStringLiteral("Huoneessa: \n") + AnnaHuoneenNimi(p, huone);
        // The player has no friendship value, so the bar stays hidden for index 0.
        if (hahmoi != 0) {
            s.ystavyysNakyy = true;
            s.ystavyys = p.ystavyys[hahmoi];
        }
    });
    return s;
}

int huoneLinkista(Peli &p, const QString &teksti)
{
    // mid(12) drops "Huoneessa: " and its line break, 12 characters in all.
    if (teksti == EiHuonetta || !teksti.startsWith(QStringLiteral("Huoneessa: \n")))
        return 0;
    return AnnaHuoneenIndeksi(p, teksti.mid(12));
}

QImage hahmonKuva(Peli &p, int hahmoi)
{
    // The dark fill shows wherever the square falls outside the floor picture, or when no floor is
    // loaded.
    QImage kuva(100, 100, QImage::Format_RGB32);
    kuva.fill(QColor(0x20, 0x24, 0x30));
    hiljaa([&] {
        const bool pelaaja = hahmoi == 0;
        const int k = pelaaja ? p.kerros : p.hahmot[hahmoi].kerros;
        const int x = pelaaja ? p.uusix : p.hahmot[hahmoi].x;
        const int y = pelaaja ? p.UusiY : p.hahmot[hahmoi].y;
        const Kerroskuva &kartta = p.karttakuvat.pKarttaT[k];
        if (kartta.isNull())
            return;
        // The part of the 100 x 100 square that lies on the floor; the rest stays dark.
        const QRect nelio(x - 34, y - 34, 100, 100);
        const QImage osa = kartta.alue(nelio);
        if (osa.isNull())
            return;
        QPainter g(&kuva);
        // For a figure at (10, 20) the square starts at (-24, -14); its overlap with the picture
        // starts at (0, 0), so the clipped part is drawn at (24, 14) inside the square.
        g.drawImage((nelio & kartta.rect()).topLeft() - nelio.topLeft(), osa);
    });
    return kuva;
}

// --- All pupils

QString oppilaatOtsikko()
{
    return QStringLiteral("Nimi\t\t\tKerros\tHuone\t\tÄlykkyys\tYstävyys");
}

QStringList oppilaatRivit(Peli &p)
{
    Proseduuri pr(p, "Private Sub PaivitaLista()");
    QStringList rivit;
    vaihe(p, 1, [&] {
        // Row 0 is the player: intelligence is a bar of "|" characters, and he has no friendship
        // column.
        rivit << AnnaHahmonNimi(p, 0) + Tab + Tab + QString::number(p.kerros) + Tab
                     + kaksikymmenta(AnnaHuoneenNimi(p, p.huone)) + Tab
                     + QString(std::max(p.vahvuus, 0), QLatin1Char('|'));
        for (int i = 1; i <= p.hahmoja; ++i) {
            const Hahmo &h = p.hahmot[i];
            // Friendship is rounded to the nearest whole bar; a negative value, like a negative
            // intelligence, gives an empty bar.
            const int ystavyys = int(std::nearbyint(p.ystavyys[i]));
            QString rivi = h.Nimi + Tab + Tab + QString::number(h.kerros) + Tab
                           + kaksikymmenta(AnnaHuoneenNimi(p, h.huone)) + Tab
                           + QString(std::max(h.alykkyys, 0), QLatin1Char('|')) + Tab
                           + QString(std::max(ystavyys, 0), QLatin1Char('|')) + Tab;
            // The "L" goes after the last tab, as a column of its own.
            if (p.lunttikaveri == i)
                rivi += QLatin1Char('L');
            rivit << rivi;
        }
    });
    return rivit;
}

qint64 oppilaidenMuutossumma(Peli &p)
{
    // The player's room and floor count too, so his moves also change the sum.
    double summa = p.huone + p.kerros;
    hiljaa([&] {
        // Always sums pupils 1 to 14, whatever p.hahmoja holds.
        for (int i = 1; i <= 14; ++i)
            summa += p.hahmot[i].huone + p.hahmot[i].kerros + p.ystavyys[i];
    });
    return qint64(std::nearbyint(summa));
}
