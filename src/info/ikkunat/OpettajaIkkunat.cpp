/*
 * Lists every teacher and shows one teacher's details. KaikkiOpettajat fills a Rivilista from
 * opettajatRivit, and a row's position is taken as the teacher's number both for its icon and when
 * it is double-clicked. It has no timer, so the list changes only when the window is shown or
 * activated. OpettajaIkkuna reads opettajanTiedot once in its constructor and never refreshes. Its
 * classroom link opens that room through the Tietoikkunat passed in.
 */
#include "info/ikkunat/OpettajaIkkunat.h"

#include "core/Peli.h"
#include "info/Tiedot.h"
#include "info/ikkunat/Tietoikkunat.h"
#include "shell/ikkunat/IkkunaApu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

// --- fopettajat

KaikkiOpettajat::KaikkiOpettajat(Peli &p, Tietoikkunat &avaaja, QWidget *parent)
    : Tietoikkuna(p, parent)
    , avaaja_(avaaja)
{
    setObjectName(QStringLiteral("fopettajat"));
    auto *pino = new QVBoxLayout(this);
    pino->setContentsMargins(6, 6, 6, 6);
    lopettajat = new Rivilista(opettajatOtsikko(), this);
    lopettajat->setObjectName(QStringLiteral("lopettajat"));
    lopettajat->setToolTip(QStringLiteral("Kaksoisnapsauta opettajaa nähdäksesi hänen tietonsa."));
    lopettajat->setIconSize(QSize(16, 16));
    pino->addWidget(lopettajat);
    connect(lopettajat, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *k) { avaaja_.NaytaOpettaja(lopettajat->indexOfTopLevelItem(k)); });

    // Filled directly so the columns can be measured; the later Show event calls aktivoitu again.
    aktivoitu();
    for (int c = 0; c < lopettajat->columnCount(); ++c)
        lopettajat->resizeColumnToContents(c);
    // At least one row of height even with no teachers; with 5 teachers the list is 5 rows plus
    // the header plus 8 px tall.
    const int rivit = std::max(p_.opettajia, 1);
    lopettajat->setMinimumSize(lopettajat->sisaltoLeveys() + 20,
                               lopettajat->sizeHintForRow(0) * rivit
                                   + lopettajat->header()->sizeHint().height() + 8);
    esikatseleNappaimet();
}

void KaikkiOpettajat::aktivoitu()
{
    lopettajat->asetaRivit(opettajatRivit(p_));
    // Icons are set again on every refill, row i getting 401 + i.
    for (int i = 0; i < lopettajat->topLevelItemCount(); ++i)
        lopettajat->topLevelItem(i)->setIcon(0, QIcon(kuvake(401 + i)));
}

// --- fopettaja

OpettajaIkkuna::OpettajaIkkuna(Peli &p, Tietoikkunat &avaaja, int opettaja, QWidget *parent)
    : Tietoikkuna(p, parent)
    , avaaja_(avaaja)
{
    setObjectName(QStringLiteral("fopettaja"));
    // A single snapshot: the labels below do not follow later changes in the game.
    const OpettajanTiedot t = opettajanTiedot(p_, opettaja);

    auto *rivi = new QHBoxLayout(this);
    rivi->setContentsMargins(10, 10, 10, 10);
    rivi->setSpacing(12);
    iOpettaja = new QLabel(this);
    iOpettaja->setObjectName(QStringLiteral("iOpettaja"));
    iOpettaja->setFrameShape(QFrame::StyledPanel);
    iOpettaja->setFrameShadow(QFrame::Sunken);
    iOpettaja->setFixedSize(72, 72);
    iOpettaja->setAlignment(Qt::AlignCenter);
    const QPixmap kuva = kuvake(t.kuvake);
    // With no picture the framed 72 x 72 box stays empty.
    if (!kuva.isNull())
        iOpettaja->setPixmap(kuva.scaled(64, 64, Qt::KeepAspectRatio, Qt::FastTransformation));
    rivi->addWidget(iOpettaja, 0, Qt::AlignTop);

    auto *pino = new QVBoxLayout;
    pino->setSpacing(4);
    lKuvaus = new QLabel(t.kuvaus, this);
    lKuvaus->setObjectName(QStringLiteral("lKuvaus"));
    lKuvaus->setWordWrap(true);
    lKuvaus->setFixedWidth(260);
    QFont kursiivi = lKuvaus->font();
    kursiivi.setItalic(true);
    lKuvaus->setFont(kursiivi);
    lsukupuoli = new QLabel(t.sukupuoli, this);
    lsukupuoli->setObjectName(QStringLiteral("lsukupuoli"));
    lLuokka = new Linkki(this);
    lLuokka->setObjectName(QStringLiteral("lLuokka"));
    lLuokka->setText(t.luokka);
    // Always shown as a link, unlike the room window's teacher link, which is a link only when a
    // teacher is named.
    lLuokka->asetaKasi(true);
    lLuokka->setToolTip(QStringLiteral("Näytä luokkahuone"));
    lAine = new QLabel(t.aine, this);
    lAine->setObjectName(QStringLiteral("lAine"));
    pino->addWidget(lKuvaus);
    pino->addSpacing(6);
    for (QLabel *l : {lsukupuoli, static_cast<QLabel *>(lLuokka), lAine})
        pino->addWidget(l);
    pino->addStretch(1);
    rivi->addLayout(pino);
    connect(lLuokka, &Linkki::napsautettu, this,
            [this] { avaaja_.NaytaHuone(luokkaLinkista(p_, lLuokka->text())); });
    esikatseleNappaimet();
}
