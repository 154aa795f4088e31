// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "editing/Window_Silence_Insert.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

namespace {
// Made from the track itself, muted and padded, so the silence has the track's rate,
// channels, layout and resolution: the join takes the layout of its first piece, and a
// silence of any other layout at the start would fold the whole track into it.
QString Generate_Silence(Tool_Command& command, const QString& track, const QString& duration)
{
    const QString silence = command.Temporary(QStringLiteral("Silence"));
    command.FFmpeg(QStringList{QStringLiteral("-i"), track, QStringLiteral("-af"), QStringLiteral("volume=0,apad"),
                               QStringLiteral("-t"), duration} +
                   Working_Form_Arguments(Working_Form_Of(track)) + QStringList{silence});
    return silence;
}

// In whole hundredths, as every time text: through single precision 1150 ms would be 1.14 s.
QString Duration_Of_MS(quint64 lengthInMS)
{
    return Time_String_Of_Hundredths(std::int64_t(lengthInMS / 10));
}

void Insert_At_Edge(Track_Model& track, bool atStart)
{
    const quint64 length = Get_Silence_Duration_In_MS();
    const double silenceSeconds = double(length) / 1000;
    const Working_Form form = Working_Form_Of(track.Current_File());
    if (length == 0 || Refused(Output_Refusal(track.Place().Length_Seconds() + silenceSeconds, silenceSeconds, form)))
        return;
    Tool_Command command;
    const QString& audio = track.Current_File();
    const QString silence = Generate_Silence(command, audio, Duration_Of_MS(length));
    const QString result = command.Output();
    Join_Segments(command, atStart ? QStringList{silence, audio} : QStringList{audio, silence}, result, form);
    track.Commit_Result(command, result, Time_Line_Change::Inserted(atStart ? 0 : track.Place().Length_Samples()));
}

// Silence between the track's piece before `point` and its piece from `resume` on; the
// track grows by `added` seconds. The silence and the two pieces, as long as the result,
// are written on the way. The markers follow `change`.
void Insert_Between(Track_Model& track, const QString& silenceDuration, double added, const QString& point,
                    const QString& resume, const QString& durationAfter, const Time_Line_Change& change)
{
    const double resultSeconds = track.Place().Length_Seconds() + added;
    const Working_Form form = Working_Form_Of(track.Current_File());
    if (Refused(Output_Refusal(resultSeconds, resultSeconds, form)))
        return;
    Tool_Command command;
    const QString silence = Generate_Silence(command, track.Current_File(), silenceDuration);
    const QString before = command.Temporary(QStringLiteral("Before"));
    const QString after = command.Temporary(QStringLiteral("After"));
    Extract_Segment(command, track.Current_File(), QStringLiteral("0"), point, before);
    Extract_Segment(command, track.Current_File(), resume, durationAfter, after);
    const QString result = command.Output();
    Join_Segments(command, {before, silence, after}, result, form);
    track.Commit_Result(command, result, change);
}
}

quint64 Get_Silence_Duration_In_MS()
{
    return Ask_Dialog<Window_Silence_Insert>(QObject::tr("Insert Silence"),
                                             [](const Window_Silence_Insert& dialog) { return dialog.u_Length_In_MS; })
        .value_or(0);
}

void OnPopupSilenceInsertAtStart(Track_Model& track)
{
    Insert_At_Edge(track, true);
}

void OnPopupSilenceInsertAtEnd(Track_Model& track)
{
    Insert_At_Edge(track, false);
}

void OnPopupSilenceInsertAtCurrentPosition(Track_Model& track)
{
    const quint64 length = Get_Silence_Duration_In_MS();
    if (length == 0)
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Insert_Between(track, Duration_Of_MS(length), double(length) / 1000, cut.sCurrentPosition, cut.sCurrentPosition,
                   cut.sDurationSegmentAfterCurrentPosition, Time_Line_Change::Inserted(cut.i_CurrentPosition));
}

void OnPopupSilenceSelection(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    // As long as the piece it takes the place of, so the track keeps every sample.
    Insert_Between(track, cut.sDurationSelection, 0, cut.sStartSelection, cut.sEndSelection, cut.sDurationLastSegment,
                   Time_Line_Change::Replaced(cut.i_StartSelection, cut.i_EndSelection - cut.i_StartSelection));
}
