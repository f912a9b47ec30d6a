#include "shell/ikkunat/PaaIkkuna.h"

#include "core/Aika.h"
#include "core/Data.h"
#include "core/Haut.h"
#include "core/Peli.h"
#include "core/Virhe.h"
#include "core/ikkunat/Lukujarjestys.h"
#include "ending/ikkunat/HuonoLoppu.h"
#include "ending/ikkunat/Parhaat.h"
#include "save/Tallennus.h"
#include "info/ikkunat/TietoaPelista.h"
#include "core/Asetukset.h"
#include "shell/ikkunat/Alkuvalikko.h"
#include "shell/ikkunat/AsetusDialogi.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Kello.h"
#include "shell/ikkunat/Lataus.h"
#include "shell/ikkunat/OhjeIkkuna.h"
#include "shell/ikkunat/TaustaAlue.h"
#include "social/Juttelu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace {

const QColor TaustaVari(0x00, 0x00, 0x40); // the dark blue behind the windows
// "&Tallenna peli...": F5, and Ctrl+S as everywhere else.
const QList<QKeySequence> TallennusNappaimet{QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_S)};

// pKello: the analog clock of the status strip.
class KelloKuva : public QWidget
{
public:
    KelloKuva(Peli &p, QWidget *parent)
        : QWidget(parent)
        , p_(p)
    {
        setFixedSize(33, 33);
    }

    // The face for the present time; repainted only when a hand moved by a pixel (a tick moves
    // the minute hand by a fraction of a degree).
    void paivita()
    {
        QImage kello(size(), QImage::Format_RGB32);
        PiirraKello(kello, p_.aika);
        if (kello == kuva_)
            return;
        kuva_ = std::move(kello);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (kuva_.size() != size()) {
            kuva_ = QImage(size(), QImage::Format_RGB32);
            PiirraKello(kuva_, p_.aika);
        }
        QPainter(this).drawImage(0, 0, kuva_);
    }

private:
    Peli &p_;
    QImage kuva_;
};

// The status strip's icons when the picture resources are missing: a mug (201 red, 202 grey),
// a bell (205 red, 206 grey) and the fast-forward arrows.
QPixmap piirrettyKuvake(int numero)
{
    QPixmap k(32, 32);
    k.fill(Qt::transparent);
    QPainter g(&k);
    g.setRenderHint(QPainter::Antialiasing);
    const bool punainen = numero == 201 || numero == 205;
    const QColor vari = punainen ? QColor(210, 30, 30) : QColor(120, 120, 120);
    g.setPen(QPen(vari.darker(150), 1.5));
    g.setBrush(vari);
    if (numero == 201 || numero == 202) {
        g.drawRoundedRect(QRectF(7, 8, 15, 18), 2, 2);
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(vari.darker(150), 3));
        g.drawArc(QRectF(17, 12, 10, 10), -90 * 16, 180 * 16);
    } else if (numero == 205 || numero == 206) {
        QPainterPath kello;
        kello.moveTo(16, 5);
        kello.cubicTo(8, 5, 9, 16, 6, 23);
        kello.lineTo(26, 23);
        kello.cubicTo(23, 16, 24, 5, 16, 5);
        g.drawPath(kello);
        g.drawEllipse(QPointF(16, 26), 3, 3);
    } else {
        g.setBrush(QColor(40, 110, 40));
        g.setPen(Qt::NoPen);
        for (int x : {5, 16})
            g.drawPolygon(QPolygonF({QPointF(x, 8), QPointF(x + 11, 16), QPointF(x, 24)}));
    }
    return k;
}

// The logo at the strip's right end. When the strip is short of room (a narrow screen at a
// large scale) the logo gives up its width first, drawn smaller rather than cut, before the
// strip would widen the window past the screen.
class Logo : public QLabel
{
public:
    using QLabel::QLabel;
    void asetaKuva(const QPixmap &kuva)
    {
        kuva_ = kuva;
        updateGeometry();
        update();
    }
    QSize sizeHint() const override
    {
        return kuva_.isNull() ? QLabel::sizeHint() : kuva_.deviceIndependentSize().toSize();
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        if (kuva_.isNull()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter g(this);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawPixmap(kuvanAlue(), kuva_);
    }

private:
    // The part of the label the picture is drawn in: its own size or less, at the right end.
    QRect kuvanAlue() const
    {
        QSizeF koko = kuva_.deviceIndependentSize();
        if (koko.width() > width() || koko.height() > height())
            koko.scale(size(), Qt::KeepAspectRatio);
        const QSize k = koko.toSize();
        return QRect(QPoint(width() - k.width(), (height() - k.height()) / 2), k);
    }

    QPixmap kuva_;
};

QPixmap tilarivinKuvake(int numero)
{
    const QPixmap k = kuvake(numero);
    return k.isNull() ? piirrettyKuvake(numero) : k;
}

void avaaOsoite(const char *osoite)
{
    // Nothing is reported when the system has no browser.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(osoite)));
}

// The frame of a scene's window (a "nounload" child): it has no control box, and nothing
// minimises or closes it behind the scene's back (the frame's menu, its keys, a window
// manager's request). The scene hides it when it ends.
class KohtauksenKehys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        if (e->type() == QEvent::WindowStateChange) {
            auto *kehys = static_cast<QWidget *>(o);
            if (kehys->isMinimized())
                QMetaObject::invokeMethod(
                    kehys, [kehys] { kehys->setWindowState(kehys->windowState() & ~Qt::WindowMinimized); },
                    Qt::QueuedConnection);
        }
        return QObject::eventFilter(o, e);
    }
};


// The player's pause over a scene's window: the scene dimmed, and the same words as on the map.
// It takes the clicks meant for the scene meanwhile; F3 goes on.
class TaukoMerkki : public QWidget
{
public:
    explicit TaukoMerkki(QWidget *scene)
        : QWidget(scene)
    {
        setObjectName(QStringLiteral("taukomerkki"));
        setGeometry(scene->rect());
        scene->installEventFilter(this);
        raise();
    }
    static QString teksti() { return QStringLiteral("Peli pysäytetty – F3 jatkaa"); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == parentWidget() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(o, e);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.fillRect(rect(), QColor(0, 0, 0, 90));
        QFont f = font();
        f.setBold(true);
        f.setPointSize(12);
        g.setFont(f);
        QRect laatikko(QPoint(0, 0), g.fontMetrics().boundingRect(teksti()).adjusted(-12, -6, 12, 6).size());
        laatikko.moveCenter(rect().center());
        g.fillRect(laatikko, QColor(0, 0, 0, 170));
        g.setPen(Qt::white);
        g.drawText(laatikko, Qt::AlignCenter, teksti());
    }
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
};

} // namespace

PaaIkkuna::PaaIkkuna(Peli &p, QWidget *parent)
    : QMainWindow(parent)
    , p_(p)
{
    setObjectName(QStringLiteral("mdimain"));
    setWindowTitle(QStringLiteral("Tolvakko"));
    asetaTagi(this, QStringLiteral("nounload"));
    lopetus = [] { QCoreApplication::exit(0); };

    auto *keski = new QWidget(this);
    auto *pino = new QVBoxLayout(keski);
    pino->setContentsMargins(0, 0, 0, 0);
    pino->setSpacing(0);
    teeTilarivi();
    pino->addWidget(pTausta);
    alue_ = new TaustaAlue(keski);
    alue_->setObjectName(QStringLiteral("alue"));
    alue_->asetaVari(TaustaVari);
    // Its viewport's size is the room the windows have.
    alue_->viewport()->installEventFilter(this);
    // A scene that leaves the map up (basketball at the stand) stays in front of it: a click
    // on the map behind does not bury the court or take its keys.
    connect(alue_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
        if (w && kartta_ && w->widget() == kartta_ && kohtausKartanPaalla())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QMdiSubWindow *nyt = alue_->activeSubWindow();
                    if (nyt && kartta_ && nyt->widget() == kartta_ && kohtausKartanPaalla())
                        p_.kohtaukset.etualalle();
                },
                Qt::QueuedConnection);
    });
    pino->addWidget(alue_, 1);
    setCentralWidget(keski);
    teeValikot();
    tallennusEiKay_ = new QShortcut(this);
    tallennusEiKay_->setKeys(TallennusNappaimet);
    tallennusEiKay_->setEnabled(false);
    connect(tallennusEiKay_, &QShortcut::activated, this, &PaaIkkuna::kerroMiksiEiTallenneta);
    // Until the first clock tick: the icons grey, money and friendship "-".
    paivitaTilarivi();

    // The game stands while another program's window is active; its own windows and dialogs
    // taking the keys do not count (the application as a whole stays active).
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &PaaIkkuna::paivitaTaustatauko);

    // Load handler: the game menus wait for a game; the gradient setting is read once.
    muutaMenut(false);
    lueVariliuku(p_);
    paivitaTausta();

    // The bad ending is a scene of its own: it covers the map and the clock stands.
    Kohtaus loppu;
    loppu.avaa = [this](int moodi) {
        muutaMenut(false);
        auto *d = new HuonoLoppuIkkuna(p_, *this, this, moodi);
        huonoLoppu_ = d;
        d->open();
        return true;
    };
    loppu.sulje = [this] {
        // Closed from its own button's click ("Uusi peli"): deleted once the click is over.
        if (huonoLoppu_) {
            huonoLoppu_->hide();
            huonoLoppu_->deleteLater();
        }
    };
    loppu.etualalle = [this] {
        if (huonoLoppu_)
            huonoLoppu_->activateWindow();
    };
    p_.kohtaukset.rekisteroi(KohtausId::HuonoLoppu, loppu);
}

PaaIkkuna::~PaaIkkuna()
{
    if (taustaTauko_)
        VapautaTauko(p_, Taukosyy::Taustalla);
    if (p_.nakyma == this)
        p_.nakyma = nullptr;
}

void PaaIkkuna::paivitaTaustatauko(Qt::ApplicationState tila)
{
    const bool taustalla = p_.pysaytaTaustalla && tila != Qt::ApplicationActive;
    if (taustalla == taustaTauko_)
        return;
    taustaTauko_ = taustalla;
    // Held, not toggled: the player's own pause or a dialog's stays as it was.
    if (taustalla)
        PidaTauko(p_, Taukosyy::Taustalla);
    else
        VapautaTauko(p_, Taukosyy::Taustalla);
}

// --- Building

QAction *
PaaIkkuna::lisaa(QMenu *m, const QString &nimi, const QString &teksti, const QKeySequence &pikanappain)
{
    return lisaa(m, nimi, teksti, QList<QKeySequence>{pikanappain});
}

QAction *PaaIkkuna::lisaa(QMenu *m,
                          const QString &nimi,
                          const QString &teksti,
                          const QList<QKeySequence> &pikanappaimet)
{
    QAction *a = m->addAction(teksti);
    a->setObjectName(nimi);
    QList<QKeySequence> nappaimet = pikanappaimet;
    nappaimet.removeAll(QKeySequence());
    // The menu shows the first; the others (the desktop's usual Ctrl keys) work beside it.
    a->setShortcuts(nappaimet);
    return a;
}

QMenu *PaaIkkuna::lisaaValikko(QMenu *isa, const QString &nimi, const QString &teksti)
{
    QMenu *m = isa ? isa->addMenu(teksti) : menuBar()->addMenu(teksti);
    m->setObjectName(nimi);
    m->menuAction()->setObjectName(nimi);
    if (!isa)
        m->installEventFilter(this);
    return m;
}

void PaaIkkuna::tyhjaKohta(QMenu *m, const QString &teksti)
{
    m->clear();
    m->addAction(teksti)->setEnabled(false);
}

void PaaIkkuna::teeValikot()
{
    // &Peli
    QMenu *peli = lisaaValikko(nullptr, QStringLiteral("mnuPeli"), QStringLiteral("&Peli"));
    connect(lisaa(peli, QStringLiteral("mnuUusi"), QStringLiteral("&Uusi"),
                  {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}),
            &QAction::triggered, this, [this] {
                naytaKartta();
                if (komennot_)
                    komennot_->uusiPeli(0);
            });
    connect(lisaa(peli, QStringLiteral("mnuPysayta"), QStringLiteral("&Pysäytä"), Qt::Key_F3),
            &QAction::triggered, this, &PaaIkkuna::pysaytaTaiJatka);
    peli->addSeparator();
    lisaa(peli, QStringLiteral("mnuLataa"), QStringLiteral("&Lataa peli..."),
          {QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_O)});
    lisaa(peli, QStringLiteral("mnuTallenna"), QStringLiteral("&Tallenna peli..."), TallennusNappaimet);
    peli->addSeparator();
    // Each menu's access keys differ ("&Pysäytä" has the P).
    connect(lisaa(peli, QStringLiteral("mnuParhaatA"), QStringLiteral("Parhaat &arvosanat...")),
            &QAction::triggered, this, &PaaIkkuna::avaaParhaat);
    peli->addSeparator();
    connect(
        lisaa(peli, QStringLiteral("mnuSulje"), QStringLiteral("&Sulje"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
        &QAction::triggered, this, &QWidget::close);

    // &Näytä
    QMenu *nayta = lisaaValikko(nullptr, QStringLiteral("mnuNayta"), QStringLiteral("&Näytä"));
    connect(lisaa(nayta, QStringLiteral("mnuLJ"), QStringLiteral("&Lukujärjestys"),
                  QKeySequence(Qt::CTRL | Qt::Key_F1)),
            &QAction::triggered, this, &PaaIkkuna::naytaLukujarjestys);
    lisaa(nayta, QStringLiteral("mnuPohja"), QStringLiteral("&Koulun pohjapiirros"),
          QKeySequence(Qt::CTRL | Qt::Key_F2));
    QMenu *huone = lisaaValikko(nayta, QStringLiteral("mnuHuone"), QStringLiteral("&Huone"));
    lisaa(huone, QStringLiteral("mnuKHuoneet"), QStringLiteral("&Kaikki huoneet"),
          QKeySequence(Qt::CTRL | Qt::Key_F3));
    huone->addSeparator();
    QMenu *luokka = lisaaValikko(huone, QStringLiteral("mnuHLuokka"), QStringLiteral("&Luokka"));
    tyhjaKohta(lisaaValikko(luokka, QStringLiteral("mnuH100"), QStringLiteral("&100+")),
               QStringLiteral("(ei luokkia)"));
    tyhjaKohta(lisaaValikko(luokka, QStringLiteral("mnuH200"), QStringLiteral("&200+")),
               QStringLiteral("(ei luokkia)"));
    // The other rooms follow the class menu directly in "&Huone"; they sit behind this hidden
    // marker.
    QAction *huoneM = huone->addSeparator();
    huoneM->setObjectName(QStringLiteral("mnuHuoneM"));
    huoneM->setVisible(false);
    huone->addAction(QStringLiteral("(ei muita huoneita)"))->setEnabled(false);
    QMenu *oppilas = lisaaValikko(nayta, QStringLiteral("mnuPelihahmo"), QStringLiteral("&Oppilas"));
    lisaa(oppilas, QStringLiteral("mnuOKaikki"), QStringLiteral("&Kaikki oppilaat"),
          QKeySequence(Qt::CTRL | Qt::Key_F5));
    oppilas->addSeparator()->setObjectName(QStringLiteral("mnuHahmot"));
    oppilas->addAction(QStringLiteral("(ei oppilaita)"))->setEnabled(false);
    QMenu *opettaja = lisaaValikko(nayta, QStringLiteral("mnuOpettaja"), QStringLiteral("O&pettaja"));
    lisaa(opettaja, QStringLiteral("mnuKOpettajat"), QStringLiteral("&Kaikki opettajat"),
          QKeySequence(Qt::CTRL | Qt::Key_F6));
    opettaja->addSeparator()->setObjectName(QStringLiteral("mnuOpettajat"));
    opettaja->addAction(QStringLiteral("(ei opettajia)"))->setEnabled(false);
    nayta->addSeparator();
    // Ctrl+Shift+F as desktop games have it (F11 is the music's). The window has it too, so
    // that it works while the game menus are off (the start menu).
    QAction *koko = lisaa(nayta, QStringLiteral("mnuKokoNaytto"), QStringLiteral("Koko &näyttö"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    koko->setCheckable(true);
    addAction(koko);
    connect(koko, &QAction::triggered, this, &PaaIkkuna::asetaKokoNaytto);

    // &Asetukset
    QMenu *asetukset = lisaaValikko(nullptr, QStringLiteral("mnuAsetukset"), QStringLiteral("&Asetukset"));
    QAction *aani = lisaa(asetukset, QStringLiteral("mnuAani"), QStringLiteral("&Soita äänet"));
    aani->setCheckable(true);
    // M belongs to "&Muut asetukset...".
    QMenu *musiikki = lisaaValikko(asetukset, QStringLiteral("mnuMusiikki"), QStringLiteral("M&usiikki"));
    QAction *sm = lisaa(musiikki, QStringLiteral("mnuSM"), QStringLiteral("Soita &musiikki"));
    sm->setCheckable(true);
    musiikki->addSeparator();
    lisaa(musiikki, QStringLiteral("mnuSKappaleet"), QStringLiteral("&Soitettavat kappaleet..."));
    musiikki->addSeparator();
    lisaa(musiikki, QStringLiteral("mnumusEdellinen"), QStringLiteral("&Edellinen"), Qt::Key_F11);
    lisaa(musiikki, QStringLiteral("mnumusSeuraava"), QStringLiteral("Se&uraava"), Qt::Key_F12);
    asetukset->addSeparator();
    connect(lisaa(asetukset, QStringLiteral("mnuMAsetukset"), QStringLiteral("&Muut asetukset...")),
            &QAction::triggered, this, &PaaIkkuna::avaaAsetukset);
    connect(asetukset, &QMenu::aboutToShow, this, &PaaIkkuna::paivitaValintamerkit);
    connect(musiikki, &QMenu::aboutToShow, this, &PaaIkkuna::paivitaValintamerkit);

    // &Ikkuna
    QMenu *ikkuna = lisaaValikko(nullptr, QStringLiteral("mnuIkkuna"), QStringLiteral("&Ikkuna"));
    connect(lisaa(ikkuna, QStringLiteral("mnuSuljeValittu"), QStringLiteral("Sulje &valittu")),
            &QAction::triggered, this, [this] {
                QMdiSubWindow *w = alue_->activeSubWindow();
                if (w && !onNounload(w))
                    w->close();
            });
    connect(lisaa(ikkuna, QStringLiteral("mnuSuljekaikki"), QStringLiteral("Sulje &kaikki")),
            &QAction::triggered, this, &PaaIkkuna::suljeKaikki);
    connect(lisaa(ikkuna, QStringLiteral("mnuAktivoiPI"), QStringLiteral("&Aktivoi pääikkuna")),
            &QAction::triggered, this, &PaaIkkuna::AktivoiPaaIkkuna);
    connect(ikkuna, &QMenu::aboutToShow, this, &PaaIkkuna::paivitaIkkunalista);

    // &Ohje
    QMenu *ohje = lisaaValikko(nullptr, QStringLiteral("mnuOhje"), QStringLiteral("&Ohje"));
    connect(lisaa(ohje, QStringLiteral("mnuOAiheet"), QStringLiteral("&Tolvakko -ohje..."), Qt::Key_F1),
            &QAction::triggered, this, &PaaIkkuna::NaytaOhje);
    ohje->addSeparator();
    QMenu *internet = lisaaValikko(ohje, QStringLiteral("mnuInternet"), QStringLiteral("&Internetissä"));
    connect(lisaa(internet, QStringLiteral("mnuIOIK"), QStringLiteral("&Tolvakko")), &QAction::triggered,
            this, [] { avaaOsoite(Osoitteet::TekijanSivulla); });
    connect(lisaa(internet, QStringLiteral("mnuIRuda"), QStringLiteral("&Haprakko")), &QAction::triggered,
            this, [] { avaaOsoite(Osoitteet::Tekija); });
    ohje->addSeparator();
    // T belongs to "&Tolvakko -ohje...".
    connect(lisaa(ohje, QStringLiteral("mnuTiedot"), QStringLiteral("Tietoa &pelistä...")),
            &QAction::triggered, this, &PaaIkkuna::avaaTiedot);

    // Juttelu: never shown in the bar; it holds the chat topics.
    lisaaValikko(nullptr, QStringLiteral("mnuJuttelu"), QStringLiteral("Juttelu"))
        ->menuAction()
        ->setVisible(false);

    // Commands whose windows live elsewhere wait until someone wires them.
    for (const char *nimi :
         {"mnuLataa", "mnuTallenna", "mnuPohja", "mnuKHuoneet", "mnuOKaikki", "mnuKOpettajat", "mnuAani",
          "mnuSM", "mnuSKappaleet", "mnumusEdellinen", "mnumusSeuraava"})
        toiminto(QString::fromLatin1(nimi))->setEnabled(false);
    paivitaValintamerkit();
}

void PaaIkkuna::teeTilarivi()
{
    pTausta = new QWidget(this);
    pTausta->setObjectName(QStringLiteral("pTausta"));
    pTausta->setFixedHeight(37);
    pTausta->setAutoFillBackground(true);
    auto *rivi = new QHBoxLayout(pTausta);
    rivi->setContentsMargins(4, 2, 5, 2);
    rivi->setSpacing(8);

    QFont lihava = font();
    lihava.setBold(true);
    auto uusiLabel = [&](const QString &nimi, bool vahva) {
        auto *l = new QLabel(pTausta);
        l->setObjectName(nimi);
        if (vahva)
            l->setFont(lihava);
        return l;
    };

    pKello = new KelloKuva(p_, pTausta);
    pKello->setObjectName(QStringLiteral("pKello"));
    rivi->addWidget(pKello);
    lKello = uusiLabel(QStringLiteral("lKello"), true);
    lKello->setMinimumWidth(130);
    rivi->addWidget(lKello);
    iJuomaV = uusiLabel(QStringLiteral("iJuomaV"), false);
    rivi->addWidget(iJuomaV);
    iAikaV = uusiLabel(QStringLiteral("iAikaV"), false);
    iAikaV->installEventFilter(this);
    rivi->addWidget(iAikaV);
    iEteen = uusiLabel(QStringLiteral("iEteen"), false);
    // The fast-forward arrows are drawn.
    iEteen->setPixmap(piirrettyKuvake(0));
    iEteen->setToolTip(QStringLiteral("Nopeuta peliä"));
    iEteen->setCursor(kasiKursori());
    iEteen->installEventFilter(this);
    // The labels after it keep their places while it comes and goes.
    QSizePolicy pysyva = iEteen->sizePolicy();
    pysyva.setRetainSizeWhenHidden(true);
    iEteen->setSizePolicy(pysyva);
    iEteen->hide();
    rivi->addWidget(iEteen);
    lRahat = uusiLabel(QStringLiteral("lRahat"), true);
    lRahat->setMinimumWidth(110);
    rivi->addWidget(lRahat);
    lKappaleenNimi = uusiLabel(QStringLiteral("lKappaleenNimi"), false);
    lKappaleenNimi->hide();
    rivi->addWidget(lKappaleenNimi);
    lValit = uusiLabel(QStringLiteral("lValit"), true);
    rivi->addWidget(lValit);
    rivi->addStretch(1);
    auto *logoKuva = new Logo(pTausta);
    logo = logoKuva;
    logo->setObjectName(QStringLiteral("logo"));
    const QPixmap logokuva = lataaKuva({QStringLiteral(":/kuva/logo")});
    if (logokuva.isNull()) {
        QFont f = font();
        f.setBold(true);
        f.setItalic(true);
        f.setPointSizeF(f.pointSizeF() * 1.5);
        logo->setFont(f);
        logo->setText(QStringLiteral("<span style='color:#1a3c8c'>Tolvakko</span>"));
    } else {
        logoKuva->asetaKuva(
            logokuva.scaledToHeight(std::min(logokuva.height(), 33), Qt::SmoothTransformation));
    }
    logo->setToolTip(QStringLiteral("Tolvakko Internetissä"));
    logo->setCursor(kasiKursori());
    logo->installEventFilter(this);
    rivi->addWidget(logo);
}

// --- Windows in the MDI area

QMdiSubWindow *PaaIkkuna::lisaaIkkuna(QWidget *ikkuna, bool kiintea)
{
    const bool kohtaus = onNounload(ikkuna);
    Qt::WindowFlags liput = Qt::SubWindow;
    if (kohtaus)
        // A scene's window has a title and nothing to click on it: a minimised lesson would
        // count its answer time down out of sight.
        liput |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (kiintea)
        liput |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                 | Qt::WindowMinimizeButtonHint;
    QMdiSubWindow *kehys = alue_->addSubWindow(ikkuna, liput);
    if (kohtaus)
        kehys->installEventFilter(new KohtauksenKehys(kehys));
    else
        kehys->setAttribute(Qt::WA_DeleteOnClose);
    if (kiintea) {
        kehys->adjustSize();
        kehys->setFixedSize(kehys->sizeHint());
    }
    // The area places a window where it fits; one larger than the area opens with its title bar
    // in sight, and the area scrolls to the rest.
    const QRect tila = alue_->viewport()->rect();
    if (kehys->width() > tila.width() || kehys->height() > tila.height())
        kehys->move(keskelle(tila, kehys->size()));
    return kehys;
}

void PaaIkkuna::naytaIkkuna(QWidget *ikkuna)
{
    if (!ikkuna)
        return;
    QWidget *kehys = ikkuna->parentWidget() ? ikkuna->parentWidget() : ikkuna;
    if (kehys->isMinimized())
        kehys->showNormal();
    kehys->show();
    ikkuna->show();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(kehys)) {
        alue_->setActiveSubWindow(sub);
        sub->raise();
    }
    ikkuna->setFocus();
}

QMdiSubWindow *PaaIkkuna::asetaKartta(QWidget *kartta)
{
    kartta_ = kartta;
    if (kartta->objectName().isEmpty())
        kartta->setObjectName(QStringLiteral("fmain"));
    asetaTagi(kartta, QStringLiteral("nounload"));
    // The map has no minimise button: a minimised map could not be found again while the
    // clock runs on.
    QMdiSubWindow *kehys
        = alue_->addSubWindow(kartta, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    kehys->hide();
    return kehys;
}

QWidget *PaaIkkuna::kartta()
{
    if (!kartta_)
        if (auto tee = std::exchange(kartanTekija_, nullptr))
            tee();
    return kartta_;
}

void PaaIkkuna::naytaKartta()
{
    if (!kartta())
        return;
    QWidget *kehys = kartta_->parentWidget();
    kehys->show();
    kartta_->show();
    KeskitaIkkuna(kartta_);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(kehys))
        alue_->setActiveSubWindow(sub);
}

void PaaIkkuna::naytaAlkuvalikko()
{
    muutaMenut(false);
    // A start menu already closed is only waiting to be deleted.
    if (alkuvalikko_ && !alkuvalikko_->parentWidget()->isVisible() && alkuvalikko_->paneeliNakyvissa())
        alkuvalikko_ = nullptr;
    if (!alkuvalikko_) {
        alkuvalikko_ = new Alkuvalikko(p_, *this);
        QMdiSubWindow *kehys = alue_->addSubWindow(alkuvalikko_, Qt::SubWindow | Qt::FramelessWindowHint);
        kehys->setAttribute(Qt::WA_DeleteOnClose);
        kehys->setMinimumSize(1, 1);
    }
    alkuvalikko_->aktivoi();
}

QList<QWidget *> PaaIkkuna::avoimetIkkunat() const
{
    QList<QWidget *> ikkunat;
    for (QMdiSubWindow *w : alue_->subWindowList())
        ikkunat << w;
    // Dialogs of the game (the endings, the lists) count as open windows too.
    for (QDialog *d : findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
        ikkunat << d;
    return ikkunat;
}

void PaaIkkuna::suljeKaikki()
{
    for (QWidget *w : avoimetIkkunat())
        if (!onNounload(w))
            w->close();
}

void PaaIkkuna::suljeIhanKaikki()
{
    for (QWidget *w : avoimetIkkunat()) {
        if (!onNounload(w))
            w->close();
        else
            w->hide();
    }
    // Before every ending: its window blocks the menus until a new game.
    if (p_.tauot.pitaa(Taukosyy::Loppu))
        muutaMenut(false);
}

void PaaIkkuna::KeskitaIkkuna(QWidget *ikkuna)
{
    if (!ikkuna)
        return;
    QWidget *kehys = ikkuna;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(ikkuna->parentWidget()))
        kehys = sub;
    // One larger than the area keeps its title bar in sight; the area scrolls to the rest.
    if (qobject_cast<QMdiSubWindow *>(kehys))
        kehys->move(keskelle(alue_->viewport()->rect(), kehys->size()));
    else
        kehys->move(keskelle(frameGeometry(), kehys->frameGeometry().size()));
}

bool PaaIkkuna::kohtausKartanPaalla() const
{
    return !p_.kohtaukset.paalimmainen().isEmpty() && p_.kohtaukset.karttaNakyvissa();
}

void PaaIkkuna::AktivoiPaaIkkuna()
{
    Proseduuri pr(p_, "Public Sub AktivoiPaaIkkuna()");
    vaihe(p_, 1, [&] {
        // The scene the player is in, or else the map.
        if (p_.kohtaukset.etualalle())
            return;
        auto *sub = kartta() ? qobject_cast<QMdiSubWindow *>(kartta_->parentWidget()) : nullptr;
        if (!sub || !sub->isVisible())
            throw AjoVirhe(Virhenro::Yleinen, "Piilotettua ikkunaa ei voi aktivoida");
        if (sub->isMinimized())
            sub->showNormal();
        alue_->setActiveSubWindow(sub);
        sub->raise();
    });
}

bool PaaIkkuna::NappaimistoK(int nappain, QWidget *ikkuna)
{
    switch (nappain) {
    case Qt::Key_Escape:
        if (ikkuna && !onNounload(ikkuna)) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(ikkuna->parentWidget()))
                sub->close();
            else
                ikkuna->close();
        }
        return true;
    case Qt::Key_Delete:
        suljeKaikki();
        return true;
    case Qt::Key_Home:
        AktivoiPaaIkkuna();
        return true;
    default:
        return false;
    }
}

bool NappaimistoK(int nappain, QWidget *ikkuna)
{
    for (QWidget *w = ikkuna; w; w = w->parentWidget())
        if (auto *paa = dynamic_cast<Ikkunoija *>(w))
            return paa->NappaimistoK(nappain, ikkuna);
    return false;
}

void PaaIkkuna::NaytaOhje()
{
    if (!ohje_) {
        auto *ohje = new OhjeIkkuna(QDir(p_.ohjelmakansio).filePath(QStringLiteral("tvk.html")));
        ohje_ = ohje;
        QMdiSubWindow *kehys = lisaaIkkuna(ohje, false);
        // Most of the main window's area, but never less than a readable page.
        const QSize tila = alue_->viewport()->size();
        kehys->resize(std::clamp(tila.width() * 3 / 5, std::min(560, tila.width()), tila.width()),
                      std::clamp(tila.height() * 4 / 5, std::min(420, tila.height()), tila.height()));
        kehys->move(std::max(0, (tila.width() - kehys->width()) / 2),
                    std::max(0, (tila.height() - kehys->height()) / 2));
    }
    naytaIkkuna(ohje_);
    if (auto *ohje = qobject_cast<OhjeIkkuna *>(ohje_.data()))
        ohje->selain()->setFocus();
}

void PaaIkkuna::naytaLukujarjestys()
{
    if (!lukujarjestys_) {
        auto *lj = new Lukujarjestys(p_);
        lukujarjestys_ = lj;
        lisaaIkkuna(lj);
    }
    QWidget *kehys = lukujarjestys_->parentWidget();
    kehys->show();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(kehys))
        alue_->setActiveSubWindow(sub);
    lukujarjestys_->setFocus();
}

// --- Menus

QAction *PaaIkkuna::toiminto(const QString &nimi) const
{
    if (auto it = toiminnot_.constFind(nimi); it != toiminnot_.constEnd() && *it && (*it)->objectName() == nimi)
        return *it;
    QAction *loytyi = nullptr;
    for (QAction *a : menuBar()->findChildren<QAction *>())
        if (a->objectName() == nimi) {
            loytyi = a;
            break;
        }
    if (!loytyi)
        for (QMenu *m : menuBar()->findChildren<QMenu *>())
            if (m->objectName() == nimi) {
                loytyi = m->menuAction();
                break;
            }
    if (loytyi)
        toiminnot_.insert(nimi, loytyi);
    return loytyi;
}

QMenu *PaaIkkuna::valikko(const QString &nimi) const
{
    if (auto it = valikot_.constFind(nimi); it != valikot_.constEnd() && *it && (*it)->objectName() == nimi)
        return *it;
    QMenu *m = menuBar()->findChild<QMenu *>(nimi);
    if (m)
        valikot_.insert(nimi, m);
    return m;
}

void PaaIkkuna::kytke(const QString &nimi, std::function<void()> f)
{
    QAction *a = toiminto(nimi);
    if (!a)
        return;
    connect(a, &QAction::triggered, this, [this, f = std::move(f)] {
        f();
        paivitaValintamerkit();
    });
    kytketyt_.insert(nimi);
    if (nimi != QLatin1String("mnuLataa") && nimi != QLatin1String("mnuTallenna"))
        a->setEnabled(true);
    else
        a->setEnabled(p_.tilarivi.tallennusKaytossa);
    paivitaTallennusNappain();
}

void PaaIkkuna::teeHahmoValikko()
{
    // Any failure here leaves the menus as they were.
    hiljaa([&] {
        auto kohta = [](QMenu *m, QAction *ennen, const QString &teksti, std::function<void()> f) {
            QAction *a = new QAction(teksti, m);
            m->insertAction(ennen, a);
            a->setEnabled(bool(f));
            QObject::connect(a, &QAction::triggered, m, [f] {
                if (f)
                    f();
            });
        };
        auto huoneelle = [this](const QString &nimi) -> std::function<void()> {
            if (!naytaHuone)
                return {};
            return [this, nimi] { naytaHuone(AnnaHuoneenIndeksi(p_, nimi)); };
        };
        // Drops the items after the marker (or all of a plain submenu).
        auto tyhjenna = [](QMenu *m, QAction *merkki) {
            bool ohi = merkki == nullptr;
            for (QAction *a : m->actions()) {
                if (ohi)
                    m->removeAction(a), a->deleteLater();
                else if (a == merkki)
                    ohi = true;
            }
        };

        QMenu *oppilas = valikko(QStringLiteral("mnuPelihahmo"));
        QAction *hMerkki = toiminto(QStringLiteral("mnuHahmot"));
        tyhjenna(oppilas, hMerkki);
        for (int i = 0; i <= p_.hahmoja; ++i) {
            std::function<void()> f;
            if (naytaHahmo)
                f = [this, i] { naytaHahmo(i); };
            kohta(oppilas, nullptr, AnnaHahmonNimi(p_, i), f);
        }

        QMenu *opettaja = valikko(QStringLiteral("mnuOpettaja"));
        tyhjenna(opettaja, toiminto(QStringLiteral("mnuOpettajat")));
        for (int i = 1; i <= p_.opettajia; ++i) {
            const Opettaja &o = p_.opettajat[i];
            std::function<void()> f;
            if (naytaOpettaja)
                f = [this, i] { naytaOpettaja(i - 1); };
            kohta(opettaja, nullptr,
                  o.Nimi + QStringLiteral(" (") + p_.aineet[o.aine].Nimi.toLower() + QLatin1Char(')'), f);
        }

        QMenu *huone = valikko(QStringLiteral("mnuHuone"));
        tyhjenna(huone, toiminto(QStringLiteral("mnuHuoneM")));
        for (int h : {2, 3, 4, 5, 300}) {
            const QString nimi = AnnaHuoneenNimi(p_, h);
            kohta(huone, nullptr, nimi, huoneelle(nimi));
        }
        for (auto [nimi, alku, loppu] : {std::tuple{"mnuH100", 101, 109}, std::tuple{"mnuH200", 201, 213}}) {
            QMenu *m = valikko(QString::fromLatin1(nimi));
            tyhjenna(m, nullptr);
            for (int k = alku; k <= loppu; ++k)
                kohta(m, nullptr, QString::number(k), huoneelle(QString::number(k)));
        }
    });
}

void PaaIkkuna::teeJutteluValikko()
{
    QMenu *m = valikko(QStringLiteral("mnuJuttelu"));
    m->clear();
    // A topic picked here is said to the pupil next to the player, as from the chat list.
    for (const QString &aihe : juttelujenValikko(p_))
        connect(m->addAction(aihe), &QAction::triggered, this, [this, aihe] { lJuttelu_Click(p_, aihe); });
}

void PaaIkkuna::muutaMenut(bool kaytossa)
{
    // The ceremony and the endings take the whole window: the menus could do nothing there.
    if (p_.tauot.pitaa(Taukosyy::Loppu))
        kaytossa = false;
    for (const char *nimi : {"mnuPeli", "mnuNayta", "mnuAsetukset", "mnuIkkuna", "mnuOhje"}) {
        QMenu *m = valikko(QString::fromLatin1(nimi));
        m->menuAction()->setEnabled(kaytossa);
        m->setEnabled(kaytossa);
    }
    // A game set up afresh runs: the pause command offers to pause again.
    if (kaytossa && p_.Paivitys)
        toiminto(QStringLiteral("mnuPysayta"))->setText(QStringLiteral("&Pysäytä"));
    paivitaTallennusNappain();
}

void PaaIkkuna::paivitaTallennusNappain()
{
    if (!tallennusEiKay_)
        return;
    // Exactly one of the two has F5: the command while it can run, this otherwise.
    const bool voi = tallennusKay();
    const bool peli = kytketyt_.contains(QStringLiteral("mnuTallenna")) && !p_.tauot.pitaa(Taukosyy::EiPelia)
                      && !p_.tauot.pitaa(Taukosyy::Loppu);
    tallennusEiKay_->setEnabled(!voi && peli);
}

bool PaaIkkuna::tallennusKay() const
{
    return toiminto(QStringLiteral("mnuTallenna"))->isEnabled()
           && valikko(QStringLiteral("mnuPeli"))->isEnabled();
}

void PaaIkkuna::kerroMiksiEiTallenneta()
{
    // A save asked for when none can be made is told, not left without a word.
    const QString miksi
        = p_.paivatieto ? QStringLiteral("Päivän ohjelma on vielä esillä. Paina välilyöntiä, niin päivä "
                                         "alkaa ja pelin voi tallentaa.")
                        : QStringLiteral("Peliä voi tallentaa vain koulun käytävillä, ei tunnilla "
                                         "eikä muualla sisällä.");
    p_.dialogit.viesti(QStringLiteral("Peliä ei voi tallentaa nyt.\n\n") + miksi, QStringLiteral("Tolvakko"),
                       Kuvake::Tieto);
}

void PaaIkkuna::pysaytaTaiJatka()
{
    // The game flow stops or starts its timers and tells back through naytaPysaytys.
    if (komennot_)
        komennot_->pysaytaTaiJatka();
}

void PaaIkkuna::naytaPysaytys(bool pysaytetty)
{
    // The map view tells of the pause, and so does every scene's window in sight over it (the
    // court at the stand): a game standing still there must not look broken.
    if (kartta_)
        for (QWidget *w : kartta_->findChildren<QWidget *>(QStringLiteral("pKartta")))
            w->update();
    for (QMdiSubWindow *kehys : alue_->subWindowList()) {
        QWidget *sisus = kehys->widget();
        if (!sisus || sisus == kartta_ || !onNounload(sisus))
            continue;
        QWidget *merkki
            = sisus->findChild<QWidget *>(QStringLiteral("taukomerkki"), Qt::FindDirectChildrenOnly);
        if (pysaytetty && !merkki)
            merkki = new TaukoMerkki(sisus);
        if (merkki) {
            merkki->setVisible(pysaytetty);
            merkki->raise();
        }
    }
    toiminto(QStringLiteral("mnuPysayta"))
        ->setText(pysaytetty ? QStringLiteral("&Jatka") : QStringLiteral("&Pysäytä"));
    if (pysaytetty && !p_.tauot.pitaa(Taukosyy::Loppu)) {
        for (const char *nimi : {"mnuPeli", "mnuOhje"}) {
            QMenu *m = valikko(QString::fromLatin1(nimi));
            m->menuAction()->setEnabled(true);
            m->setEnabled(true);
        }
    }
    paivitaTallennusNappain();
}

void PaaIkkuna::paivitaValintamerkit()
{
    toiminto(QStringLiteral("mnuAani"))->setChecked(p_.aanetPaalla);
    toiminto(QStringLiteral("mnuSM"))->setChecked(p_.musiikkiPaalla);
}

void PaaIkkuna::paivitaIkkunalista()
{
    QMenu *m = valikko(QStringLiteral("mnuIkkuna"));
    for (QAction *a : std::as_const(ikkunalista_)) {
        m->removeAction(a);
        a->deleteLater();
    }
    ikkunalista_.clear();
    const QList<QMdiSubWindow *> ikkunat = alue_->subWindowList();
    int n = 0;
    for (QMdiSubWindow *w : ikkunat) {
        if (!w->isVisible() || w->windowTitle().isEmpty())
            continue;
        if (n == 0)
            ikkunalista_ << m->addSeparator();
        ++n;
        QAction *a = m->addAction(QStringLiteral("&%1 %2").arg(n).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == alue_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, w = QPointer<QMdiSubWindow>(w)] {
            if (w)
                alue_->setActiveSubWindow(w);
        });
        ikkunalista_ << a;
    }
}

void PaaIkkuna::avaaParhaat()
{
    auto *d = new Parhaat(p_, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void PaaIkkuna::avaaAsetukset()
{
    auto *d = new AsetusDialogi(p_, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void PaaIkkuna::avaaTiedot()
{
    SoitaAani(p_, 107);
    auto *d = new TietoaPelista(p_, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

// --- Status strip

void PaaIkkuna::paivitaTilarivi()
{
    const Tilarivi &t = p_.tilarivi;
    pTausta->setVisible(t.nakyvissa);
    static_cast<KelloKuva *>(pKello)->paivita();
    pKello->setVisible(t.kelloNakyvissa);
    lKello->setVisible(t.kelloNakyvissa);
    lKello->setText(t.kello);
    if (t.juomaKuvake != juomaKuvakeNyt_) {
        juomaKuvakeNyt_ = t.juomaKuvake;
        iJuomaV->setPixmap(tilarivinKuvake(t.juomaKuvake));
    }
    if (iJuomaV->toolTip() != t.juomaVihje)
        iJuomaV->setToolTip(t.juomaVihje);
    if (t.aikaKuvake != aikaKuvakeNyt_) {
        aikaKuvakeNyt_ = t.aikaKuvake;
        iAikaV->setPixmap(tilarivinKuvake(t.aikaKuvake));
    }
    if (iAikaV->toolTip() != t.aikaVihje)
        iAikaV->setToolTip(t.aikaVihje);
    iEteen->setVisible(t.eteenNakyvissa);
    lRahat->setText(t.rahat);
    lValit->setText(t.valit);
    lKappaleenNimi->setText(t.kappaleenNimi);
    toiminto(QStringLiteral("mnuUusi"))->setEnabled(t.tallennusKaytossa);
    for (const char *nimi : {"mnuLataa", "mnuTallenna"})
        toiminto(QString::fromLatin1(nimi))
            ->setEnabled(t.tallennusKaytossa && kytketyt_.contains(QString::fromLatin1(nimi)));
    toiminto(QStringLiteral("mnuPysayta"))->setEnabled(t.pysaytysKaytossa);
    paivitaValintamerkit();
    paivitaTallennusNappain();
}

void PaaIkkuna::eteenNapautettu()
{
    if (!p_.Paivitys || !komennot_)
        return;
    komennot_->eteen();
}

bool PaaIkkuna::eventFilter(QObject *o, QEvent *e)
{
    // Escape closes a menu of the bar and gives the keys back to the window they came from:
    // left selected, the bar would take the next arrow key (Down in a lesson opened the menu
    // again instead of going on with the lesson).
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        if (auto *m = qobject_cast<QMenu *>(o); m && m->parentWidget() == menuBar())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QMenuBar *palkki = menuBar();
                    // Left open by another key, or left already: nothing to do.
                    if (palkki->activeAction() == nullptr || QApplication::activePopupWidget())
                        return;
                    // The bar's own Escape leaves it (and gives back the focus, if it took it).
                    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(palkki, &esc);
                    // It did not know where the keys were: the window in front gets them.
                    if (focusWidget() == palkki)
                        if (QMdiSubWindow *edessa = alue_->activeSubWindow(); edessa && edessa->widget())
                            edessa->widget()->setFocus(Qt::MenuBarFocusReason);
                },
                Qt::QueuedConnection);
    }
    // The start menu and the loading strip stay in the middle while the window settles.
    if (alue_ && o == alue_->viewport() && e->type() == QEvent::Resize) {
        // The game stays in the middle of the area as the window grows or shrinks (full
        // screen and back): every window moves by half the change, never off the top or left.
        const auto *koko = static_cast<QResizeEvent *>(e);
        if (koko->oldSize().isValid()) {
            const QSize muutos = koko->size() - koko->oldSize();
            for (QMdiSubWindow *w : alue_->subWindowList())
                w->move(std::max(0, w->x() + muutos.width() / 2), std::max(0, w->y() + muutos.height() / 2));
        }
        if (alkuvalikko_)
            KeskitaIkkuna(alkuvalikko_);
        if (lataus_)
            KeskitaIkkuna(lataus_);
    }
    const bool napautettava = o == iEteen || o == iAikaV || o == logo;
    // Taking the press makes the release come back to the same label: that is the click.
    if (napautettava && e->type() == QEvent::MouseButtonPress)
        return true;
    if (napautettava && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton
        && static_cast<QWidget *>(o)->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint())) {
        if (o == iEteen)
            eteenNapautettu();
        else if (o == iAikaV)
            // Clears the screen of information windows; the game's own scenes stay, so the
            // player is never left without the map or the lesson he is in.
            suljeKaikki();
        else if (o == logo)
            avaaOsoite(Osoitteet::Kotisivu);
    }
    return QMainWindow::eventFilter(o, e);
}

// --- Background, start and end

void PaaIkkuna::paivitaTausta()
{
    if (p_.varisyvyys < 32)
        return;
    // Activation calls this again and again: the gradient is scaled once and the background
    // set only when the choice changed.
    const int tausta = p_.onkonvt ? 1 : 0;
    if (tausta == taustaNyt_)
        return;
    taustaNyt_ = tausta;
    if (p_.onkonvt) {
        const QImage liuku = bittikartta(101).toImage();
        if (!liuku.isNull()) {
            alue_->asetaLiuku(liuku, QSize(1600, 1000));
            return;
        }
    }
    alue_->asetaVari(TaustaVari);
}

void PaaIkkuna::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        paivitaTausta();
    if (e->type() == QEvent::WindowStateChange) {
        // The check mark and the setting follow the window, also when the desktop changed it.
        const bool koko = isFullScreen();
        toiminto(QStringLiteral("mnuKokoNaytto"))->setChecked(koko);
        if (koko != p_.kokoNaytto && isVisible()) {
            p_.kokoNaytto = koko;
            tallennaKokoNaytto(p_);
        }
    }
    QMainWindow::changeEvent(e);
}

void PaaIkkuna::naytaAlussa()
{
    // Maximised, as the game has always been, and full screen over that when so chosen.
    setWindowState(Qt::WindowMaximized | (p_.kokoNaytto ? Qt::WindowFullScreen : Qt::WindowNoState));
    show();
}

void PaaIkkuna::asetaKokoNaytto(bool paalla)
{
    if (paalla == isFullScreen())
        return;
    setWindowState(paalla ? windowState() | Qt::WindowFullScreen
                          : (windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
}

void PaaIkkuna::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    paivitaTausta();
}

void PaaIkkuna::naytaKarttaIkkuna(bool nakyvissa)
{
    if (!kartta())
        return;
    if (nakyvissa) {
        QWidget *kehys = kartta_->parentWidget();
        kehys->show();
        kartta_->show();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(kehys))
            alue_->setActiveSubWindow(sub);
        kartta_->setFocus();
    } else {
        kartta_->parentWidget()->hide();
    }
}

void PaaIkkuna::naytaEteen(bool kaynnissa)
{
    if (kaynnissa == eteenKursori_)
        return;
    eteenKursori_ = kaynnissa;
    if (kaynnissa)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool PaaIkkuna::lataaPeli()
{
    const bool ladattu = LataaPeliE(p_);
    naytaKartta();
    activateWindow();
    return ladattu;
}

void PaaIkkuna::lataus(int leveys)
{
    if (leveys < 0) {
        if (lataus_) {
            QWidget *kehys = lataus_->parentWidget();
            lataus_ = nullptr; // a new game may open the next strip before this one is deleted
            kehys->close();
        }
        return;
    }
    if (!lataus_) {
        lataus_ = new Lataus;
        QMdiSubWindow *kehys = alue_->addSubWindow(lataus_, Qt::SubWindow | Qt::FramelessWindowHint);
        kehys->setAttribute(Qt::WA_DeleteOnClose);
        kehys->resize(lataus_->sizeHint());
        kehys->show();
        KeskitaIkkuna(lataus_);
        alue_->setActiveSubWindow(kehys);
        lataus_->setFocus();
    }
    lataus_->asetaLeveys(leveys);
}

void PaaIkkuna::lopeta()
{
    lopetaHeti();
}

void PaaIkkuna::lopetaHeti()
{
    lopetettu_ = true;
    if (lopetus)
        lopetus();
}

bool PaaIkkuna::saaSulkea()
{
    // Only a week under way can be lost: not at the start menu, not once the week is over.
    if (p_.tauot.pitaa(Taukosyy::EiPelia) || p_.tauot.pitaa(Taukosyy::Loppu))
        return true;
    switch (p_.dialogit.kysyPeruuttaen(QStringLiteral("Tallennetaanko peli ennen lopettamista?"))) {
    case Vastaus::Ei:
        return true;
    case Vastaus::Peruuta:
        return false;
    case Vastaus::Kylla:
        break;
    }
    // In a lesson or under the day's programme the player is told why not, and plays on.
    if (!tallennusKay()) {
        kerroMiksiEiTallenneta();
        return false;
    }
    // A save dialog cancelled (or a save that failed) keeps the game open.
    return mnuTallenna_Click(p_);
}

void PaaIkkuna::closeEvent(QCloseEvent *e)
{
    if (!lopetettu_ && !saaSulkea()) {
        e->ignore();
        return;
    }
    if (!lopetettu_) {
        // The map window's unload stores the settings and the list, then the music closes.
        if (komennot_)
            komennot_->tallennaLopuksi();
        p_.midi.sulje(QStringLiteral("musa"));
        asetaTagi(this, QStringLiteral("poisjo"));
        lopetaHeti();
    }
    e->accept();
}
