// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Tool_Command.h"

#include "tools/Regular_Files.h"
#include "tools/Working_Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Runs external tools for one command and keeps track of the files it names. Construction restores
// the working folder if it is gone, then takes the timestamp that the file names are built from.
// Sox, FFmpeg and Copy all go through Run, which checks the arguments first and keeps cancellation
// and failed starts in two flags. Temporaries are listed among the named files too, but the
// destructor removes only the temporaries.
void Tell(const QString& message, const QString& informativeText)
{
    if (Tools().tell)
        Tools().tell(message, informativeText);
}

// True when the folder was gone and has been made again.
bool Make_Working_Folder_Again_If_Gone()
{
    const QString folder = Tools().s_Output_Folder;
    const QFileInfo info(folder);
    // A dangling link does not exist for QFileInfo, so isSymLink is asked as well and such a link
    // is left alone. mkpath comes last and runs only when the folder is really gone.
    return !folder.isEmpty() && !info.exists() && !info.isSymLink() && QDir().mkpath(folder);
}
}

Tool_Command::Tool_Command()
{
    const bool madeAgain = Make_Working_Folder_Again_If_Gone();
    // The lock may have gone with the folder, and without it a later start would work
    // beside this editor; it is taken again before anything is said or written.
    if (Tools().hold_folder)
        Tools().hold_folder();
    if (madeAgain)
        Tell(QObject::tr("The working folder was made again."),
             QObject::tr("The folder %1 was removed while Tarnvale was running and has been made again. The "
                         "files of the tracks that were in it are gone.")
                 .arg(Tools().s_Output_Folder));
    // The timer starts after any notice above, so time spent there does not use up the progress
    // window's delay.
    m_T = Unique_Timestamp();
    m_Started.start();
}

Tool_Command::~Tool_Command()
{
    Remove_Temporaries();
}

void Tool_Command::Remove_Temporaries()
{
    for (const QString& path : std::as_const(m_Temporaries))
        Remove_Working_File(path);
    // Emptying the list keeps a later call, the destructor's at the latest, from removing the same
    // paths again.
    m_Temporaries.clear();
}

void Tool_Command::Remove_Own_Files()
{
    Remove_Temporaries();
    for (const QString& path : std::as_const(m_Named))
        Remove_Working_File(path);
}

QString Tool_Command::Output(const QString& suffix)
{
    const QString path = Working_File_Name(m_T, suffix);
    Remove_Working_File(path);
    m_Named << path;
    return path;
}

QString Tool_Command::Temporary(const QString& suffix)
{
    const QString path = Output(suffix);
    m_Temporaries << path;
    return path;
}

void Tool_Command::Remove_When_Done(const QString& path)
{
    m_Temporaries << path;
    // Listed as named too, so a later run may take it after "-i" without being stopped when it is
    // missing.
    m_Named << path;
}

QString Tool_Command::Sox(const QStringList& arguments)
{
    return Run(Tools().s_Sox_Path, arguments);
}

QString Tool_Command::FFmpeg(const QStringList& arguments)
{
    return Run(Tools().s_FFmpeg_Path, arguments);
}

void Tool_Command::Copy(const QString& source, const QString& output)
{
    static const QString copy = QStandardPaths::findExecutable(QStringLiteral("cp"));
    Run(copy, {QStringLiteral("--reflink=auto"), QStringLiteral("--"), source, output});
}

bool Tool_Command::Stops_On_Unreadable(const QStringList& arguments)
{
    // The closing slash keeps a sibling out: with the folder /work, /work2/a.wav does not count as
    // inside.
    const QString inside = Tools().s_Output_Folder + QLatin1Char('/');
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& path = arguments[i];
        if (!path.startsWith(inside) || Is_Regular_File(path))
            continue;
        // Whatever stands there is never handed to a tool; a name that is missing is an
        // output, unless ffmpeg is to read it.
        const bool read = i > 0 && arguments[i - 1] == QLatin1String("-i") && !m_Named.contains(path);
        // The link test stands apart because exists follows links: a dangling one would otherwise
        // pass for an output not yet written.
        if (read || QFileInfo(path).isSymLink() || QFileInfo::exists(path)) {
            m_Cancelled = true;
            Remove_Own_Files();
            Tell(QObject::tr("Error"),
                 Unreadable_File_Sentence(path) + QObject::tr(" The command was stopped, and nothing was changed."));
            return true;
        }
    }
    return false;
}

QString Tool_Command::Run(const QString& program, const QStringList& arguments)
{
    // The flag is tested first, so a command already stopped does not tell the user again.
    if (m_Cancelled || Stops_On_Unreadable(arguments))
        return {};
    // Only the rest of the delay is passed on: 400 ms into the command, a delay of 1000 would
    // leave 600.
    const Tool_Result result = Run_Tool(program, arguments, Progress_Delay_ms - int(m_Started.elapsed()));
    m_Cancelled = result.cancelled;
    m_Tools_Started = m_Tools_Started && result.started;
    return result.output;
}
