// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Track_Opening.h"

#include "document/Track_Model.h"
#include "media/Audio_Formats.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "tools/Media_Tags.h"
#include "tools/Output_Space.h"
#include "tools/Silent_File.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Patterns.h"
#include "tools/Tool_Report.h"
#include "tools/Wav_Cue_Points.h"
#include "tools/Working_Files.h"
#include "tools/Working_Form_Copy.h"

#include <QFileInfo>

namespace {
// Why a source cannot become a track, judged before anything is converted; empty when
// nothing stands in the way. A source without a reported length is judged by what the
// conversion writes.
QString Source_Refusal(const QFileInfo& source, const QString& report, const Working_Form& form)
{
    if (!source.isFile())
        return {};
    // Past 4 GiB a WAV header's sizes have wrapped or stopped: any length read from it is wrong.
    if (Exceeds_Working_Form(source.absoluteFilePath()))
        return QObject::tr("It is a WAV file larger than %1, whose header cannot tell how long it is.")
            .arg(File_Size_Text(quint64(Limits().largestWavBytes)).trimmed());
    return Output_Refusal(Seconds_From_Duration_Text(Duration_Text_From_Report(report)), 0, form);
}

// What the working form could not keep of a source, in words; empty when it keeps it all.
QString Conversion_Notice(const QString& name, const Source_Audio& source, const Working_Form& form)
{
    QStringList changes;
    if (source.channels > form.channels && form.channels > 0)
        changes << QObject::tr("of its %1 channels the track keeps the first %2").arg(source.channels).arg(form.channels);
    if (source.rate != form.rate && source.rate > 0 && form.rate > 0)
        changes << QObject::tr("its rate of %1 Hz was converted to %2 Hz, as a track has %3 to %4 Hz")
                       .arg(source.rate)
                       .arg(form.rate)
                       .arg(Working_Form::Lowest_Rate)
                       .arg(Working_Form::Highest_Rate);
    if (changes.isEmpty())
        return {};
    return QObject::tr("The file \"%1\" was converted: %2.").arg(name, changes.join(QObject::tr("; ")));
}

// Writes the working file of a source: a source already in the working form is copied,
// any other (or one whose copy turns out not to be) converted.
void Make_Working_File(Tool_Command& command, const QString& source, const Source_Audio& audio,
                       const Working_Form& form, const QString& report, const QString& wav, qint64 largestBytes)
{
    if (QFileInfo(source).size() <= largestBytes && Holds_Working_Form(source, form, report)) {
        command.Copy(source, wav);
        if (command.Cancelled() || Holds_Working_Form(wav, form, report))
            return;
        Remove_Working_File(wav);
    }
    Convert_To_Working_WAV(command, source, audio, form, wav, largestBytes);
}

// The cue points of a WAV source, as an export writes them, come back as the track's
// markers, moved to the track's rate; one past the track's end is left out.
Named_Marker_List Markers_Of_Source(const QString& source, int sourceRate, const Track_Place& track)
{
    Named_Marker_List markers;
    const std::vector<Wav_Cue> cues = Read_Wav_Cue_Points(source).value_or(std::vector<Wav_Cue>{});
    for (size_t i = 0; i < cues.size(); ++i) {
        const qint64 sample = Frame_At_Rate(cues[i].frame, sourceRate, track.Sample_Rate());
        if (sample <= track.Length_Samples())
            markers.push_back({cues[i].label.isEmpty() ? QObject::tr("Marker %1").arg(i + 1) : cues[i].label, sample});
    }
    return markers;
}

// A source that gave no audio: what ffmpeg said of it, and what may still open it.
QString Unreadable_Source_Text(const QFileInfo& source, const QString& report)
{
    const QString said = Last_Report_Line(report, source.absoluteFilePath());
    QString text = QObject::tr("The file \"%1\" could not be opened: it holds no audio that Tarnvale can read.")
                       .arg(source.fileName());
    if (!said.isEmpty())
        text += QLatin1Char(' ') + QObject::tr("ffmpeg said: \"%1\".").arg(said);
    return text + QLatin1Char(' ') +
           QObject::tr("Check that it is an audio file and whole (a download or copy may have stopped early); if "
                       "another program plays it, save it from there as WAV or FLAC and open that.");
}
}

void Open_And_Select_An_Audio_File(Track_Model& track, QWidget* parent)
{
    Panel_Question question;
    question.title = QObject::tr("Select an audio file.");
    question.nameFilters = Open_Panel_Filters();
    const QString chosen = Asker().Open_Panel(parent, question);
    // A document that already shows a track keeps it when nothing new could be loaded.
    if (!(!chosen.isEmpty() && Open_Audio_File(track, chosen)) && !track.Is_Loaded())
        Open_And_Select_Silence_File(track);
}

bool Open_Audio_File(Track_Model& track, const QString& path)
{
    const QFileInfo source(path);
    const QString cannotOpen = QObject::tr("The file \"%1\" could not be opened. ").arg(source.fileName());
    // One look at the source tells its length and its channels.
    const QString report = source.isFile() ? Source_Report(source.absoluteFilePath()) : QString();
    const Source_Audio audio = Source_Audio_Of(report);
    const Working_Form form = Working_Form_For(audio);
    const QString refusal = Source_Refusal(source, report, form);
    if (Refused(refusal.isEmpty() ? refusal : cannotOpen + refusal))
        return false;
    Tool_Command command;
    const QString wav = command.Output();
    const Conversion_Bound bound = Conversion_Bound_Now();
    if (source.isFile())
        Make_Working_File(command, source.absoluteFilePath(), audio, form, report, wav, bound.bytes);
    if (command.Cancelled()) {
        Remove_Working_File(wav);
        return false;
    }
    const bool tooLong = Exceeds_Working_Form(wav);
    const Working_Form written = Working_Form_Of(wav);
    const QString outOfRoom = Out_Of_Room_Refusal(bound, QFileInfo(wav).size(),
                                                  Seconds_From_Duration_Text(Duration_Text_From_Report(report)), written);
    if (tooLong || !outOfRoom.isEmpty() || !File_Was_Written(wav) || Exact_Length_Seconds(wav) <= 0) {
        Remove_Working_File(wav);
        Show_Error(tooLong                ? cannotOpen + Too_Long_Refusal(written)
                   : !outOfRoom.isEmpty() ? cannotOpen + outOfRoom
                                          : Unreadable_Source_Text(source, report));
        return false;
    }
    const std::optional<Media_Tags> reported = Tags_From_Report(report);
    const Media_Tags tags = reported ? *reported : Read_Source_Tags(command, source.absoluteFilePath());
    track.Load_New_Track(wav, source.absoluteFilePath(), File_Size_Text(quint64(source.size())));
    track.Set_Tags(tags);
    track.Set_Named_Markers(Markers_Of_Source(source.absoluteFilePath(), audio.rate, track.Place()));
    track.Set_Exported_File(wav);
    if (const QString notice = Conversion_Notice(source.fileName(), audio, written); !notice.isEmpty())
        Show_Alert(QObject::tr("Converted"), notice);
    return true;
}

void Open_And_Select_Silence_File(Track_Model& track)
{
    const QString silence = Track_Model::Host().Silence_File_Path();
    // A start on a full disk left no silent file; it is made again once there is room.
    if (!Is_Whole_Silent_File(silence) && !Make_Silent_File(silence))
        return track.Show_Notice(QObject::tr("This document starts empty: the silent file could not be written in "
                                             "the working folder %1. Open a file or record instead.")
                                     .arg(Tools().s_Output_Folder));
    track.Load_New_Track(silence, silence);
    track.Set_Exported_File(silence);
}

void Restore_Recovered_Track(Track_Model& track, const Recovered_Track& recovered)
{
    track.Load_Recovered_Track(recovered);
}

void Open_Pre_Generated_Audio_File(Track_Model& track, const QString& entry)
{
    if (entry.isEmpty())
        return Open_And_Select_Silence_File(track);
    track.Load_New_Track(entry, entry);
}
