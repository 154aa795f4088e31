// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

// In_Form does the conversion, and the path it returns tells whether there was one: the
// clipboard's own path means the file is used as it is. The notice is set in both cases, so a
// caller's old text never survives.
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

// Callers run this only after their commit succeeded, so a failed or cancelled edit does not
// announce a conversion.
void Show_Conversion_Notice(const QString& notice)
{
    if (!notice.isEmpty())
        Show_Alert(QObject::tr("Converted"), notice);
}

namespace {
// Whatever the place, a paste makes the track longer by the whole clipboard, and writes
// nothing else but a clipboard of another form, converted on the way.
bool Paste_Refused(const Track_Model& track)
{
    const QString clip = track.Host().Clipboard_Path();
    const Working_Form form = Working_Form_Of(track.Current_File());
    const double clipSeconds = Exact_Length_Seconds(clip);
    // For a 60 s track and a 10 s clipboard the result is 70 s long; alongside it stands nothing
    // when the forms match, and another 10 s when the clipboard has to be converted.
    const double alongside = Working_Form_Of(clip) == form ? 0 : clipSeconds;
    return Refused(Output_Refusal(track.Place().Length_Seconds() + clipSeconds, alongside, form));
}

// The track and the clipboard, whole, one after the other.
void Paste_Whole(Track_Model& track, bool clipboardFirst)
{
    // Asked before the command exists, so a refused paste has run no tool and written no file.
    if (Paste_Refused(track))
        return;
    Tool_Command command;
    QString notice;
    const QString clip = Clipboard_In_Track_Form(track, command, notice);
    const QString result = command.Output(QStringLiteral("Before"));
    const QString& audio = track.Current_File();
    Join_Segments(command, clipboardFirst ? QStringList{clip, audio} : QStringList{audio, clip}, result,
                  Working_Form_Of(audio));
    // The length is read before the commit is called, so it is still the old end of the track,
    // which is where the clipboard begins when it comes second.
    if (track.Commit_Result(command, result, Time_Line_Change::Inserted(clipboardFirst ? 0 : track.Place().Length_Samples())))
        Show_Conversion_Notice(notice);
}

// The clipboard between the track's piece before the sample `point` and the piece from there on.
void Paste_Between(Track_Model& track, qint64 point)
{
    if (Paste_Refused(track))
        return;
    Tool_Command command;
    QString notice;
    const QString clip = Clipboard_In_Track_Form(track, command, notice);
    const QString result = command.Output();
    const QString& audio = track.Current_File();
    // The last piece has no length and runs to the end of the track. With the point at 44100 in a
    // track of 100000 samples, 44100 samples go before the clipboard and 55900 after it. The same
    // point goes to the commit as the place of insertion, so the two must agree.
    Join_Pieces(command, {{audio, 0, point}, {clip}, {audio, point}}, result, Working_Form_Of(audio));
    if (track.Commit_Result(command, result, Time_Line_Change::Inserted(point)))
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

// Takes the position as a sample, not as seconds, so the two track pieces meet at exactly the same
// sample and none is lost or doubled.
void OnPopupMenuPasteAtCurrentPosition(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Paste_Between(track, cut.i_CurrentPosition);
}

// The selected audio is not replaced: with samples 1000 to 3000 selected, the clipboard goes in at
// 1000 and the selected stretch follows it.
void OnPopupMenuPasteAtStartOfSelection(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Paste_Between(track, cut.i_StartSelection);
}

// Here the clipboard goes in after the selected stretch, at its end sample.
void OnPopupMenuPasteAtEndOfSelection(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Paste_Between(track, cut.i_EndSelection);
}
