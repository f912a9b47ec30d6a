#include "shell/ikkunat/QtDialogit.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::Icon qtKuvake(Kuvake k)
{
    switch (k) {
    case Kuvake::Tieto:
        return QMessageBox::Information;
    case Kuvake::Varoitus:
        return QMessageBox::Warning;
    case Kuvake::Virhe:
        return QMessageBox::Critical;
    case Kuvake::Kysymys:
        return QMessageBox::Question;
    case Kuvake::Ei:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void QtDialogit::viesti(const QString &teksti, const QString &otsikko, Kuvake kuvake)
{
    QMessageBox m(qtKuvake(kuvake), otsikko, teksti, QMessageBox::NoButton, isanta_);
    m.setDefaultButton(m.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    m.exec();
}

bool QtDialogit::kysy(const QString &teksti, const QString &otsikko, Kuvake kuvake)
{
    QMessageBox m(qtKuvake(kuvake), otsikko, teksti, QMessageBox::NoButton, isanta_);
    QPushButton *kylla = m.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
    m.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
    m.setDefaultButton(kylla);
    m.exec();
    return m.clickedButton() == kylla;
}

QString QtDialogit::syote(const QString &kehote, const QString &otsikko, const QString &oletus)
{
    QInputDialog d(isanta_);
    d.setWindowTitle(otsikko);
    d.setLabelText(kehote);
    d.setTextValue(oletus);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Peruuta"));
    return d.exec() == QDialog::Accepted ? d.textValue() : QString();
}

QString QtDialogit::avaaTiedosto(const QString &otsikko, const QString &suodatin)
{
    return QFileDialog::getOpenFileName(isanta_, otsikko, QString(), suodatin);
}

QString QtDialogit::tallennaTiedosto(const QString &otsikko, const QString &suodatin)
{
    // The game asks about overwriting itself, after adding the default extension.
    return QFileDialog::getSaveFileName(isanta_, otsikko, QString(), suodatin, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
