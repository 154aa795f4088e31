// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Media_Length.h"

#include "tools/Regular_Files.h"
#include "tools/Tool_Command.h"

#include <QRegularExpression>

namespace {
// An unreadable file leaves `isWAV` as the caller set it, so the caller must start it as false.
double WAV_Length_Seconds(const QString& path, bool& isWAV)
{
    const Sound_File_Facts facts = Probe_Sound_File(path);
    if (!facts.readable)
        return 0;
    const int major = facts.format & SF_FORMAT_TYPEMASK;
    isWAV = major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
    // 441000 frames at 44100 Hz give 10 s; the cast keeps fractions of a second.
    return isWAV && facts.sampleRate > 0 ? double(facts.frames) / facts.sampleRate : 0;
}

// The time of ffmpeg's last progress report, which a decoding run ends with.
double Decoded_Seconds(const QString& report)
{
    static const QRegularExpression time(QStringLiteral("time=(\\d+):(\\d\\d):(\\d\\d(?:\\.\\d+)?)"));
    double seconds = 0;
    // Each match overwrites the one before, so the last time stands: "time=01:02:03.50" gives
    // 3723.5. Without a match the result is 0.
    for (const QRegularExpressionMatch& match : time.globalMatch(report))
        seconds = match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 +
                  match.captured(3).toDouble();
    return seconds;
}
}

double Playable_Length_Seconds(Tool_Command& command, const QString& path)
{
    bool isWAV = false;
    const double wavSeconds = WAV_Length_Seconds(path, isWAV);
    // The kind of file decides, not the length: a WAV without frames returns 0 here and is not
    // decoded.
    if (isWAV)
        return wavSeconds;
    // Pictures and video are left out, as only the audio's length counts. A cancelled run may
    // report just the time it reached, so the caller has to check for that.
    return Decoded_Seconds(command.FFmpeg({QStringLiteral("-nostats"), QStringLiteral("-i"), path, QStringLiteral("-vn"),
                                           QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")}));
}

bool Report_Says_No_Space(const QString& report)
{
    // ffmpeg and sox name the system's errors in its own words.
    for (const char* error : {"No space left on device", "Disk quota exceeded", "File too large"})
        if (report.contains(QLatin1String(error), Qt::CaseInsensitive))
            return true;
    return false;
}

// Unlike the check above, this one heeds upper and lower case.
bool Report_Says_Unknown_Format(const QString& report)
{
    // Older and newer ffmpeg word it differently.
    for (const char* error : {"Unable to find a suitable output format", "Unable to choose an output format"})
        if (report.contains(QLatin1String(error)))
            return true;
    return false;
}
