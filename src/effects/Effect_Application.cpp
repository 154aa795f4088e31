// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Effect_Application.h"

#include "document/Track_Model.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

QStringList Sox_Effect_Arguments(const Effect_Words& words, const QString& input, const QString& output)
{
    return words.leading + QStringList{input, output} + words.effect;
}

QString Parameters_Not_Accepted()
{
    return QObject::tr("Parameters were not accepted. change parameters and try again.");
}

void Apply_Effect_Entire_Track(Track_Model& track, const Effect_Request& request)
{
    const std::optional<Effect_Words> words = request();
    if (!words ||
        Refused(Output_Refusal(track.Place().Length_Seconds() * words->lengthFactor, 0, Working_Form_Of(track.Current_File()))))
        return;
    Tool_Command command;
    const QString result = command.Output();
    command.Sox(Sox_Effect_Arguments(*words, track.Current_File(), result));
    track.Commit_Result(command, result, Parameters_Not_Accepted());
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
    if (Refused(Output_Refusal(resultSeconds, selected * words->lengthFactor, form)))
        return;
    Tool_Command command;
    const QString input = track.Current_File();
    const QString processed = command.Temporary(QStringLiteral("SelectionAfterAmplify"));
    // sox seeks to the selection and processes only it; the join reads the rest once.
    Effect_Words onSelection = *words;
    onSelection.effect = Sox_Trim_Words(cut.i_StartSelection, cut.i_EndSelection) + words->effect;
    command.Sox(Sox_Effect_Arguments(onSelection, input, processed));
    if (command.Cancelled())
        return;
    if (!File_Was_Written(processed)) {
        command.Remove_Own_Files();
        return Show_Error(Parameters_Not_Accepted());
    }
    const QString result = command.Output();
    Join_Pieces(command, {{input, 0, cut.i_StartSelection}, {processed}, {input, cut.i_EndSelection}}, result, form);
    track.Commit_Result(command, result,
                           QObject::tr("The processed selection could not be joined to the rest of the track. "
                                       "The track is unchanged."));
}
