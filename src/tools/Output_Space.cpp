// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Output_Space.h"

#include "tools/Path_Text.h"
#include "tools/Room_Maker.h"
#include "tools/Running_Command.h"
#include "tools/Time_Text.h"
#include "tools/Working_Files.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>

#include <cmath>

namespace {
// The plain PCM header: 12 bytes for RIFF, 24 for the format chunk and 8 before the data.
constexpr qint64 Header_Bytes = 44;

// "6 h 45 min", "3 min 20 s" or "12 s": whole units, as a person says a length.
QString Length_Text(double seconds)
{
    // Fractions are cut off, not rounded, and a negative length counts as 0. From an hour on the
    // seconds are dropped: 24347 s reads "6 h 45 min".
    const qint64 whole = qint64(std::max(0.0, seconds));
    if (whole >= 3600)
        return QObject::tr("%1 h %2 min").arg(whole / 3600).arg(whole % 3600 / 60);
    if (whole >= 60)
        return QObject::tr("%1 min %2 s").arg(whole / 60).arg(whole % 60);
    return QObject::tr("%1 s").arg(whole);
}

// Less free than this after a write failed: the disk was full, whatever the reserve.
constexpr qint64 Nearly_Full_Bytes = 1024 * 1024;

// What frees room. Undoing frees nothing (redo keeps its files); closing a window removes
// its track's files.
QString Room_Advice_Text()
{
    return QLatin1Char(' ') +
           QObject::tr("To make room, delete or move files on the disk that holds the working folder %1, or close "
                       "the windows of tracks you no longer need (closing removes their files from the working "
                       "folder), then try again.")
               .arg(Path_As_Read(Tools().s_Output_Folder));
}

// What follows a refusal for want of room: the command it stopped, and what frees room.
QString Making_Room_Text()
{
    const QString command = Running_Command::Name();
    const QString stopped = command.isEmpty() ? QObject::tr("Nothing was changed.")
                                              : QObject::tr("%1 was not run, and nothing was changed.").arg(command);
    return QLatin1Char(' ') + stopped + Room_Advice_Text();
}

qint64 Free_Bytes_Now()
{
    // The reading function may be unset. The result is then -1, as for an unreadable file system,
    // and callers take a negative value as unknown, not as full.
    const Output_Limits& limits = Limits();
    return limits.freeBytes ? limits.freeBytes(Tools().s_Output_Folder) : -1;
}

bool Is_RIFF(const QString& path)
{
    // The bytes are compared only after all four were read. An RF64 file starts with other
    // letters, so it does not count as RIFF.
    QFile file(path);
    char magic[4];
    return file.open(QIODevice::ReadOnly) && file.read(magic, 4) == 4 && QByteArray(magic, 4) == "RIFF";
}
}

qint64 Working_WAV_Bytes(double seconds, const Working_Form& form)
{
    // Written this way round so that NaN is caught along with zero and negative lengths.
    if (!(seconds > 0))
        return Header_Bytes;
    // A partial frame is counted as a whole one. One second in the standard form is 44 + 44100 * 4
    // = 176444 bytes.
    return Header_Bytes + qint64(std::ceil(seconds * form.rate)) * form.Bytes_Per_Frame();
}

// An empty text means the command may run, which is also the answer for a length that is unknown
// or zero. The size limit comes before the disk, since freeing room cannot help a track that is
// too long.
QString Output_Refusal(double seconds, double alongside, const Working_Form& form)
{
    if (!(seconds > 0))
        return {};
    const Output_Limits& limits = Limits();
    const qint64 bytes = Working_WAV_Bytes(seconds, form);
    if (bytes > limits.largestWavBytes)
        return QObject::tr("The track would last %1, longer than %2, the longest track Tarnvale can edit.")
            .arg(Length_Text(seconds), Longest_Track_Text(form));
    // `alongside` is the length of a second file that takes up room at the same time, in the same
    // form and with its own header.
    const qint64 needed = bytes + (alongside > 0 ? Working_WAV_Bytes(alongside, form) : 0);
    qint64 available = Free_Bytes_Now();
    // Asks only for the shortfall: 300 MiB needed, 200 in reserve and 400 free make 100 MiB to
    // clear. The free space is then read again, so the decision below rests on what is really
    // there.
    if (available >= 0 && available - needed < limits.reserveBytes &&
        Room_Maker::Make_Room(needed + limits.reserveBytes - available))
        available = Free_Bytes_Now();
    if (available >= 0 && available - needed < limits.reserveBytes)
        return QObject::tr("This needs %1 of free space in the working folder and %2 must stay free, "
                           "but only %3 are free.")
            .arg(File_Size_Text(quint64(needed)).trimmed(), File_Size_Text(quint64(limits.reserveBytes)).trimmed(),
                 File_Size_Text(quint64(available)).trimmed()) +
               Making_Room_Text();
    return {};
}

QString Filled_Disk_Refusal()
{
    // Judges by the space left now, not by the tool's report. The larger of the two bounds counts,
    // so a tiny reserve still lets a nearly full disk be recognised.
    const qint64 available = Free_Bytes_Now();
    if (available < 0 || available >= std::max(Limits().reserveBytes, Nearly_Full_Bytes))
        return {};
    return QObject::tr("The disk that holds the working folder filled up while the command wrote, so the track is "
                       "unchanged.") +
           Room_Advice_Text();
}

Conversion_Bound Conversion_Bound_Now()
{
    const Output_Limits& limits = Limits();
    const qint64 available = Free_Bytes_Now();
    const qint64 room = available - limits.reserveBytes;
    // With unknown free space, or plenty of it, the WAV size limit is the bound. Otherwise 1024
    // MiB free and a reserve of 200 allow 824 MiB.
    if (available < 0 || room >= limits.largestWavBytes)
        return {limits.largestWavBytes, false};
    // When less than the reserve is free already, the bound is 0 and not negative.
    return {std::max<qint64>(room, 0), true};
}

QString Out_Of_Room_Refusal(const Conversion_Bound& bound, qint64 writtenBytes, double announcedSeconds,
                            const Working_Form& form)
{
    // Speaks up only for a conversion that reached a bound set by free space; one that met the WAV
    // size limit gets an empty text here.
    if (!bound.byFreeSpace || writtenBytes < bound.bytes)
        return {};
    // The length comes from the bytes written less the header: 17640044 bytes in the standard form
    // are 100 s, shown as "1 min 40 s".
    const QString stopped =
        QObject::tr("its conversion was stopped after %1, when the working folder had no more room than the %2 "
                       "that must stay free.")
            .arg(Length_Text(double(std::max<qint64>(writtenBytes - Header_Bytes, 0)) / form.Bytes_Per_Second()),
                 File_Size_Text(quint64(Limits().reserveBytes)).trimmed());
    if (announcedSeconds > 0)
        return QObject::tr("It announces %1 of audio but holds more: %2").arg(Length_Text(announcedSeconds), stopped);
    return QObject::tr("It holds more audio than the working folder has room for: %1").arg(stopped);
}

bool Exceeds_Working_Form(const QString& path)
{
    // The size is checked first, so a file within the limit is never opened.
    return QFileInfo(path).size() > Limits().largestWavBytes && Is_RIFF(path);
}

qint64 Longest_Track_Frames(const Working_Form& form)
{
    // Rounds down to whole frames: the default limit holds 1073741812 frames of 4 bytes. A limit
    // below the header's size gives 0.
    return std::max<qint64>(0, Limits().largestWavBytes - Header_Bytes) / form.Bytes_Per_Frame();
}

QString Longest_Track_Text(const Working_Form& form)
{
    // A limit below the header's size makes this negative, which Length_Text shows as 0 s.
    return Length_Text(double(Limits().largestWavBytes - Header_Bytes) / double(form.Bytes_Per_Second()));
}

QString Too_Long_Refusal(const Working_Form& form)
{
    return QObject::tr("The audio is longer than %1, the longest track Tarnvale can edit.")
        .arg(Longest_Track_Text(form));
}

double Seconds_From_Duration_Text(const QString& durationText)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+):(\\d{2}):(\\d{2}(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = pattern.match(durationText);
    // -1 tells a text without a time, such as "N/A", from a real length of 0. Text after the time
    // is ignored: "01:02:03.5, start" gives 3723.5.
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 + match.captured(3).toDouble();
}
