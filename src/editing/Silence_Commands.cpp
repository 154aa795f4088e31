// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "editing/Window_Silence_Insert.h"
#include "platform/Alert.h"
#include "tools/Output_Space.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

namespace {
// A typed length is kept in whole hundredths, as every time text (through single
// precision 1150 ms would be 1.14 s), and counts the samples nearest to it.
qint64 Silence_Samples_Of_MS(quint64 lengthInMS, int rate)
{
    const qint64 hundredths = qint64(lengthInMS / 10);
    return (hundredths * rate + 50) / 100;
}

// The silence is made from the track itself, so it has the track's rate, channels, layout
// and resolution: the join takes the layout of its first piece, and a silence of any
// other layout at the start would fold the whole track into it.
Wav_Piece Silence_Of(const QString& track, qint64 samples)
{
    return {track, 0, samples, true};
}

void Insert_At_Edge(Track_Model& track, bool atStart)
{
    const quint64 length = Get_Silence_Duration_In_MS();
    const double silenceSeconds = double(length) / 1000;
    const Working_Form form = Working_Form_Of(track.Current_File());
    if (length == 0 || Refused(Output_Refusal(track.Place().Length_Seconds() + silenceSeconds, 0, form)))
        return;
    Tool_Command command;
    const QString& audio = track.Current_File();
    const Wav_Piece silence = Silence_Of(audio, Silence_Samples_Of_MS(length, form.rate));
    const QString result = command.Output();
    Join_Pieces(command, atStart ? QList<Wav_Piece>{silence, {audio}} : QList<Wav_Piece>{{audio}, silence}, result, form);
    track.Commit_Result(command, result, Time_Line_Change::Inserted(atStart ? 0 : track.Place().Length_Samples()));
}

// `silenceSamples` of silence between the track's piece before the sample `point` and its
// piece from the sample `resume` on; the track grows by `added` seconds. The markers
// follow `change`.
void Insert_Between(Track_Model& track, qint64 silenceSamples, double added, qint64 point, qint64 resume,
                    const Time_Line_Change& change)
{
    const double resultSeconds = track.Place().Length_Seconds() + added;
    const Working_Form form = Working_Form_Of(track.Current_File());
    if (Refused(Output_Refusal(resultSeconds, 0, form)))
        return;
    Tool_Command command;
    const QString& audio = track.Current_File();
    const QString result = command.Output();
    Join_Pieces(command, {{audio, 0, point}, Silence_Of(audio, silenceSamples), {audio, resume}}, result, form);
    track.Commit_Result(command, result, change);
}
}

quint64 Get_Silence_Duration_In_MS()
{
    return Ask_Dialog<Window_Silence_Insert>(QObject::tr("Insert Silence"),
                                             [](const Window_Silence_Insert& dialog) { return dialog.u_Length_In_MS; })
        .value_or(0);
}

void OnPopupSilenceInsertAtStart(Track_Model& track)
{
    Insert_At_Edge(track, true);
}

void OnPopupSilenceInsertAtEnd(Track_Model& track)
{
    Insert_At_Edge(track, false);
}

void OnPopupSilenceInsertAtCurrentPosition(Track_Model& track)
{
    const quint64 length = Get_Silence_Duration_In_MS();
    if (length == 0)
        return;
    const Segment_Times cut = track.Calculate_Segment_Variables();
    Insert_Between(track, Silence_Samples_Of_MS(length, track.Place().Sample_Rate()), double(length) / 1000,
                   cut.i_CurrentPosition, cut.i_CurrentPosition, Time_Line_Change::Inserted(cut.i_CurrentPosition));
}

void OnPopupSilenceSelection(Track_Model& track)
{
    const Segment_Times cut = track.Calculate_Segment_Variables();
    // As long as the piece it takes the place of, so the track keeps every sample.
    Insert_Between(track, cut.i_EndSelection - cut.i_StartSelection, 0, cut.i_StartSelection, cut.i_EndSelection,
                   Time_Line_Change::Replaced(cut.i_StartSelection, cut.i_EndSelection - cut.i_StartSelection));
}
