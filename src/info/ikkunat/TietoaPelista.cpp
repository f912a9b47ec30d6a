/*
 * Shows a modal about dialog with the game's name, version, rights and a comment line beside a
 * picture and an OK button. The reference is passed on to TaukoDialogi. Both accept and reject end
 * in QDialog::accept, so every way of closing counts as acceptance.
 */
#include "info/ikkunat/TietoaPelista.h"

#include "core/Peli.h"
#include "shell/ikkunat/IkkunaApu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#ifndef TOLVAKKO_VERSIO_PAA
// Defaults used when the build defines no version numbers.
#define TOLVAKKO_VERSIO_PAA 0
#define TOLVAKKO_VERSIO_ALA 1
#endif

TietoaPelista::TietoaPelista(Peli &p, QWidget *parent)
    : TaukoDialogi(p, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , p_(p)
{
    setObjectName(QStringLiteral("fTiedot"));
    setWindowTitle(QStringLiteral("Tietoa pelistä"));
    setModal(true);

    auto *rivi = new QHBoxLayout(this);
    auto *kuva = new QLabel(this);
    const QPixmap eetu = kuvake(301);
    if (!eetu.isNull())
        kuva->setPixmap(eetu.scaled(64, 64, Qt::KeepAspectRatio, Qt::FastTransformation));
    rivi->addWidget(kuva, 0, Qt::AlignTop);

    auto *pino = new QVBoxLayout;
    lNimi = new QLabel(QStringLiteral("Tolvakko"), this);
    QFont iso = lNimi->font();
    iso.setPointSizeF(iso.pointSizeF() * 1.8);
    iso.setBold(true);
    lNimi->setFont(iso);
    lVersio
        = new QLabel(QStringLiteral("Versio %1.%2").arg(TOLVAKKO_VERSIO_PAA).arg(TOLVAKKO_VERSIO_ALA), this);
    lOikeudet = new QLabel(QStringLiteral("© Haprakko 2003–2026"), this);
    lKommentit = new QLabel(QStringLiteral("Tolvakko - lisätietoa: lueminut.txt."), this);
    for (QLabel *l : {lNimi, lVersio, lOikeudet, lKommentit})
        pino->addWidget(l);
    pino->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TietoaPelista::accept);
    pino->addWidget(ok, 0, Qt::AlignRight);
    rivi->addLayout(pino, 1);

    // Fixed at no less than 340 x 160 px, so the user cannot resize it.
    setFixedSize(sizeHint().expandedTo(QSize(340, 160)));
    // Centred on the screen's available area; with no screen it stays where it was placed.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TietoaPelista::accept()
{
    // reject calls this too, so Esc also ends here.
    QDialog::accept();
}
