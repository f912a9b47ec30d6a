#pragma once
// The whole game state: the module tables and scalars and the public members of the map
// window, in one plain struct. A test builds a fresh one; the application owns one.
#include "core/Nakyma.h"
#include "core/Taulu.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

struct Hahmo
{
    QString Nimi;
    QString Kuvaus;
    int kerros = 0;
    int x = 0;
    int y = 0;
    int vanhax = 0;
    int vanhay = 0;
    int luokkax = 0;
    int luokkay = 0;
    int kuva = 0;
    int kuvasarja = 0;
    int huone = 0;
    int sukupuoli = 0;
    int alykkyys = 0;
    int jumissa = 0;
    // Passes left in which a pupil that had to hit its way clear edges across towards its door
    // when its step is refused (characters/Liikkeet).
    int poikkeaa = 0;
};

// Chat type 1..4 of a pupil: below 10 intelligence 1 (boy) / 2 (girl), from 10 on 3 / 4.
inline int juttelutyyppi(const Hahmo &h)
{
    return ((h.alykkyys + 10) / 10 - 1) * 2 + h.sukupuoli;
}

struct Opettaja
{
    QString Nimi;
    int sukupuoli = 0;
    QString Kuvaus;
    QString luokka;
    int aine = 0;
    QString genetiivi;
    QString koodi;
    int luku = 0;
    Taulu<QString, 1, 8> palautteet;
};

struct Aine
{
    QString Nimi;
    QString partitiivi;
    int opettaja = 0;
    int luokka = 0;
};

struct Arvosana
{
    int kysytty = 0;
    int osumia = 0;
    int vaarin = 0;
    int varalla = 0;
    float pisteet = 0;
};

struct Juttelu
{
    int laji = 0;
    QString kysymys;
    Taulu<QString, 0, 3> vastaukset;
};

struct Musa
{
    QString tiedosto;
    QString nimi;
    bool soitetaan = false;
    std::int32_t pituus = 0;
    // Listed but not measured yet: the pieces are measured after start-up (MittaaMusat).
    bool mittaamatta = false;
};

struct Paikka
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QString nimi;
};

// Money: a 64-bit count of ten-thousandths of a euro.
using Valuutta = std::int64_t;
constexpr Valuutta ValuuttaYksikko = 10000;
inline Valuutta euroina(double summa)
{
    // Halves go to the even neighbour, as a currency conversion does.
    return Valuutta(std::nearbyint(summa * double(ValuuttaYksikko)));
}

// The running procedure's signature as the error report names it. Only the pointer to the
// procedure's own text is kept on every call; it becomes a string when a report is shown.
struct ProseduurinNimi
{
    const char *nimi = nullptr;
    bool isEmpty() const { return !nimi || !*nimi; }
    QString teksti() const { return QString::fromUtf8(nimi ? nimi : ""); }
};

struct Tila
{
    // --- Module state
    ProseduurinNimi proseduuri;
    double pii = 0;
    Taulu<Hahmo, 1, 20> hahmot;
    Taulu<float, 1, 20> ystavyys;
    Taulu2<Paikka, 1, 3, 1, 20> paikat; // paikat(kerros, i): place i of floor kerros
    Taulu<int, 1, 3> paikkoja;
    Taulu<Aine, 0, 14> aineet;
    int aineita = 0;
    Taulu<Opettaja, 0, 20> opettajat;
    int opettajia = 0;
    Taulu2<int, 1, 5, 1, 7> lukujarjestys;
    std::int32_t varisyvyys = 32;
    Taulu2<Arvosana, 1, 5, 1, 7> arvosanat;
    Taulu<Musa, 0, 50> musat;
    int musia = 0;
    int nykyinenmusa = 0;
    Taulu<QString, 1, 500> tuntirivit;
    Taulu<Juttelu, 1, 200> juttelut;
    int jutteluja = 0;
    std::int32_t pelinumero = 0;
    QString euromerkki = QStringLiteral("€");
    bool onkonse = true;
    bool onkonvt = true;
    Valuutta rahat = 0;
    int juoma = 0;
    int lunttikaveri = 0;
    int hahmoja = 0;
    int pelinopeus = 1;
    QByteArray aanidata;
    QByteArray resurssidata;

    // --- Public members of the map window
    int kerros = 1;
    int vanhax = 0;
    int vanhay = 0;
    int uusix = 0;
    int UusiY = 0;
    int suunta = 4;
    std::uint32_t VaaleanSininen = 0;
    std::uint32_t TummanSininen = 0;
    std::uint32_t TummanHarmaa = 0;
    std::uint32_t VaaleanSininen2 = 0;
    double aika = 0;
    int paiva = 1;
    int uKeyCode = 0;
    int fr = 0;
    std::int32_t Hidaste = 1000;
    int NappiYlos = 38;
    int NappiOikealle = 39;
    int NappiVasemmalle = 37;
    int NappiAlas = 40;
    int Nappitoiminto = 32;
    int Nappilyonti = 17;
    bool hsvirhe = false;
    int hsaiheuttaja = 0;
    int vahvuus = 7;
    bool Paivitys = false;
    bool ok = false;
    int huone = 0;
    int hVanhaX = 0;
    int hVanhaY = 0;
    bool paivatieto = false;
    // The map view's own state: the map pixel at the view's top-left, the transition effect
    // after a floor change and the dissolve of a pupil who left a floor.
    int nakyx = 0;
    int nakyy = 0;
    int siirtymaefekti = 0;
    int efektivaihe = 0;
    int haihtuva = 0;
    int haihtuvax = 0;
    int haihtuvay = 0;
    int haihtuvakerros = 0;
    int haihtumisvaihe = 0;

    // --- Check marks of the main window's sound menu commands
    bool aanetPaalla = true;    // "&Soita äänet"
    bool musiikkiPaalla = true; // "Soita &musiikki"
    // "Muut asetukset": "Musiikin voimakkuus" and "Äänien voimakkuus", 0..100.
    int musiikinVoimakkuus = 100;
    int aantenVoimakkuus = 100;
    // "Näytä" > "Koko näyttö": the main window fills the screen, from the next start on too.
    bool kokoNaytto = false;
    // "Muut asetukset": the game stops while another program's window is active.
    bool pysaytaTaustalla = true;
    // The program's command line as one string (non-empty shows the frame-rate label).
    QString komentorivi;
    // What the main window's status strip shows.
    Tilarivi tilarivi;
    // The map window's place panel.
    Paikkapaneeli paikkapaneeli;
    // The map window's pupil panel.
    Oppilaspaneeli oppilaspaneeli;
    // The map window's floor caption, pupil counts and frame rate.
    Karttarivi karttarivi;
    // The day's programme screen (while paivatieto).
    Paivaohjelma paivaohjelma;
};
