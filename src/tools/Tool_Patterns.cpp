// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Tool_Patterns.h"

#include "tools/Regular_Files.h"
#include "tools/Time_Text.h"
#include "tools/Working_Files.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <sndfile.h>

#include <algorithm>

QStringList Working_Form_Arguments()
{
    return {QStringLiteral("-acodec"), QStringLiteral("pcm_s16le"), QStringLiteral("-ar"), QStringLiteral("44100"),
            QStringLiteral("-ac"), QStringLiteral("2")};
}

QString Source_Report(const QString& path)
{
    return Run_Tool(Tools().s_FFmpeg_Path, {QStringLiteral("-hide_banner"), QStringLiteral("-i"), path}).output;
}

namespace {
bool Has_Mono_Audio(const QString& report)
{
    static const QRegularExpression mono(QStringLiteral("Stream #[^\\n]*: Audio: [^\\n]*, (mono|1 channels)(,|\\s|$)"));
    return mono.match(report).hasMatch();
}
}

void Convert_To_Working_WAV(Tool_Command& command, const QString& source, const QString& sourceReport,
                            const QString& output, qint64 largestBytes)
{
    QStringList arguments{QStringLiteral("-i"), source};
    // ffmpeg's own upmix of one channel pans it at -3 dB on each side.
    if (Has_Mono_Audio(sourceReport))
        arguments << QStringLiteral("-af") << QStringLiteral("pan=stereo|c0=c0|c1=c0");
    command.FFmpeg(arguments + Working_Form_Arguments() +
                   QStringList{QStringLiteral("-fs"), QString::number(std::max<qint64>(largestBytes, 1)), output});
}

void Extract_Segment(Tool_Command& command, const QString& input, const QString& start, const QString& duration,
                     const QString& output)
{
    command.FFmpeg({QStringLiteral("-i"), input, QStringLiteral("-ss"), start, QStringLiteral("-t"), duration, output});
}

void Join_Segments(Tool_Command& command, const QStringList& inputs, const QString& output)
{
    QStringList arguments;
    for (const QString& input : inputs)
        arguments << QStringLiteral("-i") << input;
    // ffmpeg would join a piece cut short (its tool killed, the disk full) without a word,
    // and the track would silently lose audio: no output then, and the command fails.
    if (command.Cancelled() || command.Stops_On_Unreadable(arguments) ||
        !std::all_of(inputs.cbegin(), inputs.cend(), File_Was_Written))
        return;
    arguments << QStringLiteral("-lavfi") << QString::asprintf("concat=n=%d:a=1:v=0", int(inputs.size()));
    arguments << Working_Form_Arguments() << output;
    command.FFmpeg(arguments);
}

QString Media_Duration_Text(const QString& path)
{
    if (!Is_Regular_File(path))
        return {};
    return Duration_Text_From_Report(Source_Report(path));
}

Exact_Length Exact_Length_Of(const QString& path)
{
    const Sound_File_Facts facts = Probe_Sound_File(path);
    if (!facts.readable || facts.sampleRate <= 0)
        return {};
    // Past what 32-bit sizes describe, a WAV header only tells where they wrapped or stopped.
    constexpr qint64 Largest_Described = 0xFFFFFFFFll + 8;
    if ((facts.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && QFileInfo(path).size() > Largest_Described)
        return {0, facts.sampleRate};
    return {qint64(facts.frames), facts.sampleRate};
}

double Exact_Length_Seconds(const QString& path)
{
    return Exact_Length_Of(path).Seconds();
}
