// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Export_Dialog.h"

#include "document/Track_Model.h"
#include "media/Export_Format.h"
#include "media/Staged_Export.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "tools/File_Identity.h"
#include "tools/Tool_Command.h"
#include "tools/Working_Files.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Takes an export from the dialog's choices to the finished file. Export_Track fills the dialog
// through Start_At before running it, because the working file, tags and markers come from there.
// OnUserOK asks for a path, lets its extension settle the format and passes the settings to
// Export, which turns down unsuitable targets, has a staged file written and then puts it in the
// target's place. b_Saved carries the success back to Export_Track, which updates the track.
QString Canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Working files are known by the working folder's own spelling of their paths.
QString Working_Spelling(const QString& path)
{
    const QFileInfo target(path);
    // Only the folder is resolved: the file itself may not exist yet, and its canonical path would
    // then be empty.
    const QString folder = Canonical(target.absolutePath());
    // A missing folder also has an empty canonical path, so without the first test two missing
    // folders would count as the same one.
    if (folder.isEmpty() || folder != Canonical(Tools().s_Output_Folder))
        return path;
    return Tools().s_Output_Folder + QLatin1Char('/') + target.fileName();
}

// Replacing a file that a document still works on would destroy its audio, whichever
// link the path is reached through.
bool In_Use(const QString& path, const QString& documentFile)
{
    // The path is tried as given and as the working folder spells it, so a link to that folder
    // does not hide a match.
    for (const QString& name : {path, Working_Spelling(path)})
        if (name == documentFile || Document_Host::Instance().Is_Named(name, nullptr))
            return true;
    return false;
}
}

Export_Dialog::Export_Dialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Export_Dialog"));
    setWindowTitle(tr("Export Audio"));
    setWindowModality(Qt::ApplicationModal);

    auto* form = new QFormLayout;
    m_Format_Choice = new Export_Format_Choice(*form, this);
    comboFormat = m_Format_Choice->Format_List();
    comboSampleRate = m_Format_Choice->Sample_Rate_List();
    comboChannels = m_Format_Choice->Channel_List();
    comboResolution = m_Format_Choice->Resolution_List();
    comboBitrate = m_Format_Choice->Bitrate_List();

    auto* tags = new QFormLayout;
    // These labels pair with Kept_Tag_Keys by position: both lists need the same order, and a key
    // without a label would make at() fail.
    const QStringList tagLabels = {tr("Title"), tr("Artist"), tr("Album"), tr("Track"),
                                   tr("Year"),  tr("Genre"),  tr("Comment")};
    for (qsizetype i = 0; i < Kept_Tag_Keys().size(); ++i) {
        const QString& key = Kept_Tag_Keys().at(i);
        auto* field = new QLineEdit;
        // A key "title" gives the object name "editTitle".
        field->setObjectName(QStringLiteral("edit") + key.left(1).toUpper() + key.mid(1));
        field->setAccessibleName(tagLabels.at(i));
        tags->addRow(tagLabels.at(i) + QLatin1Char(':'), field);
        m_Tag_Fields.insert(key, field);
    }
    auto* tagGroup = new QGroupBox(tr("Tags"));
    tagGroup->setLayout(tags);

    const Export_Buttons buttons = Make_Export_Buttons(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &Export_Dialog::OnUserOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &Export_Dialog::OnUserCancel);

    // The layout belongs to the dialog, so the widgets added through it become the dialog's
    // children and are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tagGroup);
    layout->addWidget(buttons.box);

}

void Export_Dialog::Start_At(const Track_Model& track)
{
    s_WAV_File_Path = track.Current_File();
    s_Source_Folder = QFileInfo(track.Source_Path()).absolutePath();
    // Only the last extension is dropped: "song.live.flac" gives "song.live".
    s_Source_Name = QFileInfo(track.Source_Path()).completeBaseName();
    for (auto field = m_Tag_Fields.cbegin(); field != m_Tag_Fields.cend(); ++field)
        field.value()->setText(track.Tags().value(field.key()));

    m_Markers = track.Named_Markers();
    // A source the editor made itself (silence, a recording, a mix) has no format of its own.
    const bool ownSource = !track.Source_Path().isEmpty() && !Export_In_Working_Folder(s_Source_Folder);
    // With -1 the format list starts at WAV, which is also what a source with an unlisted
    // extension gets.
    m_Format_Choice->Start_At(s_WAV_File_Path, ownSource ? Export_Format_Of(track.Source_Path()) : -1);
}

Media_Tags Export_Dialog::Tags() const
{
    Media_Tags tags;
    // Fields that are empty or hold only blanks are left out, so the result has no entry for them.
    for (auto field = m_Tag_Fields.cbegin(); field != m_Tag_Fields.cend(); ++field)
        if (const QString text = field.value()->text().trimmed(); !text.isEmpty())
            tags.insert(field.key(), text);
    return tags;
}

QString Export_Dialog::Suggested_Name(int format) const
{
    const bool ownSource = !s_Source_Name.isEmpty() && !Export_In_Working_Folder(s_Source_Folder);
    // A source "song.flac" exported as MP3 suggests "song.mp3".
    return (ownSource ? s_Source_Name : QStringLiteral("output")) + QLatin1Char('.') + Export_Extension(format);
}

void Export_Dialog::OnUserOK()
{
    const int format = comboFormat->currentIndex();
    if (format < 0 || Export_Extension(format).isEmpty())
        return;

    Panel_Question question;
    question.title = tr("Export Audio");
    question.nameFilters = Export_Name_Filters();
    // The format's index also picks the filter, so Export_Name_Filters must keep the order of the
    // format list.
    question.nameFilter = format;
    // A name typed without an extension gets the chosen format's.
    question.defaultSuffix = Export_Extension(format);
    question.folder = Export_Starting_Folder(s_Source_Folder);
    question.suggestedName = Suggested_Name(format);
    const QString path = Asker().Save_Panel(this, question);
    if (path.isEmpty())
        return;

    // The name's extension decides what is written: the list follows it, and a format
    // that changed starts at its own bit rate.
    const int typed = Export_Format_Of(path);
    // This has to precede Settings(), which reads the lists. Typing "song.mp3" while WAV is chosen
    // switches the list to MP3 and the bit rate to 192k. An unknown extension leaves the list
    // alone.
    if (typed >= 0)
        comboFormat->setCurrentIndex(typed);
    if (const std::optional<Export_Settings> settings = m_Format_Choice->Settings())
        Export(path, settings->sampleRate, settings->channels, settings->bits, settings->bitrate);
}

void Export_Dialog::Export(const QString& path, const QString& sampleRate, int channels, int bits,
                           const QString& bitrate)
{
    // The format comes from the path again, not from the list. An unknown extension gives -1,
    // which passes the settings check and is left to Write_Export, whose failure sentence then
    // speaks of the name.
    const Export_Settings settings{Export_Format_Of(path), sampleRate, channels, bits, bitrate};
    if (const QString refused = Refused_Settings_Sentence(settings); !refused.isEmpty())
        return Show_Error(refused);
    const QFileInfo target(path);
    if (!QFileInfo(target.absolutePath()).isWritable())
        return Show_Error(tr("The folder \"%1\" cannot be written to. Choose another folder.")
                              .arg(target.absolutePath()));
    // Asked before the working folder test, so a file being worked on is reported as in use and
    // not as lying in a folder that gets emptied.
    if (In_Use(path, s_WAV_File_Path))
        return Show_Error(tr("The file \"%1\" is in use by Tarnvale. Choose another name.")
                              .arg(target.fileName()));
    if (Export_In_Working_Folder(target.absolutePath()))
        return Show_Error(tr("The folder \"%1\" is emptied at every start of Tarnvale, so the export "
                             "would be lost. Choose another folder.")
                              .arg(target.absolutePath()));
    const QString notReplaced =
        tr("The file \"%1\" could not be replaced. Choose another name.").arg(target.fileName());
    if (target.isDir())
        return Show_Error(notReplaced);

    // The old file stays whole until the new one has been checked.
    Staged_Export staged(path);
    if (staged.Path().isEmpty())
        return Show_Error(tr("The file \"%1\" could not be written in the folder \"%2\". Choose another "
                             "name or folder.")
                              .arg(target.fileName(), target.absolutePath()));
    Tool_Command command;
    // The range from 0 to -1 means the whole track: Write_Export takes a negative end as the last
    // frame and then cuts nothing.
    const QString failure =
        Write_Export(command, {s_WAV_File_Path, 0, -1, Tags(), m_Markers}, settings, staged.Path(), target);
    // Write_Export returns an empty string when cancelled, just as it does on success, so this
    // test must come first or a cancelled export would go on to replace the target.
    if (command.Cancelled())
        return;
    if (!failure.isEmpty()) {
        staged.Discard();
        return Show_Error(failure);
    }
    if (!staged.Replace_Target())
        return Show_Error(notReplaced);

    const int Play_Audio_File = 0;
    // Enter only closes the alert: starting another program takes a deliberate choice.
    const int answer = Asker().Alert(this, {tr("Success"), tr("Audio file saved successfully."),
                                            {tr("Play Audio File"), tr("Close")}, 1});
    // Nothing resets this, so it stays true when a later export from the same dialog fails or is
    // cancelled.
    b_Saved = true;
    if (answer == Play_Audio_File)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void Export_Dialog::OnUserCancel()
{
    // The result code is the same whether or not something was exported; callers look at b_Saved
    // instead.
    done(0);
}

// Qt calls this for the Escape key, which so ends the dialog the same way as Cancel.
void Export_Dialog::reject()
{
    OnUserCancel();
}

void Export_Dialog::closeEvent(QCloseEvent* event)
{
    OnUserCancel();
    event->accept();
}

bool Export_Track(Track_Model& track, QWidget* parent)
{
    if (!track.Is_Loaded())
        return false;
    Export_Dialog dialog(parent);
    dialog.Start_At(track);
    // The dialog lives on the stack, so its flag and tag fields can still be read after it has
    // closed.
    Asker().Run_Dialog(dialog);
    if (dialog.b_Saved) {
        track.Set_Tags(dialog.Tags());
        // The track is given its own working file here, not the path the user chose, as the state
        // that was exported.
        track.Set_Exported_File(track.Current_File());
        Track_Model::Record_Open_Tracks();
    }
    return dialog.b_Saved;
}
