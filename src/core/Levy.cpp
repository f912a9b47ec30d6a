#include "core/Levy.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

void SynkronoiKansio(const QString &tiedosto)
{
    const QByteArray kansio = QFile::encodeName(QFileInfo(tiedosto).absolutePath());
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
