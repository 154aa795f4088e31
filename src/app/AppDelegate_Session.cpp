// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's life beside other starts and after a crash: one editor per working
// folder, the recovery of the tracks a crash left, and the questions before quitting.
#include "app/AppDelegate.h"

#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Recovery_Journal.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "platform/Instance_Channel.h"
#include "platform/Termination_Signals.h"
#include "tools/Silent_File.h"
#include "tools/Tool_Runner.h"
#include "tools/Working_Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <utility>

namespace {
// A folder itself, not a link to one.
bool Is_Real_Folder(const QString& path)
{
    // isDir() follows a link to its target, so a link to a folder has to be ruled out separately.
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// True only for a file directly in the folder, not in a subfolder. Canonical paths make links and
// ".." compare equal to the real place. A parent that does not exist gives an empty path, which
// must not match a folder that is missing as well.
bool Inside_Folder(const QString& path, const QString& folder)
{
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !parent.isEmpty() && parent == QFileInfo(folder).canonicalFilePath();
}

// "song.wav", then "song (2).wav", … : the first name not taken in the folder.
QString Free_Name(const QString& folder, const QFileInfo& file)
{
    // Only the last suffix stays behind the number: "song.tar.gz" becomes "song.tar (2).gz".
    QString candidate = QDir(folder).filePath(file.fileName());
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = QDir(folder).filePath(QStringLiteral("%1 (%2).%3").arg(file.completeBaseName()).arg(n).arg(file.suffix()));
    return candidate;
}
}

// The order matters: the folder is claimed before anything in it is touched, the tracks are
// recovered and the folder emptied before the silent file is written, and files asked for
// meanwhile open last.
bool AppDelegate::applicationDidFinishLaunching()
{
    s_Title_Bar_Text = QStringLiteral("Tarnvale");
    u_Open_New_Document = 0;
    // The channel is already there when Join_Running_Editor claimed the folder earlier; claiming
    // it a second time is then skipped.
    if (!m_Channel && !Claim_Working_Folder()) {
        // No exit status and a real folder mean that the folder itself was usable, so the claim
        // failed because another editor holds it.
        if (m_Exit_Status == 0 && Is_Real_Folder(s_Output_Folder)) {
            Show_Error(QStringLiteral("Another Tarnvale works in the folder %1.").arg(s_Output_Folder));
            m_Exit_Status = 1;
        }
        return false;
    }
    if (!Locate_Tools())
        return false;
    Tools() = {s_Output_Folder, sSoxPath, sFFmpegPath, Show_Alert};
    // Empties the folder as well. Were the silent file written first, it would be deleted again
    // unless a recovered history named it.
    const QList<Recovered_Track> recovered = Tracks_To_Recover();

    sSilenceWavPath = QStringLiteral("%1/silence.wav").arg(s_Output_Folder);
    sSilenceWavURL = QUrl(QStringLiteral("file://%1/silence.wav").arg(s_Output_Folder));
    // A failure here is reported but does not stop the start.
    if (!Make_Silent_File(sSilenceWavPath))
        Show_Error(QStringLiteral("The silent file that new documents start from could not be written in the working "
                                  "folder %1; its disk may be full. New documents start empty until it can be "
                                  "written.")
                       .arg(s_Output_Folder));
    u_Current_ID = 0;
    b_Starting = false;
    u_Doc_Index = 0;
    Open_Recovered(recovered);
    Open_Handed_Over_Files();
    return true;
}

bool AppDelegate::Claim_Working_Folder()
{
    if (!Prepare_Working_Folder())
        return false;
    auto channel = std::make_unique<Instance_Channel>();
    if (!channel->Claim(s_Output_Folder))
        return false;
    // Stored only after the claim has succeeded, so a channel in m_Channel means that this process
    // holds the folder. A channel that failed is destroyed on return.
    m_Channel = std::move(channel);
    connect(m_Channel.get(), &Instance_Channel::Files_Requested, this, &AppDelegate::Open_Requested_Files);
    return true;
}

// Tries to become the editor first, and hands the files to a running one only if the folder is
// taken. Both ways of failing leave the caller with Joining::Failed.
AppDelegate::Joining AppDelegate::Join_Running_Editor(const QStringList& files)
{
    if (Claim_Working_Folder())
        return Joining::Alone;
    // A folder that cannot be used has been named in an alert; no editor can hold it.
    if (m_Exit_Status != 0 || !QFileInfo(s_Output_Folder).isDir())
        return Joining::Failed;
    if (Instance_Channel::Hand_Over(s_Output_Folder, files))
        return Joining::Handed_Over;
    std::fprintf(stderr, "Tarnvale: another Tarnvale works in %s but does not answer.\n", qPrintable(s_Output_Folder));
    m_Exit_Status = 1;
    return Joining::Failed;
}

// Gives back the list to open, in the same order, with each file from the working folder replaced
// by a copy beside that folder. A file that could not be copied is left out and named in the
// notices. This has to happen before Tracks_To_Recover empties the folder.
QStringList AppDelegate::Rescue_From_Working_Folder(const QStringList& files, QStringList& notices) const
{
    const QString outside = QFileInfo(s_Output_Folder).absolutePath();
    QStringList opened;
    for (const QString& file : files) {
        const QFileInfo info(file);
        // Paths that are not existing files go through unchanged, like files from elsewhere.
        if (!info.isFile() || !Inside_Folder(file, s_Output_Folder)) {
            opened << file;
            continue;
        }
        const QString copy = Free_Name(outside, info);
        if (QFile::copy(info.absoluteFilePath(), copy)) {
            notices << QStringLiteral("%1 was in the working folder, which is emptied at every start: it was copied "
                                      "to %2.")
                           .arg(info.fileName(), copy);
            opened << copy;
        } else {
            notices << QStringLiteral("%1 is in the working folder, which is emptied at every start, and could not be "
                                      "copied out of it.")
                           .arg(info.fileName());
        }
    }
    return opened;
}

// Reads the journal, asks, and then empties the folder of all but the files of the accepted
// tracks. After Discard the list is empty, so nothing is kept.
QList<Recovered_Track> AppDelegate::Tracks_To_Recover()
{
    const Journal_Reading journal = Recovery_Journal::Read();
    QList<Recovered_Track> tracks;
    if (!journal.tracks.isEmpty()) {
        // The values must stay in the order of the buttons, as the answer is compared with them.
        enum { Recover, Discard };
        const int answer = Asker().Alert(
            nullptr, {QStringLiteral("Tarnvale did not close properly."),
                      QStringLiteral("Recover the %1 tracks it was working on?").arg(journal.tracks.size()),
                      {QStringLiteral("Recover"), QStringLiteral("Discard")}});
        if (answer == Recover)
            tracks = journal.tracks;
    }
    // Whole histories are kept, not just each track's current file, since the earlier and later
    // steps have files of their own.
    QSet<QString> keep;
    for (const Recovered_Track& track : std::as_const(tracks))
        for (const QString& path : track.history)
            keep.insert(path);
    RemoveAllContentInFolder(s_Output_Folder, keep);
    // From here on the journal follows the open documents: the old one has been read.
    connect(&Document_Controller::Instance(), &Document_Controller::Documents_Changed, this,
            [] { Track_Model::Record_Open_Tracks(); });
    // Says nothing after Discard, when missing files no longer matter.
    if (!tracks.isEmpty() && (!journal.readable || !journal.missing.isEmpty())) {
        QStringList names;
        for (const QString& path : journal.missing)
            names << QFileInfo(path).fileName();
        Show_Alert(QStringLiteral("Not everything could be recovered."),
                   journal.readable ? QStringLiteral("These files of the tracks were not found: %1.").arg(names.join(QStringLiteral(", ")))
                                    : QStringLiteral("The recovery journal could not be read: each file that was left "
                                                     "opens as a track of its own."));
    }
    return tracks;
}

// A document still waiting for its first track is used before a new window is made. The search
// starts afresh for each track, since the one before may have filled the waiting document.
void AppDelegate::Open_Recovered(const QList<Recovered_Track>& tracks)
{
    for (const Recovered_Track& track : tracks) {
        Document* waiting = nullptr;
        for (Document* d : Document_Controller::Instance().Documents())
            if (!waiting && d->Waits_For_First_Track())
                waiting = d;
        if (Document* document = waiting ? waiting : Document_Controller::Instance().New_Document())
            document->Take_Recovered_Track(track);
    }
}

void AppDelegate::Open_Handed_Over_Files()
{
    // Set before the loop: otherwise Open_Requested_Files would put each list straight back into
    // the queue. The exchange empties the member, so the loop runs over a list that nothing else
    // can change.
    m_Started = true;
    for (const QStringList& files : std::exchange(m_Handed_Over, {}))
        Open_Requested_Files(files);
}

// Requests that come in before the start-up is finished are queued. An empty list still opens one
// new document, and otherwise each file gets its own. Only the last window is brought to the
// front.
void AppDelegate::Open_Requested_Files(const QStringList& files)
{
    if (!m_Started) {
        m_Handed_Over << files;
        return;
    }
    QList<Document*> opened;
    if (files.isEmpty())
        opened << Document_Controller::Instance().New_Document();
    for (const QString& file : files)
        if (Document* document = Document_Controller::Instance().New_Document()) {
            document->Open_File_When_Ready(file);
            opened << document;
        }
    // The last entry can be null, as the document made for an empty list is added without a check.
    if (!opened.isEmpty() && opened.constLast()) {
        opened.constLast()->raise();
        opened.constLast()->activateWindow();
    }
}

// True means that quitting may go on. Without unexported changes nobody is asked.
bool AppDelegate::Agrees_To_Quit()
{
    QList<Document*> changed;
    QStringList names;
    for (Document* d : Document_Controller::Instance().Documents())
        if (d->Has_Unexported_Changes()) {
            changed << d;
            names << d->Track_Name();
        }
    if (changed.isEmpty())
        return true;
    enum { Export, Quit_Without_Exporting, Cancel };
    const QString message = changed.size() == 1
                                ? QStringLiteral("Export the changes to %1 before quitting?").arg(names.constFirst())
                                : QStringLiteral("Export the changes to %1 tracks before quitting?").arg(changed.size());
    const int answer = Asker().Alert(
        nullptr, {message, QStringLiteral("Not exported: %1.").arg(names.join(QStringLiteral(", "))),
                  {QStringLiteral("Export…"), QStringLiteral("Quit Without Exporting"), QStringLiteral("Cancel")}});
    // Anything but the two named answers counts as Cancel and keeps the editor running.
    if (answer != Export)
        return answer == Quit_Without_Exporting;
    // Each window is exported in turn; one that is not keeps the editor running.
    for (Document* d : std::as_const(changed))
        if (!d->SaveWAVFile())
            return false;
    return true;
}

void AppDelegate::OnMenuQuit()
{
    if (!Agrees_To_Quit())
        return;
    Finish_Normally();
    Terminate_App();
}

// With the journal gone, the next start has no tracks to offer. It is removed while the folder is
// still held, so that it cannot be the journal of an editor that claims the folder next.
void AppDelegate::Finish_Normally()
{
    Recovery_Journal::Remove();
    if (m_Channel)
        m_Channel->Release();
}

void AppDelegate::End_On_Termination_Signals()
{
    m_Termination_Signals = std::make_unique<Termination_Signals>();
    connect(m_Termination_Signals.get(), &Termination_Signals::Received, this, [this](int signalNumber) {
        // Recorded before the loop is told to end, because Exit_After_Main_Loop chooses its path
        // by it.
        m_Ending_Signal = signalNumber;
        Cancel_All_Tool_Runs();
        // exit(), not quit(): quit() would close the windows, and each would ask about its
        // changes and remove its files.
        QCoreApplication::exit(128 + signalNumber);
    });
}

// After a signal the journal is written out and left in place, so that the next start can offer
// the tracks. The status is then 128 plus the signal, 143 for SIGTERM (15), whatever was passed
// in.
void AppDelegate::Exit_After_Main_Loop(int status)
{
    if (m_Ending_Signal == 0)
        Finish_Normally();
    else
        Recovery_Journal::Flush();
    Terminate_App(m_Ending_Signal == 0 ? status : 128 + m_Ending_Signal);
}
