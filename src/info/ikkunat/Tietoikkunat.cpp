/*
 * Creates every information window. Each public method checks the index, builds the window and
 * passes it to avaa, which sets the title and icon and gives the window to the Ikkunoija to add
 * and show. Windows receive this object, so their links open further windows through it. kytke
 * must be called once to wire the Ikkunoija's callbacks and the three menu actions.
 */
#include "info/ikkunat/Tietoikkunat.h"

#include "core/Haut.h"
#include "core/Peli.h"
#include "info/Tiedot.h"
#include "info/ikkunat/HahmoIkkuna.h"
#include "info/ikkunat/HuoneIkkunat.h"
#include "info/ikkunat/OpettajaIkkunat.h"
#include "info/ikkunat/Oppilaat.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QMdiArea>
#include <QMdiSubWindow>

Tietoikkunat::Tietoikkunat(Peli &p, Ikkunoija &paa, QObject *isa)
    : QObject(isa)
    , p_(p)
    , paa_(paa)
{
}

void Tietoikkunat::kytke()
{
    // The lambdas capture this, so they must not be called after this object is gone.
    paa_.naytaHuone = [this](int huone) { NaytaHuone(huone); };
    paa_.naytaHahmo = [this](int hahmoi) { NaytaHahmo(hahmoi); };
    paa_.naytaOpettaja = [this](int opettaja) { NaytaOpettaja(opettaja); };
    paa_.kytke(QStringLiteral("mnuKHuoneet"), [this] { naytaHuoneet(); });
    paa_.kytke(QStringLiteral("mnuOKaikki"), [this] { naytaOppilaat(); });
    paa_.kytke(QStringLiteral("mnuKOpettajat"), [this] { naytaOpettajat(); });
}

QWidget *Tietoikkunat::avaa(QWidget *ikkuna, const QString &otsikko, const QPixmap &kuvake)
{
    ikkuna->setWindowTitle(otsikko);
    if (!kuvake.isNull())
        ikkuna->setWindowIcon(QIcon(kuvake));
    // The window is added before it is shown.
    paa_.lisaaIkkuna(ikkuna);
    paa_.naytaIkkuna(ikkuna);
    return ikkuna;
}

QWidget *Tietoikkunat::NaytaHuone(int huone)
{
    // Room 0 and below open nothing; the room list treats 0 as outside the rooms.
    if (huone <= 0)
        return nullptr;
    return avaa(new HuoneIkkuna(p_, *this, huone), AnnaHuoneenNimi(p_, huone), {});
}

QWidget *Tietoikkunat::NaytaHahmo(int hahmoi)
{
    // Valid from 0, the player, to hahmoja inclusive, as in the pupils list.
    if (hahmoi < 0 || hahmoi > p_.hahmoja)
        return nullptr;
    const HahmonTiedot t = hahmonTiedot(p_, hahmoi);
    return avaa(new HahmoIkkuna(p_, *this, hahmoi), t.otsikko, kuvake(t.kuvake));
}

QWidget *Tietoikkunat::NaytaOpettaja(int opettaja)
{
    // Valid from 0 to opettajia - 1.
    if (opettaja < 0 || opettaja >= p_.opettajia)
        return nullptr;
    const OpettajanTiedot t = opettajanTiedot(p_, opettaja);
    return avaa(new OpettajaIkkuna(p_, *this, opettaja), t.otsikko, kuvake(t.kuvake));
}

QWidget *Tietoikkunat::naytaHuoneet()
{
    return avaa(new KaikkiHuoneet(p_, *this), QStringLiteral("Kaikki huoneet"), {});
}

QWidget *Tietoikkunat::naytaOpettajat()
{
    return avaa(new KaikkiOpettajat(p_, *this), QStringLiteral("Kaikki opettajat"), kuvake(401));
}

QWidget *Tietoikkunat::naytaOppilaat()
{
    return avaa(new Oppilaat(p_, *this), QStringLiteral("Kaikki oppilaat"), kuvake(301));
}
