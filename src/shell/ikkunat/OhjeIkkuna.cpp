/*
 * Shows the help file in a QTextBrowser under a row of tool buttons. The back and forward buttons
 * drive the browser's history and are enabled by its availability signals, while "Sisältö" returns
 * to the first page. Keys first go to the shared handler of the game windows.
 */
#include "shell/ikkunat/OhjeIkkuna.h"

#include "shell/ikkunat/Ikkunoija.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

OhjeIkkuna::OhjeIkkuna(const QString &tiedosto, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fohje"));
    setWindowTitle(QStringLiteral("Tolvakko - ohje"));

    auto *pino = new QVBoxLayout(this);
    pino->setContentsMargins(4, 4, 4, 4);
    auto *napit = new QHBoxLayout;
    auto nappi = [&](const QString &nimi, const QString &teksti, const QString &vihje) {
        auto *b = new QToolButton(this);
        b->setObjectName(nimi);
        b->setText(teksti);
        b->setToolTip(vihje);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Tool buttons take no focus, so clicking one leaves the keyboard with the browser.
        b->setFocusPolicy(Qt::NoFocus);
        napit->addWidget(b);
        return b;
    };
    takaisin_ = nappi(QStringLiteral("cTakaisin"), QStringLiteral("< Takaisin"),
                      QStringLiteral("Edelliseen kohtaan (Alt+Vasen)"));
    eteenpain_ = nappi(QStringLiteral("cEteenpain"), QStringLiteral("Eteenpäin >"),
                       QStringLiteral("Seuraavaan kohtaan (Alt+Oikea)"));
    alkuun_ = nappi(QStringLiteral("cAlkuun"), QStringLiteral("Sisältö"), QStringLiteral("Ohjeen alkuun"));
    napit->addStretch(1);
    pino->addLayout(napit);

    selain_ = new QTextBrowser(this);
    selain_->setObjectName(QStringLiteral("selain"));
    // Web addresses go to the browser; the document's own links stay here.
    selain_->setOpenExternalLinks(true);
    pino->addWidget(selain_, 1);

    // The history is empty before any page is shown, so both buttons start disabled until the
    // browser's signals enable them.
    takaisin_->setEnabled(false);
    eteenpain_->setEnabled(false);
    connect(takaisin_, &QToolButton::clicked, selain_, &QTextBrowser::backward);
    connect(eteenpain_, &QToolButton::clicked, selain_, &QTextBrowser::forward);
    // home() returns to the source set below; when the file is missing, no source is set, and the
    // button has no page to go to.
    connect(alkuun_, &QToolButton::clicked, selain_, &QTextBrowser::home);
    connect(selain_, &QTextBrowser::backwardAvailable, takaisin_, &QToolButton::setEnabled);
    connect(selain_, &QTextBrowser::forwardAvailable, eteenpain_, &QToolButton::setEnabled);

    if (QFileInfo::exists(tiedosto)) {
        selain_->setSource(QUrl::fromLocalFile(tiedosto));
    } else {
        // The path is escaped because it is placed inside HTML.
        selain_->setHtml(QStringLiteral("<h2>Ohjetta ei löytynyt</h2><p>Ohjetiedostoa %1 ei ole.</p>")
                             .arg(tiedosto.toHtmlEscaped()));
    }
    resize(640, 480);
}

void OhjeIkkuna::keyPressEvent(QKeyEvent *e)
{
    // Esc, Delete and Home as in every game window; the browser keeps its own keys.
    if (!NappaimistoK(e->key(), this))
        QWidget::keyPressEvent(e);
}
