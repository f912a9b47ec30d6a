#include "map/ikkunat/PidettyNappain.h"

#include <QAbstractEventDispatcher>
#include <xcb/xcb.h>

PidettyNappain::PidettyNappain(std::function<bool(int, std::uint32_t)> saaOhittaa, std::function<void()> vapautettu,
                               QObject *parent)
    : QObject(parent)
    , saaOhittaa_(std::move(saaOhittaa))
    , vapautettu_(std::move(vapautettu))
{
    // The loop about to sleep has handled every event it had: a release still waiting for its
    // press was the key let go.
    if (auto *d = QAbstractEventDispatcher::instance())
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (odottaa_)
                paasti();
        });
}

void PidettyNappain::painettu(std::uint32_t nappain, int koodi)
{
    nappain_ = nappain;
    koodi_ = koodi;
}

void PidettyNappain::paasti()
{
    odottaa_ = false;
    nappain_ = 0;
    if (vapautettu_)
        vapautettu_();
}

bool PidettyNappain::kasittele(const void *tapahtuma)
{
    const auto *t = static_cast<const xcb_generic_event_t *>(tapahtuma);
    const int tyyppi = t->response_type & 0x7f;
    const auto *n = static_cast<const xcb_key_press_event_t *>(tapahtuma);
    if (odottaa_) {
        if (tyyppi == XCB_KEY_PRESS && n->detail == nappain_ && n->time == aika_) {
            odottaa_ = false;
            return true; // the repeat's press: the key is still down
        }
        // Anything else first: the release was the key let go.
        paasti();
    }
    if (tyyppi != XCB_KEY_RELEASE || nappain_ == 0 || n->detail != nappain_)
        return false;
    if (!saaOhittaa_ || !saaOhittaa_(koodi_, n->event))
        return false;
    odottaa_ = true;
    aika_ = n->time;
    return true;
}

bool PidettyNappain::nativeEventFilter(const QByteArray &tyyppi, void *viesti, qintptr *)
{
    if (tyyppi != "xcb_generic_event_t" || !viesti)
        return false;
    // Cheap for everything but the keys while one is held.
    if (nappain_ == 0 && !odottaa_)
        return false;
    return kasittele(viesti);
}
