/*
 * Runs the chat with the pupil near the player. Command1_Click fills the panel's chat lines with
 * drawn topics and the exit line, then opens the list. lJuttelu_Click maps the picked line back to
 * a topic by its question text, shows the reply, changes friendship and closes the list. Both look
 * the pupil up again at the click and stop when PaneelinOppilas gives 0.
 */
#include "social/Juttelu.h"

#include "core/Merkkijonot.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "social/Laheisyys.h"

#include <algorithm>
#include <vector>

QString JuttelunPoistumisrivi()
{
    return QStringLiteral("(Ei minulla olekaan mitään asiaa)");
}

int AnnaJuttelunIndeksi(const Peli &p, const QString &kysymys)
{
    int tulos = 0;
    const int n = std::min(p.jutteluja, 200);
    for (int i = 1; i <= n; ++i)
        if (p.juttelut[i].kysymys == kysymys)
            tulos = i;
    return tulos;
}

QList<int> ArvoJuttelut(Peli &p, int maara)
{
    // The topics not drawn yet; a pick among them never lands on one drawn before, so the
    // draw ends whatever the data holds.
    std::vector<int> jaljella;
    for (int i = 1; i <= std::min(p.jutteluja, 200); ++i)
        jaljella.push_back(i);
    QList<int> arvotut;
    while (arvotut.size() < maara && !jaljella.empty()) {
        // Each drawn position is erased, so no topic comes twice: asking for 7 from 3 topics stops
        // after 3.
        const int k = p.Rnd.valitse(int(jaljella.size())) - 1;
        arvotut << jaljella[std::size_t(k)];
        jaljella.erase(jaljella.begin() + k);
    }
    return arvotut;
}

void Command1_Click(Peli &p)
{
    Proseduuri pr(p, "Private Sub Command1_Click()");
    const int t = PaneelinOppilas(p);
    if (t == 0)
        return;
    Oppilaspaneeli &op = p.oppilaspaneeli;
    // A new set every time; the game's random sequence goes on, it is not reseeded.
    vaihe(p, 1, [&] {
        // Cleared first so the previous set is not kept; the exit line always goes last.
        op.juttelurivit.clear();
        for (int k : ArvoJuttelut(p))
            op.juttelurivit << p.juttelut[k].kysymys;
        op.juttelurivit << JuttelunPoistumisrivi();
    });
    vaihe(p, 4, [&] {
        op.juttelunOtsikko = QStringLiteral("Juttelu: ") + p.hahmot[t].Nimi;
        op.juttelu = true;
    });
}

void lJuttelu_Click(Peli &p, const QString &rivi)
{
    Proseduuri pr(p, "Private Sub lJuttelu_Click()");
    const int t = PaneelinOppilas(p);
    if (t == 0)
        return;
    vaihe(p, 2, [&] {
        const Hahmo &h = p.hahmot[t];
        // The exit line, or any text matching no question, gives 0 and takes the else branch.
        const int k = AnnaJuttelunIndeksi(p, rivi);
        const int tyyppi = juttelutyyppi(h);
        const QString vali = QStringLiteral("\r\n\r\n") + h.Nimi + QStringLiteral(": ");
        if (k != 0) {
            const Juttelu &j = p.juttelut[k];
            // vastaukset is indexed from 0, hence tyyppi - 1; friendship rises only when the
            // topic's laji equals the pupil's chat type.
            p.dialogit.viesti(QStringLiteral("Eetu Talvio: ") + j.kysymys + vali + j.vastaukset[tyyppi - 1]);
            VaihdaYstavyys(p, t, j.laji == tyyppi ? 1 : -1);
        } else {
            p.dialogit.viesti(QStringLiteral("Eetu Talvio: Ei minulla olekaan mitään asiaa") + vali
                              + Merkkijono(300 + tyyppi));
            VaihdaYstavyys(p, t, -1);
        }
    });
    vaihe(p, 5, [&] { p.oppilaspaneeli.juttelu = false; });
}
