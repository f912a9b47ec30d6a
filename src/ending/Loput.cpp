/*
 * Fills the bad ending's caption, picture number and text for a mode. A known mode puts its story
 * first, followed by a paragraph break. Every mode, known or not, ends with the same closing lines
 * about starting a new game.
 */
#include "ending/Loput.h"

namespace {
// CR LF twice leaves a blank line between the story and the closing remark.
const QString Kappale = QStringLiteral("\r\n\r\n");
}

HuonoLoppu huonoLoppu(int moodi)
{
    HuonoLoppu l;
    switch (moodi) {
    case 0:
        l.otsikko = QStringLiteral("Jäit luokallesi!");
        l.kuva = 701;
        l.teksti = QStringLiteral("kaikista yrityksistäsi huolimatta jäit luokallesi, ja isäsi suuttui "
                                  "todella pahasti. Hän sanoi olevansa sinuun täysin pettynyt: mopo jää "
                                  "haaveeksi, ja kesäloma kuluu koulukirjojen parissa.");
        break;
    case 1:
        l.otsikko = QStringLiteral("Nestehukka");
        l.kuva = 702;
        l.teksti = QStringLiteral("näyttää siltä, että unohdit koulutöiden keskellä juoda jotain, ja sait "
                                  "nestehukan. Ambulanssi vei sinut sairaalaan tiputukseen, ja vietit "
                                  "viimeiset, kaikkein tärkeimmät koulupäivät toipumassa. Niinpä jäit "
                                  "luokallesi.");
        break;
    case 2:
        l.otsikko = QStringLiteral("Tunnilta myöhästyminen");
        l.kuva = 703;
        l.teksti = QStringLiteral("myöhästyit tunnilta yli kymmenen minuuttia, ja sinun tilanteessasi se "
                                  "tarkoitti luokalle jäämistä saman tien. Seuraavalla kerralla pidä "
                                  "silmällä kelloa vasemmassa yläkulmassa ja ole luokan lähellä, kun "
                                  "kello lähestyy tasatuntia.");
        break;
    // Any other mode leaves the caption empty and kuva at 0.
    default:
        break;
    }
    // The break is added only after a story. An unknown mode's text therefore starts directly with
    // the closing remark.
    if (!l.teksti.isEmpty())
        l.teksti += Kappale;
    // The two literals join with the space that opens the second one.
    l.teksti += QStringLiteral("Onneksi tämä peli on mukava vaihtoehto oikealle koululle, koska kaiken voi "
                               "aina aloittaa alusta.")
                + QStringLiteral(" Paina siis heti \"Uusi peli\" -nappia, ehkä onni on ensi kerralla "
                                 "paremmin matkassa!");
    return l;
}
