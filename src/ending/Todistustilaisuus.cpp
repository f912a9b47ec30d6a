#include "ending/Todistustilaisuus.h"

#include "core/Data.h"
#include "core/Kohtaukset.h"
#include "core/Kuvat.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "map/Hahmokuvat.h"

#include <QDir>
#include <QPainter>

namespace {
const QString LoppuAlias = QStringLiteral("loppu");
const QString MusaAlias = QStringLiteral("musa");
constexpr int TodistusMusiikki = 300;

QImage kuva(const Peli &p, const QString &nimi)
{
    QImage k;
    hiljaa([&] { k = PuraKuva(HaeResurssi(p, QStringLiteral(":/kuva/") + nimi)); });
    return k;
}
} // namespace

Todistustilaisuus::Todistustilaisuus(Peli &peli)
    : p(peli)
{
    kortti_ = p.aikataulu.uusiAjastin([this] { askel(); });
    lukuaika_ = p.aikataulu.uusiAjastin([this] { lukuaikaOhi(); });

    // The clock stands through the ceremony and the map is gone.
    Kohtaus k;
    k.peittaaKartan = true;
    k.kelloKay = false;
    k.avaa = [this](int) { return avaa(); };
    k.sulje = [this] { sulje(); };
    k.etualalle = [this] {
        if (naytaIkkuna && auki())
            naytaIkkuna();
    };
    p.kohtaukset.rekisteroi(KohtausId::Todistus, k);
}

Todistustilaisuus::~Todistustilaisuus() = default;

bool Todistustilaisuus::laatikkoAuki() const
{
    return p.tauot.pitaa(Taukosyy::Dialogi);
}

bool Todistustilaisuus::avaa()
{
    Proseduuri pr(p, "Private Sub Form_Load()");
    if (auki())
        return false;
    vaihe(p, 1, [&] {
        p.tilarivi.nakyvissa = false;
        if (p.nakyma)
            p.nakyma->paivitaTilarivi();
    });
    vaihe(p, 2, [&] {
        p.midi.pysayta(MusaAlias);
        p.midi.sulje(LoppuAlias);
    });
    vaihe(p, 3, [&] {
        p.midi.avaaData(LoppuAlias, HaeData(p, TodistusMusiikki));
        p.midi.soita(LoppuAlias);
    });
    // Worked out once, now: the card does not follow later changes.
    todistus_ = Todistus{};
    vaihe(p, 5, [&] { todistus_ = LaskeTodistus(p); });
    kortinYla_ = KortinAlku;
    vaihe_ = Vaihe::Nousee;
    kortti_->kaynnista(EnsimmainenMs);
    if (naytaIkkuna)
        naytaIkkuna();
    return true;
}

void Todistustilaisuus::askel()
{
    if (vaihe_ != Vaihe::Nousee)
        return;
    if (kortti_->vali() != AskelMs)
        kortti_->kaynnista(AskelMs);
    // A box over the game holds the card where it is.
    if (laatikkoAuki())
        return;
    kortinYla_ -= KortinAskel;
    if (kortinYla_ < KortinRaja) {
        kortti_->pysayta();
        vaihe_ = Vaihe::Luetaan;
        lukuaika_->kerran(LukuaikaMs);
    }
    if (muuttui)
        muuttui();
}

void Todistustilaisuus::lukuaikaOhi()
{
    if (vaihe_ != Vaihe::Luetaan)
        return;
    if (laatikkoAuki()) {
        lukuaika_->kerran(AskelMs);
        return;
    }
    vaihe_ = Vaihe::Lopussa;
    ratkaise();
}

void Todistustilaisuus::ratkaise()
{
    Proseduuri pr(p, "Private Sub Timer1_Timer()");
    const QString enkat = QDir(p.datakansio).filePath(QStringLiteral("parhaat.enk"));
    if (todistus_.lapi) {
        // The list as it stands now, with what other games have written since it was read.
        p.enkat.YhdistaTiedosto(enkat);
        if (PaaseeListalle(p.enkat, todistus_.keskiarvo)) {
            const QString nimi = p.dialogit.syote(QStringLiteral("Onneksi olkoon, pääsit listalle! \r\n\r\n"
                                                                 "Kirjoita nimesi:"),
                                                  QStringLiteral("Tolvakko"));
            // A new game cannot start behind the box, but the program may be ending.
            if (vaihe_ != Vaihe::Lopussa)
                return;
            vaihe(p, 3, [&] { p.enkat.Lisaa(ListanNimi(nimi), double(todistus_.keskiarvo)); });
            vaihe(p, 4, [&] { p.enkat.TallennaYhdistaenTaiKerro(p.dialogit, enkat); });
        }
    }
    if (muuttui)
        muuttui();
    // When the ending goes, the ceremony goes with it.
    const QString loppu = todistus_.lapi ? KohtausId::HyvaLoppu : KohtausId::HuonoLoppu;
    p.kohtaukset.avaa(loppu, 0, [this] { suljeItse(); });
}

void Todistustilaisuus::suljeItse()
{
    if (!auki())
        return;
    sulje();
    p.kohtaukset.suljettu(KohtausId::Todistus);
}

void Todistustilaisuus::sulje()
{
    kortti_->pysayta();
    lukuaika_->pysayta();
    if (vaihe_ == Vaihe::Kiinni)
        return;
    vaihe_ = Vaihe::Kiinni;
    hiljaa([&] {
        p.midi.sulje(LoppuAlias);
        // The background music was stopped for the ceremony; the next game starts its play
        // list again.
        p.midi.sulje(MusaAlias);
        p.nykyinenmusa = 0;
    });
    if (suljeIkkuna)
        suljeIkkuna();
}

void LopetaPeli(Peli &p, int)
{
    Proseduuri pr(p, "Public Sub LopetaPeli(tapa As Integer)");
    PidaTauko(p, Taukosyy::Loppu);
    p.kohtaukset.suljeKaikki();
    if (p.nakyma)
        p.nakyma->suljeIhanKaikki();
    if (!p.kohtaukset.avaa(KohtausId::Todistus))
        p.kohtaukset.avaa(KohtausId::HuonoLoppu, 0);
}

QImage TodistusTausta(const Peli &p)
{
    QImage t(TodistusLeveys, TodistusKorkeus, QImage::Format_RGB32);
    {
        QPainter g(&t);
        // The hall's parquet.
        g.fillRect(t.rect(), QColor(214, 186, 142));
        g.setPen(QColor(196, 166, 122));
        for (int y = 50; y < t.height(); y += 9) {
            g.drawLine(0, y, t.width(), y);
            for (int x = (y / 9) % 2 * 24; x < t.width(); x += 48)
                g.drawLine(x, y, x, y + 9);
        }
        // The curtain at the back of the stage, and the stage's boards.
        QLinearGradient verho(0, 0, 0, 26);
        verho.setColorAt(0, QColor(96, 12, 22));
        verho.setColorAt(1, QColor(150, 24, 36));
        g.fillRect(0, 0, t.width(), 26, verho);
        g.setPen(QColor(112, 14, 26));
        for (int x = 5; x < t.width(); x += 11)
            g.drawLine(x, 0, x, 25);
        g.fillRect(0, 26, t.width(), 18, QColor(156, 104, 62));
        g.setPen(QColor(132, 86, 50));
        for (int y = 31; y < 44; y += 5)
            g.drawLine(0, y, t.width(), y);
        // The front edge of the stage, 660 twips from the top.
        g.fillRect(0, 44, t.width(), 3, QColor(70, 44, 26));
        g.setPen(QColor(40, 24, 14));
        g.drawLine(0, 44, t.width(), 44);
        // The lectern at the top centre with the school's arms above it.
        const int px = t.width() / 2;
        g.fillRect(px - 12, 27, 24, 17, QColor(128, 128, 132));
        g.fillRect(px - 14, 25, 28, 3, QColor(168, 168, 172));
        g.setPen(QColor(96, 96, 100));
        g.drawRect(px - 12, 27, 23, 16);
        const QImage vaakuna = kuva(p, QStringLiteral("vaakuna"));
        if (!vaakuna.isNull())
            g.drawImage(QRect(px - 10, 1, 20, 22), vaakuna);
        // A flag and birch branches at the lower right.
        const QImage lippu = kuva(p, QStringLiteral("lippu"));
        if (!lippu.isNull())
            g.drawImage(t.width() - 84, t.height() - 62, lippu);
        const QImage oksat = kuva(p, QStringLiteral("koivunoksat"));
        if (!oksat.isNull())
            g.drawImage(t.width() - 42, t.height() - 62, oksat);
    }
    // The class facing the stage: the sprite's mask ANDed, then the sprite XORed.
    QImage sprite;
    QImage maski;
    for (int i = 0; i <= p.hahmoja; ++i) {
        if (!hiljaa([&] {
                sprite = QImage();
                maski = QImage();
                LataaHahmoKuva(p, sprite, i, 1, 2);
                LataaHahmoKuva(p, maski, i, 2, 2);
            }))
            continue;
        if (sprite.isNull() || maski.isNull())
            continue;
        PiirraHahmo(t, 40 + 16 * i, i % 2 == 1 ? 70 : 102, maski, sprite);
    }
    return t;
}
