#pragma once
// The game's own help window: the help document (tvk.html beside the program) in a browser
// inside the main window, with links, back and forward, whatever the desktop has for viewing
// files.
#include <QWidget>

class QTextBrowser;
class QToolButton;

class OhjeIkkuna : public QWidget
{
    Q_OBJECT

public:
    // `tiedosto` is the help document; a missing file shows a short notice instead.
    explicit OhjeIkkuna(const QString &tiedosto, QWidget *parent = nullptr);

    QTextBrowser *selain() const { return selain_; }
    QToolButton *takaisin() const { return takaisin_; }
    QToolButton *eteenpain() const { return eteenpain_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QTextBrowser *selain_ = nullptr;
    QToolButton *takaisin_ = nullptr;
    QToolButton *eteenpain_ = nullptr;
    QToolButton *alkuun_ = nullptr;
};
