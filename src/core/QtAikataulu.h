#pragma once
// The program's scheduler: QTimer-based timers (precise below one second) and a monotonic clock.
#include "core/Palvelut.h"

#include <QElapsedTimer>

class QtAikataulu : public Aikataulu
{
public:
    QtAikataulu() { kello_.start(); }
    std::unique_ptr<Ajastin> uusiAjastin(std::function<void()> kun) override;
    std::int64_t nytNs() const override { return kello_.nsecsElapsed(); }

private:
    QElapsedTimer kello_;
};
