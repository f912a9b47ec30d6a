/*
 * Puts the program's dialogs on Qt widgets. Each method builds a modal Qt dialog parented to the
 * stored host widget, runs it with exec(), and turns the clicked button or entered text into the
 * plain result the game asks for. The message boxes share one icon mapping. Opening and saving
 * share one file dialog builder, which also widens its detail columns through sovitaSarakkeet.
 */
#include "shell/ikkunat/QtDialogit.h"

#include "shell/ikkunat/IkkunaApu.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace {
// Kuvake::Ei and any value the switch does not list fall through to NoIcon.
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
    // The box has a single accept-role button, made the default so Enter closes it.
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
    // Any way of closing other than the Kyllä button gives false.
    return m.clickedButton() == kylla;
}

Vastaus QtDialogit::kysyPeruuttaen(const QString &teksti, const QString &otsikko, Kuvake kuvake)
{
    QMessageBox m(qtKuvake(kuvake), otsikko, teksti, QMessageBox::NoButton, isanta_);
    QPushButton *kylla = m.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
    QPushButton *ei = m.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
    QPushButton *peruuta = m.addButton(QStringLiteral("&Peruuta"), QMessageBox::RejectRole);
    m.setDefaultButton(kylla);
    // Esc picks Peruuta, so escaping counts as cancelling rather than as No.
    m.setEscapeButton(peruuta);
    m.exec();
    if (m.clickedButton() == kylla)
        return Vastaus::Kylla;
    if (m.clickedButton() == ei)
        return Vastaus::Ei;
    // Anything that is neither Kyllä nor Ei, such as closing the box's window, counts as Peruuta.
    return Vastaus::Peruuta;
}

QString QtDialogit::syote(const QString &kehote, const QString &otsikko, const QString &oletus)
{
    QInputDialog d(isanta_);
    d.setWindowTitle(otsikko);
    d.setLabelText(kehote);
    d.setTextValue(oletus);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Peruuta"));
    // Peruuta gives an empty QString, whatever text was typed.
    return d.exec() == QDialog::Accepted ? d.textValue() : QString();
}

namespace {
// Qt's own file dialog (in Finnish whatever the desktop's dialogs speak), its detail columns
// wide enough for their headings and for the dates.
QString tiedostoDialogi(QWidget *isanta,
                        QFileDialog::AcceptMode tapa,
                        const QString &otsikko,
                        const QString &suodatin,
                        const QString &kansio)
{
    QFileDialog d(isanta, otsikko, kansio, suodatin);
    // The non-native dialog is what sovitaSarakkeet looks into for its "treeView" child.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(tapa);
    // Opening needs an existing file, while saving accepts any name.
    d.setFileMode(tapa == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The game asks about overwriting itself, after adding the default extension.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setViewMode(QFileDialog::Detail);
    sovitaSarakkeet(d);
    // The size is raised to at least 760×460 and then passed through ruudulleMahtuva. For example,
    // 640×480 becomes 760×480 before that.
    d.resize(ruudulleMahtuva(&d, QSize(std::max(d.width(), 760), std::max(d.height(), 460))));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().constFirst();
}
} // namespace

void sovitaSarakkeet(QFileDialog &d)
{
    // Without a child named "treeView", the columns are left as they are.
    if (auto *puu = d.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *otsake = puu->header();
        otsake->setStretchLastSection(false);
        // No column gets narrower than the heading "Muokattu" plus two spaces.
        otsake->setMinimumSectionSize(otsake->fontMetrics().horizontalAdvance(QStringLiteral("Muokattu  ")));
        otsake->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The order matters: every column first fits its contents, then column 0 is switched to
        // stretch. Since the last section no longer stretches, the name column takes the remaining
        // width.
        otsake->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

QString QtDialogit::avaaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio)
{
    return tiedostoDialogi(isanta_, QFileDialog::AcceptOpen, otsikko, suodatin, kansio);
}

QString QtDialogit::tallennaTiedosto(const QString &otsikko, const QString &suodatin, const QString &kansio)
{
    return tiedostoDialogi(isanta_, QFileDialog::AcceptSave, otsikko, suodatin, kansio);
}
