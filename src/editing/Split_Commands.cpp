// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "editing/Window_Split_Silence.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {
struct Piece {
    QString start;
    QString duration;
};

struct Silence_Limits {
    float minimum;
    float maximum;
    quint64 threshold;
};

QString Base_Name(const Track_Model& track)
{
    return QFileInfo(track.s_WAV_File_Path).completeBaseName();
}

QString Fixed_Part(const QString& folder, const QString& base, int n)
{
    return QStringLiteral("%1/%2_PART_%3.wav").arg(folder, base).arg(n);
}

QString Numbered_Part(const QString& folder, const QString& base, int n)
{
    return folder + QLatin1Char('/') + base + QStringLiteral("_PART_") + QString::asprintf("%03d", n) +
           QStringLiteral(".wav");
}

using Part_Name = QString (*)(const QString& folder, const QString& base, int n);

// A name is free when no file has it and nothing still names it, not even a file that is gone.
bool Name_Is_Free(const Document_Host& host, const QString& path)
{
    return !QFileInfo::exists(path) && !host.Is_Named(path, nullptr);
}

// Names for `count` parts, numbered one after another from the lowest number at which all
// are free, so a split never replaces a file and its parts keep together.
QStringList Free_Part_Names(const Document_Host& host, Part_Name name, const QString& folder, const QString& base,
                            qsizetype count)
{
    for (int first = 1;; ++first) {
        QStringList names;
        for (int n = first; names.size() < count && Name_Is_Free(host, name(folder, base, n)); ++n)
            names << name(folder, base, n);
        if (names.size() == count)
            return names;
    }
}

void Remove_Files(const QStringList& paths)
{
    for (const QString& path : paths)
        Remove_Working_File(path);
}

void Show_Split_Failure()
{
    Show_Error(QStringLiteral("The track could not be split: a part could not be written."));
}

void Split_Into(const Track_Model& track, const QList<Piece>& pieces)
{
    // The parts together hold the whole track.
    if (Refused(Output_Refusal(track.Track_Length())))
        return;
    const QStringList parts =
        Free_Part_Names(track.Host(), Fixed_Part, Tools().s_Output_Folder, Base_Name(track), pieces.size());
    Tool_Command command;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        Extract_Segment(command, track.s_WAV_File_Path, pieces[i].start, pieces[i].duration, parts[i]);
    const bool written = std::all_of(parts.cbegin(), parts.cend(), File_Was_Written);
    if (command.Cancelled() || !written) {
        // The names were free, so whatever lies there now is this split's own.
        Remove_Files(parts);
        if (!command.Cancelled())
            Show_Split_Failure();
        return;
    }
    track.Host().Show_Generated(parts, track);
}

// The numbered parts of earlier splits on silence of the same file.
QFileInfoList Numbered_Parts(const QString& folder, const QString& base)
{
    const QRegularExpression numbered(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(base) + QStringLiteral("_PART_\\d{3,}\\.wav")));
    QFileInfoList found;
    const QFileInfoList entries = QDir(folder).entryInfoList({base + QStringLiteral("_PART_*.wav")}, QDir::Files,
                                                             QDir::Name);
    for (const QFileInfo& entry : entries)
        if (numbered.match(entry.fileName()).hasMatch())
            found << entry;
    return found;
}

// Earlier parts that nothing names any more go, so that this split's parts take the first
// numbers; those still in use stay as they are.
void Remove_Unused_Parts(const Document_Host& host, const QString& folder, const QString& base)
{
    for (const QFileInfo& old : Numbered_Parts(folder, base))
        if (!host.Is_Named(old.filePath(), nullptr))
            Remove_Working_File(old.filePath());
}

// sox starts a new file, numbered from 001, after each long silence.
void Run_Silence_Split(Tool_Command& command, const QString& input, const QString& output,
                       const Silence_Limits& limits)
{
    const QString level = QString::asprintf("%d%%", int(limits.threshold));
    command.Sox({input, output, QStringLiteral("silence"), QStringLiteral("1"),
                 QString::asprintf("%.2f", limits.minimum), level, QStringLiteral("1"),
                 QString::asprintf("%.2f", limits.maximum), level, QStringLiteral(":"), QStringLiteral("newfile"),
                 QStringLiteral(":"), QStringLiteral("restart")});
}

// The parts sox wrote as "part001.wav", … in `folder`, in number order, without the empty
// one it ends with when the track ends in silence.
QStringList Sounds_Written(const QDir& folder)
{
    QStringList sounds;
    for (int n = 1;; ++n) {
        const QString part = folder.filePath(QString::asprintf("part%03d.wav", n));
        if (!QFileInfo::exists(part))
            return sounds;
        if (Exact_Length_Seconds(part) > 0)
            sounds << part;
    }
}

// Moves the parts to free names beside the track; none stays moved when one cannot be.
QStringList Move_To_Free_Names(const Document_Host& host, const QStringList& sounds, const QString& folder,
                               const QString& base)
{
    const QStringList names = Free_Part_Names(host, Numbered_Part, folder, base, sounds.size());
    QStringList moved;
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        if (!QFile::rename(sounds[i], names[i])) {
            Remove_Files(moved);
            return {};
        }
        moved << names[i];
    }
    return moved;
}
}

void OnPopupSplit2PartsCurrentPosition(Track_Model& track)
{
    if (!track.b_Audio_Loaded)
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Split_Into(track, {{QStringLiteral("0"), cut.sCurrentPosition},
                       {cut.sCurrentPosition, cut.sDurationSegmentAfterCurrentPosition}});
}

void OnPopupSplit3PartsBeforeSelectionAfter(Track_Model& track)
{
    if (!track.b_Audio_Loaded)
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Split_Into(track, {{QStringLiteral("0"), cut.sStartSelection},
                       {cut.sStartSelection, cut.sDurationSelection},
                       {cut.sEndSelection, cut.sDurationLastSegment}});
}

void OnPopupSplitOnSilence(Track_Model& track)
{
    if (!track.b_Audio_Loaded)
        return;
    const std::optional<Silence_Limits> limits = Ask_Dialog<Window_Split_Silence>(
        QString(), [](const Window_Split_Silence& dialog) {
            return Silence_Limits{dialog.f_Minimum, dialog.f_Maximum, dialog.f_Threshold};
        });
    if (!limits || Refused(Output_Refusal(track.Track_Length())))
        return;

    // The command first, so that a working folder removed meanwhile is there again.
    Tool_Command command;
    const QString folder = QFileInfo(track.s_WAV_File_Path).absolutePath();
    const QString base = Base_Name(track);
    Remove_Unused_Parts(track.Host(), folder, base);
    // sox numbers its files itself: in a folder of their own they cannot overwrite a part
    // still in use, and only this run's parts are found there.
    const QTemporaryDir scratch(folder + QLatin1Char('/') + base + QStringLiteral("_split-XXXXXX"));
    if (!scratch.isValid())
        return Show_Split_Failure();
    Run_Silence_Split(command, track.s_WAV_File_Path, scratch.filePath(QStringLiteral("part.wav")), *limits);
    if (command.Cancelled())
        return;
    const QStringList sounds = Sounds_Written(QDir(scratch.path()));
    if (sounds.isEmpty())
        return track.Show_Notice(QObject::tr("No sound was found: the track was not split."));
    const QStringList parts = Move_To_Free_Names(track.Host(), sounds, folder, base);
    if (parts.isEmpty())
        return Show_Split_Failure();
    track.Host().Show_Generated(parts, track);
}
