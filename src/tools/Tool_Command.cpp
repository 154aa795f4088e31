#include "tools/Tool_Command.h"

#include "tools/Working_Files.h"

Tool_Command::Tool_Command()
    : m_T(Unique_Timestamp())
{
    m_Started.start();
}

Tool_Command::~Tool_Command()
{
    for (const QString& path : m_Temporaries)
        Remove_Working_File(path);
}

QString Tool_Command::Output(const QString& suffix)
{
    const QString path = Working_File_Name(m_T, suffix);
    Remove_Working_File(path);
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
}

QString Tool_Command::Sox(const QStringList& arguments)
{
    return Run(Tools().sSoxPath, arguments);
}

QString Tool_Command::FFmpeg(const QStringList& arguments)
{
    return Run(Tools().sFFmpegPath, arguments);
}

QString Tool_Command::Run(const QString& program, const QStringList& arguments)
{
    if (m_Cancelled)
        return {};
    const Tool_Result result = Run_Tool(program, arguments, Progress_Delay_ms - int(m_Started.elapsed()));
    m_Cancelled = result.cancelled;
    m_Tools_Started = m_Tools_Started && result.started;
    return result.output;
}
