/*
 * Keeps a file written through QSaveFile whole across crashes and power cuts, and clears away what
 * a killed write left behind. KirjoitusMuistissa writes a note in the game's own folder for as
 * long as a write lasts; the note's name is the SHA-1 of the target's absolute path, and its
 * content is that path and a newline. A killed write leaves its note behind. At the next start
 * SiivoaKeskenjaaneet reads the notes older than a minute and hands each named file to
 * PoistaKeskenjaaneet, which removes only matching temporary files. Both use vanha as the
 * one-minute test.
 */
#include "core/Levy.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLevy, "tolvakko.levy", QtInfoMsg)

namespace {
// A write takes milliseconds: a temporary file older than this is nobody's write under way.
constexpr qint64 KeskenjaanytMs = 60 * 1000;

// True when the last change lies over a minute before nytMs: with nytMs 100000, a change at 30000
// is old (30000 < 40000) and one at 50000 is not.
bool vanha(const QFileInfo &f, qint64 nytMs)
{
    return f.lastModified().toMSecsSinceEpoch() < nytMs - KeskenjaanytMs;
}
} // namespace

void SynkronoiKansio(const QString &tiedosto)
{
    const QByteArray kansio = QFile::encodeName(QFileInfo(tiedosto).absolutePath());
    // O_DIRECTORY makes the open fail on anything but a folder; any failure just skips the fsync.
    const int fd = ::open(kansio.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool OnTavallinenTiedosto(const QString &tiedosto)
{
    const QFileInfo i(tiedosto);
    return i.exists() && i.isFile();
}

bool OnKirjoituksenValiaikainen(const QString &tiedosto, const QString &nimi)
{
    const QString oma = QFileInfo(tiedosto).fileName();
    // The name must be the file's own name plus exactly seven characters: "peli.sav" (8) admits
    // "peli.sav.AbCdEf" (15).
    if (oma.isEmpty() || nimi.size() != oma.size() + 7 || !nimi.startsWith(oma)
        || nimi.at(oma.size()) != QLatin1Char('.'))
        return false;
    for (qsizetype i = oma.size() + 1; i < nimi.size(); ++i) {
        const char16_t c = nimi.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

int PoistaKeskenjaaneet(const QString &tiedosto, qint64 aikaisintaanMs)
{
    const QFileInfo oma(tiedosto);
    if (oma.fileName().isEmpty())
        return 0;
    const QDir kansio = oma.absoluteDir();
    const qint64 nyt = QDateTime::currentMSecsSinceEpoch();
    int poistettu = 0;
    const QFileInfoList ehdokkaat = kansio.entryInfoList({oma.fileName() + QStringLiteral(".*")},
                                                         QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : ehdokkaat) {
        // The glob also admits longer or other names; only regular, non-link files of the exact
        // temporary form that are over a minute old go on.
        if (!f.isFile() || f.isSymLink() || !OnKirjoituksenValiaikainen(tiedosto, f.fileName())
            || !vanha(f, nyt))
            continue;
        // A file older than the write's start cannot be that write's leftover.
        if (f.lastModified().toMSecsSinceEpoch() < aikaisintaanMs)
            continue;
        if (QFile::remove(f.absoluteFilePath())) {
            ++poistettu;
            qCInfo(lcLevy).noquote()
                << QStringLiteral("Poistettiin kesken jäänyt kirjoitus %1").arg(f.absoluteFilePath());
        }
    }
    return poistettu;
}

QString KeskenjaaneetKansio(const QString &datakansio)
{
    return datakansio.isEmpty() ? QString() : QDir(datakansio).filePath(QStringLiteral("kesken"));
}

namespace {
QString merkinnanNimi(const QString &muistio, const QString &tiedosto)
{
    // One fixed note name per target path, so a second write of the same file reuses and truncates
    // the same note.
    const QByteArray polku = QFileInfo(tiedosto).absoluteFilePath().toUtf8();
    return QDir(muistio).filePath(
        QString::fromLatin1(QCryptographicHash::hash(polku, QCryptographicHash::Sha1).toHex())
        + QStringLiteral(".kesken"));
}
} // namespace

KirjoitusMuistissa::KirjoitusMuistissa(const QString &muistio, const QString &tiedosto)
{
    // A write into a folder that is not there leaves nothing behind to note (and its folder
    // is not made on the way).
    if (muistio.isEmpty() || !QFileInfo(tiedosto).absoluteDir().exists() || !QDir().mkpath(muistio))
        return;
    const QString nimi = merkinnanNimi(muistio, tiedosto);
    QFile f(nimi);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(QFileInfo(tiedosto).absoluteFilePath().toUtf8() + '\n');
    // Only a flushed note is kept in merkinta_, so the destructor removes nothing it did not
    // write.
    if (f.flush())
        merkinta_ = nimi;
}

KirjoitusMuistissa::~KirjoitusMuistissa()
{
    if (!merkinta_.isEmpty())
        QFile::remove(merkinta_);
}

int SiivoaKeskenjaaneet(const QString &muistio)
{
    int poistettu = 0;
    if (muistio.isEmpty())
        return poistettu;
    const qint64 nyt = QDateTime::currentMSecsSinceEpoch();
    const QFileInfoList merkinnat = QDir(muistio).entryInfoList({QStringLiteral("*.kesken")}, QDir::Files);
    for (const QFileInfo &m : merkinnat) {
        // A note of a write under way in another window of the game stays.
        if (!vanha(m, nyt))
            continue;
        QFile f(m.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // At most 4097 bytes are read, so an overlong note is handled by its first bytes only.
        const QByteArray sisalto = f.read(4097);
        f.close();
        // A note cut short by the kill names nothing (only one ending in a newline is whole).
        if (sisalto.endsWith('\n') && sisalto.size() > 1) {
            const QString tiedosto = QString::fromUtf8(sisalto.chopped(1));
            // The note itself is the name's: a note of another file (edited) is not followed.
            if (QFileInfo(merkinnanNimi(muistio, tiedosto)).fileName() == m.fileName())
                poistettu += PoistaKeskenjaaneet(tiedosto, m.lastModified().toMSecsSinceEpoch() - 1000);
        }
        // A note that was opened goes in every case, whole or not, so it is never followed twice.
        QFile::remove(m.absoluteFilePath());
    }
    return poistettu;
}
