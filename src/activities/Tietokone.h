#pragma once
// fTietokone: the library computer. In the library (tapa 0) the player logs in to the school
// network with the password on the note beside the monitor and plays the snake game
// "VavazOvov" until "Pois". In the computing lesson (tapa 1) the teacher has forgotten the
// password: the right one gives two marks, a wrong one costs two; then one game of snake,
// whose points with that bonus become the lesson's mark, and the lesson goes on.
//
// Every wait and every snake step is a tick of one 100 ms timer; nothing loops. The computer
// registers itself as KohtausId::Tietokone; the clock runs while it is open.
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

struct Arvosana;
struct Peli;
class Ajastin;
class Oppitunti;

// pNaytto: what the screen shows, on its grid of 32 x 20 cells.
struct Naytto
{
    static constexpr int Leveys = 32;
    static constexpr int Korkeus = 20;
    enum Solu : unsigned char { Tausta = 0, Mato = 1, Ruoka = 2 };
    struct Teksti
    {
        int x = 0;
        int y = 0;
        QString teksti;
    };

    QRgb tausta = 0xff000000;
    // Lines written from the top, line after line; the last one is still open.
    QStringList rivit{QString()};
    // Texts written at a cell.
    QList<Teksti> tekstit;
    std::array<unsigned char, Leveys * Korkeus> solut{};

    unsigned char solu(int x, int y) const
    {
        if (x < 0 || x >= Leveys || y < 0 || y >= Korkeus)
            return Tausta;
        return solut[std::size_t(y * Leveys + x)];
    }
};

class Tietokone
{
public:
    static constexpr int AskelMs = 100;
    static constexpr int OtsikkoAskelia = 10;  // "VavazOvov", 1 s
    static constexpr int LoppuAskelia = 20;    // "Game Over!", 2 s
    static constexpr int OikeinAskelia = 20;   // "Salasana oikein!", 2 s
    static constexpr int VaarinAskelia = 10;   // "Salasana väärin!", 1 s
    static constexpr int LahtoAskelia = 30;    // the snake waits for an arrow, at most 3 s
    static constexpr int EnintaanSoluja = 640; // the list's cells 1..640
    static constexpr QRgb Tekstivari = 0xffc0c0c0;
    static constexpr QRgb Ruokavari = 0xff7fff7f;
    static constexpr QRgb Sininen = 0xff0000a8;
    static constexpr QRgb Punainen = 0xffa80000;
    static constexpr QRgb Musta = 0xff000000;

    // The lesson whose record the mark goes to; none outside a lesson (tests, the library).
    explicit Tietokone(Peli &p, const Oppitunti *tunti = nullptr);
    ~Tietokone();
    Tietokone(const Tietokone &) = delete;
    Tietokone &operator=(const Tietokone &) = delete;

    static QString salasana() { return QStringLiteral("tarmokas"); }
    // The lesson's mark for the points and the password bonus, within 4..10.
    static double arvosana(int matopisteet, int lisapisteet);

    // 0 the library, 1 the computing lesson.
    bool avaa(int tapa);
    // A character typed on the keyboard; '\r' is Enter, '\b' Backspace (which erases the
    // last character typed).
    void kirjoita(QChar merkki);
    // An arrow key: 1 left, 2 up, 3 right, 4 down.
    void nuoli(int suunta);
    // "Pois".
    void pois();
    // Closed from outside: no mark, nothing resumed.
    void sulje();
    // The 100 ms timer: a wait counts down, or the snake takes its step.
    void askel();

    // A snake laid out by a test: the cells from the head to the cell erased behind the tail.
    void asetaMato(const QList<QPoint> &solut, int suunta, QPoint ruoka);

    bool auki() const { return toimi_ != Toimi::Kiinni; }
    int tapa() const { return tapa_; }
    int vaihe() const { return vaihe_; }
    bool pelaa() const { return toimi_ == Toimi::Pelaa; }
    // A new game's snake stands at its start until the first arrow key (or LahtoAskelia).
    bool lahdossa() const { return toimi_ == Toimi::Pelaa && lahto_ > 0; }
    bool pelinLoppu() const { return toimi_ == Toimi::Odottaa && jatko_ == Jatko::PeliOhi; }
    const QString &kirjoitettu() const { return kirjoitettu_; }
    bool lopeta() const { return lopeta_; }
    bool kaantynyt() const { return kaantynyt_; }
    int lisapisteet() const { return lisapisteet_; }
    int matopisteet() const { return matopisteet_; }
    int pituus() const { return pituus_; }
    int suunta() const { return suunta_; }
    QPoint ruoka() const { return ruoka_; }
    // The cells drawn: the head first.
    QList<QPoint> mato() const;
    bool muistilappu() const { return muistilappu_; }
    bool poisNakyvissa() const { return poisNakyvissa_; }
    int kuvake() const { return kuvake_; }
    const Naytto &naytto() const { return naytto_; }

    // The window's side.
    std::function<void()> naytaIkkuna;
    std::function<void()> suljeIkkuna;
    std::function<void()> muuttui;

private:
    enum class Toimi { Kiinni, Kysyy, Kirjautuu, Odottaa, Pelaa };
    enum class Jatko { Kirjaudu, AloitaPeli, Alusta, PeliOhi };

    void tyhjenna(QRgb tausta);
    void kirjoitaRivi(const QString &teksti);
    void kirjoitaKohtaan(int x, int y, const QString &teksti);
    void kirjautuminen();
    void kysy();
    void odota(int askelia, Jatko jatko);
    void jatka(Jatko jatko);
    void otsikko();
    void alusta();
    void matoAskel();
    bool sijoitaRuoka();
    void piirra();
    void peliOhi();
    void valmis();
    Arvosana *tunninArvosana();
    void ilmoita();

    Peli &p;
    const Oppitunti *tunti_;
    Toimi toimi_ = Toimi::Kiinni;
    Jatko jatko_ = Jatko::Kirjaudu;
    int odotus_ = 0;
    int tapa_ = 0;
    int vaihe_ = 0;
    QString kirjoitettu_;
    bool lopeta_ = false;
    bool kaantynyt_ = false;
    int lisapisteet_ = 0;
    bool muistilappu_ = false;
    bool poisNakyvissa_ = false;
    int kuvake_ = 0;
    Naytto naytto_;

    std::vector<QPoint> solut_ = std::vector<QPoint>(EnintaanSoluja + 1);
    int pituus_ = 0;
    int kasvu_ = 0; // cells still to grow: the tail stays put for that many steps
    int lahto_ = 0; // steps the snake still stands at its start
    int suunta_ = 2;
    int matopisteet_ = 0;
    QPoint ruoka_;

    std::unique_ptr<Ajastin> ajastin_;
    std::unique_ptr<Ajastin> nayttaja_; // shows the window once the door's click is over
};
