// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Effect_Application.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <algorithm>

// Runs an effect over the whole track or over its selection and hands the result to the track.
// Both procedures first ask for the effect's words, then refuse if the result would not fit, and
// only then create the command that runs the tools. Run_Effect is their shared step and chooses
// between ffmpeg and sox. Each ends in Commit_Result, which also gets the time line change; the
// selection is first processed into a temporary file and joined to its surroundings.
QStringList Sox_Effect_Arguments(const Effect_Words& words, const QString& input, const QString& output)
{
    return Sox_Effect_Run_Arguments(words.leading, input, output, words.effect);
}

namespace {
// Longer than the longest window of the filters the dialogs offer (100 ms).
constexpr double Filter_Lead_In_Seconds = 0.2;
}

QString Run_Effect(Tool_Command& command, const Effect_Words& words, const QString& input, const QString& output,
                   const Input_Stretch& stretch)
{
    if (words.filter.isEmpty())
        return command.Sox(Sox_Effect_Run_Arguments(words.leading, input, output, words.effect, stretch));
    const Working_Form form = Working_Form_Of(input);
    const qint64 frames = stretch.Whole() ? Exact_Length_Of(input).frames : stretch.samples;
    // The lead-in is never longer than the audio to be read: at 44100 Hz it is 8820 frames, but a
    // stretch of 5000 frames gets 5000.
    const qint64 leadIn = std::min(frames, qint64(Filter_Lead_In_Seconds * form.rate));
    return command.FFmpeg(FFmpeg_Filter_Run_Arguments(words.filter, input, output, form, leadIn, stretch));
}

namespace {
// The start's trim into a piece of its own, whose length tells what the start lost, then
// the rest of the effect on that piece.
Time_Line_Change Run_Start_Trim_Apart(Tool_Command& command, const Effect_Words& words, const QString& input,
                                      const QString& output)
{
    Effect_Words start = words;
    start.effect = words.effect.mid(0, words.startTrimWords);
    Effect_Words rest = words;
    // With startTrimWords 3 and eight effect words, the first run takes words 0 to 2 and this one
    // words 3 to 7. Both copies keep the leading words.
    rest.effect = words.effect.mid(words.startTrimWords);
    const QString trimmed = command.Temporary(QStringLiteral("start"));
    Run_Effect(command, start, input, trimmed);
    // Measured before the rest runs, because a trim at the end would shorten the audio too and the
    // loss at the start could no longer be told apart. From 441000 frames down to 430000, the
    // change is a removal of 11000 at sample 0.
    const qint64 lost = Exact_Length_Of(input).frames - Exact_Length_Of(trimmed).frames;
    Run_Effect(command, rest, trimmed, output);
    return Time_Line_Change::Removed(0, std::max<qint64>(0, lost));
}
}  // namespace

QString Parameters_Not_Accepted()
{
    return QObject::tr("Parameters were not accepted. change parameters and try again.");
}

void Apply_Effect_Entire_Track(Track_Model& track, const Effect_Request& request)
{
    const std::optional<Effect_Words> words = request();
    // The space is checked for the length after the effect: a 60 s track with a lengthFactor of 2
    // counts as 120 s.
    if (!words ||
        Refused(Output_Refusal(track.Place().Length_Seconds() * words->lengthFactor, 0, Working_Form_Of(track.Current_File()))))
        return;
    Tool_Command command;
    const QString result = command.Output();
    Time_Line_Change timeLine = words->timeLine;
    // Without markers nothing needs the exact loss at the start, so a single run does the whole
    // effect and the words' own time line stands.
    if (words->startTrimWords > 0 && !track.Named_Markers().empty())
        timeLine = Run_Start_Trim_Apart(command, *words, track.Current_File(), result);
    else
        Run_Effect(command, *words, track.Current_File(), result);
    track.Commit_Result(command, result, timeLine, Parameters_Not_Accepted());
}

void Apply_Effect_To_Selection(Track_Model& track, const Effect_Request& request)
{
    const std::optional<Effect_Words> words = request();
    if (!words)
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    const double selected = cut.f_EndSelection - cut.f_StartSelection;
    // On the way: the processed selection.
    const double resultSeconds = track.Place().Length_Seconds() + selected * (words->lengthFactor - 1);
    const Working_Form form = Working_Form_Of(track.Current_File());
    // Only the selection changes length: in a 60 s track, 10 s selected at factor 2 give a 70 s
    // result and a 20 s processed piece.
    if (Refused(Output_Refusal(resultSeconds, selected * words->lengthFactor, form)))
        return;
    Tool_Command command;
    const QString input = track.Current_File();
    const QString processed = command.Temporary(QStringLiteral("SelectionAfterAmplify"));
    // The run seeks to the selection and processes only it; the join reads the rest once.
    Run_Effect(command, *words, input, processed,
               {cut.i_StartSelection, cut.i_EndSelection - cut.i_StartSelection, track.Place().Sample_Rate()});
    if (command.Cancelled())
        return;
    // Checked before the join, which needs this piece, and so that refused parameters get their
    // own message instead of the one for a failed join.
    if (!File_Was_Written(processed)) {
        command.Remove_Own_Files();
        return Show_Error(Parameters_Not_Accepted());
    }
    const QString result = command.Output();
    Join_Pieces(command, {{input, 0, cut.i_StartSelection}, {processed}, {input, cut.i_EndSelection}}, result, form);
    // The change is told in samples of the old track, as start and length: a selection from 1000
    // to 5000 gives Replaced(1000, 4000), even when the processed piece has another length.
    track.Commit_Result(command, result, Time_Line_Change::Replaced(cut.i_StartSelection, cut.i_EndSelection - cut.i_StartSelection),
                           QObject::tr("The processed selection could not be joined to the rest of the track. "
                                       "The track is unchanged."));
}
