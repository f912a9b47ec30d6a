/*
 * Supplies `QTimer`-backed `Ajastin` objects, each of which calls its callback on every timeout.
 * `kaynnista` repeats, a non-positive interval stops the timer, and `kerran` fires once.
 */
#include "core/QtAikataulu.h"

#include <QTimer>

namespace {
class QtAjastin : public Ajastin
{
public:
    explicit QtAjastin(std::function<void()> kun)
        : kun_(std::move(kun))
    {
        // The timer is a member, so the connection ends when the object is destroyed.
        QObject::connect(&t_, &QTimer::timeout, [this] { kun_(); });
    }
    void kaynnista(int valiMs) override
    {
        if (valiMs <= 0) {
            t_.stop();
            vali_ = 0;
            return;
        }
        vali_ = valiMs;
        t_.setSingleShot(false);
        // Intervals below one second get precise timing, and longer ones coarse.
        t_.setTimerType(valiMs < 1000 ? Qt::PreciseTimer : Qt::CoarseTimer);
        t_.start(valiMs);
    }
    void kerran(int ms) override
    {
        vali_ = ms;
        t_.setSingleShot(true);
        t_.setTimerType(Qt::PreciseTimer);
        // A negative delay starts at 0, while `vali_` keeps the value as given.
        t_.start(std::max(0, ms));
    }
    void pysayta() override { t_.stop(); }
    bool kaynnissa() const override { return t_.isActive(); }
    int vali() const override { return vali_; }

private:
    std::function<void()> kun_;
    QTimer t_;
    int vali_ = 0;
};
} // namespace

std::unique_ptr<Ajastin> QtAikataulu::uusiAjastin(std::function<void()> kun)
{
    return std::make_unique<QtAjastin>(std::move(kun));
}
