// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Loudness.h"

#include "document/Track_Model.h"
#include "effects/Window_Loudness.h"
#include "platform/Alert.h"
#include "tools/Loudness_Measure.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

namespace {
QString Figures_Text(const Loudness_Figures& figures)
{
    return QObject::tr("%1 LUFS, loudness range %2 LU, true peak %3 dBTP")
        .arg(Loudness_Number_Text(figures.integratedLufs), Loudness_Number_Text(figures.rangeLu),
             Loudness_Number_Text(figures.truePeakDbtp));
}

QString Not_Measurable(bool ofSelection)
{
    return ofSelection ? QObject::tr("The loudness of the selection cannot be measured: it is silent, or shorter than "
                                     "0.4 seconds. Select more of the track and try again.")
                       : QObject::tr("The loudness of the track cannot be measured: it is silent, or shorter than "
                                     "0.4 seconds.");
}

QString Not_Normalized()
{
    return QObject::tr("The loudness could not be normalized. The track is unchanged.");
}

// The selection's audio as a file of its own; the whole track's file without a selection.
QString Measured_Audio(Tool_Command& command, const Track_Model& track, const Segment_Times& cut, bool ofSelection)
{
    // The path returned here is the track's own file, so callers may read it but must not write to
    // it or remove it.
    if (!ofSelection)
        return track.Current_File();
    const QString selection = command.Temporary(QStringLiteral("Selection"));
    Extract_Segment(command, track.Current_File(), cut.sStartSelection, cut.sDurationSelection, selection);
    return selection;
}

void Tell_Result(const Loudness_Figures& before, const Loudness_Figures& after, const Loudness_Target& target)
{
    const QString figures = QObject::tr("Before: %1. After: %2.").arg(Figures_Text(before), Figures_Text(after));
    // Judged by the figures measured on the result. The result is already committed by now, so a
    // missed target gives a warning and not a failure.
    if (Meets_Loudness_Target(after, target))
        return Show_Alert(QObject::tr("The loudness was normalized."), figures);
    Show_Alert(QObject::tr("The target could not be met."),
               figures + QLatin1Char(' ') +
                   QObject::tr("The target was %1 LUFS with a true peak of at most %2 dBTP. The result was kept: "
                               "Undo takes it back.")
                       .arg(Loudness_Number_Text(target.integratedLufs), Loudness_Number_Text(target.ceilingDbtp)),
               Alert_Kind::Warning);
}
}  // namespace

// Works in three stages: measure and show, ask for the target, then normalize and measure again.
// The track changes only through Commit_Result at the end, so each earlier return leaves it as it
// was.
void OnPopupLoudness(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    // An empty selection means the whole track from here on.
    const bool ofSelection = cut.i_EndSelection > cut.i_StartSelection;
    const double selectedSeconds = ofSelection ? double(cut.f_EndSelection) - double(cut.f_StartSelection) : 0;
    // For the second space check: in a 60-second track with 10 seconds selected, the files on the
    // way take 10 + 10 + 50 = 70 seconds, which is trackSeconds + selectedSeconds, beside the 60
    // of the result.
    const double trackSeconds = track.Place().Length_Seconds();
    const Working_Form form = Working_Form_Of(track.Current_File());
    // The first measurement writes at most the selection; the whole track is read in place and
    // counts as 0 seconds.
    if (Refused(Output_Refusal(selectedSeconds, 0, form)))
        return;
    std::optional<Loudness_Figures> shown;
    {
        // This command's scope ends before the dialog opens, so it does not last while the user
        // decides. The selection is therefore extracted again below.
        Tool_Command measuring;
        shown = Measure_Loudness(measuring, Measured_Audio(measuring, track, cut, ofSelection));
        // Asked before the figures are looked at, or a cancelled run would be reported as audio
        // that cannot be measured.
        if (measuring.Cancelled())
            return;
    }
    if (!shown)
        return Show_Error(Not_Measurable(ofSelection));
    const std::optional<Loudness_Target> target = Ask_Dialog<Window_Loudness>(
        QString(), [](const Window_Loudness& dialog) { return dialog.target; }, *shown, ofSelection);
    if (!target)
        return;

    // On the way: the selection, the processed selection and the pieces around it.
    if (Refused(Output_Refusal(trackSeconds, ofSelection ? trackSeconds + selectedSeconds : 0, form)))
        return;
    Tool_Command command;
    const QString input = Measured_Audio(command, track, cut, ofSelection);
    // The first pass, made for the chosen target; its figures steer Normalize_Loudness below.
    const std::optional<Loudness_Figures> measured = Measure_For_Normalizing(command, input, *target);
    if (command.Cancelled())
        return;
    if (!measured) {
        command.Remove_Own_Files();
        return Show_Error(Not_Measurable(ofSelection));
    }
    // A normalized track is already the final output, while a normalized selection still has to be
    // joined with its surroundings.
    const QString processed = ofSelection ? command.Temporary(QStringLiteral("SelectionNormalized")) : command.Output();
    Normalize_Loudness(command, input, *measured, *target, form, processed);
    if (command.Cancelled())
        return;
    if (!File_Was_Written(processed)) {
        command.Remove_Own_Files();
        return Show_Error(Not_Normalized());
    }
    // Measures the processed stretch and not the joined track, so that the figures before and
    // after cover the same audio.
    const std::optional<Loudness_Figures> after = Measure_Loudness(command, processed);
    if (command.Cancelled())
        return;
    if (!after) {
        command.Remove_Own_Files();
        return Show_Error(QObject::tr("The normalized audio could not be measured. The track is unchanged."));
    }
    QString result = processed;
    if (ofSelection) {
        const QString beforePiece = command.Temporary(QStringLiteral("Before"));
        const QString afterPiece = command.Temporary(QStringLiteral("After"));
        // Extract_Segment takes a start and a duration. With 10 to 15 seconds selected out of 60,
        // the first piece starts at 0 and lasts 10; the last starts at 15 and lasts 45.
        Extract_Segment(command, track.Current_File(), QStringLiteral("0"), cut.sStartSelection, beforePiece);
        Extract_Segment(command, track.Current_File(), cut.sEndSelection, cut.sDurationLastSegment, afterPiece);
        result = command.Output();
        // The order of the list is the order in the track, and the form is that of the track's
        // current file.
        Join_Segments(command, {beforePiece, processed, afterPiece}, result, form);
    }
    // The result is told only once the commit has succeeded.
    if (track.Commit_Result(command, result, Time_Line_Change::Kept(), Not_Normalized()))
        Tell_Result(*shown, *after, *target);
}
