// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "tools/Clip_Report.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// The mix lasts as long as the longer of the track and the clipboard from its start; a
// padded clipboard of the latter length is written on the way.
// A clipboard of another form is converted on the way.
bool Mix_Refused(const Track_Model& track, int start, bool padded)
{
    const QString clipboard = track.Host().Clipboard_Path();
    const Working_Form form = Working_Form_Of(track.Current_File());
    const double clipSeconds = Exact_Length_Seconds(clipboard);
    const double clip = start + clipSeconds;
    const double alongside = (padded ? clip : 0) + (Working_Form_Of(clipboard) == form ? 0 : clipSeconds);
    return Refused(Output_Refusal(std::max(track.Place().Length_Seconds(), clip), alongside, form));
}

// The clipboard audio (`audio`, in the track's form) after `seconds` of silence, beside
// the clipboard file, so that one padded file at most exists per clipboard; a run that
// did not finish leaves none.
QString Padded_Clipboard(const Track_Model& track, Tool_Command& command, const QString& audio, int seconds)
{
    const QFileInfo clip(track.Host().Clipboard_Path());
    const QString padded = clip.absolutePath() + QLatin1Char('/') + clip.completeBaseName() + QStringLiteral("_PAD.wav");
    Remove_Working_File(padded);
    command.Sox({audio, padded, QStringLiteral("pad"), QString::asprintf("%d", seconds)});
    if (command.Cancelled() || !File_Was_Written(padded))
        Remove_Working_File(padded);
    return padded;
}

// sox -m would scale each input by 1/N; "-v 1" before each keeps both at their own
// level, so the untouched audio stays as it was and the overlap is the plain sum.
void Mix_Into_Track(Track_Model& track, Tool_Command& command, const QString& addition, const QString& notice)
{
    const QString result = command.Output();
    const QString report = command.Sox({QStringLiteral("-m"), QStringLiteral("-v"), QStringLiteral("1"),
                                        track.Current_File(), QStringLiteral("-v"), QStringLiteral("1"), addition,
                                        result});
    const QString clipped =
        Clipped_Mix_Notice(report, QObject::tr("Undo and lower the volume before mixing again."));
    if (!track.Commit_Result(command, result, Time_Line_Change::Kept()))
        return;
    Show_Conversion_Notice(notice);
    if (!clipped.isEmpty())
        track.Show_Notice(clipped);
}

void Mix_At(Track_Model& track, float seconds)
{
    if (Mix_Refused(track, int(seconds), true))
        return;
    Tool_Command command;
    QString notice;
    const QString clip = Clipboard_In_Track_Form(track, command, notice);
    const QString padded = Padded_Clipboard(track, command, clip, int(seconds));
    Mix_Into_Track(track, command, padded, notice);
}
}

void OnPopupPasteMixingAtStart(Track_Model& track)
{
    if (Mix_Refused(track, 0, false))
        return;
    Tool_Command command;
    QString notice;
    const QString clip = Clipboard_In_Track_Form(track, command, notice);
    Mix_Into_Track(track, command, clip, notice);
}

void OnPopupPasteMixingAtCurrentPosition(Track_Model& track)
{
    Mix_At(track, track.Calculate_Segment_Variables().f_CurrentPosition);
}

void OnPopupPasteMixingAtStartOfSelection(Track_Model& track)
{
    Mix_At(track, track.Calculate_Segment_Variables().f_StartSelection);
}

void OnPopupPasteMixingAtEndOfSelection(Track_Model& track)
{
    Mix_At(track, track.Calculate_Segment_Variables().f_EndSelection);
}
