// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "app/Document_Controller.h"
#include "app/Document.h"
#include "mixer/Window_Multiple_Tracks.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "platform/Instance_Channel.h"
#include "platform/Termination_Signals.h"
#include "tools/File_Identity.h"
#include "tools/File_Remover.h"
#include "tools/Folder_Emptying.h"
#include "tools/Path_Text.h"
#include "tools/Silent_File.h"
#include "tools/Tool_Runner.h"
#include "tools/Working_Files.h"
#include "views/Waveform_Plot.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// sox and ffmpeg: one installed beside the program first, then the PATH.
QString Find_Tool(const QString& name)
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../libexec/tarnvale/") + name;
    const QFileInfo info(beside);
    if (info.isFile() && info.isExecutable())
        return info.canonicalFilePath();
    return QStandardPaths::findExecutable(name);
}

// A start that cannot go on says why in an alert and on the terminal it was started from.
void Tell_Start_Up_Failure(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    Show_Error(text);
}

// The system's words for an error number, as they read inside a sentence.
QString Reason_Of(int error)
{
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
}

// Makes the folder and every missing one above it. Empty when it stands; otherwise why
// the call that failed did, as the system words it ("read-only file system").
QString Make_Folder(const QString& path)
{
    QString made;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        made += QLatin1Char('/') + part;
        // A file on the way makes the next step fail, and the system says why.
        if (QFileInfo::exists(made))
            continue;
        if (::mkdir(QFile::encodeName(made).constData(), 0777) != 0 && errno != EEXIST)
            return Reason_Of(errno);
    }
    return QFileInfo(path).isDir() ? QString() : Reason_Of(ENOTDIR);
}
}

Application* Application::s_Instance = nullptr;

Application& Application::Instance()
{
    return *s_Instance;
}

void Application::Begin_Start_Up()
{
    b_Starting = true;
    u_Doc_Index = 0;
}

bool Application::Prepare_Working_Folder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    s_Output_Folder = QDir::cleanPath(documents + QStringLiteral("/Tarnvale/"));
    const QFileInfo folder(s_Output_Folder);
    // Start-up empties the folder: through a link it would empty whatever the link names.
    if (folder.isSymLink()) {
        Tell_Start_Up_Failure(tr("The working folder %1 is a symbolic link. Tarnvale empties its "
                                             "working folder at every start, so it only works in a real folder: "
                                             "remove the link, then start Tarnvale again.")
                                  .arg(s_Output_Folder));
        m_Exit_Status = 1;
        return false;
    }
    if (folder.exists() && !folder.isDir()) {
        Tell_Start_Up_Failure(tr("A file stands where the working folder %1 must be. Move or rename "
                                             "that file, then start Tarnvale again.")
                                  .arg(s_Output_Folder));
        m_Exit_Status = 1;
        return false;
    }
    if (folder.exists())
        return true;
    if (const QString reason = Make_Folder(s_Output_Folder); !reason.isEmpty()) {
        Tell_Start_Up_Failure(tr("Tarnvale cannot create its working folder %1: %2. It keeps the tracks it edits "
                                 "there and cannot start without it. Make %3 a folder you can write in, then start "
                                 "Tarnvale again.")
                                  .arg(Path_As_Read(s_Output_Folder), reason, Path_As_Read(documents)));
        m_Exit_Status = 1;
        return false;
    }
    return true;
}

bool Application::Locate_Tools()
{
    s_Sox_Path = Find_Tool(QStringLiteral("sox"));
    s_FFmpeg_Path = Find_Tool(QStringLiteral("ffmpeg"));
    const struct {
        const QString& path;
        const char* name;
        const char* packages;
    } needed[] = {{s_Sox_Path, "sox", "sox libsox-fmt-all"}, {s_FFmpeg_Path, "ffmpeg", "ffmpeg"}};
    for (const auto& tool : needed) {
        if (tool.path.isEmpty()) {
            Tell_Start_Up_Failure(tr("The program %1 was not found. Install it (sudo apt-get install "
                                                 "%2), then start Tarnvale again.")
                                      .arg(QLatin1String(tool.name), QLatin1String(tool.packages)));
            m_Exit_Status = 1;
            return false;
        }
    }
    return true;
}

void Application::Empty_Folder(const QString& path, const QSet<QString>& keep)
{
    // Checked again here, not only at the start: the folder may have been swapped for a
    // link while a question was open. The handle is the folder itself from here on.
    const Folder_Handle folder(path);
    if (!folder.Is_Open()) {
        Tell_Start_Up_Failure(tr("The working folder %1 is no longer a real folder (a symbolic link "
                                             "or a file took its place), so Tarnvale did not empty it and does not "
                                             "work in it. Put the folder back, then start Tarnvale again.")
                                  .arg(path));
        Terminate_App(1);
    }
    QSet<File_Identity> kept{Identity_Of(QDir(path).filePath(Instance_Channel::Lock_File_Name()))};
    for (const QString& file : keep)
        kept.insert(Identity_Of(file));
    for (const QString& name : Empty_Opened_Folder(folder, kept))
        qWarning("oops: %s", qPrintable(QStringLiteral("could not remove %1").arg(QDir(path).filePath(name))));
}

void Application::OnMenuMixer()
{
    if (Window_Multiple_Tracks::Open_Tracks().size() < 2)
        return Show_Error(tr("You need more than one audio track to be able to open the mixer."));
    Window_Multiple_Tracks mixer;
    Asker().Run_Dialog(mixer);
    if (!mixer.bOK)
        return;
    Open_Generated_Documents({s_Mixed_WAV_File}, First_Track::Mix_Colour());
}

void Application::OnMenuNew()
{
    Document_Controller::Instance().New_Document();
}

void Application::OnMenuOpen()
{
    Document_Controller::Instance().New_Document(First_Track::Chosen_File());
}

void Application::Terminate_App(int status)
{
    // The files removed last are gone from the disk too once the editor has ended.
    Wait_For_File_Removals();
    std::fflush(nullptr);
    ::_exit(status);
}

void Application::OnMenuAppHomePage() { QDesktopServices::openUrl(QUrl(QStringLiteral(TARNVALE_URL_HOME))); }
void Application::OnMenuCompanyHomePage() { QDesktopServices::openUrl(QUrl(QStringLiteral(TARNVALE_URL_COMPANY))); }
void Application::OnMenuPrivacyPolicy() { QDesktopServices::openUrl(QUrl(QStringLiteral(TARNVALE_URL_PRIVACY))); }
void Application::OnMenuSubmitTicket() { QDesktopServices::openUrl(QUrl(QStringLiteral(TARNVALE_URL_SUPPORT))); }

void Application::Open_Generated_Documents(const QStringList& paths, const QColor& colour)
{
    array_Pre_Generated_Docs = paths;
    // Entries an open document already shows are refreshed there; the new documents
    // take exactly the others, so the queue is narrowed to them before they are made.
    QStringList waiting;
    for (const QString& entry : std::as_const(array_Pre_Generated_Docs)) {
        Document* shown = nullptr;
        for (Document* d : Document_Controller::Instance().Documents())
            if (d->Track().Current_File() == entry)
                shown = d;
        if (shown)
            shown->Reload_Track(colour);
        else
            waiting << entry;
    }
    array_Pre_Generated_Docs = waiting;
    // Each new document is made for its entry, so the order in which their deferred
    // steps run cannot change which document shows which file.
    for (const QString& entry : std::as_const(waiting))
        Document_Controller::Instance().New_Document(First_Track::Part(entry, colour));
}

bool Application::File_Still_Named(const QString& name, const Track_Model* except) const
{
    // Working files are named by the working folder's own spelling; any other that
    // reaches the same file is asked about under it.
    const QString own = Working_Folder_Spelling(name);
    const QString& path = own.isEmpty() ? name : own;
    if (path == s_Silence_WAV_Path || path == s_Copied_WAV_File || path == s_Mixed_WAV_File ||
        array_Pre_Generated_Docs.contains(path))
        return true;
    for (const Track_Model* track : Document_Tracks())
        if (track != except && (track->History().contains(path) || track->Current_File() == path))
            return true;
    return false;
}

QList<Track_Model*> Application::Document_Tracks()
{
    QList<Track_Model*> tracks;
    for (Document* d : Document_Controller::Instance().Documents())
        tracks << &d->Track();
    return tracks;
}

// Each split replaces the whole queue; the new documents take the parts in order.
void Application::Open_Generated_Documents(const QStringList& paths, const Track_Model& source)
{
    QColor colour = First_Track::Mix_Colour();
    for (const Document* d : Document_Controller::Instance().Documents())
        if (&d->Track() == &source)
            colour = d->Waveform_Colour();
    Open_Generated_Documents(paths, colour);
}

void Application::Open_In_New_Documents(const QStringList& paths)
{
    for (const QString& path : paths)
        Document_Controller::Instance().New_Document(First_Track::File(path));
}
