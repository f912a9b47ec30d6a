#include "ending/ikkunat/HuonoLoppu.h"

#include "core/Peli.h"
#include "ending/Loput.h"
#include "ending/ikkunat/Loppukohtaukset.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"
#include "core/Nakyma.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The banner across the top: the picture when there is one, else the caption on a band of
// the game's blue.
QLabel *banneri(const QString &otsikko, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("banneri"));
    const QPixmap kuva = lataaKuva({QStringLiteral(":/kuva/banneri_huono")});
    if (!kuva.isNull()) {
        l->setPixmap(kuva);
        return l;
    }
    QPixmap nauha(365, 44);
    QPainter g(&nauha);
    QLinearGradient liuku(0, 0, nauha.width(), 0);
    liuku.setColorAt(0, QColor(0x00, 0x00, 0x40));
    liuku.setColorAt(1, QColor(0x30, 0x60, 0xc0));
    g.fillRect(nauha.rect(), liuku);
    QFont f = l->font();
    f.setPointSizeF(15);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(nauha.rect().adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, otsikko);
    g.end();
    l->setPixmap(nauha);
    return l;
}
} // namespace

HuonoLoppuIkkuna::HuonoLoppuIkkuna(Peli &p, Ikkunoija &paa, QWidget *isa, int moodi)
    : QDialog(isa, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , p_(p)
    , paa_(paa)
    , moodi_(moodi)
{
    setObjectName(QStringLiteral("floppuhuono"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    // Load: the music stops; the mode chooses the caption, picture and text.
    p_.midi.sulje(QStringLiteral("musa"));
    const HuonoLoppu loppu = huonoLoppu(moodi);
    setWindowTitle(loppu.otsikko);

    auto *pino = new QVBoxLayout(this);
    pino->addWidget(banneri(loppu.otsikko, this), 0, Qt::AlignHCenter);
    auto *keski = new QHBoxLayout;
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const QPixmap kuva = loppu.kuva ? bittikartta(loppu.kuva) : QPixmap();
    if (kuva.isNull())
        Image3->hide();
    else
        Image3->setPixmap(kuva.width() > 150 ? kuva.scaledToWidth(150, Qt::SmoothTransformation) : kuva);
    keski->addWidget(Image3);
    lTeksti = new QLabel(this);
    lTeksti->setObjectName(QStringLiteral("lTeksti"));
    lTeksti->setWordWrap(true);
    lTeksti->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lTeksti->setText(loppu.teksti);
    keski->addWidget(lTeksti, 1);
    pino->addLayout(keski, 1);

    auto *napit = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("Uusi peli"), this);
    Command2->setDefault(true);
    Command1 = new QPushButton(QStringLiteral("Sulje peli"), this);
    napit->addStretch(1);
    napit->addWidget(Command2);
    napit->addWidget(Command1);
    pino->addLayout(napit);
    connect(Command2, &QPushButton::clicked, this, &HuonoLoppuIkkuna::uusiPeli);
    connect(Command1, &QPushButton::clicked, this, &HuonoLoppuIkkuna::suljePeli);

    // 5 835 x 4 320 twips, taller where the system's font needs it: the whole text, down to
    // the invitation to press "Uusi peli", stays in sight.
    const int leveys = 389;
    const int korkeus
        = pino->hasHeightForWidth() ? pino->totalHeightForWidth(leveys) : pino->totalSizeHint().height();
    setFixedSize(leveys, std::max(288, korkeus));
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void HuonoLoppuIkkuna::uusiPeli()
{
    hide();
    // The background music was closed for the ending: the new game starts its play list again.
    p_.nykyinenmusa = 0;
    paa_.aktivoi();
    paa_.naytaKartta();
    if (paa_.komennot())
        paa_.komennot()->uusiPeli(0);
}

void HuonoLoppuIkkuna::suljePeli()
{
    SuljePeliLopusta(p_, paa_);
}
