/*
 * Fills a checkable list with one row per piece, musat[1] to musat[musia], ticked where the piece
 * is played. The buttons tick or clear every row. OK gathers the ticks in row order into a list of
 * bools for HyvaksyMusat and then closes, so nothing reaches Peli before OK. nayta makes the
 * dialog on the heap, sets it to delete itself on close, and opens it window-modally without
 * blocking.
 */
#include "shell/ikkunat/Musat.h"

#include "core/Peli.h"
#include "shell/Musiikki.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Musat::Musat(Peli &p, QWidget *parent)
    : TaukoDialogi(p, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , p_(p)
{
    setObjectName(QStringLiteral("fmusat"));
    setWindowTitle(QStringLiteral("Soitettavat kappaleet"));
    setFixedSize(396, 220); // 5 940 by 3 300 twips

    lMusat = new QListWidget(this);
    lMusat->setObjectName(QStringLiteral("lMusat"));
    // The pieces are indexed from 1, so row r shows musat[r + 1]; hyvaksy relies on this order.
    for (int i = 1; i <= p.musia; ++i) {
        auto *rivi = new QListWidgetItem(AnnaMusanRivi(p.musat[i]), lMusat);
        // Without ItemIsEditable, the text cannot be edited, and only the tick box changes.
        rivi->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        rivi->setCheckState(p.musat[i].soitetaan ? Qt::Checked : Qt::Unchecked);
    }

    cValitse = new QPushButton(QStringLiteral("&Valitse kaikki"), this);
    cTyhjenna = new QPushButton(QStringLiteral("&Tyhjennä kaikki"), this);
    cOK = new QPushButton(QStringLiteral("&OK"), this);
    cOK->setDefault(true);
    connect(cValitse, &QPushButton::clicked, this, [this] { asetaKaikki(true); });
    connect(cTyhjenna, &QPushButton::clicked, this, [this] { asetaKaikki(false); });
    connect(cOK, &QPushButton::clicked, this, [this] { hyvaksy(); });

    auto *napit = new QHBoxLayout;
    napit->addWidget(cValitse);
    napit->addWidget(cTyhjenna);
    napit->addStretch();
    napit->addWidget(cOK);
    auto *asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lMusat);
    asettelu->addLayout(napit);
}

Musat *Musat::nayta(Peli &p, QWidget *parent)
{
    auto *d = new Musat(p, parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the caller goes on while the dialog is up; the pointer is valid
    // only until it closes.
    d->open();
    return d;
}

void Musat::asetaKaikki(bool valittu)
{
    for (int i = 0; i < lMusat->count(); ++i)
        lMusat->item(i)->setCheckState(valittu ? Qt::Checked : Qt::Unchecked);
}

void Musat::hyvaksy()
{
    QList<bool> valitut;
    // valitut[i] belongs to musat[i + 1], and its length equals the number of rows, i.e. musia at
    // the time the dialog was built.
    for (int i = 0; i < lMusat->count(); ++i)
        valitut << (lMusat->item(i)->checkState() == Qt::Checked);
    HyvaksyMusat(p_, valitut);
    accept();
}
