#pragma once
// What the windows of the story, the office, lunch and the library computer share: a fixed
// MDI child without a close box, tagged "nounload" so that the closing commands only hide it,
// shown centred in front and hidden again when its scene ends.
#include <QObject>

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

// Keeps an MDI frame from closing: the scene decides when its window goes.
class EiSulkemista : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
