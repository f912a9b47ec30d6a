/*
 * Shows the library computer for a Tietokone object and feeds it the player's keys. paivita brings
 * the note, the "Pois" button and the face icon in line with the rules and repaints the screen.
 * piirraNaytto renders the rules' Naytto: a grid of cells for the snake and its food, text rows,
 * text at cell places, a cursor while vaihe is 1, and then scan lines and a sheen. Arrows become
 * nuoli 1 to 4, Enter and Backspace become carriage return and backspace, and printable text goes
 * in one character at a time.
 */
#include "activities/ikkunat/TietokoneIkkuna.h"

#include "activities/Tietokone.h"
#include "activities/ikkunat/Kohtausikkuna.h"
#include "shell/ikkunat/IkkunaApu.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
// The screen in pixels: one Solu square for each cell of the Naytto grid.
constexpr int RuutuLeveys = Naytto::Leveys * TietokoneIkkuna::Solu;
constexpr int RuutuKorkeus = Naytto::Korkeus * TietokoneIkkuna::Solu;

QFont ruudunFontti()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(13);
    f.setBold(true);
    // Without antialiasing the small text stays crisp, like a pixel screen.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}
} // namespace

TietokoneIkkuna::TietokoneIkkuna(Peli &, Tietokone &kone, QWidget *parent)
    : QWidget(parent)
    , kone_(kone)
{
    setObjectName(QStringLiteral("fTietokone"));
    setFixedSize(Leveys, Korkeus);
    setFocusPolicy(Qt::StrongFocus);

    lOhje = new QLabel(QStringLiteral("Oikeasti kirjastossa tulisi tietenkin tehdä koulutyötä, mutta on "
                                      "sanomattakin selvä, että koululaiset, sinä mukaanlukien, "
                                      "lähinnä pelailevat tietokoneella."),
                       this);
    lOhje->setObjectName(QStringLiteral("lOhje"));
    lOhje->setWordWrap(true);
    lOhje->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lOhje->setGeometry(50, 4, Leveys - 50 - 8, 60);

    // The note on the desk beside the keyboard.
    Label2 = new QLabel(QStringLiteral("Salasana: tarmokas"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont pieni = font();
    pieni.setPointSizeF(pieni.pointSizeF() * 0.85);
    pieni.setItalic(true);
    Label2->setFont(pieni);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(QStringLiteral("background: #fff27a; color: #303060; border: 1px solid #c8b040;"));
    Label2->setGeometry(12, Korkeus - 30, 118, 22);
    // Stays hidden until paivita finds muistilappu true.
    Label2->hide();

    Command1 = new QPushButton(QStringLiteral("Pois"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Leveys - 12 - 80, Korkeus - 32, 80, 26);
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] {
        kone_.pois();
        // The focus goes back to the window so that the keys keep reaching the computer.
        setFocus();
    });
}

void TietokoneIkkuna::paivita()
{
    Label2->setVisible(kone_.muistilappu());
    Command1->setVisible(kone_.poisNakyvissa());
    // The face is reloaded only when its number changes, and 0 or less clears it. The 40 × 40
    // repaint covers the 36-pixel box.
    if (kasvojenNumero_ != kone_.kuvake()) {
        kasvojenNumero_ = kone_.kuvake();
        kasvot_ = kasvojenNumero_ > 0 ? kuvake(kasvojenNumero_) : QPixmap();
        update(8, 16, 40, 40);
    }
    update(RuutuX, RuutuY, RuutuLeveys, RuutuKorkeus);
}

void TietokoneIkkuna::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (!kasvot_.isNull()) {
        g.fillRect(8, 16, 36, 36, QColor(0xf4, 0xf4, 0xf4));
        g.setPen(QColor(0x90, 0x90, 0x90));
        g.drawRect(8, 16, 35, 35);
        g.drawPixmap(10, 18, kasvot_);
    }
    piirraNaytto(g);
    // The computer's picture is loaded when the window is first painted: most weeks never
    // send the class to the library.
    if (!koneLadattu_) {
        // The flag is set before loading, so a missing picture is tried only once.
        koneLadattu_ = true;
        kone_kuva_ = lataaKuva({QStringLiteral(":/kuva/tietokone")});
    }
    if (!kone_kuva_.isNull()) {
        // Drawn after the screen, so the picture's frame overlaps it; without the picture a grey
        // frame is drawn 4 pixels outside the screen.
        g.drawPixmap(KoneX, KoneY, kone_kuva_);
    } else {
        g.setPen(QPen(Qt::gray, 6));
        g.drawRect(RuutuX - 4, RuutuY - 4, RuutuLeveys + 8, RuutuKorkeus + 8);
    }
}

void TietokoneIkkuna::piirraNaytto(QPainter &g)
{
    const Naytto &n = kone_.naytto();
    const QRect ruutu(RuutuX, RuutuY, RuutuLeveys, RuutuKorkeus);
    g.save();
    // The clip keeps the cells, text, scan lines and sheen inside the screen; restore lifts it
    // again.
    g.setClipRect(ruutu);
    g.fillRect(ruutu, QColor::fromRgb(n.tausta));
    // The cells of the snake and its food, a hair apart.
    for (int y = 0; y < Naytto::Korkeus; ++y) {
        for (int x = 0; x < Naytto::Leveys; ++x) {
            const unsigned char c = n.solu(x, y);
            if (c == Naytto::Tausta)
                continue;
            const QColor vari
                = QColor::fromRgb(c == Naytto::Mato ? Tietokone::Tekstivari : Tietokone::Ruokavari);
            // Filling one pixel short in each direction leaves a hair between cells.
            g.fillRect(RuutuX + x * Solu, RuutuY + y * Solu, Solu - 1, Solu - 1, vari);
        }
    }
    // Text in the fixed-width font, one character a cell.
    const QFont f = ruudunFontti();
    g.setFont(f);
    g.setPen(QColor::fromRgb(Tietokone::Tekstivari));
    const int nousu = QFontMetrics(f).ascent();
    // Each character goes in its own Solu column, whatever the font's own advance is.
    auto kirjoita = [&](int x, int y, const QString &t) {
        for (int i = 0; i < t.size(); ++i)
            g.drawText(x + i * Solu, y + nousu, QString(t[i]));
    };
    // Rows start 2 pixels in from the screen's edge and are RivinKorkeus apart.
    for (int i = 0; i < n.rivit.size(); ++i)
        kirjoita(RuutuX + 2, RuutuY + 2 + i * RivinKorkeus, n.rivit[i]);
    // These texts are placed by cell coordinates, the same as the snake.
    for (const Naytto::Teksti &t : n.tekstit)
        kirjoita(RuutuX + t.x * Solu, RuutuY + t.y * Solu, t.teksti);
    // The cursor at the prompt.
    if (kone_.vaihe() == 1)
        g.fillRect(RuutuX + 2 + int(n.rivit.last().size()) * Solu,
                   RuutuY + 2 + int(n.rivit.size() - 1) * RivinKorkeus + nousu, Solu - 1, 2,
                   QColor::fromRgb(Tietokone::Tekstivari));
    // The glass: faint scan lines and a sheen in the upper left.
    g.setPen(QColor(0, 0, 0, 38));
    // A faint line on every second pixel row.
    for (int y = RuutuY + 1; y < RuutuY + RuutuKorkeus; y += 2)
        g.drawLine(RuutuX, y, RuutuX + RuutuLeveys, y);
    // The sheen runs from the top left to 60 % across and 70 % down, fading from a faint white to
    // nothing.
    QLinearGradient kiilto(ruutu.topLeft(), QPointF(RuutuX + RuutuLeveys * 0.6, RuutuY + RuutuKorkeus * 0.7));
    kiilto.setColorAt(0, QColor(255, 255, 255, 30));
    kiilto.setColorAt(0.5, QColor(255, 255, 255, 6));
    kiilto.setColorAt(1, QColor(255, 255, 255, 0));
    g.fillRect(ruutu, kiilto);
    g.restore();
}

void TietokoneIkkuna::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        // Directions as the rules number them: 1 left, 2 up, 3 right, 4 down.
        kone_.nuoli(1);
        return;
    case Qt::Key_Up:
        kone_.nuoli(2);
        return;
    case Qt::Key_Right:
        kone_.nuoli(3);
        return;
    case Qt::Key_Down:
        kone_.nuoli(4);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        kone_.kirjoita(QLatin1Char('\r'));
        return;
    case Qt::Key_Backspace:
        kone_.kirjoita(QLatin1Char('\b'));
        return;
    default:
        break;
    }
    // Shortcuts are tried before typing, so a key that NappaimistoK takes never reaches the
    // screen.
    if (NappaimistoK(e->key(), this))
        return;
    const QString t = e->text();
    // Only text that starts with a printable character is typed, and every character of it goes
    // in.
    if (!t.isEmpty() && t[0].isPrint()) {
        for (QChar c : t)
            kone_.kirjoita(c);
        return;
    }
    QWidget::keyPressEvent(e);
}

std::shared_ptr<LaiskaIkkuna> KytkeTietokone(Peli &p, Tietokone &kone, Ikkunoija &paa)
{
    auto ikkuna = std::make_shared<LaiskaIkkuna>(paa, QStringLiteral("Kirjasto"),
                                                 [&p, &kone] { return new TietokoneIkkuna(p, kone); });
    kone.naytaIkkuna = [&paa, ikkuna] {
        auto *w = static_cast<TietokoneIkkuna *>(ikkuna->hae());
        // The window is refreshed before it is shown.
        w->paivita();
        Kohtausikkuna::nayta(paa, w);
    };
    kone.suljeIkkuna = [ikkuna] { Kohtausikkuna::piilota(ikkuna->jos()); };
    kone.muuttui = [ikkuna] {
        if (auto *w = static_cast<TietokoneIkkuna *>(ikkuna->jos()))
            w->paivita();
    };
    return ikkuna;
}
