// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Silence_Detection.h"

#include "tools/Regular_Files.h"
#include "tools/Tool_Command.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
// The detection names its times with six significant digits, only to a tenth of a second in
// a long track; the frames it marks carry exact sample positions instead. Frames of a
// hundredth of a second bound each event to that.
int Frame_Samples(int sampleRate)
{
    return std::max(1, sampleRate / 100);
}

// The time of ffmpeg's last progress report, which a run that read the whole file ends with.
double Seconds_Read(const QString& report)
{
    static const QRegularExpression time(QStringLiteral("time=(\\d+):(\\d\\d):(\\d\\d(?:\\.\\d+)?)"));
    double seconds = -1;
    for (const QRegularExpressionMatch& match : time.globalMatch(report))
        seconds = match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 +
                  match.captured(3).toDouble();
    return seconds;
}
}

std::optional<QList<Sample_Stretch>> Sounding_Stretches(Tool_Command& command, const QString& path,
                                                       double silenceSeconds, int thresholdPercent)
{
    const Sound_File_Facts facts = Probe_Sound_File(path);
    if (!facts.readable || facts.sampleRate <= 0)
        return std::nullopt;
    const int frame = Frame_Samples(facts.sampleRate);
    // As the filter counts it: a silence is reported once it has lasted this many samples.
    const QString duration = QString::asprintf("%.2f", silenceSeconds);
    const qint64 notice = std::llround(duration.toDouble() * facts.sampleRate);
    // The file is read between two silences of that length, so that a silence at either
    // end is one, however short: no part begins or ends with it. Positions are counted
    // from the start of the first.
    const QString filter = QStringLiteral("adelay=delays=%1S:all=1,apad=pad_len=%1,asetnsamples=n=%2:p=0,"
                                          "silencedetect=noise=%3:d=%4,ametadata=mode=print")
                               .arg(notice)
                               .arg(frame)
                               .arg(QString::number(thresholdPercent / 100.0), duration);
    const QString report = command.FFmpeg({QStringLiteral("-nostats"), QStringLiteral("-i"), path,
                                           QStringLiteral("-af"), filter, QStringLiteral("-f"),
                                           QStringLiteral("null"), QStringLiteral("-")});
    const double secondsToRead = double(facts.frames + 2 * notice) / facts.sampleRate;
    if (command.Cancelled() || Seconds_Read(report) < secondsToRead - 0.02)
        return std::nullopt;
    const auto inFile = [&facts, notice](qint64 position) {
        return std::clamp<qint64>(position - notice, 0, facts.frames);
    };

    // Each marked frame's line comes first ("frame:… pts:…"), then the events it carries.
    static const QRegularExpression line(QStringLiteral("pts:\\s*(-?\\d+)|lavfi\\.silence_(start|end)="));
    QList<Sample_Stretch> stretches;
    qint64 framePosition = 0;
    qint64 soundFrom = 0;   // where the stretch under way began
    bool sounding = false;
    for (const QRegularExpressionMatch& match : line.globalMatch(report)) {
        if (match.hasCaptured(1)) {
            framePosition = match.captured(1).toLongLong();
        } else if (match.captured(2) == QLatin1String("end")) {
            // The first sound lies in this frame.
            soundFrom = framePosition;
            sounding = true;
        } else if (sounding) {
            // The frame holds the silence's `notice`-th sample, so the silence began in
            // the frame's width before that; a sound that may not have begun is none.
            const qint64 earliest = framePosition - notice + 1;
            if (earliest > soundFrom)
                stretches << Sample_Stretch{inFile(soundFrom), inFile(earliest - 1 + frame)};
            sounding = false;
        }
    }
    return stretches;
}
