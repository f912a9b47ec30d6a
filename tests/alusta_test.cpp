// The game on the desktop: Qt's own dialogs in Finnish, the game's own help window, the pause
// shown on the map, the scale setting and where the program finds its files.
#include "core/Asetukset.h"
#include "core/Peli.h"
#include "map/ikkunat/KarttaIkkuna.h"
#include "map/Piirto.h"
#include "shell/ikkunat/Alusta.h"
#include "shell/ikkunat/AsetusDialogi.h"
#include "shell/ikkunat/OhjeIkkuna.h"
#include "shell/ikkunat/PaaIkkuna.h"
#include "shell/ikkunat/QtDialogit.h"
#include "tuki/TestiPeli.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <set>

namespace {

// Folder of the help pages under the source tree; the help fixture reads the real pages from here,
// and the key-table test parses tvk.html from it directly.
const QString Ohjekansio = QStringLiteral(TOLVAKKO_LAHDEKANSIO "/data/ohje");

// Creates the one QApplication of the test process if none exists yet. The argc and argv are
// static because QApplication keeps references to them for its whole life. The object is allocated
// on the heap and never deleted, so it outlives every test. AsennaSuomi runs only here, once,
// right after creation.
void sovellus()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nimi[] = "alusta_test";
        static char *argv[] = {nimi, nullptr};
        auto *app = new QApplication(argc, argv);
        AsennaSuomi(*app);
    }
}

// Takes the string by value, so the caller's text stays unchanged, and drops the mnemonic markers
// from button texts. For example, "&Peruuta" becomes "Peruuta".
QString ilmanMerkkia(QString s)
{
    return s.remove(QLatin1Char('&'));
}

// Every test gets a fresh TestiPeli. SetUpTestSuite makes sure the application exists before the
// first of them is built. The member t is declared before p, so the reference p binds to a game
// that is already constructed.
class Alusta : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sovellus(); }
    TestiPeli t;
    Peli &p = *t;
};

// --- Finnish

TEST_F(Alusta, QtnOmatDialogitPuhuvatSuomea)
{
    EXPECT_EQ(QLocale().language(), QLocale::Finnish);
    QMessageBox m(QMessageBox::Question, QStringLiteral("Kysymys"), QStringLiteral("Jatketaanko?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(ilmanMerkkia(m.button(QMessageBox::Yes)->text()), QStringLiteral("Kyllä"));
    EXPECT_EQ(ilmanMerkkia(m.button(QMessageBox::No)->text()), QStringLiteral("Ei"));
    EXPECT_EQ(ilmanMerkkia(m.button(QMessageBox::Cancel)->text()), QStringLiteral("Peruuta"));

    QFileDialog d(nullptr, QStringLiteral("Tallenna peli"), QDir::tempPath(), QStringLiteral("*.tvk"));
    // The Qt dialog, not the platform one, is needed so that its child widgets exist and findChild
    // can reach them by object name.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setViewMode(QFileDialog::Detail);
    auto *nimi = d.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    ASSERT_TRUE(nimi);
    // The check is startsWith because the label may carry more than the word, such as a trailing
    // colon.
    EXPECT_TRUE(ilmanMerkkia(nimi->text()).startsWith(QStringLiteral("Tiedosto"))) << qPrintable(nimi->text());
    auto *napit = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(napit);
    EXPECT_EQ(ilmanMerkkia(napit->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Peruuta"));
    EXPECT_EQ(ilmanMerkkia(napit->button(QDialogButtonBox::Save)->text()), QStringLiteral("Tallenna"));

    // The file icon provider names a directory's type, and the Finnish word for folder is
    // expected.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Kansio"));

    // The detail columns fit their Finnish headings ("Koko", "Tyyppi", "Muokattu"...).
    sovitaSarakkeet(d);
    d.resize(760, 460);
    d.show();
    // Section sizes are measured only after the dialog is really shown and laid out, and not while
    // the widths are still unset.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto *puu = d.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_TRUE(puu);
    QHeaderView *otsake = puu->header();
    QAbstractItemModel *malli = puu->model();
    // Each visible column must be at least as wide in pixels as its heading text in the header's
    // font. Hidden columns are skipped.
    for (int i = 0; i < otsake->count(); ++i) {
        if (otsake->isSectionHidden(i))
            continue;
        const QString teksti = malli->headerData(i, Qt::Horizontal).toString();
        EXPECT_GE(otsake->sectionSize(i), otsake->fontMetrics().horizontalAdvance(teksti))
            << qPrintable(teksti);
    }
    d.close();
}

// --- Help

class Ohje : public Alusta
{
protected:
    // Points the game at the real help folder and makes paa its view. lopetus is replaced with a
    // lambda that does nothing. The main window must be active so that the F1 shortcut and the key
    // presses reach it.
    Ohje()
    {
        p.ohjelmakansio = Ohjekansio;
        p.nakyma = &paa;
        paa.lopetus = [] {};
        paa.resize(1000, 700);
        paa.show();
        paa.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&paa));
    }
    OhjeIkkuna *ohje() { return qobject_cast<OhjeIkkuna *>(paa.ohjeIkkuna()); }
    // Counts the MDI subwindows whose widget is a help window. This is how the test shows that a
    // second F1 does not open a second one.
    int ohjeita()
    {
        int n = 0;
        for (QMdiSubWindow *w : paa.alue()->subWindowList())
            n += qobject_cast<OhjeIkkuna *>(w->widget()) != nullptr;
        return n;
    }

    // Members are built in declaration order, so this member guarantees the application exists
    // before the PaaIkkuna widget below is constructed.
    struct Sovellus
    {
        Sovellus() { sovellus(); }
    } sovellus_;
    PaaIkkuna paa{p};
};

TEST_F(Ohje, F1AvaaOhjeenPelinOmaanIkkunaanJaLinkitJaTakaisinToimivat)
{
    // The menus are switched with muutaMenut(true) before the F1 action is looked up by its object
    // name.
    paa.muutaMenut(true);
    QAction *f1 = paa.toiminto(QStringLiteral("mnuOAiheet"));
    ASSERT_TRUE(f1);
    EXPECT_EQ(f1->shortcut(), QKeySequence(Qt::Key_F1));
    f1->trigger();
    ASSERT_TRUE(ohje());
    EXPECT_EQ(ohjeita(), 1);
    EXPECT_TRUE(ohje()->isVisible());
    EXPECT_EQ(paa.alue()->activeSubWindow()->widget(), ohje());
    QTextBrowser *selain = ohje()->selain();
    EXPECT_EQ(selain->documentTitle(), QStringLiteral("Tolvakko - ohje"));
    // A phrase from the help text itself shows that the real page was loaded, and not a notice.
    EXPECT_TRUE(selain->toPlainText().contains(QStringLiteral("15 sekuntia")));
    // A second F1 brings the same window forward.
    f1->trigger();
    EXPECT_EQ(ohjeita(), 1);

    // A link of the contents goes to its heading; back returns to the start.
    EXPECT_FALSE(ohje()->takaisin()->isEnabled());
    const QUrl alku = selain->source();
    // A fragment-only URL moves inside the same document and adds a history entry, which is what
    // enables the back button.
    selain->setSource(QUrl(QStringLiteral("#nappaimet")));
    EXPECT_EQ(selain->source().fragment(), QStringLiteral("nappaimet"));
    EXPECT_TRUE(ohje()->takaisin()->isEnabled());
    QTest::mouseClick(ohje()->takaisin(), Qt::LeftButton);
    EXPECT_EQ(selain->source(), alku);
    EXPECT_TRUE(ohje()->eteenpain()->isEnabled());

    // Esc closes it as any information window.
    QTest::keyClick(selain, Qt::Key_Escape);
    // Closing goes through deferred deletion. Flushing the DeferredDelete events really destroys
    // the window, so ohje() can return null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ohje());
    EXPECT_EQ(ohjeita(), 0);
}

TEST_F(Ohje, PuuttuvaOhjeNaytetaanIlmoituksena)
{
    // The test game's own folder holds no help pages, so opening the help must show the notice
    // text instead.
    p.ohjelmakansio = t.kansio.path();
    paa.NaytaOhje();
    ASSERT_TRUE(ohje());
    EXPECT_TRUE(ohje()->selain()->toPlainText().startsWith(QStringLiteral("Ohjetta ei löytynyt")));
}

// Every shortcut of the menus (the Ctrl keys beside the F keys too) has its row in the help's
// key table, and the table names no F key the menus do not have.
TEST_F(Ohje, OhjeenNappaintaulukkoVastaaValikoidenPikanappaimia)
{
    QFile f(Ohjekansio + QStringLiteral("/tvk.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const qsizetype alku = html.indexOf(QStringLiteral("id=\"nappaimet\""));
    ASSERT_GT(alku, 0);
    // The table is the text from the "nappaimet" id up to the first closing table tag after it.
    const QString taulu = html.mid(alku, html.indexOf(QStringLiteral("</table>"), alku) - alku);
    std::set<QString> ohjeessa;
    // The non-greedy capture takes only the first cell of each row. After the kbd tags are
    // removed, alternatives are split on " / ". For example, "<kbd>F2</kbd> / <kbd>Ctrl+S</kbd>"
    // gives "F2" and "Ctrl+S".
    const QRegularExpression rivi(QStringLiteral("<tr><td>(.*?)</td>"));
    for (auto it = rivi.globalMatch(taulu); it.hasNext();) {
        QString avaimet = it.next().captured(1);
        avaimet.remove(QRegularExpression(QStringLiteral("</?kbd>")));
        for (const QString &a : avaimet.split(QStringLiteral(" / ")))
            ohjeessa.insert(a.trimmed());
    }
    std::set<QString> valikoissa;
    for (QAction *a : paa.menuBar()->findChildren<QAction *>())
        for (const QKeySequence &k : a->shortcuts())
            valikoissa.insert(k.toString(QKeySequence::PortableText));
    // The lower bound keeps the check from passing on an empty or missing menu bar.
    ASSERT_GE(valikoissa.size(), 10u);
    for (const QString &k : valikoissa)
        EXPECT_TRUE(ohjeessa.count(k)) << "not in the help: " << qPrintable(k);
    for (const QString &k : ohjeessa) {
        // Matches "F5" and "Ctrl+F5" but not "Ctrl+S", so only F keys are checked from the help's
        // side.
        if (QRegularExpression(QStringLiteral("(^|\\+)F\\d+$")).match(k).hasMatch()) {
            EXPECT_TRUE(valikoissa.count(k)) << "the help names a key the menus do not have: " << qPrintable(k);
        }
    }
}

// --- The pause on the map

TEST_F(Alusta, PelaajanTaukoNakyyKartalla)
{
    KarttaIkkuna ikkuna(p, nullptr);
    // A map of one uniform colour makes any drawn pause mark show up as a changed pixel.
    p.nakymakuvat.pKartta = QImage(NakymaLeveys, NakymaKorkeus, QImage::Format_RGB32);
    p.nakymakuvat.pKartta.fill(qRgb(150, 196, 232));
    ikkuna.show();
    const QImage ennen = ikkuna.nakyma()->grab().toImage();
    // A dialog pause must leave the view unchanged. The player's pause changes the centre pixel
    // but leaves the corner at (2, 2) alone. Releasing that pause restores the exact first image.
    PidaTauko(p, Taukosyy::Dialogi);
    EXPECT_EQ(ikkuna.nakyma()->grab().toImage(), ennen) << "only the player's pause is told";
    PidaTauko(p, Taukosyy::Pelaaja);
    const QImage aikana = ikkuna.nakyma()->grab().toImage();
    const QPoint keski(NakymaLeveys / 2, NakymaKorkeus / 2);
    EXPECT_NE(aikana.pixel(keski), ennen.pixel(keski));
    EXPECT_EQ(aikana.pixel(2, 2), ennen.pixel(2, 2)) << "the map stays visible around it";
    VapautaTauko(p, Taukosyy::Pelaaja);
    EXPECT_EQ(ikkuna.nakyma()->grab().toImage(), ennen);
}

// --- Scale

TEST_F(Alusta, TyyliPysyyJaSenKuvakkeetOvatQtnOmat)
{
    // The style's own icons, before it is wrapped.
    struct Tapaus
    {
        QStyle::StandardPixmap kuva;
        QImage ennen;
    };
    // The icons are captured under the unwrapped style so they can be compared after AsennaTyyli.
    std::vector<Tapaus> tapaukset;
    for (const auto kuva : {QStyle::SP_TitleBarMaxButton,
                            QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
        tapaukset.push_back({kuva, QApplication::style()->standardIcon(kuva).pixmap(16, 16).toImage()});
    const QString ennen = QApplication::style()->name();

    AsennaTyyli();
    QStyle *tyyli = QApplication::style();
    // After installation, the application style is a proxy whose base style has the same name as
    // the style in use before.
    const auto *valitsija = qobject_cast<QProxyStyle *>(tyyli);
    ASSERT_NE(valitsija, nullptr);
    EXPECT_EQ(valitsija->baseStyle()->name(), ennen);
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(int(t.kuva));
        ASSERT_FALSE(t.ennen.isNull());
        EXPECT_EQ(tyyli->standardIcon(t.kuva).pixmap(16, 16).toImage(), t.ennen);
    }
    // Everything else is the style's own.
    EXPECT_FALSE(tyyli->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    // A 20-pixel menu bar is too narrow for its menu, so Qt adds the extension tool button. Its
    // icon must come from the style and not be empty.
    QMenuBar rivi;
    rivi.addMenu(QStringLiteral("&Peli"));
    rivi.resize(20, 20);
    rivi.show();
    const auto *jatko = rivi.findChild<QToolButton *>();
    ASSERT_NE(jatko, nullptr);
    EXPECT_FALSE(jatko->icon().isNull());
}

// The cases place the thresholds at 1360 x 1320 for 2x and 2040 x 1960 for 3x. Both widths and
// heights are needed, and one pixel less on either side drops a step. For example, 2560 x 1440 is
// wide enough for 3x, but its height is under 1960, so it gets 2. Screens smaller than the 1x room
// still get 1.
TEST(Skaala, SuurinNaytolleMahtuva)
{
    struct Tapaus
    {
        QSize ruutu;
        int skaala;
    };
    // The game's room at 2x is 1360 x 1280, at 3x 2040 x 1920, and the window manager's title
    // bar comes on top of the height: the common screens of 1920 x 1080 and 1280 x 1024 have
    // room for 1x only (the timetable's last rows or the story's button went off them at 2x).
    for (const Tapaus &c :
         {Tapaus{{1920, 1080}, 1}, Tapaus{{1280, 1024}, 1}, Tapaus{{1920, 1200}, 1}, Tapaus{{1024, 768}, 1},
          Tapaus{{2560, 1440}, 2}, Tapaus{{2560, 1600}, 2}, Tapaus{{3840, 2160}, 3}, Tapaus{{1360, 1320}, 2},
          Tapaus{{1359, 1320}, 1}, Tapaus{{1360, 1319}, 1}, Tapaus{{2040, 1960}, 3}, Tapaus{{2040, 1959}, 2},
          Tapaus{{2039, 1960}, 2}, Tapaus{{640, 480}, 1}, Tapaus{{320, 200}, 1}})
        EXPECT_EQ(SopivaSkaala(c.ruutu), c.skaala) << c.ruutu.width() << "x" << c.ruutu.height();
}

TEST_F(Alusta, AsetusdialogiValitseeSkaalanSeuraavaanKaynnistykseen)
{
    // A scale of 0 means the largest that fits. Stored values that are out of range or not numbers
    // also read back as 0.
    EXPECT_EQ(LueSkaala(p.asetukset), 0) << "the largest that fits by default";
    for (const char *huono : {"7", "-1", "kaksi"}) {
        p.asetukset.tallenna(QStringLiteral("Tiedot"), QStringLiteral("Skaala"), QString::fromLatin1(huono));
        EXPECT_EQ(LueSkaala(p.asetukset), 0) << huono;
    }
    // With 2 stored, the combo starts at index 2. Index 0 is the automatic choice, so each index
    // equals its scale. Picking index 3 and pressing OK should store scale 3.
    TallennaSkaala(p.asetukset, 2);
    {
        AsetusDialogi d(p);
        EXPECT_EQ(d.cSkaala->currentIndex(), 2);
        EXPECT_EQ(d.cSkaala->itemText(0), QStringLiteral("Suurin mahtuva"));
        d.cSkaala->setCurrentIndex(3);
        QTest::mouseClick(d.cOK, Qt::LeftButton);
    }
    // Stored at once: the settings file holds it even if the program ends from the start menu.
    Asetukset uudelleen(QDir(t.kansio.path()).filePath(QStringLiteral("asetukset.ini")));
    EXPECT_EQ(LueSkaala(uudelleen), 3);
}

// --- Files

TEST(Tiedostot, RakennuskansioTaiAsennettuJaettuKansio)
{
    // A kartta1.gif file marks a data folder. A build folder containing it returns itself. A
    // usr/bin folder resolves to the sibling share/tolvakko folder. The root has no file at all,
    // so its own path comes back.
    QTemporaryDir juuri;
    const QDir d(juuri.path());
    d.mkpath(QStringLiteral("build"));
    d.mkpath(QStringLiteral("usr/bin"));
    d.mkpath(QStringLiteral("usr/share/tolvakko"));
    for (const char *kuva : {"build/kartta1.gif", "usr/share/tolvakko/kartta1.gif"}) {
        QFile f(d.filePath(QString::fromLatin1(kuva)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(EtsiTiedostokansio(d.filePath(QStringLiteral("build"))), d.filePath(QStringLiteral("build")));
    EXPECT_EQ(EtsiTiedostokansio(d.filePath(QStringLiteral("usr/bin"))),
              d.filePath(QStringLiteral("usr/share/tolvakko")));
    // Found nowhere: the program's own folder, where the error report will point.
    EXPECT_EQ(EtsiTiedostokansio(d.path()), d.path());
}

} // namespace
