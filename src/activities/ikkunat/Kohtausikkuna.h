#pragma once
// What the windows of the story, the office, lunch and the library computer share: a fixed
// MDI child without a close box, tagged "nounload" so that the closing commands only hide it,
// shown centred in front and hidden again when its scene ends.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class Ikkunoija;
class QWidget;

namespace Kohtausikkuna {
// Puts the window into the main window's area, hidden until its scene opens.
void lisaa(Ikkunoija &paa, QWidget *ikkuna, const QString &otsikko);
// Shows it centred and in front with the keyboard focus.
void nayta(Ikkunoija &paa, QWidget *ikkuna);
// Hides it (its frame too).
void piilota(QWidget *ikkuna);
} // namespace Kohtausikkuna

// A scene's window made when the scene first shows it: a window nobody opens takes no memory.
// The rules' callbacks share it.
class LaiskaIkkuna
{
public:
    // tee makes the window and puts it where it belongs, hidden.
    explicit LaiskaIkkuna(std::function<QWidget *()> tee);
    // A scene window of the kind above: made by tee, put in with lisaa under otsikko.
    LaiskaIkkuna(Ikkunoija &paa, const QString &otsikko, std::function<QWidget *()> tee);
    ~LaiskaIkkuna();
    LaiskaIkkuna(const LaiskaIkkuna &) = delete;
    LaiskaIkkuna &operator=(const LaiskaIkkuna &) = delete;

    // The window, made now if it was not yet.
    QWidget *hae();
    // The window if it has been made, else null (nothing to update then: a window made later
    // shows the state as it is then).
    QWidget *jos() const { return ikkuna_; }
    // Deletes the window and its frame now, if made.
    void poista();

private:
    std::function<QWidget *()> tee_;
    QPointer<QWidget> ikkuna_;
};
