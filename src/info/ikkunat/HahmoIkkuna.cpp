/*
 * Shows one figure, the player for index 0, in a window with a picture, floor, room link,
 * description and bars. The constructor lays out the widgets, connects the room link, and calls
 * aktivoitu() once before starting a 200 ms timer on ajastin(). aktivoitu() sets the parts that do
 * not move (description and intelligence) and then calls ajastin(). ajastin() refreshes the floor
 * picture, the position labels and the friendship bar. A click on the room label opens that room
 * through the Tietoikkunat it was given.
 */
#include "info/ikkunat/HahmoIkkuna.h"

#include "core/Peli.h"
#include "info/Tiedot.h"
#include "info/ikkunat/Tietoikkunat.h"
#include "shell/ikkunat/IkkunaApu.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

HahmoIkkuna::HahmoIkkuna(Peli &p, Tietoikkunat &avaaja, int hahmoi, QWidget *parent)
    : Tietoikkuna(p, parent)
    , avaaja_(avaaja)
    , hahmoi_(hahmoi)
{
    setObjectName(QStringLiteral("fpelihahmo"));
    // The figure's index is stored as the window's tag.
    asetaTagi(this, QString::number(hahmoi));

    auto *pino = new QVBoxLayout(this);
    pino->setContentsMargins(10, 10, 10, 10);
    pino->setSpacing(8);

    auto *yla = new QHBoxLayout;
    yla->setSpacing(12);
    pKuva = new QLabel(this);
    pKuva->setObjectName(QStringLiteral("pKuva"));
    pKuva->setFrameShape(QFrame::Panel);
    pKuva->setFrameShadow(QFrame::Sunken);
    pKuva->setLineWidth(2);
    // 104 pixels leave room for the 100 × 100 picture inside a 2-pixel frame.
    pKuva->setFixedSize(104, 104);
    pKuva->setAlignment(Qt::AlignCenter);
    yla->addWidget(pKuva);
    auto *paikka = new QVBoxLayout;
    lKerros = new QLabel(this);
    lKerros->setObjectName(QStringLiteral("lKerros"));
    lHuone = new Linkki(this);
    lHuone->setObjectName(QStringLiteral("lHuone"));
    paikka->addWidget(lKerros);
    paikka->addSpacing(6);
    paikka->addWidget(lHuone);
    paikka->addStretch(1);
    yla->addLayout(paikka, 1);
    pino->addLayout(yla);

    lKuvaus = new QLabel(this);
    lKuvaus->setObjectName(QStringLiteral("lKuvaus"));
    lKuvaus->setWordWrap(true);
    lKuvaus->setFixedWidth(250);
    // Keeps at least two lines of room even for an empty description.
    lKuvaus->setMinimumHeight(2 * fontMetrics().height());
    lKuvaus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont kursiivi = lKuvaus->font();
    kursiivi.setItalic(true);
    lKuvaus->setFont(kursiivi);
    pino->addWidget(lKuvaus);

    auto *palkit = new QGridLayout;
    palkit->setHorizontalSpacing(8);
    palkit->addWidget(new QLabel(QStringLiteral("Älykkyys:"), this), 0, 0);
    sVahvuus = new Palkki(QColor(0x3a, 0x7b, 0xd5), this);
    sVahvuus->setObjectName(QStringLiteral("sVahvuus"));
    palkit->addWidget(sVahvuus, 0, 1);
    lYstavyys = new QLabel(QStringLiteral("Ystävyys:"), this);
    lYstavyys->setObjectName(QStringLiteral("lYstavyys"));
    palkit->addWidget(lYstavyys, 1, 0);
    sYstavyys = new Palkki(QColor(0xe0, 0x6a, 0x2b), this);
    sYstavyys->setObjectName(QStringLiteral("sYstavyys"));
    palkit->addWidget(sYstavyys, 1, 1);
    pino->addLayout(palkit);

    connect(lHuone, &Linkki::napsautettu, this, [this] {
        const int huone = huoneLinkista(p_, lHuone->text());
        // huoneLinkista() gives 0 for "(ei)" and for texts without the room prefix, so those
        // clicks open nothing.
        if (huone != 0)
            avaaja_.NaytaHuone(huone);
    });

    aktivoitu();
    kaynnistaAjastin(PaivitysMs, [this] { ajastin(); });
    esikatseleNappaimet();
}

void HahmoIkkuna::aktivoitu()
{
    const HahmonTiedot t = hahmonTiedot(p_, hahmoi_);
    lKuvaus->setText(t.kuvaus);
    sVahvuus->asetaArvo(t.alykkyys);
    sVahvuus->setToolTip(QStringLiteral("%1 / 20").arg(t.alykkyys));
    ajastin();
}

void HahmoIkkuna::ajastin()
{
    pKuva->setPixmap(QPixmap::fromImage(hahmonKuva(p_, hahmoi_)));
    const HahmonSijainti s = hahmonSijainti(p_, hahmoi_);
    lKerros->setText(s.kerros);
    // The link text and its hand cursor are set only when the room changes, not on every 200 ms
    // tick; "(ei)" gets no hand.
    if (lHuone->text() != s.huone) {
        lHuone->setText(s.huone);
        lHuone->asetaKasi(s.huone != EiHuonetta);
    }
    // Hidden for the player, whose position data marks friendship as not shown.
    lYstavyys->setVisible(s.ystavyysNakyy);
    sYstavyys->setVisible(s.ystavyysNakyy);
    sYstavyys->asetaArvo(s.ystavyys);
    // The tooltip shows the rounded value, while the bar gets the exact one.
    sYstavyys->setToolTip(QStringLiteral("%1 / 20").arg(qRound(s.ystavyys)));
}
