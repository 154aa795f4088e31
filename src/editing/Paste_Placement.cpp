// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "app/AppDelegate.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

namespace {
// Whatever the place, a paste makes the track longer by the whole clipboard.
bool Paste_Refused(const Document& d)
{
    return Refused(Output_Refusal(d.Track_Length() + Exact_Length_Seconds(AppDelegate::Instance().s_Copied_WAV_File)));
}

// The track and the clipboard, whole, one after the other.
void Paste_Whole(Document& d, bool clipboardFirst)
{
    if (Paste_Refused(d))
        return;
    Tool_Command command;
    const QString clip = AppDelegate::Instance().s_Copied_WAV_File;
    const QString result = command.Output(QStringLiteral("Before"));
    Join_Segments(command, clipboardFirst ? QStringList{clip, d.s_WAV_File_Path} : QStringList{d.s_WAV_File_Path, clip},
                  result);
    d.Commit_Result(command, result);
}

// The clipboard between the track's piece before `point` and the piece from there on.
void Paste_Between(Document& d, const QString& point, const QString& durationAfter)
{
    if (Paste_Refused(d))
        return;
    Tool_Command command;
    const QString before = command.Temporary(QStringLiteral("Before"));
    const QString after = command.Temporary(QStringLiteral("After"));
    const QString result = command.Output();
    Extract_Segment(command, d.s_WAV_File_Path, QStringLiteral("0"), point, before);
    Extract_Segment(command, d.s_WAV_File_Path, point, durationAfter, after);
    Join_Segments(command, {before, AppDelegate::Instance().s_Copied_WAV_File, after}, result);
    d.Commit_Result(command, result);
}
}

void Document::OnPopupMenuPasteAtStart()
{
    Paste_Whole(*this, true);
}

void Document::OnPopupMenuPasteAtEnd()
{
    Paste_Whole(*this, false);
}

void Document::OnPopupMenuPasteAtCurrentPosition()
{
    Calculate_Segment_Variables();
    Paste_Between(*this, sCurrentPosition, sDurationSegmentAfterCurrentPosition);
}

void Document::OnPopupMenuPasteAtStartOfSelection()
{
    Calculate_Segment_Variables();
    Paste_Between(*this, sStartSelection, sDurationSegmentAfterStartSelection);
}

void Document::OnPopupMenuPasteAtEndOfSelection()
{
    Calculate_Segment_Variables();
    Paste_Between(*this, sEndSelection, sDurationLastSegment);
}
