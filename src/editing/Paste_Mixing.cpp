// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "tools/Clip_Report.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <algorithm>

namespace {
// The mix lasts as long as the longer of the track and the clipboard from its start. A
// mix after the start writes, on the way, the track's stretch under the clipboard and that
// stretch mixed; a clipboard of another form is converted on the way.
bool Mix_Refused(const Track_Model& track, int start)
{
    const QString clipboard = track.Host().Clipboard_Path();
    const Working_Form form = Working_Form_Of(track.Current_File());
    const double clipSeconds = Exact_Length_Seconds(clipboard);
    const double length = track.Place().Length_Seconds();
    const double under = std::clamp(length - start, 0.0, clipSeconds);
    const double alongside = (start > 0 ? under + clipSeconds : 0) + (Working_Form_Of(clipboard) == form ? 0 : clipSeconds);
    return Refused(Output_Refusal(std::max(length, start + clipSeconds), alongside, form));
}

// sox -m would scale each input by 1/N; "-v 1" before each keeps both at their own
// level, so the overlap is the plain sum, and the report names what clipped.
QString Mix_Run(Tool_Command& command, const QString& audio, const QString& addition, const QString& output)
{
    return command.Sox({QStringLiteral("-m"), QStringLiteral("-v"), QStringLiteral("1"), audio, QStringLiteral("-v"),
                        QStringLiteral("1"), addition, output});
}

void Commit_Mix(Track_Model& track, Tool_Command& command, const QString& result, const QString& report,
                const QString& notice)
{
    const QString clipped =
        Clipped_Mix_Notice(report, QObject::tr("Undo and lower the volume before mixing again."));
    if (!track.Commit_Result(command, result, Time_Line_Change::Kept()))
        return;
    Show_Conversion_Notice(notice);
    if (!clipped.isEmpty())
        track.Show_Notice(clipped);
}

// The clipboard (in the track's form) summed with the track from its start.
void Mix_Into_Track(Track_Model& track, Tool_Command& command, const QString& addition, const QString& notice)
{
    const QString result = command.Output();
    const QString report = Mix_Run(command, track.Current_File(), addition, result);
    Commit_Mix(track, command, result, report, notice);
}

// From the whole second before `seconds`: only the track's stretch under the clipboard is
// mixed with it, and the track's pieces before and after it are joined around the sum
// as they stand, so the track is read once.
void Mix_At(Track_Model& track, float seconds)
{
    const int start = int(seconds);
    if (Mix_Refused(track, start))
        return;
    Tool_Command command;
    QString notice;
    const QString clip = Clipboard_In_Track_Form(track, command, notice);
    if (start == 0)
        return Mix_Into_Track(track, command, clip, notice);
    const QString& audio = track.Current_File();
    const Working_Form form = Working_Form_Of(audio);
    const qint64 length = track.Place().Length_Samples();
    const qint64 first = qint64(start) * form.rate;
    const qint64 clipEnd = std::clamp(first + Exact_Length_Of(clip).frames, std::min(first, length), length);
    const QString under = command.Temporary(QStringLiteral("Under"));
    Join_Pieces(command, {{audio, first, clipEnd - first}}, under, form);
    const QString mixed = command.Temporary(QStringLiteral("Mixed"));
    const QString report = Mix_Run(command, under, clip, mixed);
    const QString result = command.Output();
    // A start that a float's rounding put past the end is reached through silence.
    QList<Wav_Piece> pieces{{audio, 0, first}};
    if (first > length)
        pieces << Wav_Piece{audio, 0, first - length, true};
    Join_Pieces(command, pieces + QList<Wav_Piece>{{mixed}, {audio, clipEnd}}, result, form);
    Commit_Mix(track, command, result, report, notice);
}
}

void OnPopupPasteMixingAtStart(Track_Model& track)
{
    if (Mix_Refused(track, 0))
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
