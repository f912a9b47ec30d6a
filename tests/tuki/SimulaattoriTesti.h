#pragma once
// What the simulator's test programs share: the folder of the floor pictures and a fixture
// with the application object the map's messages need for their fonts.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <gtest/gtest.h>

// The floor pictures lie beside the test program unless TOLVAKKO_DATAKANSIO says otherwise.
inline QString kansio()
{
    const QByteArray d = qgetenv("TOLVAKKO_DATAKANSIO");
    return d.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(d);
}

class SimulaattoriTesti : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The map's messages are written with fonts.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char nimi[] = "simulaattori_test";
            static char *argv[] = {nimi, nullptr};
            new QGuiApplication(argc, argv);
        }
    }
};
