#include "tools/Tool_Patterns.h"

#include "tools/Time_Text.h"
#include "tools/Working_Files.h"

#include <QFile>
#include <QFileInfo>
#include <sndfile.h>

#include <algorithm>

QStringList Working_Form_Arguments()
{
    return {QStringLiteral("-acodec"), QStringLiteral("pcm_s16le"), QStringLiteral("-ar"), QStringLiteral("44100"),
            QStringLiteral("-ac"), QStringLiteral("2")};
}

void Convert_To_Working_WAV(Tool_Command& command, const QString& source, const QString& output)
{
    command.FFmpeg(QStringList{QStringLiteral("-i"), source} + Working_Form_Arguments() + QStringList{output});
}

void Extract_Segment(Tool_Command& command, const QString& input, const QString& start, const QString& duration,
                     const QString& output)
{
    command.FFmpeg({QStringLiteral("-i"), input, QStringLiteral("-ss"), start, QStringLiteral("-t"), duration, output});
}

void Join_Segments(Tool_Command& command, const QStringList& inputs, const QString& output)
{
    // ffmpeg would join a piece cut short (its tool killed, the disk full) without a word,
    // and the track would silently lose audio: no output then, and the command fails.
    if (!std::all_of(inputs.cbegin(), inputs.cend(), File_Was_Written))
        return;
    QStringList arguments;
    for (const QString& input : inputs)
        arguments << QStringLiteral("-i") << input;
    arguments << QStringLiteral("-lavfi") << QString::asprintf("concat=n=%d:a=1:v=0", int(inputs.size()));
    arguments << Working_Form_Arguments() << output;
    command.FFmpeg(arguments);
}

QString GetMediaFileDuration(const QString& path)
{
    const Tool_Result probe = Run_Tool(Tools().sFFmpegPath, {QStringLiteral("-i"), path});
    return Duration_Text_From_Report(probe.output);
}

double Exact_Length_Seconds(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return 0;
    sf_close(file);
    // Past what 32-bit sizes describe, a WAV header only tells where they wrapped or stopped.
    constexpr qint64 Largest_Described = 0xFFFFFFFFll + 8;
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && QFileInfo(path).size() > Largest_Described)
        return 0;
    return info.samplerate > 0 ? static_cast<double>(info.frames) / info.samplerate : 0;
}
