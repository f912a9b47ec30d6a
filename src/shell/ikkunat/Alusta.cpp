#include "shell/ikkunat/Alusta.h"

#include "core/Asetukset.h"
#include "core/Kuvat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QHash>
#include <QLocale>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

namespace {
// The game's own words over Qt's translations where the game says it otherwise: the buttons
// read "Peruuta" as in the game's own dialogs.
class OmatSanat : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *konteksti, const char *lahde, const char *, int) const override
    {
        const QLatin1String k(konteksti), l(lahde);
        if (k == QLatin1String("QPlatformTheme") && l == QLatin1String("Cancel"))
            return QStringLiteral("Peruuta");
        if (k == QLatin1String("QInputDialog") && l == QLatin1String("Cancel"))
            return QStringLiteral("Peruuta");
        // The file dialog's type column.
        if (l == QLatin1String("Folder") && k.startsWith(QLatin1String("QAbstractFileIconProvider")))
            return QStringLiteral("Kansio");
        return QString();
    }
};

// Qt's own pictures of some of the style's icons, read here as the PNG files they are. The
// style reads them through Qt's general picture reader, which first loads every installed
// image plugin to ask each whether it reads PNG: the first window frame and the menu bar would
// do that before the first picture is on the screen. A null icon when a file is missing.
QIcon qtnKuvake(const QString &nimi, std::initializer_list<int> koot)
{
    QIcon kuvake;
    for (const int koko : koot) {
        const QImage kuva =
            LueKuva(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(nimi).arg(koko));
        if (kuva.isNull())
            return {};
        kuvake.addPixmap(QPixmap::fromImage(kuva));
    }
    return kuvake;
}

class Tyyli : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap kuva, const QStyleOption *valinta, const QWidget *w) const override
    {
        const bool oikealtaVasemmalle = w ? w->isRightToLeft() : QApplication::isRightToLeft();
        // Read once: every window frame asks.
        const int avain = int(kuva) * 2 + (oikealtaVasemmalle ? 1 : 0);
        if (const auto loytyi = luetut_.constFind(avain); loytyi != luetut_.cend())
            return loytyi->isNull() ? QProxyStyle::standardIcon(kuva, valinta, w) : *loytyi;
        QIcon oma;
        switch (kuva) {
        case SP_TitleBarMaxButton:
            oma = qtnKuvake(QStringLiteral("titlebar-max"), {16, 32, 48});
            break;
        case SP_ToolBarHorizontalExtensionButton:
            oma = qtnKuvake(oikealtaVasemmalle ? QStringLiteral("toolbar-ext-h-rtl") : QStringLiteral("toolbar-ext-h"),
                            {8, 16, 32});
            break;
        case SP_ToolBarVerticalExtensionButton:
            oma = qtnKuvake(QStringLiteral("toolbar-ext-v"), {5, 10, 20});
            break;
        default:
            return QProxyStyle::standardIcon(kuva, valinta, w);
        }
        luetut_.insert(avain, oma);
        return oma.isNull() ? QProxyStyle::standardIcon(kuva, valinta, w) : oma;
    }

private:
    mutable QHash<int, QIcon> luetut_;
};

} // namespace

void AsennaTyyli()
{
    const QString nimi = QApplication::style()->name();
    if (QStyle *pohja = QStyleFactory::create(nimi))
        QApplication::setStyle(new Tyyli(pohja));
}

bool AsennaSuomi(QCoreApplication &sovellus)
{
    const QLocale suomi(QLocale::Finnish, QLocale::Finland);
    QLocale::setDefault(suomi);
    const QString kansio = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loytyi = false;
    for (const QString &nimi : {QStringLiteral("qtbase"), QStringLiteral("qtmultimedia")}) {
        auto *kaantaja = new QTranslator(&sovellus);
        if (kaantaja->load(suomi, nimi, QStringLiteral("_"), kansio)) {
            QCoreApplication::installTranslator(kaantaja);
            loytyi = loytyi || nimi == QLatin1String("qtbase");
        } else {
            delete kaantaja;
        }
    }
    // Installed last, asked first.
    QCoreApplication::installTranslator(new OmatSanat(&sovellus));
    return loytyi;
}

std::jthread AloitaFontconfig()
{
    return std::jthread([] { FcInit(); });
}

std::jthread AloitaFonttikanta()
{
    return std::jthread([] { QFontDatabase::families(); });
}

QString EtsiTiedostokansio(const QString &ohjelmanKansio)
{
    const QDir oma(ohjelmanKansio);
    if (QFileInfo::exists(oma.filePath(QStringLiteral("kartta1.gif"))))
        return oma.absolutePath();
    const QString jaettu = QDir::cleanPath(oma.filePath(QStringLiteral("../share/tolvakko")));
    if (QFileInfo::exists(QDir(jaettu).filePath(QStringLiteral("kartta1.gif"))))
        return jaettu;
    return oma.absolutePath();
}

int SopivaSkaala(QSize ruutu)
{
    for (int k = 3; k > 1; --k)
        if (ruutu.width() >= PeliAla.width() * k && ruutu.height() >= PeliAla.height() * k + Kehysvara)
            return k;
    return 1;
}

int LueSkaala(const Asetukset &a)
{
    bool ok = false;
    const int k = a.hae(QStringLiteral("Tiedot"), QStringLiteral("Skaala"), QStringLiteral("0")).toInt(&ok);
    return ok && k >= 0 && k <= 3 ? k : 0;
}

void TallennaSkaala(Asetukset &a, int skaala)
{
    a.tallenna(QStringLiteral("Tiedot"), QStringLiteral("Skaala"), QString::number(skaala));
    a.synkronoi();
}

int ValmisteleSkaala(int &argc, char **argv, const Asetukset &a)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return qRound(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    int k = LueSkaala(a);
    if (k == 0) {
        // The screen can be measured only through an application object: a short-lived one
        // measures it (in the desktop's own logical pixels) before the real one is made.
        QGuiApplication mittari(argc, argv);
        const QScreen *ruutu = QGuiApplication::primaryScreen();
        k = ruutu ? SopivaSkaala(ruutu->availableGeometry().size()) : 1;
    }
    if (k > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
    return k;
}
