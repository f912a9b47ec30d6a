#include "core/Merkkijonot.h"

#include "core/Peli.h"

#include <map>

namespace {
const std::map<int, const char16_t *> &taulu()
{
    static const std::map<int, const char16_t *> t = {
        // The teacher praises a right answer.
        {201, u"Se meni oikein, &"},
        {202, u"Noinhan se juuri on!"},
        {203, u"Täsmälleen oikein, &"},
        {204, u"Hyvä, vastasit oikein"},
        {205, u"Oikein vastattu, &!"},
        {206, u"Oikein meni, &!"},
        {207, u"Vastasit oikein, hyvä!"},
        {208, u"Vastauksesi on oikein, &"},
        {209, u"Juuri noin, hyvä &!"},
        {210, u"Tuohan oli tarkalleen oikein!"},
        // ... and blames a wrong one.
        {211, u"Väärin meni, &!"},
        {212, u"Vastasit väärin. Huolellisuutta!"},
        {213, u"Tuo ei kyllä ole oikein!"},
        {214, u"Väärin. Tarkkaavaisuutta, &!"},
        {215, u"Vastauksesi on väärin, &!"},
        {216, u"Ei mennyt oikein, &!"},
        {217, u"Väärä vastaus, ryhdistäydy jo!"},
        {218, u"Väärin vastattu, &!"},
        {219, u"Ei se kyllä ihan noin ole!"},
        {220, u"Huono juttu, väärin meni"},
        // A classmate opens an answer.
        {221, u"Olisikohan vastaus"},
        {222, u"Luulisin, että vastaus on"},
        {223, u"Vastaus voisi olla"},
        {224, u"Hmm...sanoisin"},
        {225, u"Ehkäpä"},
        {226, u"Mmm...olisikohan"},
        {227, u"Vastaan:"},
        {228, u"Tuo taisi olla"},
        {229, u"Eikö se ollut"},
        {230, u"Muistaakseni"},
        // The teacher rebukes a player who gave no answer.
        {231, u"&, sinun täytyy parantaa työskentelyäsi"},
        {232, u"Keskittyisit tunnilla, niin oppisit jotain"},
        {233, u"Noin käy, kun et kuuntele opetustani"},
        {234, u"Yritä keskittyä opetukseen, &!"},
        {235, u"Sinuna kuuntelisin opetusta korva höröllä lorvailun sijaan"},
        // The player's words when the time runs out.
        {236, u"En tiedä"},
        {237, u"Ei nyt tule mieleen"},
        {238, u"En muista"},
        {239, u"En tiedä vastausta"},
        {240, u"En satu muistamaan nyt"},
        // A pupil of chat type 1..4 when the player came to him with nothing to say.
        {301, u"No mitä sä sit oikein tuut urppaamaan?"},
        {302, u"Älä sössötä jos ei oo asiaa!"},
        {303, u"Sitten keskeytit matemaattiset pohdintanii turhaan. Ilkiö!"},
        {304, u"Luulin jo, että joku haluaisi puhua kanssani"},
    };
    return t;
}
} // namespace

QString Merkkijono(int numero)
{
    const auto &t = taulu();
    auto it = t.find(numero);
    return it == t.end() ? QString() : QString::fromUtf16(it->second);
}

QString ArvoMerkkijono(Peli &p, int ensimmainen, int koko)
{
    return Merkkijono(ensimmainen - 1 + p.Rnd.valitse(koko));
}
