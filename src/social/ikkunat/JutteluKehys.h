#pragma once
// fJuttelu: the chat list over the lower part of the map picture, shown while
// p.oppilaspaneeli.juttelu is on. Its place is set by whoever puts it over the map. A click on a line says it
// to the pupil next to the player.
#include <QGroupBox>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
struct Peli;

class JutteluKehys : public QGroupBox
{
    Q_OBJECT

public:
    explicit JutteluKehys(Peli &p, QWidget *parent = nullptr);

    // Follows p.oppilaspaneeli: shown or hidden, its caption and its lines.
    void paivita();

    QListWidget *lista() const { return lJuttelu; }

signals:
    // A line was picked (and said): the keys go back to the map.
    void valittu();

private:
    void klikattu(QListWidgetItem *rivi);

    Peli &p;
    QListWidget *lJuttelu = nullptr;
    QStringList rivit_;
};
