#pragma once
// A modal box of the game's own (settings, the high scores, the About box, the play list):
// it holds the game paused from the moment it is made until it is answered or goes away,
// however it closes.
#include "core/Peli.h"

#include <QDialog>
#include <optional>

class TaukoDialogi : public QDialog
{
public:
    TaukoDialogi(Peli &p, QWidget *parent, Qt::WindowFlags liput = {})
        : QDialog(parent, liput)
    {
        tauko_.emplace(p, Taukosyy::Dialogi);
    }
    void done(int tulos) override
    {
        tauko_.reset();
        QDialog::done(tulos);
    }

private:
    std::optional<PidettyTauko> tauko_;
};
