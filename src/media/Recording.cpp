// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "document/Toolbar_States.h"
#include "document/Zoom_Detail.h"
#include "media/Record_Start_Failure.h"
#include "platform/Alert.h"
#include "platform/Sound_Recorder.h"
#include "tools/Output_Space.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QFileInfo>

// Starts a take or resumes a paused one, by m_RecordStatus: 0 is idle, 1 recording, 2 recording
// paused, 3 playing, 4 playback paused. A take starts from 0 only, so a call during playback or a
// running recording does nothing. Pause_Recording and End_Recording lead on from here.
void Document::recordAudio()
{
    if (m_RecordStatus == 2) {
        soundRecorder->Resume();
        m_RecordStatus = 1;
        Apply_Toolbar_State(*this, Toolbar_State::Recording);
        return;
    }
    if (m_RecordStatus != 0)
        return;
    // The command's timestamp names the file, so it never collides with another working file.
    Tool_Command command;
    // Kept in a member because End_Recording measures this file and then loads it as the track, or
    // removes it.
    s_Sound_File_Source = command.Output();
    soundRecorder->Set_Longest_Take(Longest_Track_Frames());
    if (!soundRecorder->Start(s_Sound_File_Source)) {
        // The status is still 0 and no view has been switched to the live input, so a failed start
        // has neither to undo.
        Show_Error(Record_Start_Failure_Text(soundRecorder->Last_Start_Failure(), soundRecorder->Input_Name(),
                                             Tools().s_Output_Folder));
        return;
    }
    // The same recorder serves every take and this runs at each start. Without UniqueConnection a
    // second take would deliver each value twice.
    connect(soundRecorder, &Sound_Recorder::Live_Values, audioPlot, &Waveform_Plot::Show_Values, Qt::UniqueConnection);
    // The live input takes the whole width, with no detail of the track over it.
    zoomDetail->Follow_File(QString());
    connect(soundRecorder, &Sound_Recorder::Live_Values, this, &Document::Refresh_Readout, Qt::UniqueConnection);
    m_RecordStatus = 1;
    viewAudioPlot->b_Recording = true;
    viewAudioPlot->update();
    Apply_Toolbar_State(*this, Toolbar_State::Recording);
}

// Reached through pauseAudio, in status 1 only. The take stays open: recordAudio resumes it, and
// stopAudio ends it from this state too.
void Document::Pause_Recording()
{
    soundRecorder->Pause();
    m_RecordStatus = 2;
    Apply_Toolbar_State(*this, Toolbar_State::Recording_Paused);
}

// Connected as a queued call, so the status may have changed since the report was sent. The status
// alone could also belong to a newer take, hence the question to the recorder as well.
void Document::End_Recording_Cut_Short()
{
    // A report that arrives after the user stopped has been dealt with by that stop.
    if ((m_RecordStatus == 1 || m_RecordStatus == 2) && soundRecorder->Ended_Early())
        End_Recording();
}

// The recorded file becomes the document's audio and the only entry of its history.
void Document::End_Recording()
{
    // The recorder is stopped before anything is asked about the take: its outcome, its length and
    // its size are read only below.
    soundRecorder->Stop();
    m_RecordStatus = 0;
    viewAudioPlot->b_Recording = false;
    const bool cutShort = soundRecorder->Write_Failed();
    // A failed write takes precedence, so the user gets one explanation for the early end and not
    // two.
    if (!cutShort && soundRecorder->Longest_Take_Reached())
        Show_Error(QStringLiteral("The recording stopped at %1, the longest track Tarnvale can edit. What was "
                                  "recorded until then is the track.")
                       .arg(Longest_Track_Text()));
    if (cutShort)
        Show_Error(QStringLiteral("The recording stopped because the working folder %1 is full or cannot be written "
                                  "to. Free some space on its disk before recording again.")
                       .arg(Tools().s_Output_Folder));
    if (Exact_Length_Seconds(s_Sound_File_Source) <= 0) {
        // An empty take must not replace the track and remove its history.
        Remove_Working_File(s_Sound_File_Source);
        // The path members still name the previous track, because they are reassigned only further
        // down. Opening it again brings it back after recordAudio gave the plot to the live input.
        if (b_Audio_Loaded)
            openFileWithFilePathURL(s_WAV_File_URL);
        Apply_Toolbar_State(*this, Idle_State(*this));
        viewAudioPlot->update();
        Show_Notice(tr("Nothing was recorded; the track is unchanged."));
        return;
    }

    const QFileInfo recorded(s_Sound_File_Source);
    // The take is both the source and the working file, so both paths are the same. They change
    // only once the take is known to hold sound.
    s_File_Path = s_WAV_File_Path = s_Sound_File_Source;
    s_File_URL = QUrl::fromLocalFile(s_File_Path);
    s_Folder_Path = recorded.absolutePath();
    s_File_Extension = recorded.suffix();
    // The base name runs to the last dot and the suffix follows it: "a.b.wav" gives "a.b" and
    // "wav", which the window title joins again.
    s_File_Name_Without_Extension = recorded.completeBaseName();
    s_WAV_File_URL = QUrl::fromLocalFile(s_WAV_File_Path);
    setWindowTitle(s_File_Name_Without_Extension + QLatin1Char('.') + s_File_Extension);
    s_File_Size = File_Size_Text(std::uint64_t(recorded.size()));
    // Loads from the members set above, so it comes after them. The notice below needs it done
    // first, since Track_Length() must give the length of the new take.
    Load_New_Track();
    if (cutShort)
        Show_Notice(tr("The take is shorter than what was recorded: only its first %1 seconds could be written.")
                        .arg(Track_Length(), 0, 'f', 2));
}
