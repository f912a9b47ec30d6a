/*
 * Implements the test doubles and the fixture declared in TestiPeli.h. KasiAikataulu keeps each
 * timer's state in its own map keyed by id, and a KasiAjastin handle only edits that entry, so the
 * clock moves only through etene(), which fires due timers one at a time in time order.
 * SkriptiDialogit and MidiNauhuri record every call and answer from queues or maps the test fills
 * in beforehand. TestiPeli builds a Peli on these doubles with a fixed random seed and registers
 * scenes that record their openings in nakyma.tapahtumat.
 */
#include "tuki/TestiPeli.h"

#include <QDir>
#include <limits>

// A timer handle that holds only its id; the state stays in the owner's map so that etene can scan
// every timer.
class KasiAjastin : public Ajastin
{
public:
    KasiAjastin(KasiAikataulu &a, int id)
        : a_(a)
        , id_(id)
    {}
    // Erasing the entry means a destroyed timer never fires and is not counted by aktiivisia; the
    // KasiAikataulu must outlive every handle, since a_ is a reference.
    ~KasiAjastin() override { a_.ajastimet_.erase(id_); }
    // A zero or negative interval leaves the timer stopped; otherwise it first falls due one
    // interval from now, e.g. at nytMs_ 100 with 40 ms it fires at 140, 180 and so on.
    void kaynnista(int valiMs) override
    {
        auto &t = a_.ajastimet_[id_];
        t.vali = valiMs;
        t.kerran = false;
        t.kaynnissa = valiMs > 0;
        t.eraantyy = a_.nytMs_ + valiMs;
    }
    // A one-shot timer runs even for ms 0, which makes it due at the current time, so the next
    // etene, even etene(0), fires it.
    void kerran(int ms) override
    {
        auto &t = a_.ajastimet_[id_];
        t.vali = ms;
        t.kerran = true;
        t.kaynnissa = true;
        t.eraantyy = a_.nytMs_ + ms;
    }
    void pysayta() override { a_.ajastimet_[id_].kaynnissa = false; }
    // at() needs the entry, which exists from uusiAjastin until the handle is destroyed.
    bool kaynnissa() const override { return a_.ajastimet_.at(id_).kaynnissa; }
    int vali() const override { return a_.ajastimet_.at(id_).vali; }

private:
    KasiAikataulu &a_;
    int id_;
};

// Ids start from 1 and only grow, so etene can use 0 for "none found"; a new timer stays stopped
// until kaynnista or kerran.
std::unique_ptr<Ajastin> KasiAikataulu::uusiAjastin(std::function<void()> kun)
{
    const int id = seuraavaId_++;
    ajastimet_[id].kun = std::move(kun);
    return std::make_unique<KasiAjastin>(*this, id);
}

// Each pass picks the running timer with the earliest due time not after loppu, and because the
// comparison is strict and the map is in id order, a tie goes to the lowest id. The map is
// rescanned after every callback, because callbacks can add, stop or destroy timers. Example: a
// repeating 30 ms timer started at 0, then etene(100), fires at 30, 60 and 90, and the clock ends
// at 100.
void KasiAikataulu::etene(std::int64_t ms)
{
    const std::int64_t loppu = nytMs_ + ms;
    for (;;) {
        int seuraava = 0;
        std::int64_t aika = std::numeric_limits<std::int64_t>::max();
        for (auto &[id, t] : ajastimet_)
            if (t.kaynnissa && t.eraantyy <= loppu && t.eraantyy < aika) {
                aika = t.eraantyy;
                seuraava = id;
            }
        if (!seuraava)
            break;
        nytMs_ = aika;
        auto &t = ajastimet_[seuraava];
        // Rescheduling before the call lets a callback that stops or restarts its timer have the
        // last word; max keeps each repeat at least 1 ms later.
        if (t.kerran)
            t.kaynnissa = false;
        else
            t.eraantyy += std::max(1, t.vali);
        auto kun = t.kun; // the callback may destroy or restart its timer
        // After this call t may refer to an erased entry, so it is not used again; the next pass
        // looks everything up afresh.
        kun();
    }
    // The clock ends at loppu even when nothing fired; a timer due exactly at loppu has already
    // fired.
    nytMs_ = loppu;
}

// Stopped timers whose handles still exist are not counted.
int KasiAikataulu::aktiivisia() const
{
    int n = 0;
    for (auto &[id, t] : ajastimet_)
        n += t.kaynnissa ? 1 : 0;
    return n;
}

void SkriptiDialogit::viesti(const QString &teksti, const QString &otsikko, Kuvake kuvake)
{
    naytetyt.push_back({teksti, otsikko, kuvake});
    if (auki)
        auki();
}

// auki runs before the answer is taken, so a test can look at the game while the question is
// "open"; an empty queue answers No.
bool SkriptiDialogit::kysy(const QString &teksti, const QString &otsikko, Kuvake kuvake)
{
    naytetyt.push_back({teksti, otsikko, kuvake});
    if (auki)
        auki();
    if (kylla.empty())
        return false;
    const bool v = kylla.front();
    kylla.pop_front();
    return v;
}

// The default text is ignored and auki is not called; an empty queue gives an empty string.
QString SkriptiDialogit::syote(const QString &kehote, const QString &otsikko, const QString &)
{
    naytetyt.push_back({kehote, otsikko, Kuvake::Ei});
    if (syotteet.empty())
        return {};
    QString v = syotteet.front();
    syotteet.pop_front();
    return v;
}

// The filter is recorded as the shown text and the answer comes from syotteet, as for syote.
QString SkriptiDialogit::avaaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio)
{
    kansiot << kansio;
    return syote(suodatin, otsikko, {});
}

QString
SkriptiDialogit::tallennaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio)
{
    kansiot << kansio;
    return syote(suodatin, otsikko, {});
}

// Opening an alias again replaces its file and resets its position to 0.
void MidiNauhuri::avaa(const QString &alias, const QString &tiedosto)
{
    komennot << QStringLiteral("open %1 %2").arg(alias, tiedosto);
    auki[alias] = tiedosto;
    kohdat[alias] = 0;
}

// Data opened from memory is recorded as the file "<data>", so a test sets its length through
// pituudet["<data>"].
void MidiNauhuri::avaaData(const QString &alias, const QByteArray &)
{
    komennot << QStringLiteral("open %1 <data>").arg(alias);
    auki[alias] = QStringLiteral("<data>");
    kohdat[alias] = 0;
}

void MidiNauhuri::soita(const QString &alias)
{
    komennot << QStringLiteral("play ") + alias;
}

void MidiNauhuri::pysayta(const QString &alias)
{
    komennot << QStringLiteral("stop ") + alias;
}

// The alias leaves auki but keeps its kohdat entry; kohta still reports 0, because it checks auki
// first.
void MidiNauhuri::sulje(const QString &alias)
{
    komennot << QStringLiteral("close ") + alias;
    auki.erase(alias);
}

void MidiNauhuri::siirry(const QString &alias, std::int64_t kohta)
{
    komennot << QStringLiteral("seek %1 to %2").arg(alias).arg(kohta);
    kohdat[alias] = kohta;
}

// The length is found through the alias's file, so aliases on the same file share it; an unknown
// alias or file gives 0.
std::int64_t MidiNauhuri::pituus(const QString &alias)
{
    auto it = auki.find(alias);
    if (it == auki.end())
        return 0;
    auto p = pituudet.find(it->second);
    return p == pituudet.end() ? 0 : p->second;
}

std::int64_t MidiNauhuri::kohta(const QString &alias)
{
    return auki.count(alias) ? kohdat[alias] : 0;
}

// The settings file lies in this fixture's temporary folder, so every test starts with a store of
// its own. The doubles are declared before peli, so they outlive it.
TestiPeli::TestiPeli()
{
    asetukset = std::make_unique<Asetukset>(QDir(kansio.path()).filePath(QStringLiteral("asetukset.ini")));
    peli = std::make_unique<Peli>(aikataulu, dialogit, aanet, midi, *asetukset);
    // A fixed seed makes the game's random draws repeat from run to run.
    peli->Rnd.siemen(1);
    peli->nakyma = &nakyma;
    peli->datakansio = kansio.path();
    // The program's folder in the build tree holds the floor pictures.
    const QByteArray d = qgetenv("TOLVAKKO_DATAKANSIO");
    peli->ohjelmakansio = d.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(d);

    // The endings as the windows register them, recorded.
    Kohtaus loppu;
    // Records the mode it was opened with and accepts.
    loppu.avaa = [this](int moodi) {
        nakyma.tapahtumat << QStringLiteral("huonoLoppu %1").arg(moodi);
        return true;
    };
    peli->kohtaukset.rekisteroi(KohtausId::HuonoLoppu, loppu);
    Kohtaus todistus;
    todistus.avaa = [this](int) {
        nakyma.tapahtumat << QStringLiteral("todistus");
        return true;
    };
    peli->kohtaukset.rekisteroi(KohtausId::Todistus, todistus);
}

void TestiPeli::avaaTestiKohtaus(bool kelloKay)
{
    Kohtaus k;
    k.kelloKay = kelloKay;
    k.avaa = [this](int arg) {
        nakyma.tapahtumat << QStringLiteral("testi auki %1").arg(arg);
        return true;
    };
    k.sulje = [this] { nakyma.tapahtumat << QStringLiteral("testi kiinni"); };
    peli->kohtaukset.rekisteroi(QStringLiteral("testi"), k);
    peli->kohtaukset.avaa(QStringLiteral("testi"));
}

void TestiPeli::kirjaaKohtaus(const QString &id)
{
    Kohtaus k;
    // Records the call and declines, so nothing stays open.
    k.avaa = [this, id](int arg) {
        nakyma.tapahtumat << QStringLiteral("%1 %2").arg(id).arg(arg);
        return false;
    };
    peli->kohtaukset.rekisteroi(id, k);
}

// The stored floor is unpacked to a QImage, painted and packed again, and each pixel goes to
// pKarttaT too. QRect's right and bottom are inclusive, so QRect(2, 3, 4, 5) paints x 2 to 5 and y
// 3 to 7, 20 pixels.
void MaalaaKerrokseen(Peli &p, int kerros, const QRect &alue, QRgb vari)
{
    QImage pohja = p.karttakuvat.pohja[kerros].kuvana();
    for (int y = alue.top(); y <= alue.bottom(); ++y)
        for (int x = alue.left(); x <= alue.right(); ++x) {
            pohja.setPixel(x, y, vari);
            p.karttakuvat.pKarttaT[kerros].asetaPikseli(x, y, vari);
        }
    p.karttakuvat.pohja[kerros] = Rivipakattu(pohja);
}
