#pragma once
// The program's dialogs: message boxes, Yes/No questions, the input box and file dialogs.
#include "core/Palvelut.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

// Widens a file dialog's detail columns to their headings and contents (the name takes the
// rest).
void sovitaSarakkeet(QFileDialog &d);

class QtDialogit : public Dialogit
{
public:
    void asetaIsanta(QWidget *w) { isanta_ = w; }
    void viesti(const QString &teksti, const QString &otsikko, Kuvake kuvake) override;
    bool kysy(const QString &teksti, const QString &otsikko, Kuvake kuvake) override;
    QString syote(const QString &kehote, const QString &otsikko, const QString &oletus) override;
    QString avaaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio) override;
    QString tallennaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio) override;

private:
    QPointer<QWidget> isanta_;
};
