/*
 * Shows the piano game: the keyboard picture, seven painted keys, the note names with the function
 * keys that play them, the instruction, the gliding strip of notes and the Esitä button. Key
 * presses and the button go to Piano. paivita repaints the keys and the strip from Piano's nakyma
 * and enables the button only in state 0, which is practising. The window claims F3 to F9 without
 * modifiers before shortcuts can take them, and it refuses to close while the rules are open.
 */
#include "activities/ikkunat/PianoIkkuna.h"

#include "activities/Piano.h"
#include "activities/ikkunat/Tuntipeli.h"
#include "core/Peli.h"
#include "shell/ikkunat/Ikkunoija.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int Leveys = 476;
constexpr int Korkeus = 314;
constexpr int KuvaY = 8;
constexpr int KoskettimetX = 14;
constexpr int KoskettimetY = 152;
constexpr int ValkoinenLeveys = 25;
constexpr int ValkoinenKorkeus = 109;
constexpr int Vali = 24; // each key 24 pixels right of the previous one (they share an edge)
constexpr int MustaLeveys = 15;
constexpr int MustaKorkeus = 68;
// Left edge of the right column, which holds the instruction, the note strip and the button.
constexpr int OikeaX = 200;
constexpr int NauhaLeveys = 266;
constexpr int NauhaKorkeus = 24;
constexpr int SininenLeveys = 18;

// Qt numbers the function keys consecutively, so F3 gives 0 and F9 gives 6; other keys fall
// outside 0..6, which callers check.
int nappaimesta(int key)
{
    return key - Qt::Key_F3;
}
} // namespace

// The seven white keys and the black ones between them; the key sounding shows pressed.
class PianoIkkuna::Koskettimet : public QWidget
{
public:
    Koskettimet(const Piano &piano, QWidget *isa)
        : QWidget(isa)
        , piano_(piano)
        , valkoinen_(tuntipelinKuva(QStringLiteral("piano_valkoinen")))
        , alas_(tuntipelinKuva(QStringLiteral("piano_valkoinen_alas")))
        , musta_(tuntipelinKuva(QStringLiteral("piano_musta")))
    {
        // The width is 6 * 24 + 25 = 169: the seventh key's left edge at 144 plus its width.
        setFixedSize(6 * Vali + ValkoinenLeveys, ValkoinenKorkeus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter m(this);
        const int soiva = piano_.nakyma().soiva;
        for (int i = 0; i < 7; ++i) {
            // soiva is the index of the sounding key; a value outside 0..6 leaves every key up.
            const QPixmap &pm = i == soiva ? alas_ : valkoinen_;
            if (pm.isNull()) {
                m.setPen(Qt::black);
                m.setBrush(i == soiva ? QColor(210, 220, 240) : QColor(Qt::white));
                // The -1 keeps the outline inside the key.
                m.drawRect(i * Vali, 0, ValkoinenLeveys - 1, ValkoinenKorkeus - 1);
            } else {
                m.drawPixmap(i * Vali, 0, pm);
            }
        }
        // No black key after E and after H.
        for (int i : {0, 1, 3, 4, 5}) {
            // Each black key is centred on the shared edge. For i = 0 that gives x = 24 - 7 = 17,
            // so the key spans 17..32 across the edge at 24.
            const int x = i * Vali + Vali - MustaLeveys / 2;
            if (musta_.isNull())
                m.fillRect(x, 0, MustaLeveys, MustaKorkeus, Qt::black);
            else
                m.drawPixmap(x, 0, musta_);
        }
    }

private:
    const Piano &piano_;
    QPixmap valkoinen_, alas_, musta_;
};

// Picture2: the note names gliding towards the blue area at the left end, two characters a
// beat, so that a name reaches the area at the moment its key should go down.
class PianoIkkuna::Nauha : public QWidget
{
public:
    Nauha(const Piano &piano, QWidget *isa)
        : QWidget(isa)
        , piano_(piano)
    {
        setObjectName(QStringLiteral("Picture2"));
        setFixedSize(NauhaLeveys, NauhaKorkeus);
        // A monospaced font gives every character the same advance, and the strip's positions
        // depend on that.
        fontti_ = QFont(QStringLiteral("DejaVu Sans Mono"));
        fontti_.setStyleHint(QFont::Monospace);
        fontti_.setBold(true);
        fontti_.setPixelSize(15);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter m(this);
        m.fillRect(rect(), QColor(252, 252, 246));
        const QFontMetricsF mitat(fontti_);
        // merkki is the width of one character, the unit in which every position on the strip is
        // counted.
        const double merkki = mitat.horizontalAdvance(QLatin1Char('M'));
        // Shape1: the blue area the names arrive at.
        m.fillRect(QRectF(0, 0, SininenLeveys, height()), QColor(150, 200, 255));
        m.setPen(QColor(60, 110, 200));
        m.drawLine(SininenLeveys, 0, SininenLeveys, height());
        const Pianonakyma &n = piano_.nakyma();
        m.setFont(fontti_);
        // The baseline that centres the text vertically.
        const double y = (height() + mitat.ascent() - mitat.descent()) / 2;
        // Practising: the whole tune stands beside the blue area, to be read and tried.
        if (n.tila == 0) {
            m.setPen(QColor(90, 100, 130));
            m.drawText(QPointF(SininenLeveys + 4, y), n.nauha);
            m.setPen(QColor(140, 140, 150));
            m.setBrush(Qt::NoBrush);
            m.drawRect(rect().adjusted(0, 0, -1, -1));
            return;
        }
        m.setPen(QColor(20, 30, 80));
        // The first character starts centred on the blue area and moves left two characters per
        // unit of liuku. For example, with merkki 9 and liuku 1.5, alku = (18 - 9) / 2 - 27 =
        // -22.5.
        const double alku = (SininenLeveys - merkki) / 2 - 2 * n.liuku * merkki;
        for (int i = 0; i < n.nauha.size(); ++i) {
            const double x = alku + i * merkki;
            // Characters beyond the right edge end the loop; spaces and characters wholly off the
            // left edge are skipped.
            if (x > width())
                break;
            if (x + merkki < 0 || n.nauha[i] == QLatin1Char(' '))
                continue;
            m.drawText(QPointF(x, y), QString(n.nauha[i]));
        }
        m.setPen(QColor(140, 140, 150));
        m.setBrush(Qt::NoBrush);
        m.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const Piano &piano_;
    QFont fontti_;
};

PianoIkkuna::PianoIkkuna(Piano &saannot)
    : piano_(&saannot)
{
    setObjectName(QStringLiteral("fPiano"));
    setWindowTitle(QStringLiteral("Piano"));
    setFixedSize(Leveys, Korkeus);
    setFocusPolicy(Qt::StrongFocus);

    // The keyboard's picture is set when the window is first shown (see showEvent).
    Picture1_ = new QLabel(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    // Centred: (476 - 448) / 2 = 14 px on each side.
    Picture1_->setGeometry((Leveys - 448) / 2, KuvaY, 448, 132);

    koskettimet_ = new Koskettimet(*piano_, this);
    koskettimet_->move(KoskettimetX, KoskettimetY);

    // lSN: the note names; lF: the function keys that play them.
    QFont nimiFontti = font();
    nimiFontti.setBold(true);
    nimiFontti.setPointSizeF(10);
    for (int i = 0; i < 7; ++i) {
        // Piano::Nimet gives one character to each key, in order.
        auto *lSN = new QLabel(Piano::Nimet.mid(i, 1), this);
        lSN->setObjectName(QStringLiteral("lSN%1").arg(i));
        lSN->setFont(nimiFontti);
        lSN->setStyleSheet(QStringLiteral("color: #1e46be;"));
        lSN->setAlignment(Qt::AlignCenter);
        // Note names go 3 px under the keys, and the function-key labels go 20 px under the names.
        lSN->setGeometry(KoskettimetX + i * Vali, KoskettimetY + ValkoinenKorkeus + 3, ValkoinenLeveys, 18);
        auto *lF = new QLabel(QStringLiteral("F%1").arg(3 + i), this);
        lF->setObjectName(QStringLiteral("lF%1").arg(i));
        lF->setAlignment(Qt::AlignCenter);
        lF->setStyleSheet(QStringLiteral("background: #d4d4da; color: #3c3c46; border: 1px solid #8c8c96;"
                                         " border-radius: 2px; font-size: 8pt;"));
        // Set in by 1 px on each side of the key.
        lF->setGeometry(KoskettimetX + i * Vali + 1, KoskettimetY + ValkoinenKorkeus + 23,
                        ValkoinenLeveys - 2, 16);
    }

    Label1 = new QLabel(Piano::Ohje, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(OikeaX, KoskettimetY, NauhaLeveys, 84);

    Picture2 = new Nauha(*piano_, this);
    Picture2->move(OikeaX, KoskettimetY + 90);

    Command1 = new QPushButton(QStringLiteral("Esitä!"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(OikeaX, KoskettimetY + 124, 96, 28);
    // The keys stay with the window: a focused button would take them.
    Command1->setFocusPolicy(Qt::NoFocus);
    connect(Command1, &QPushButton::clicked, this, [this] { piano_->Esita(); });

}

PianoIkkuna::~PianoIkkuna() = default;

void PianoIkkuna::paivita()
{
    // Esitä can be pressed only while practising (state 0).
    Command1->setEnabled(piano_->nakyma().tila == 0);
    koskettimet_->update();
    Picture2->update();
}

bool PianoIkkuna::event(QEvent *e)
{
    // F3..F9 are the piano's, before the main window's shortcuts get them.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        const int n = nappaimesta(k->key());
        // Only unmodified keys are claimed, so, for example, Shift+F5 still reaches the shortcuts.
        if (n >= 0 && n <= 6 && k->modifiers() == Qt::NoModifier) {
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void PianoIkkuna::keyPressEvent(QKeyEvent *e)
{
    const int n = nappaimesta(e->key());
    // F3 to F9 stop here even when the press is an auto-repeat, so they never fall through to
    // NappaimistoK.
    if (n >= 0 && n <= 6) {
        // A key held down plays its note once.
        if (!e->isAutoRepeat())
            piano_->nappain(n);
        return;
    }
    if (!NappaimistoK(e->key(), this))
        QWidget::keyPressEvent(e);
}

void PianoIkkuna::showEvent(QShowEvent *e)
{
    // The picture is loaded once, on the first showing, so a window that is never shown never
    // loads it.
    if (!kuvaLadattu_) {
        kuvaLadattu_ = true;
        Picture1_->setPixmap(tuntipelinKuva(QStringLiteral("piano_nappaimisto")));
    }
    QWidget::showEvent(e);
}

void PianoIkkuna::closeEvent(QCloseEvent *e)
{
    // While the rules are open, only the scene can close the window.
    if (piano_->auki())
        e->ignore();
    else
        QWidget::closeEvent(e);
}

