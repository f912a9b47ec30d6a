/*
 * Builds the "Muut asetukset" dialog from two helpers: kehys makes a frame with a bold title, and
 * voimakkuus makes a labelled 0..100 slider with a per-cent readout that follows it. The
 * constructor lays the groups out in two columns and then loads the present values from Peli into
 * the controls. accept writes the controls back into Peli; it stores the background pause and the
 * scale only when they differ from what is stored, and it always stores the volumes. The volume
 * sliders write into Peli and apply at once while they move, so the constructor keeps the starting
 * volumes and reject puts them back.
 */
#include "shell/ikkunat/AsetusDialogi.h"

#include "core/Asetukset.h"
#include "core/Peli.h"
#include "shell/Musiikki.h"
#include "shell/ikkunat/Alusta.h"
#include "shell/ikkunat/IkkunaApu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The frame is a child of `parent`, so it is deleted with it; the caller places it in a column's
// layout.
QGroupBox *kehys(const QString &otsikko, QWidget *parent)
{
    auto *g = new QGroupBox(otsikko, parent);
    // Only the frame's title is bold, not what it holds.
    g->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } QGroupBox * { font-weight: normal; }"));
    return g;
}

// A volume slider 0..100 with its label and its value in per cent beside it.
QSlider *voimakkuus(QGridLayout *ruudukko,
                    int rivi,
                    const QString &nimi,
                    const QString &objekti,
                    int arvo,
                    const QString &vihje,
                    QWidget *parent)
{
    auto *otsikko = new QLabel(nimi, parent);
    otsikko->setToolTip(vihje);
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(objekti);
    s->setRange(0, 100);
    s->setSingleStep(5);
    s->setPageStep(10);
    s->setValue(arvo);
    s->setMinimumWidth(120);
    s->setToolTip(vihje);
    // With the label as buddy, the & mnemonic in `nimi` (Alt+M, Alt+V) moves the focus to the
    // slider.
    otsikko->setBuddy(s);
    auto *luku = new QLabel(parent);
    luku->setObjectName(objekti + QStringLiteral("Arvo"));
    luku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The readout is as wide as its longest text, so the column does not shift as the value grows
    // from "5 %" to "100 %".
    luku->setMinimumWidth(luku->fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    auto nayta = [luku](int v) { luku->setText(QStringLiteral("%1 %").arg(v)); };
    // valueChanged fires only on a change, so the readout is filled once here for the starting
    // value; the connection's context is the label, so it ends if the label goes.
    nayta(arvo);
    QObject::connect(s, &QSlider::valueChanged, luku, nayta);
    ruudukko->addWidget(otsikko, rivi, 0);
    ruudukko->addWidget(s, rivi, 1);
    ruudukko->addWidget(luku, rivi, 2);
    return s;
}
} // namespace

// The starting volumes are taken before any slider exists, so reject can restore them however far
// the sliders were moved.
AsetusDialogi::AsetusDialogi(Peli &p, QWidget *parent)
    : TaukoDialogi(p, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , p_(p)
    , musiikkiAlussa_(p.musiikinVoimakkuus)
    , aanetAlussa_(p.aantenVoimakkuus)
{
    setObjectName(QStringLiteral("fasetukset"));
    setWindowTitle(QStringLiteral("Muut asetukset"));
    setModal(true);

    auto *pino = new QVBoxLayout(this);
    // Two columns: the dialog stays low enough for a small screen at a large scale.
    auto *sarakkeet = new QHBoxLayout;
    auto *vasen = new QVBoxLayout;
    auto *oikea = new QVBoxLayout;
    sarakkeet->addLayout(vasen);
    sarakkeet->addLayout(oikea);
    pino->addLayout(sarakkeet);
    QGroupBox *nopeus = kehys(QStringLiteral("Pelin nopeus"), this);
    auto *np = new QVBoxLayout(nopeus);
    const QString nopeudet[] = {QStringLiteral("Tavallinen"), QStringLiteral("Kaksinkertainen"),
                                QStringLiteral("Kolminkertainen")};
    // The three buttons share the parent `nopeus` and so are exclusive: exactly one stays ticked
    // once the speed is loaded.
    for (int i = 0; i < 3; ++i) {
        oPN[i] = new QRadioButton(nopeudet[i], nopeus);
        oPN[i]->setObjectName(QStringLiteral("oPN%1").arg(i));
        np->addWidget(oPN[i]);
    }
    // The game's running, like its speed.
    np->addSpacing(np->spacing());
    chTaustatauko = new QCheckBox(QStringLiteral("Pysäytä peli, kun ikkuna\nei ole aktiivinen"), nopeus);
    chTaustatauko->setObjectName(QStringLiteral("chTaustatauko"));
    chTaustatauko->setToolTip(
        QStringLiteral("Kello ja oppilaat odottavat, kun toisen ohjelman ikkuna on edessä."));
    np->addWidget(chTaustatauko);
    vasen->addWidget(nopeus);

    QGroupBox *grafiikka = kehys(QStringLiteral("Grafiikka-asetukset"), this);
    auto *gp = new QVBoxLayout(grafiikka);
    chNSE = new QCheckBox(QStringLiteral("Näytä siirtymäefektit"), grafiikka);
    chNSE->setObjectName(QStringLiteral("chNSE"));
    chNVT = new QCheckBox(QStringLiteral("Näytä väriliuku taustalla"), grafiikka);
    chNVT->setObjectName(QStringLiteral("chNVT"));
    gp->addWidget(chNSE);
    gp->addWidget(chNVT);
    vasen->addWidget(grafiikka);

    QGroupBox *euro = kehys(QStringLiteral("Euromerkki"), this);
    auto *ep = new QHBoxLayout(euro);
    ep->addWidget(new QLabel(QStringLiteral("Euromerkki:"), euro));
    ceuromerkki = new QComboBox(euro);
    ceuromerkki->setObjectName(QStringLiteral("ceuromerkki"));
    // The item order matters: index 0 is "€" and index 1 is "e", which the load below relies on.
    ceuromerkki->addItems({QStringLiteral("€"), QStringLiteral("e")});
    ep->addWidget(ceuromerkki);
    ep->addStretch(1);
    vasen->addWidget(euro);
    vasen->addStretch(1);

    // The volumes are heard as the sliders move: the music at once, the sounds by a sample
    // when the slider is let go.
    QGroupBox *aanet = kehys(QStringLiteral("Äänet"), this);
    auto *ap = new QGridLayout(aanet);
    // The music's tooltip tells the sound font (or why there is no music) and where the pieces go.
    hsMusiikki = voimakkuus(ap, 0, QStringLiteral("&Musiikin voimakkuus:"), QStringLiteral("hsMusiikki"),
                            p_.musiikinVoimakkuus, AnnaMusiikinVihje(p_), aanet);
    hsAanet = voimakkuus(ap, 1, QStringLiteral("Äänien &voimakkuus:"), QStringLiteral("hsAanet"),
                         p_.aantenVoimakkuus, QString(), aanet);
    // The slider's starting value was set inside voimakkuus before this connection existed, so
    // loading writes nothing back. Each move changes the value in Peli and applies it at once;
    // nothing is stored until accept.
    connect(hsMusiikki, &QSlider::valueChanged, this, [this](int v) {
        p_.musiikinVoimakkuus = v;
        asetaVoimakkuudet(p_);
    });
    connect(hsAanet, &QSlider::valueChanged, this, [this](int v) {
        p_.aantenVoimakkuus = v;
        asetaVoimakkuudet(p_);
    });
    // sliderReleased comes only when a mouse drag ends, so the sample plays once per drag and not
    // on every step.
    connect(hsAanet, &QSlider::sliderReleased, this, [this] { SoitaAani(p_, 104); });
    oikea->addWidget(aanet);

    // The scale is Qt's to apply as the program starts: a change shows at the next start.
    QGroupBox *koko = kehys(QStringLiteral("Pelin koko"), this);
    auto *kp = new QVBoxLayout(koko);
    auto *kr = new QHBoxLayout;
    kr->addWidget(new QLabel(QStringLiteral("Suurennus:"), koko));
    cSkaala = new QComboBox(koko);
    cSkaala->setObjectName(QStringLiteral("cSkaala"));
    // The index equals the stored setting: 0 is the largest scale that fits, and 1..3 are fixed
    // scales.
    cSkaala->addItems({QStringLiteral("Suurin mahtuva"), QStringLiteral("1×"), QStringLiteral("2×"),
                       QStringLiteral("3×")});
    kr->addWidget(cSkaala);
    kr->addStretch(1);
    kp->addLayout(kr);
    auto *huom = new QLabel(QStringLiteral("Muutos näkyy, kun peli käynnistetään seuraavan kerran."), koko);
    huom->setWordWrap(true);
    kp->addWidget(huom);
    oikea->addWidget(koko);
    oikea->addStretch(1);

    cOK = new QPushButton(QStringLiteral("OK"), this);
    cOK->setObjectName(QStringLiteral("cOK"));
    cOK->setDefault(true);
    connect(cOK, &QPushButton::clicked, this, &AsetusDialogi::accept);
    auto *napit = new QHBoxLayout;
    napit->addStretch(1);
    napit->addWidget(cOK);
    pino->addLayout(napit);

    // Load: the present values.
    ceuromerkki->setCurrentIndex(p_.euromerkki == QStringLiteral("€") ? 0 : 1);
    chNSE->setChecked(p_.onkonse);
    chNVT->setChecked(p_.onkonvt);
    // Below 32-bit colour depth the box is only disabled; its loaded state is still written back
    // by accept.
    chNVT->setEnabled(p_.varisyvyys >= 32);
    // The stored speed is clamped before it is used as an index, so an out-of-range value picks
    // the nearest choice: 0 ticks "Tavallinen" and 5 ticks "Kolminkertainen".
    oPN[std::clamp(p_.pelinopeus, 1, 3) - 1]->setChecked(true);
    chTaustatauko->setChecked(p_.pysaytaTaustalla);
    cSkaala->setCurrentIndex(LueSkaala(p_.asetukset));

    // The size is at least 301 x 223 pixels, or the layout's wish if that is larger. It is fixed
    // before centring, because keskitaRuudulle centres by the window's present size.
    setFixedSize(std::max(301, sizeHint().width()), std::max(223, sizeHint().height()));
    keskitaRuudulle(this);
}

void AsetusDialogi::accept()
{
    p_.euromerkki = ceuromerkki->currentText();
    p_.onkonse = chNSE->isChecked();
    p_.onkonvt = chNVT->isChecked();
    // The speed is 1..3 from the ticked button, e.g. "Kaksinkertainen" (index 1) gives 2. If no
    // button were ticked, the old speed would stay.
    for (int i = 0; i < 3; ++i)
        if (oPN[i]->isChecked())
            p_.pelinopeus = i + 1;
    // The pause setting is written to the store only when it changed; otherwise only the value in
    // memory stays as it was.
    if (chTaustatauko->isChecked() != p_.pysaytaTaustalla) {
        p_.pysaytaTaustalla = chTaustatauko->isChecked();
        tallennaPysaytaTaustalla(p_);
    }
    // The scale is compared with the stored setting rather than the loaded index, so an unchanged
    // choice writes nothing.
    if (cSkaala->currentIndex() != LueSkaala(p_.asetukset))
        TallennaSkaala(p_.asetukset, cSkaala->currentIndex());
    tallennaVoimakkuudet(p_);
    QDialog::accept();
}

void AsetusDialogi::reject()
{
    // Only the volumes need undoing, since every other control reaches Peli only in accept;
    // asetaVoimakkuudet then makes the restored levels heard.
    p_.musiikinVoimakkuus = musiikkiAlussa_;
    p_.aantenVoimakkuus = aanetAlussa_;
    asetaVoimakkuudet(p_);
    QDialog::reject();
}
