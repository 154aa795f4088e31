// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "editing/Window_Split_Silence.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Regular_Files.h"
#include "tools/Safe_File_Names.h"
#include "tools/Silence_Detection.h"
#include "tools/Tool_Command.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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
    return QFileInfo(track.Current_File()).completeBaseName();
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

// The name of the part numbered `number`, the `index`th of its split.
using Part_Name = std::function<QString(int number, qsizetype index)>;

// A name is free when no file has it and nothing still names it, not even a file that is gone.
bool Name_Is_Free(const Document_Host& host, const QString& path)
{
    return !QFileInfo::exists(path) && !host.Is_Named(path, nullptr);
}

// Names for `count` parts, numbered one after another from the lowest number at which all
// are free, so a split never replaces a file and its parts keep together.
QStringList Free_Part_Names(const Document_Host& host, const Part_Name& name, qsizetype count)
{
    for (int first = 1;; ++first) {
        QStringList names;
        for (int n = first; names.size() < count && Name_Is_Free(host, name(n, names.size())); ++n)
            names << name(n, names.size());
        if (names.size() == count)
            return names;
    }
}

// A part that starts at a marker carries the marker's name after its number.
QString Marked_Part(const QString& folder, const QString& base, int n, const QString& label)
{
    const QString number = QStringLiteral("%1/%2_PART_%3").arg(folder, base).arg(n);
    return (label.isEmpty() ? number : number + QLatin1Char('_') + label) + QStringLiteral(".wav");
}

void Remove_Files(const QStringList& paths)
{
    for (const QString& path : paths)
        Remove_Working_File(path);
}

void Show_Split_Failure()
{
    Show_Error(QObject::tr("The track could not be split: a part could not be written."));
}

// The parts run from the track's start to the first cut point, from each to the next, and
// from the last to the track's end, as the tools cut them; a part of no length would open
// as a window without audio.
bool Every_Part_Holds_Audio(const Track_Model& track, const QList<qint64>& cutSamples)
{
    qint64 from = 0;
    for (const qint64 at : cutSamples) {
        if (at <= from)
            return false;
        from = at;
    }
    return from < track.Place().Length_Samples();
}

void Split_Into(const Track_Model& track, const QList<Piece>& pieces)
{
    // The parts together hold the whole track.
    if (Refused(Output_Refusal(track.Place().Length_Seconds(), 0, Working_Form_Of(track.Current_File()))))
        return;
    const QString base = Base_Name(track);
    const QStringList parts = Free_Part_Names(
        track.Host(), [&base](int n, qsizetype) { return Fixed_Part(Tools().s_Output_Folder, base, n); },
        pieces.size());
    Tool_Command command;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        Extract_Segment(command, track.Current_File(), pieces[i].start, pieces[i].duration, parts[i]);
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

// The stretches between silences that last at least `maximum`, each from where its sound
// starts to where the silence begins; one shorter than `minimum` is no part. Neither
// duration takes anything from a part. Nothing when the track could not be read.
std::optional<QList<Sample_Stretch>> Parts_Between_Silences(Tool_Command& command, const QString& path,
                                                            const Silence_Limits& limits)
{
    std::optional<QList<Sample_Stretch>> stretches =
        Sounding_Stretches(command, path, limits.maximum, int(limits.threshold));
    if (!stretches)
        return std::nullopt;
    const qint64 shortest = std::llround(double(limits.minimum) * Probe_Sound_File(path).sampleRate);
    stretches->removeIf([shortest](const Sample_Stretch& part) { return part.end - part.start < shortest; });
    return stretches;
}

// A place inside the track where a marker stands, with the name of the first marker there.
struct Marker_Cut {
    qint64 sample;
    QString name;
};

// The markers strictly inside the track, one cut for each place: a marker at an end, or
// at the place of the one before it, would begin a part without audio.
QList<Marker_Cut> Cuts_At_Markers(const Track_Model& track)
{
    const qint64 length = track.Place().Length_Samples();
    QList<Marker_Cut> cuts;
    for (const Named_Marker& marker : track.Named_Markers())
        if (marker.sample > (cuts.isEmpty() ? 0 : cuts.constLast().sample) && marker.sample < length)
            cuts << Marker_Cut{marker.sample, marker.name};
    return cuts;
}

// Writes each part to its name, sample for sample; none stays when one cannot be written.
bool Write_Parts(Tool_Command& command, const QString& path, const QList<Sample_Stretch>& parts,
                 const QStringList& names)
{
    for (qsizetype i = 0; i < parts.size(); ++i)
        command.Sox({path, names[i], QStringLiteral("trim"), QStringLiteral("%1s").arg(parts[i].start),
                     QStringLiteral("%1s").arg(parts[i].end - parts[i].start)});
    if (!command.Cancelled() && std::all_of(names.cbegin(), names.cend(), File_Was_Written))
        return true;
    // The names were free, so whatever lies there now is this split's own.
    Remove_Files(names);
    return false;
}
}

void OnPopupSplit2PartsCurrentPosition(Track_Model& track)
{
    if (!track.Is_Loaded())
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    if (!Every_Part_Holds_Audio(track, {cut.i_CurrentPosition}))
        return Show_Error(QObject::tr("The track was not split: the play position is at an end of the track, so "
                                      "one part would hold no audio."));
    Split_Into(track, {{QStringLiteral("0"), cut.sCurrentPosition},
                       {cut.sCurrentPosition, cut.sDurationSegmentAfterCurrentPosition}});
}

void OnPopupSplit3PartsBeforeSelectionAfter(Track_Model& track)
{
    if (!track.Is_Loaded())
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    if (!Every_Part_Holds_Audio(track, {cut.i_StartSelection, cut.i_EndSelection}))
        return Show_Error(QObject::tr("The track was not split: the selection is empty or reaches an end of the "
                                      "track, so one part would hold no audio."));
    Split_Into(track, {{QStringLiteral("0"), cut.sStartSelection},
                       {cut.sStartSelection, cut.sDurationSelection},
                       {cut.sEndSelection, cut.sDurationLastSegment}});
}

void OnPopupSplitOnSilence(Track_Model& track)
{
    if (!track.Is_Loaded())
        return;
    const std::optional<Silence_Limits> limits = Ask_Dialog<Window_Split_Silence>(
        QString(), [](const Window_Split_Silence& dialog) {
            return Silence_Limits{dialog.f_Minimum_Seconds, dialog.f_Maximum_Seconds, dialog.u_Threshold_Percent};
        });
    if (!limits || Refused(Output_Refusal(track.Place().Length_Seconds(), 0, Working_Form_Of(track.Current_File()))))
        return;

    // The command first, so that a working folder removed meanwhile is there again.
    Tool_Command command;
    const QString folder = QFileInfo(track.Current_File()).absolutePath();
    const QString base = Base_Name(track);
    Remove_Unused_Parts(track.Host(), folder, base);
    const std::optional<QList<Sample_Stretch>> found = Parts_Between_Silences(command, track.Current_File(), *limits);
    if (command.Cancelled())
        return;
    if (!found)
        return Show_Error(QObject::tr("The track could not be split: it could not be read to its end."));
    if (found->isEmpty())
        return track.Show_Notice(QObject::tr("No sound was found: the track was not split."));
    const QStringList parts = Free_Part_Names(
        track.Host(), [&](int n, qsizetype) { return Numbered_Part(folder, base, n); }, found->size());
    if (!Write_Parts(command, track.Current_File(), *found, parts)) {
        if (!command.Cancelled())
            Show_Split_Failure();
        return;
    }
    track.Host().Show_Generated(parts, track);
}

void Split_At_Markers(Track_Model& track)
{
    if (!track.Is_Loaded())
        return;
    const QList<Marker_Cut> cuts = Cuts_At_Markers(track);
    if (cuts.isEmpty())
        return Show_Error(QObject::tr("The track was not split: no marker lies inside it, so it would stay "
                                      "one part. Set markers where the parts are to begin."));
    // The parts together hold the whole track.
    if (Refused(Output_Refusal(track.Place().Length_Seconds(), 0, Working_Form_Of(track.Current_File()))))
        return;
    QList<Sample_Stretch> parts;
    // The first part, before the first marker, has no marker's name to carry.
    QStringList labels = {QString()};
    qint64 from = 0;
    for (const Marker_Cut& cut : cuts) {
        parts << Sample_Stretch{from, cut.sample};
        labels << Safe_File_Name(cut.name, 64);
        from = cut.sample;
    }
    parts << Sample_Stretch{from, track.Place().Length_Samples()};

    Tool_Command command;
    const QString base = Base_Name(track);
    const QStringList names = Free_Part_Names(
        track.Host(),
        [&](int n, qsizetype index) { return Marked_Part(Tools().s_Output_Folder, base, n, labels[index]); },
        labels.size());
    if (!Write_Parts(command, track.Current_File(), parts, names)) {
        if (!command.Cancelled())
            Show_Split_Failure();
        return;
    }
    track.Host().Show_Generated(names, track);
}
