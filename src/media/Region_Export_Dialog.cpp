// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Region_Export_Dialog.h"

#include "platform/Ask.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Gathers the answers for a region export: the format, whether the audio before the first marker
// goes too, and the folder. The export button does not accept the dialog itself but leads to
// Choose_Folder, which accepts only once a folder was picked; the choices are read from the
// controls afterwards.
Region_Export_Dialog::Region_Export_Dialog(const QString& wavPath, int format, const QString& sourceFolder,
                                           const QString& startName)
    : m_Source_Folder(sourceFolder)
{
    setObjectName(QStringLiteral("Region_Export_Dialog"));
    setWindowTitle(tr("Export Regions"));
    setWindowModality(Qt::ApplicationModal);

    auto* explanation = new QLabel(tr("Each stretch from a marker to the next is written to a file named after "
                                      "its marker, with the track's tags and the marker's name as its title."));
    explanation->setWordWrap(true);

    auto* form = new QFormLayout;
    m_Format_Choice = new Export_Format_Choice(*form, this);
    m_Format_Choice->Start_At(wavPath, format);

    // An empty `startName` means there is no such stretch: the text then quotes no name, and the
    // box below is unchecked and disabled. Otherwise it starts checked.
    m_Start = new QCheckBox(startName.isEmpty() ? tr("Also export the audio before the first marker")
                                                : tr("Also export the audio before the first marker, as \"%1\"")
                                                      .arg(startName));
    m_Start->setObjectName(QStringLiteral("checkStart"));
    m_Start->setAccessibleName(tr("Also export the audio before the first marker"));
    m_Start->setChecked(!startName.isEmpty());
    m_Start->setEnabled(!startName.isEmpty());

    const Export_Buttons buttons = Make_Export_Buttons(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &Region_Export_Dialog::Choose_Folder);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The label and the checkbox were made without a parent; this layout, installed on the dialog,
    // hands them to it, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(m_Start);
    layout->addWidget(buttons.box);
}

bool Region_Export_Dialog::Includes_Start() const
{
    // Still right after the dialog has closed, since hiding a widget does not change isEnabled().
    return m_Start->isEnabled() && m_Start->isChecked();
}

// A cancelled folder panel leaves the dialog open, as the export dialog's save panel does.
void Region_Export_Dialog::Choose_Folder()
{
    Panel_Question question;
    question.title = tr("Export Regions to Folder");
    question.folder = Export_Starting_Folder(m_Source_Folder);
    const QString folder = Asker().Folder_Panel(this, question);
    if (folder.isEmpty())
        return;
    // Stored before accept(), which emits accepted() at once, so that a receiver already finds the
    // folder.
    m_Folder = folder;
    accept();
}
