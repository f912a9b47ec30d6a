#include "core/Kuvat.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

QImage PuraKuva(const QByteArray &tavut)
{
    static const QByteArray pngAlku("\x89PNG\r\n\x1a\n", 8);
    if (!tavut.startsWith(pngAlku))
        return QImage::fromData(tavut);
    // Named and not detected: Qt's own PNG reader without a look at any plugin.
    QByteArray kopio = tavut;
    QBuffer puskuri(&kopio);
    puskuri.open(QIODevice::ReadOnly);
    QImageReader lukija(&puskuri, "png");
    lukija.setAutoDetectImageFormat(false);
    return lukija.read();
}

QImage LueKuva(const QString &polku)
{
    QFile f(polku);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return PuraKuva(f.readAll());
}
