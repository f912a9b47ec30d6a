// Tolvakko: the last school week of spring.
#include "core/Data.h"
#include "core/Peli.h"
#include "core/QtAikataulu.h"
#include "shell/Asetukset.h"
#include "shell/ikkunat/QtDialogit.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QStandardPaths>

namespace {
// A player for when sound goes nowhere yet.
class HiljainenAani : public Aanet
{
public:
    void soita(int, const QByteArray &) override {}
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvakko"));
    QApplication::setOrganizationName(QStringLiteral("Tolvakko"));

    QtAikataulu aikataulu;
    QtDialogit dialogit;
    HiljainenAani aanet;
    Asetukset asetukset;
    class EiMidia : public MidiSoitin
    {
    public:
        void avaa(const QString &, const QString &) override {}
        void avaaData(const QString &, const QByteArray &) override {}
        void soita(const QString &) override {}
        void pysayta(const QString &) override {}
        void sulje(const QString &) override {}
        void siirry(const QString &, std::int64_t) override {}
        std::int64_t pituus(const QString &) override { return 0; }
        std::int64_t kohta(const QString &) override { return 0; }
    } midi;

    Peli peli(aikataulu, dialogit, aanet, midi, asetukset);
    peli.ohjelmakansio = QCoreApplication::applicationDirPath();
    peli.datakansio = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(peli.datakansio);
    QStringList args = app.arguments();
    args.removeFirst();
    peli.komentorivi = args.join(QLatin1Char(' '));

    LataaData(peli);
    MaaritaPaikat(peli);

    QMainWindow ikkuna;
    ikkuna.setWindowTitle(QStringLiteral("Tolvakko"));
    dialogit.asetaIsanta(&ikkuna);
    ikkuna.showMaximized();
    const int tulos = app.exec();
    tallennaAsetukset(peli);
    return tulos;
}
