// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QFileInfo>

namespace {
double Selected_Seconds(const Segment_Times& cut)
{
    return double(cut.f_EndSelection) - double(cut.f_StartSelection);
}

// A delete writes only the rest, and a cut its clip beside it.
bool Delete_Refused(const Track_Model& track, const Segment_Times& cut, double clipSeconds)
{
    const double rest = track.Place().Length_Seconds() - Selected_Seconds(cut);
    return Refused(Output_Refusal(rest, clipSeconds, Working_Form_Of(track.Current_File())));
}

// Copy and cut replace the clipboard only once their command has succeeded, so a failed
// or cancelled one keeps the old clipboard and its file.
void Replace_Clipboard(Document_Host& host, const QString& clip)
{
    const QString old = host.Clipboard_Path();
    host.Set_Clipboard(clip);
    if (old.isEmpty() || host.Is_Named(old, nullptr))
        return;
    Remove_Working_File(old);
    const QFileInfo info(old);
    Remove_Working_File(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_PAD.wav"));
}

// Whether the clip a command wrote is whole; when not, it is removed with what the same
// run wrote beside it (`alongside`) before the user, unless they cancelled, is told.
bool Clip_Was_Written(const Tool_Command& command, const QString& clip, const QString& alongside = {})
{
    if (command.Cancelled() || !File_Was_Written(clip)) {
        Remove_Working_File(clip);
        if (!alongside.isEmpty())
            Remove_Working_File(alongside);
        if (!command.Cancelled())
            Show_Error(QObject::tr("The selection could not be copied. The clipboard is unchanged."));
        return false;
    }
    return true;
}

// Writes the selection to a new clip file; false (and no file) when it was not written.
bool Write_Clip(const Track_Model& track, const Segment_Times& cut, Tool_Command& command, const QString& clip)
{
    Extract_Segment(command, track.Current_File(), cut.sStartSelection, cut.sDurationSelection, clip);
    return Clip_Was_Written(command, clip);
}

// Deletes the selection; a cut (`clip` not empty) writes the selection to it in the same
// run, and nothing is committed unless the clip was written too.
bool Delete_Selection(Track_Model& track, const Segment_Times& cut, Tool_Command& command, const QString& clip = {})
{
    const QString& audio = track.Current_File();
    const QString result = command.Output();
    const QList<Wav_Piece> rest{{audio, 0, cut.i_StartSelection}, {audio, cut.i_EndSelection}};
    const Working_Form form = Working_Form_Of(audio);
    if (clip.isEmpty()) {
        Join_Pieces(command, rest, result, form);
    } else {
        Join_Pieces(command, rest, result, form, {audio, cut.i_StartSelection, cut.i_EndSelection - cut.i_StartSelection},
                    clip);
        if (!Clip_Was_Written(command, clip, result))
            return false;
    }
    if (!track.Commit_Result(command, result, Time_Line_Change::Removed(cut.i_StartSelection, cut.i_EndSelection - cut.i_StartSelection)))
        return false;
    // The selection is gone: what remains is the point where it was, so a second
    // Delete removes nothing more.
    track.Place().Select_Samples(cut.i_StartSelection, cut.i_StartSelection);
    return true;
}
}

void Operation_Copy(Track_Model& track)
{
    if (track.Place().Selection_Is_Empty())
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    if (Refused(Output_Refusal(Selected_Seconds(cut), 0, Working_Form_Of(track.Current_File()))))
        return;
    Tool_Command command;
    const QString clip = command.Output();
    if (Write_Clip(track, cut, command, clip))
        Replace_Clipboard(track.Host(), clip);
}

void Operation_Cut(Track_Model& track)
{
    if (track.Place().Selection_Is_Empty())
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    if (Delete_Refused(track, cut, Selected_Seconds(cut)))
        return;
    Tool_Command command;
    const QString clip = command.Output(QStringLiteral("Clipboard"));
    if (Delete_Selection(track, cut, command, clip))
        Replace_Clipboard(track.Host(), clip);
    else
        Remove_Working_File(clip);
}

void Operation_Delete(Track_Model& track)
{
    if (track.Place().Selection_Is_Empty())
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    if (Delete_Refused(track, cut, 0))
        return;
    Tool_Command command;
    Delete_Selection(track, cut, command);
}

bool Clipboard_Holds_Audio(const Track_Model& track)
{
    if (QFileInfo::exists(track.Host().Clipboard_Path()))
        return true;
    Show_Error(QObject::tr("There is no copied content."));
    return false;
}
