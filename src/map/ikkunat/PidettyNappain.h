#pragma once
// A walking key held down repeats on X11 as a release and a press with the same time stamp, 25
// times a second. While the walk goes on unchanged such a pair changes nothing in the game, yet
// each event goes the whole way through the toolkit (and the press back to the X server as the
// window's user time). PidettyNappain takes those pairs off before the toolkit sees them. A
// release not followed by its press is a real one: it is handed to the game at once, and the
// event after it goes on as usual.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>

class PidettyNappain : public QObject, public QAbstractNativeEventFilter
{
public:
    // saaOhittaa(koodi, ikkuna): whether a repeat of the held key (the game's key code) sent to
    // the X window ikkuna would change nothing now. vapautettu(): the held key was let go.
    PidettyNappain(std::function<bool(int koodi, std::uint32_t ikkuna)> saaOhittaa, std::function<void()> vapautettu,
                   QObject *parent = nullptr);

    // A walking key went down (its X key code and the game's code); 0 forgets the key.
    void painettu(std::uint32_t nappain, int koodi);
    std::uint32_t pidetty() const { return nappain_; }

    // An X event (the protocol's key event layout for key presses and releases): true when it
    // is taken off. A taken release waits for its press until the next event, or until the event
    // loop has nothing more to do.
    bool kasittele(const void *tapahtuma);

    bool nativeEventFilter(const QByteArray &tyyppi, void *viesti, qintptr *tulos) override;

private:
    void paasti();

    std::function<bool(int, std::uint32_t)> saaOhittaa_;
    std::function<void()> vapautettu_;
    std::uint32_t nappain_ = 0;
    int koodi_ = 0;
    bool odottaa_ = false; // a release taken off, its press not yet seen
    std::uint32_t aika_ = 0;
};
