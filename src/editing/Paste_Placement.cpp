// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

namespace {
// Whatever the place, a paste makes the track longer by the whole clipboard; one between
// two pieces writes those first, the whole track.
bool Paste_Refused(const Track_Model& track, bool inPieces)
{
    const double result = track.Place().Length_Seconds() + Exact_Length_Seconds(track.Host().Clipboard_Path());
    return Refused(Output_Refusal(result, inPieces ? track.Place().Length_Seconds() : 0));
}

// The track and the clipboard, whole, one after the other.
void Paste_Whole(Track_Model& track, bool clipboardFirst)
{
    if (Paste_Refused(track, false))
        return;
    Tool_Command command;
    const QString clip = track.Host().Clipboard_Path();
    const QString result = command.Output(QStringLiteral("Before"));
    const QString& audio = track.Current_File();
    Join_Segments(command, clipboardFirst ? QStringList{clip, audio} : QStringList{audio, clip}, result);
    track.Commit_Result(command, result);
}

// The clipboard between the track's piece before `point` and the piece from there on.
void Paste_Between(Track_Model& track, const QString& point, const QString& durationAfter)
{
    if (Paste_Refused(track, true))
        return;
    Tool_Command command;
    const QString before = command.Temporary(QStringLiteral("Before"));
    const QString after = command.Temporary(QStringLiteral("After"));
    const QString result = command.Output();
    Extract_Segment(command, track.Current_File(), QStringLiteral("0"), point, before);
    Extract_Segment(command, track.Current_File(), point, durationAfter, after);
    Join_Segments(command, {before, track.Host().Clipboard_Path(), after}, result);
    track.Commit_Result(command, result);
}
}

void OnPopupMenuPasteAtStart(Track_Model& track)
{
    Paste_Whole(track, true);
}

void OnPopupMenuPasteAtEnd(Track_Model& track)
{
    Paste_Whole(track, false);
}

void OnPopupMenuPasteAtCurrentPosition(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Paste_Between(track, cut.sCurrentPosition, cut.sDurationSegmentAfterCurrentPosition);
}

void OnPopupMenuPasteAtStartOfSelection(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Paste_Between(track, cut.sStartSelection, cut.sDurationSegmentAfterStartSelection);
}

void OnPopupMenuPasteAtEndOfSelection(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Paste_Between(track, cut.sEndSelection, cut.sDurationLastSegment);
}
