#include "ending/ikkunat/Parhaat.h"

#include "core/Peli.h"
#include "core/Virhe.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Parhaat::Parhaat(Peli &p, QWidget *parent)
    : TaukoDialogi(p, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , p_(p)
{
    setObjectName(QStringLiteral("fparhaat"));
    setWindowTitle(QStringLiteral("Parhaat arvosanat"));
    setModal(true);

    auto *pino = new QVBoxLayout(this);
    lLista = new QListWidget(this);
    lLista->setObjectName(QStringLiteral("lLista"));
    QFont f = lLista->font();
    f.setPointSizeF(13.5);
    lLista->setFont(f);
    pino->addWidget(lLista, 1);

    auto *napit = new QHBoxLayout;
    cOK = new QPushButton(QStringLiteral("OK"), this);
    cOK->setDefault(true);
    cTyhjenna = new QPushButton(QStringLiteral("Tyhjennä lista"), this);
    napit->addWidget(cOK);
    napit->addStretch(1);
    napit->addWidget(cTyhjenna);
    pino->addLayout(napit);
    connect(cOK, &QPushButton::clicked, this, &Parhaat::accept);
    connect(cTyhjenna, &QPushButton::clicked, this, &Parhaat::tyhjenna);

    setFixedSize(326, 289); // 4 890 x 4 335 twips
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    tayta();
}

void Parhaat::tayta()
{
    lLista->clear();
    for (int i = 1; i <= 10; ++i)
        lLista->addItem(PeliEnkat::rivinTeksti(p_.enkat.HaeNimi(i), p_.enkat.HaeArvo(i)));
}

void Parhaat::tyhjenna()
{
    Proseduuri pr(p_, "Private Sub Command2_Click()");
    if (p_.dialogit.kysy(QStringLiteral("Haluatko varmasti tyhjentää listan?"))) {
        vaihe(p_, 1, [&] { p_.enkat.Nollaa(QStringLiteral("(nimetön)"), 0); });
        vaihe(p_, 2, [&] { p_.enkat.Tallenna(QDir(p_.datakansio).filePath(QStringLiteral("parhaat.enk"))); });
    }
    tayta();
}

void Parhaat::accept()
{
    QDialog::accept();
}
