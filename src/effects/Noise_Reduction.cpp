// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Noise_Reduction.h"

#include "document/Track_Model.h"
#include "effects/Effect_Application.h"
#include "effects/Effect_Dialog.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Regular_Files.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

// Reduces noise in two sox passes: the first learns a profile from the selection, the second
// applies it to the whole track. OnPopupNoiseReduction refuses a selection that is too short, asks
// the two forms in turn and takes the second pass's words from Noise_Reduction_Arguments. The
// profile file links the passes, so the learning one must run first, and the track changes only
// when the result is committed.
QStringList Noise_Reduction_Arguments(const QString& input, const QString& output, const QString& profile,
                                      float level, qint64 frames)
{
    const QString amount = QString::asprintf("%.02f", double(level));
    // Without a known length there is nothing to cut back to, and a trim to 0 samples would leave
    // no audio.
    if (frames <= 0)
        return {input, output, QStringLiteral("noisered"), profile, amount};
    // With 100000 frames, pad adds 4096 samples of silence at the end, noisered loses its part out
    // of that surplus, and trim keeps the first 100000.
    return {input,
            output,
            QStringLiteral("pad"),
            QStringLiteral("0"),
            QStringLiteral("4096s"),
            QStringLiteral("noisered"),
            profile,
            amount,
            QStringLiteral("trim"),
            QStringLiteral("0"),
            QStringLiteral("%1s").arg(frames)};
}

Effect_Form Noise_Selected_Form()
{
    // A sentence holds no value and there are no checks, so accepting or cancelling the dialog is
    // the whole answer.
    return {QStringLiteral("Window_Ask_Noise_Selected"), QObject::tr("Noise Reduction"),
            {Sentence_Control(QObject::tr("Does the selection hold only the noise to be removed? Its sound is learned "
                                          "as the noise profile, and that noise is then reduced in the whole track."))},
            {}};
}

Effect_Form Noise_Level_Form()
{
    // The slider counts hundredths and is read through its label: the starting position 21 gives
    // 0.21.
    return {QStringLiteral("Window_Noise_Reduction"),
            QObject::tr("Noise Reduction"),
            {Slider_Control(QStringLiteral("Level"), QObject::tr("Reduction (0 to 1)"), 0, 100, 21, Divided_By(100),
                            Effect_Reading::Number)},
            {}};
}

void OnPopupNoiseReduction(Track_Model& track)
{
    // Too short a stretch gives an empty profile, and reducing with it silences every
    // quiet passage of the track.
    const Segment_Times cut = track.Calculate_Segment_Variables();
    if (cut.f_EndSelection - cut.f_StartSelection < Shortest_Noise_Selection)
        return Show_Error(QObject::tr("Select a stretch of at least 0.05 seconds that holds only the noise to be "
                                      "removed, then try again."));
    if (!Ask_Dialog<Effect_Dialog>(QString(), [](const Effect_Dialog&) { return true; }, Noise_Selected_Form()))
        return;
    const std::optional<float> level = Ask_Dialog<Effect_Dialog>(
        QString(), [](const Effect_Dialog& dialog) { return dialog.Values().Number(0); }, Noise_Level_Form());
    if (!level)
        return;

    // The stretch of noise is written beside the result.
    if (Refused(Output_Refusal(track.Place().Length_Seconds(), double(cut.f_EndSelection) - double(cut.f_StartSelection),
                               Working_Form_Of(track.Current_File()))))
        return;
    Tool_Command command;
    const QString profile = Tools().s_Output_Folder + QStringLiteral("/noise.prof");
    // The profile's name is fixed, so an old one is removed first; otherwise the second pass could
    // use it if learning wrote none.
    Remove_Working_File(profile);
    command.Remove_When_Done(profile);
    const QString stretch = command.Temporary(QStringLiteral("Selection"));
    Extract_Segment(command, track.Current_File(), cut.sStartSelection, cut.sDurationSelection, stretch);
    // The -n stands for sox's null output, as only the profile is wanted from this pass.
    command.Sox({stretch, QStringLiteral("-n"), QStringLiteral("noiseprof"), profile});
    const QString result = command.Output();
    const QString& audio = track.Current_File();
    command.Sox(Noise_Reduction_Arguments(audio, result, profile, *level, Probe_Sound_File(audio).frames));
    track.Commit_Result(command, result, Time_Line_Change::Kept(), Parameters_Not_Accepted());
}
