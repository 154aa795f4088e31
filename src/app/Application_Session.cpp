// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's life beside other starts and after a crash: one editor per working
// folder, the recovery of the tracks a crash left, and the questions before quitting.
#include "app/Application.h"

#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Recovery_Journal.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "platform/Instance_Channel.h"
#include "platform/Termination_Signals.h"
#include "tools/File_Identity.h"
#include "tools/Silent_File.h"
#include "tools/Tool_Runner.h"
#include "tools/Working_Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <utility>

namespace {
// A folder itself, not a link to one.
bool Is_Real_Folder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// The selection and play position reach the journal within this time of a change,
// however often the mouse moves them.
constexpr int Journal_Place_Check_ms = 500;

QString Tracks_Text(qsizetype count)
{
    return count == 1 ? QObject::tr("1 track") : QObject::tr("%1 tracks").arg(count);
}

enum class Recovery_Answer { Recover, Discard, Not_Now };

// Only Discard, pressed and confirmed, discards. Escape, the close box and a signal
// (which ends every question) answer neither.
Recovery_Answer Ask_About_Recovery(qsizetype count)
{
    for (;;) {
        enum { Recover, Discard };
        const int answer =
            Asker().Alert(nullptr, {QObject::tr("Tarnvale did not close properly."),
                                    QObject::tr("Recover the %1 it was working on?").arg(Tracks_Text(count)),
                                    {QObject::tr("Recover"), QObject::tr("Discard")},
                                    Recover,
                                    false,
                                    Alert_Kind::Question});
        if (answer != Discard)
            return answer == Recover ? Recovery_Answer::Recover : Recovery_Answer::Not_Now;
        enum { Delete, Cancel };
        const int sure = Asker().Alert(
            nullptr, {QObject::tr("Delete the %1? This cannot be undone.").arg(Tracks_Text(count)),
                      {},
                      {QObject::tr("Delete"), QObject::tr("Cancel")},
                      Cancel,
                      true,
                      Alert_Kind::Question});
        if (sure == Delete)
            return Recovery_Answer::Discard;
        if (sure != Cancel)
            return Recovery_Answer::Not_Now;
    }
}

// "song.wav", then "song (2).wav", … : the first name not taken in the folder.
QString Free_Name(const QString& folder, const QFileInfo& file)
{
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString candidate = QDir(folder).filePath(file.fileName());
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = QDir(folder).filePath(QStringLiteral("%1 (%2)%3").arg(file.completeBaseName()).arg(n).arg(suffix));
    return candidate;
}
}

bool Application::Start_Up()
{
    s_Title_Bar_Text = QStringLiteral("Tarnvale");
    if (!m_Channel && !Claim_Working_Folder()) {
        if (m_Exit_Status == 0 && Is_Real_Folder(s_Output_Folder)) {
            Show_Error(tr("Another Tarnvale works in the folder %1.").arg(s_Output_Folder));
            m_Exit_Status = 1;
        }
        return false;
    }
    if (!Locate_Tools())
        return false;
    // The setup outlives an application that ends before it; a command then asks no one.
    // What a tool run tells is a failure or a loss it found.
    const auto tell = [](const QString& message, const QString& informativeText) {
        Show_Alert(message, informativeText, Alert_Kind::Error);
    };
    Tools() = {s_Output_Folder, s_Sox_Path, s_FFmpeg_Path, tell, [self = QPointer<Application>(this)] {
                   if (self)
                       self->Hold_Working_Folder();
               }};
    const std::optional<QList<Recovered_Track>> recovered = Tracks_To_Recover();
    if (!recovered) {
        // Nothing was decided: the editor ends and leaves every file for the next start.
        if (Ending_By_Signal()) {
            m_Exit_Status = 128 + m_Ending_Signal;
        } else if (m_Channel) {
            m_Channel->Release();
        }
        return false;
    }

    s_Silence_WAV_Path = QStringLiteral("%1/silence.wav").arg(s_Output_Folder);
    s_Silence_WAV_URL = QUrl(QStringLiteral("file://%1/silence.wav").arg(s_Output_Folder));
    // A start with files has no window that waits for silence: File > New makes it then.
    const QList<Document*> documents = Document_Controller::Instance().Documents();
    const bool silenceWanted = documents.isEmpty() || std::any_of(documents.begin(), documents.end(), [](Document* d) {
        return d->Waits_For_First_Track();
    });
    if (silenceWanted && !Make_Silent_File(s_Silence_WAV_Path))
        Show_Error(tr("The silent file that new documents start from could not be written in the working "
                      "folder %1; its disk may be full. New documents start empty until it can be "
                      "written.")
                       .arg(s_Output_Folder));
    u_Current_ID = 0;
    b_Starting = false;
    u_Doc_Index = 0;
    Open_Recovered(*recovered);
    Open_Handed_Over_Files();
    return true;
}

bool Application::Claim_Working_Folder()
{
    if (!Prepare_Working_Folder())
        return false;
    auto channel = std::make_unique<Instance_Channel>();
    if (!channel->Claim(s_Output_Folder))
        return false;
    m_Channel = std::move(channel);
    connect(m_Channel.get(), &Instance_Channel::Files_Requested, this, &Application::Open_Requested_Files);
    return true;
}

Application::Joining Application::Join_Running_Editor(const QStringList& files)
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

void Application::Hold_Working_Folder()
{
    if (!m_Channel || m_Channel->Holds_Lock())
        return;
    if (m_Channel->Claim_Again(s_Output_Folder)) {
        Track_Model::Record_Open_Tracks();
        return;
    }
    // Its journal and lock are another editor's now: this one must neither write them
    // nor remove them at its end. Its tracks' files went with the old folder.
    Show_Error(tr("The working folder %1 was removed while Tarnvale was running, and another Tarnvale "
                  "works in the new one. The files of this Tarnvale's tracks went with the old folder, "
                  "so it ends now.")
                   .arg(s_Output_Folder));
    Terminate_App(1);
}

QStringList Application::Rescue_From_Working_Folder(const QStringList& files, QStringList& notices) const
{
    const QString outside = QFileInfo(s_Output_Folder).absolutePath();
    QStringList opened;
    for (const QString& file : files) {
        const QFileInfo info(file);
        // Wherever the name stands, what counts is where the file really is: in a
        // subfolder, or reached through a link, it would go with the emptying.
        if (!info.isFile() || !Lies_Within(file, s_Output_Folder)) {
            opened << file;
            continue;
        }
        const QString copy = Free_Name(outside, info);
        if (!QFile::copy(info.absoluteFilePath(), copy)) {
            // Nothing has been removed yet; going on would remove it.
            Show_Error(tr("%1 is in the working folder %2, which is emptied at every start, and could "
                          "not be copied out of it. Move it out of that folder, then start Tarnvale "
                          "again.")
                           .arg(info.absoluteFilePath(), s_Output_Folder));
            Terminate_App(1);
        }
        notices << tr("%1 was in the working folder, which is emptied at every start: it was copied to "
                      "%2.")
                       .arg(info.fileName(), copy);
        opened << copy;
    }
    return opened;
}

std::optional<QList<Recovered_Track>> Application::Tracks_To_Recover()
{
    const Journal_Reading journal = Recovery_Journal::Read();
    QList<Recovered_Track> tracks;
    if (!journal.tracks.isEmpty()) {
        switch (Ask_About_Recovery(journal.tracks.size())) {
        case Recovery_Answer::Recover:
            tracks = journal.tracks;
            break;
        case Recovery_Answer::Discard:
            break;
        case Recovery_Answer::Not_Now:
            return std::nullopt;
        }
    }
    QSet<QString> keep;
    for (const Recovered_Track& track : std::as_const(tracks))
        for (const QString& path : track.history)
            keep.insert(path);
    if (!tracks.isEmpty()) {
        // The journal holds what comes back, whole, before anything else is removed.
        Recovery_Journal::Record(tracks);
        Recovery_Journal::Flush();
        keep.insert(Recovery_Journal::Path());
    }
    Empty_Folder(s_Output_Folder, keep);
    if (!tracks.isEmpty() && (!journal.readable || !journal.missing.isEmpty())) {
        QStringList names;
        for (const QString& path : journal.missing)
            names << QFileInfo(path).fileName();
        Show_Alert(tr("Not everything could be recovered."),
                   journal.readable ? tr("These files of the tracks were not found: %1.").arg(names.join(QStringLiteral(", ")))
                                    : tr("The recovery journal could not be read: each file that was left "
                                                     "opens as a track of its own."),
                   Alert_Kind::Warning);
    }
    return tracks;
}

void Application::Open_Recovered(const QList<Recovered_Track>& tracks)
{
    for (const Recovered_Track& track : tracks) {
        Document* waiting = nullptr;
        for (Document* d : Document_Controller::Instance().Documents())
            if (!waiting && d->Waits_For_First_Track())
                waiting = d;
        if (waiting)
            waiting->Show_Recovered_Instead(track);
        Document* document = waiting ? waiting : Document_Controller::Instance().New_Document(First_Track::Recovered(track));
        if (document)
            document->Track().Journal_Until_Loaded(track);
    }
    // From here on the journal follows the open documents; the recovered ones stand in
    // it as they were until each has loaded.
    connect(&Document_Controller::Instance(), &Document_Controller::Documents_Changed, this,
            [] { Track_Model::Record_Open_Tracks(); });
    auto* placeCheck = new QTimer(this);
    connect(placeCheck, &QTimer::timeout, this, [] { Track_Model::Record_Changed_Open_Tracks(); });
    placeCheck->start(Journal_Place_Check_ms);
    Track_Model::Record_Changed_Open_Tracks();
}

void Application::Open_Handed_Over_Files()
{
    m_Started = true;
    for (const QStringList& files : std::exchange(m_Handed_Over, {}))
        Open_Requested_Files(files);
}

void Application::Open_Requested_Files(const QStringList& files)
{
    if (!m_Started) {
        m_Handed_Over << files;
        return;
    }
    QList<Document*> opened;
    if (files.isEmpty())
        opened << Document_Controller::Instance().New_Document();
    for (const QString& file : files)
        if (Document* document = Document_Controller::Instance().New_Document(First_Track::File(file)))
            opened << document;
    if (!opened.isEmpty() && opened.constLast()) {
        opened.constLast()->raise();
        opened.constLast()->activateWindow();
    }
}

bool Application::Agrees_To_Quit()
{
    QList<Document*> changed;
    QStringList names;
    for (Document* d : Document_Controller::Instance().Documents())
        if (d->Track().Has_Unexported_Changes()) {
            changed << d;
            names << d->Track().Track_Name();
        }
    if (changed.isEmpty())
        return true;
    enum { Export, Quit_Without_Exporting, Cancel };
    const QString message = changed.size() == 1
                                ? tr("Export the changes to %1 before quitting?").arg(names.constFirst())
                                : tr("Export the changes to %1 tracks before quitting?").arg(changed.size());
    const int answer = Asker().Alert(
        nullptr, {message, tr("Not exported: %1.").arg(names.join(QStringLiteral(", "))),
                  {tr("Export…"), tr("Quit Without Exporting"), tr("Cancel")},
                  0,
                  true,
                  Alert_Kind::Question});
    if (answer != Export)
        return answer == Quit_Without_Exporting;
    // Each window is exported in turn; one that is not keeps the editor running.
    for (Document* d : std::as_const(changed))
        if (!d->Export_Track())
            return false;
    return true;
}

void Application::OnMenuQuit()
{
    if (!Agrees_To_Quit())
        return;
    Finish_Normally();
    Terminate_App();
}

void Application::Finish_Normally()
{
    Recovery_Journal::Remove();
    if (m_Channel)
        m_Channel->Release();
}

void Application::End_On_Termination_Signals()
{
    m_Termination_Signals = std::make_unique<Termination_Signals>();
    connect(m_Termination_Signals.get(), &Termination_Signals::Received, this, [this](int signalNumber) {
        m_Ending_Signal = signalNumber;
        Cancel_All_Tool_Runs();
        // exit(), not quit(): quit() would close the windows, and each would ask about its
        // changes and remove its files.
        QCoreApplication::exit(128 + signalNumber);
    });
}

void Application::Exit_After_Main_Loop(int status)
{
    if (m_Ending_Signal == 0)
        Finish_Normally();
    else
        Recovery_Journal::Flush();
    Terminate_App(m_Ending_Signal == 0 ? status : 128 + m_Ending_Signal);
}
