#include "document/Document.h"

#include "editing/Window_Silence_Insert.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <algorithm>
#include <cmath>

namespace {
// ffmpeg's null source, as long as the duration text says; the join makes it stereo.
QString Generate_Silence(Tool_Command& command, quint64 lengthInMS)
{
    const QString silence = command.Temporary(QStringLiteral("Silence"));
    const float seconds = float(lengthInMS) / 1000.0f;
    command.FFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("anullsrc=channel_layout=2:sample_rate=44100"), QStringLiteral("-t"),
                    Time_String(seconds), silence});
    return silence;
}

void Insert_At_Edge(Document& d, bool atStart)
{
    const quint64 length = d.Get_Silence_Duration_In_MS();
    if (length == 0 || Refused(Output_Refusal(d.Track_Length() + double(length) / 1000)))
        return;
    Tool_Command command;
    const QString silence = Generate_Silence(command, length);
    const QString result = command.Output();
    Join_Segments(command, atStart ? QStringList{silence, d.s_WAV_File_Path} : QStringList{d.s_WAV_File_Path, silence},
                  result);
    d.Commit_Result(command, result);
}

// Silence between the track's piece before `point` and its piece from `resume` on, which
// leave out `replaced` seconds between them.
void Insert_Between(Document& d, quint64 lengthInMS, double replaced, const QString& point, const QString& resume,
                    const QString& durationAfter)
{
    if (Refused(Output_Refusal(d.Track_Length() - replaced + double(lengthInMS) / 1000)))
        return;
    Tool_Command command;
    const QString silence = Generate_Silence(command, lengthInMS);
    const QString before = command.Temporary(QStringLiteral("Before"));
    const QString after = command.Temporary(QStringLiteral("After"));
    Extract_Segment(command, d.s_WAV_File_Path, QStringLiteral("0"), point, before);
    Extract_Segment(command, d.s_WAV_File_Path, resume, durationAfter, after);
    const QString result = command.Output();
    Join_Segments(command, {before, silence, after}, result);
    d.Commit_Result(command, result);
}
}

quint64 Document::Get_Silence_Duration_In_MS()
{
    return Run_Parameter_Dialog<Window_Silence_Insert>(tr("Insert Silence"))->u_Length_In_MS;
}

void Document::OnPopupSilenceInsertAtStart()
{
    Insert_At_Edge(*this, true);
}

void Document::OnPopupSilenceInsertAtEnd()
{
    Insert_At_Edge(*this, false);
}

void Document::OnPopupSilenceInsertAtCurrentPosition()
{
    const quint64 length = Get_Silence_Duration_In_MS();
    if (length == 0)
        return;
    Calculate_Segment_Variables();
    Insert_Between(*this, length, 0, sCurrentPosition, sCurrentPosition, sDurationSegmentAfterCurrentPosition);
}

void Document::OnPopupSilenceSelection()
{
    Calculate_Segment_Variables();
    // The selection as the cut points hold it (kept on the track), rounded to the nearest
    // millisecond: truncating 1999.9998 would make the silence a hundredth too short.
    const float milliseconds = std::max(0.0f, (f_EndSelection - f_StartSelection) * 1000.0f);
    Insert_Between(*this, quint64(std::lround(milliseconds)), milliseconds / 1000, sStartSelection, sEndSelection,
                   sDurationLastSegment);
}
