#pragma once
// Reading the game's pictures. The built-in pictures are PNG files whose resource names carry
// no suffix: read without a named format, Qt would ask every installed image-format plugin
// (loading each one) before its own PNG reader, and an icon would first set up the whole MIME
// database. Bytes that begin as a PNG are read as one; anything else by its content.
#include <QByteArray>
#include <QImage>
#include <QString>

QImage PuraKuva(const QByteArray &tavut);
// The picture in file or resource polku; a null picture when it cannot be read.
QImage LueKuva(const QString &polku);
