// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

QString Clipboard_In_Track_Form(const Track_Model& track, Tool_Command& command, QString& notice)
{
    const QString clip = track.Host().Clipboard_Path();
    const Working_Form form = Working_Form_Of(track.Current_File());
    const Working_Form clipForm = Working_Form_Of(clip);
    const QString converted = In_Form(command, clip, form, QStringLiteral("Clipboard"));
    notice = converted == clip ? QString()
                               : QObject::tr("The copied audio (%1) was converted to the track's form (%2).")
                                     .arg(Form_Text(clipForm), Form_Text(form));
    return converted;
}

void Show_Conversion_Notice(const QString& notice)
{
    if (!notice.isEmpty())
        Show_Alert(QObject::tr("Converted"), notice);
}

namespace {
// Whatever the place, a paste makes the track longer by the whole clipboard; one between
// two pieces writes those first, the whole track.
bool Paste_Refused(const Track_Model& track, bool inPieces)
{
    // A clipboard of another form is converted on the way.
    const QString clip = track.Host().Clipboard_Path();
    const Working_Form form = Working_Form_Of(track.Current_File());
    const double clipSeconds = Exact_Length_Seconds(clip);
    const double alongside = (inPieces ? track.Place().Length_Seconds() : 0) + (Working_Form_Of(clip) == form ? 0 : clipSeconds);
    return Refused(Output_Refusal(track.Place().Length_Seconds() + clipSeconds, alongside, form));
}

// The track and the clipboard, whole, one after the other.
void Paste_Whole(Track_Model& track, bool clipboardFirst)
{
    if (Paste_Refused(track, false))
        return;
    Tool_Command command;
    QString notice;
    const QString clip = Clipboard_In_Track_Form(track, command, notice);
    const QString result = command.Output(QStringLiteral("Before"));
    const QString& audio = track.Current_File();
    Join_Segments(command, clipboardFirst ? QStringList{clip, audio} : QStringList{audio, clip}, result,
                  Working_Form_Of(audio));
    if (track.Commit_Result(command, result, Time_Line_Change::Inserted(clipboardFirst ? 0 : track.Place().Length_Samples())))
        Show_Conversion_Notice(notice);
}

// The clipboard between the track's piece before `point` (at `pointSample`) and the piece
// from there on.
void Paste_Between(Track_Model& track, qint64 pointSample, const QString& point, const QString& durationAfter)
{
    if (Paste_Refused(track, true))
        return;
    Tool_Command command;
    QString notice;
    const QString clip = Clipboard_In_Track_Form(track, command, notice);
    const QString before = command.Temporary(QStringLiteral("Before"));
    const QString after = command.Temporary(QStringLiteral("After"));
    const QString result = command.Output();
    Extract_Segment(command, track.Current_File(), QStringLiteral("0"), point, before);
    Extract_Segment(command, track.Current_File(), point, durationAfter, after);
    Join_Segments(command, {before, clip, after}, result, Working_Form_Of(track.Current_File()));
    if (track.Commit_Result(command, result, Time_Line_Change::Inserted(pointSample)))
        Show_Conversion_Notice(notice);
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
    Paste_Between(track, cut.i_CurrentPosition, cut.sCurrentPosition, cut.sDurationSegmentAfterCurrentPosition);
}

void OnPopupMenuPasteAtStartOfSelection(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Paste_Between(track, cut.i_StartSelection, cut.sStartSelection, cut.sDurationSegmentAfterStartSelection);
}

void OnPopupMenuPasteAtEndOfSelection(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Paste_Between(track, cut.i_EndSelection, cut.sEndSelection, cut.sDurationLastSegment);
}
