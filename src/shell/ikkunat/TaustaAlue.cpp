#include "shell/ikkunat/TaustaAlue.h"

#include <QPaintEvent>
#include <QPainter>
#include <ctime>

Q_LOGGING_CATEGORY(lcAlku, "tolvakko.alku", QtWarningMsg)

TaustaAlue::TaustaAlue(QWidget *parent)
    : QMdiArea(parent)
{
}

void TaustaAlue::asetaVari(const QColor &vari)
{
    lahde_ = {};
    setBackground(vari);
    viewport()->update();
}

void TaustaAlue::asetaLiuku(const QImage &lahde, QSize koko)
{
    setBackground(QPixmap::fromImage(lahde.scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    viewport()->update();
}

void TaustaAlue::paintEvent(QPaintEvent *e)
{
    QMdiArea::paintEvent(e);
    if (!maalattu_) {
        maalattu_ = true;
        qCInfo(lcAlku, "ensimmäinen maalaus, prosessoriaikaa %.0f ms",
               1000.0 * double(std::clock()) / CLOCKS_PER_SEC);
    }
}

QImage venytettyAlue(const QImage &, QSize, const QRect &)
{
    return {};
}
