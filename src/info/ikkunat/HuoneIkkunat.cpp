/*
 * Lists rooms and shows single rooms, each window polling the game on its own scheduler timer and
 * rebuilding only when a head count changes. KaikkiHuoneet fills a Rivilista with every room and a
 * label for those outside rooms, and rebuilds when the count for room 0 differs from the last
 * build. HuoneIkkuna shows one room's floor, teacher and occupants, and rebuilds when that room's
 * count changes or after activation. Double-clicks and the teacher link call back into the
 * Tietoikkunat passed in, which opens the next window.
 */
#include "info/ikkunat/HuoneIkkunat.h"

#include "core/Haut.h"
#include "core/Peli.h"
#include "info/Tiedot.h"
#include "info/ikkunat/Tietoikkunat.h"
#include "shell/ikkunat/IkkunaApu.h"

#include <QHeaderView>
#include <QListWidget>
#include <QVBoxLayout>

// --- fhuoneet

KaikkiHuoneet::KaikkiHuoneet(Peli &p, Tietoikkunat &avaaja, QWidget *parent)
    : Tietoikkuna(p, parent)
    , avaaja_(avaaja)
{
    setObjectName(QStringLiteral("fhuoneet"));
    auto *pino = new QVBoxLayout(this);
    pino->setContentsMargins(6, 6, 6, 6);
    lhuoneet = new Rivilista(huoneetOtsikko(), this);
    lhuoneet->setObjectName(QStringLiteral("lhuoneet"));
    lhuoneet->setToolTip(QStringLiteral("Kaksoisnapsauta huonetta nähdäksesi, ketä siellä on."));
    pino->addWidget(lhuoneet);
    lei = new QLabel(this);
    lei->setObjectName(QStringLiteral("lei"));
    pino->addWidget(lei);
    connect(lhuoneet, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *k) {
        // The row's UserRole holds its full tab-separated text, which rivinHuone turns back into a
        // room number.
        avaaja_.NaytaHuone(rivinHuone(p_, k->data(0, Qt::UserRole).toString()));
    });

    // Rows are filled before the columns are sized, so the widths fit real content.
    rakenna();
    for (int c = 0; c < lhuoneet->columnCount(); ++c)
        lhuoneet->resizeColumnToContents(c);
    // Tall enough for 27 rows plus the header and 8 px of frame.
    lhuoneet->setMinimumSize(lhuoneet->sisaltoLeveys() + 20,
                             lhuoneet->sizeHintForRow(0) * 27 + lhuoneet->header()->sizeHint().height() + 8);
    kaynnistaAjastin(PaivitysMs, [this] { ajastin(); });
    esikatseleNappaimet();
}

void KaikkiHuoneet::rakenna()
{
    // The count is stored before rebuilding, so the timer compares against the figure this build
    // shows.
    edellinen_ = HahmojaHuoneessa(p_, 0);
    lhuoneet->asetaRivit(huoneetRivit(p_));
    lei->setText(huoneidenUlkopuolella(p_));
}

void KaikkiHuoneet::aktivoitu()
{
    // Activation always rebuilds, even when the corridor count is unchanged.
    rakenna();
}

void KaikkiHuoneet::ajastin()
{
    // Rebuilt only when the number of pupils in the corridors changes.
    if (HahmojaHuoneessa(p_, 0) != edellinen_)
        rakenna();
}

// --- fhuone

HuoneIkkuna::HuoneIkkuna(Peli &p, Tietoikkunat &avaaja, int huone, QWidget *parent)
    : Tietoikkuna(p, parent)
    , avaaja_(avaaja)
    , huone_(huone)
{
    setObjectName(QStringLiteral("fhuone"));
    asetaTagi(this, QString::number(huone));
    auto *pino = new QVBoxLayout(this);
    pino->setContentsMargins(8, 8, 8, 8);
    lKerros = new QLabel(this);
    lKerros->setObjectName(QStringLiteral("lKerros"));
    lOpettaja = new Linkki(this);
    lOpettaja->setObjectName(QStringLiteral("lOpettaja"));
    lOpettaja->setText(EiOpettajaa);
    lHuoneessa = new QLabel(this);
    lHuoneessa->setObjectName(QStringLiteral("lHuoneessa"));
    lH = new QListWidget(this);
    lH->setObjectName(QStringLiteral("lH"));
    lH->setFixedSize(230, 260);
    lH->setIconSize(QSize(20, 20));
    lH->setToolTip(QStringLiteral("Kaksoisnapsauta oppilasta nähdäksesi hänen tietonsa."));
    for (QWidget *w : {static_cast<QWidget *>(lKerros), static_cast<QWidget *>(lOpettaja),
                       static_cast<QWidget *>(lHuoneessa), static_cast<QWidget *>(lH)})
        pino->addWidget(w);
    connect(lH, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *k) { avaaja_.NaytaHahmo(AnnaHahmonIndeksi(p_, k->text())); });
    connect(lOpettaja, &Linkki::napsautettu, this, [this] {
        const int o = opettajaLinkista(p_, lOpettaja->text());
        if (o >= 0)
            avaaja_.NaytaOpettaja(o);
    });

    // Fills the widgets at once: pakota_ starts true, so this first call never returns early.
    ajastin();
    kaynnistaAjastin(PaivitysMs, [this] { ajastin(); });
    esikatseleNappaimet();
}

void HuoneIkkuna::aktivoitu()
{
    // The link text is reset first, and the forced call below then sets the real teacher.
    lOpettaja->setText(EiOpettajaa);
    pakota_ = true;
    ajastin();
}

void HuoneIkkuna::ajastin()
{
    // Occupants who swap places without changing the count leave the list as it was until the next
    // activation.
    const int n = HahmojaHuoneessa(p_, huone_);
    if (n == edellinen_ && !pakota_)
        return;
    edellinen_ = n;
    pakota_ = false;
    const HuoneenTiedot t = huoneenTiedot(p_, huone_);
    lKerros->setText(t.kerros);
    lOpettaja->setText(t.opettaja);
    // Hand cursor and underline only when a teacher is named; the click handler above still
    // ignores a negative opettajaLinkista result.
    lOpettaja->asetaKasi(t.opettaja != EiOpettajaa);
    lHuoneessa->setText(t.huoneessa);
    lH->clear();
    for (const QString &nimi : t.olijat) {
        auto *k = new QListWidgetItem(nimi, lH);
        // Index 0 gets icon 301, positive indices get their kuvasarja + 300, and a name with a
        // negative index gets no icon.
        const int i = AnnaHahmonIndeksi(p_, nimi);
        if (i == 0)
            k->setIcon(QIcon(kuvake(301)));
        else if (i > 0)
            k->setIcon(QIcon(kuvake(p_.hahmot[i].kuvasarja + 300)));
    }
}
