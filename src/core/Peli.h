#pragma once
// Peli: the game state together with the services the rules use. The application owns one;
// every test builds a fresh one (tests/tuki/TestiPeli.h).
#include "core/Palvelut.h"
#include "core/Tila.h"
#include "ending/PeliEnkat.h"
#include "map/Karttakuvat.h"
#include "map/Nakymakuvat.h"

#include <QHash>
#include <functional>

class Asetukset;

struct Peli : Tila
{
    Peli(Aikataulu &aikataulu, Dialogit &dialogit, Aanet &aanet, MidiSoitin &midi, Asetukset &asetukset)
        : aikataulu(aikataulu)
        , dialogit(dialogit)
        , aanet(aanet)
        , midi(midi)
        , asetukset(asetukset)
    {}
    Peli(const Peli &) = delete;
    Peli &operator=(const Peli &) = delete;

    Aikataulu &aikataulu;
    Dialogit &dialogit;
    Aanet &aanet;
    MidiSoitin &midi;
    Asetukset &asetukset;
    Satunnainen Rnd;
    // The windows' side; set by the program (and by tests that drive whole flows).
    PeliNakyma *nakyma = nullptr;

    // The map view's pictures (src/map/Piirto).
    Nakymakuvat nakymakuvat;
    // The floor pictures and the player's sprite that the walking tests read (src/map/Kavely).
    Karttakuvat karttakuvat;

    // Scenes and checks that other parts of the game provide; each part sets its own when the
    // program starts. The map's buttons and the game flow call them when they are set.
    std::function<void(int luokkai)> meneLuokkaan;         // MeneLuokkaan: a lesson, 300 the sports field
    std::function<void(int tyyli)> meneRehtorinKansliaan;  // 2 the opening talk, 0 a visit
    std::function<void()> meneRuokalaan;                   // MeneRuokalaan: lunch
    std::function<void(int moodi)> harjoitteleKoripalloa;  // 0 free practice, 1 a lesson's test
    std::function<void()> avaaKirjastonTietokone;          // the library computer
    std::function<void()> lataaPeliE;                      // LataaPeliE: load a saved game
    std::function<void()> tarkistaHToiminto;               // the pupil panel, every frame
    std::function<void()> laskeLiikeRadat;                 // one step of every pupil
    std::function<int()> tarkistaLaheisyys;                // TarkistaLaheisyys: the pupil next to the player, 0 none
    std::function<void(int kohde, int lyoja, int suunta)> hLyo; // HLyo: pupil lyoja hits kohde (0 the player)

    // The high-score list, created and loaded with the school data.
    PeliEnkat enkat;

    // Where the program's own files lie (floor pictures, Musiikit; read-only once installed)
    // and where what the game writes goes (parhaat.enk).
    QString ohjelmakansio;
    QString datakansio;

    // Tests put resource bytes here in place of the built-in ones; a null array stands for
    // a missing resource.
    QHash<QString, QByteArray> korvatutResurssit;
    // Bytes the last LataaData consumed from the school data.
    qsizetype dataaLuettu = 0;
};

// VaihdaRahat: every change of money goes through here, with its sound.
void VaihdaRahat(Peli &p, double summa);
// VaihdaYstavyys: friendship stays within 1..20.
void VaihdaYstavyys(Peli &p, int hahmoi, double maara);
// SoitaAani: plays built-in wave sound 101..107 when sounds are on.
void SoitaAani(Peli &p, int indeksi);
// The amount in its shortest decimal form with the locale's decimal separator.
QString rahaTekstina(Valuutta rahat);
