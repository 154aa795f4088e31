// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Effect_Application.h"

#include "document/Document.h"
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
    return QStringLiteral("Parameters were not accepted. change parameters and try again.");
}

void Apply_Effect_Entire_Track(Document& document, const Effect_Request& request)
{
    const std::optional<Effect_Words> words = request();
    if (!words || Refused(Output_Refusal(document.Track_Length() * words->lengthFactor)))
        return;
    Tool_Command command;
    const QString result = command.Output();
    command.Sox(Sox_Effect_Arguments(*words, document.s_WAV_File_Path, result));
    document.Commit_Result(command, result, Parameters_Not_Accepted());
}

void Apply_Effect_To_Selection(Document& document, const Effect_Request& request)
{
    const std::optional<Effect_Words> words = request();
    if (!words)
        return;
    document.Calculate_Segment_Variables();
    const double selected = document.f_EndSelection - document.f_StartSelection;
    if (Refused(Output_Refusal(document.Track_Length() + selected * (words->lengthFactor - 1))))
        return;
    Tool_Command command;
    const QString input = document.s_WAV_File_Path;
    const QString before = command.Temporary(QStringLiteral("Before"));
    const QString selection = command.Temporary(QStringLiteral("Selection"));
    const QString after = command.Temporary(QStringLiteral("After"));
    const QString processed = command.Temporary(QStringLiteral("SelectionAfterAmplify"));
    Extract_Segment(command, input, QStringLiteral("0"), document.sStartSelection, before);
    Extract_Segment(command, input, document.sStartSelection, document.sDurationSelection, selection);
    Extract_Segment(command, input, document.sEndSelection, document.sDurationLastSegment, after);
    command.Sox(Sox_Effect_Arguments(*words, selection, processed));
    if (command.Cancelled())
        return;
    if (!File_Was_Written(processed))
        return Show_Error(Parameters_Not_Accepted());
    const QString result = command.Output();
    Join_Segments(command, {before, processed, after}, result);
    document.Commit_Result(command, result,
                           QStringLiteral("The processed selection could not be joined to the rest of the track. "
                                          "The track is unchanged."));
}
