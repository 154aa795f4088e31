// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Ask.h"

#include "platform/Alert_Box.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <memory>

namespace {
// Shows the file panels and alerts, and lets another Ask object take the desktop's place. Callers
// go through Asker(), which returns the installed object or, without one, the desktop's. Each
// panel is set up by Make_Panel, given its own mode, then run and read by Chosen_Path.
QFileDialog* Make_Panel(QWidget* parent, const Panel_Question& question, const char* name)
{
    auto* panel = new QFileDialog(parent, question.title);
    panel->setObjectName(QLatin1String(name));
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setWindowModality(Qt::ApplicationModal);
    panel->setNameFilters(question.nameFilters);
    if (question.nameFilter >= 0 && question.nameFilter < question.nameFilters.size())
        panel->selectNameFilter(question.nameFilters.at(question.nameFilter));
    if (!question.folder.isEmpty())
        panel->setDirectory(question.folder);
    return panel;
}

// Blocks until the panel closes. An empty string means that nothing was chosen.
QString Chosen_Path(QFileDialog& panel)
{
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return {};
    return QFileInfo(panel.selectedFiles().constFirst()).absoluteFilePath();
}

class Desktop_Ask final : public Ask {
public:
    QString Open_Panel(QWidget* parent, const Panel_Question& question) override
    {
        // Deletes the panel on return; otherwise it would live as long as its parent.
        std::unique_ptr<QFileDialog> panel(Make_Panel(parent, question, "openPanel"));
        panel->setFileMode(QFileDialog::ExistingFile);
        panel->setAcceptMode(QFileDialog::AcceptOpen);
        panel->setLabelText(QFileDialog::LookIn, question.title);
        return Chosen_Path(*panel);
    }

    QString Save_Panel(QWidget* parent, const Panel_Question& question) override
    {
        std::unique_ptr<QFileDialog> panel(Make_Panel(parent, question, "savePanel"));
        panel->setAcceptMode(QFileDialog::AcceptSave);
        panel->setFileMode(QFileDialog::AnyFile);
        // Qt adds this to a name typed without a suffix.
        panel->setDefaultSuffix(question.defaultSuffix);
        if (!question.suggestedName.isEmpty())
            panel->selectFile(question.suggestedName);
        return Chosen_Path(*panel);
    }

    int Alert(QWidget* parent, const Alert_Question& question) override
    {
        QList<QAbstractButton*> buttons;
        const std::unique_ptr<QMessageBox> box = Make_Alert_Box(parent, question, buttons);
        box->exec();
        // The position among the question's buttons, or -1 when the hidden Cancel button closed
        // the box, as it is not in the list.
        return int(buttons.indexOf(box->clickedButton()));
    }

    void Run_Dialog(QDialog& dialog) override { dialog.exec(); }
};

Desktop_Ask g_Desktop;
// Null means that the desktop's own is used.
Ask* g_Installed = nullptr;
}

QString Ask::Folder_Panel(QWidget* parent, const Panel_Question& question)
{
    std::unique_ptr<QFileDialog> panel(Make_Panel(parent, question, "folderPanel"));
    panel->setFileMode(QFileDialog::Directory);
    panel->setOption(QFileDialog::ShowDirsOnly);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    panel->setLabelText(QFileDialog::LookIn, question.title);
    return Chosen_Path(*panel);
}

Ask& Asker()
{
    return g_Installed ? *g_Installed : g_Desktop;
}

// Returns the previous object so that the caller can put it back; null brings back the desktop's.
// Nothing is deleted here, so an installed object must outlive its use.
Ask* Install_Asker(Ask* ask)
{
    Ask* previous = g_Installed;
    g_Installed = ask;
    return previous;
}
