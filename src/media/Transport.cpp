// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Transport.h"

#include "document/Track_Model.h"
#include "media/Record_Start_Failure.h"
#include "platform/Alert.h"
#include "platform/Sound_Player.h"
#include "platform/Sound_Recorder.h"
#include "tools/Output_Space.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QFileInfo>

#include <algorithm>

namespace {
constexpr int Tick_ms = 1000;
}

Transport::Transport(Track_Model& track, QObject* parent)
    : QObject(parent)
    , m_Track(track)
{
    // The recorder is also the track's microphone source. It is not started here:
    // opening the input would only delay the window, and it captures nothing until a
    // recording starts anyway.
    m_Recorder = new Sound_Recorder;
    // Queued: the recorder reports from inside its own reading, which ending it would cut off.
    connect(m_Recorder, &Sound_Recorder::Write_Failure, this, &Transport::End_Recording_Cut_Short,
            Qt::QueuedConnection);
    connect(m_Recorder, &Sound_Recorder::First_Input, this, &Transport::Input_Arrived);
    m_Tick.setTimerType(Qt::PreciseTimer);
    connect(&m_Tick, &QTimer::timeout, this, &Transport::Tick);
    connect(&track.Events(), &Track_Events::Preview_Starting, this, [this] {
        if (m_RecordStatus == Playing || m_RecordStatus == Playback_Paused)
            Stop();
    });
}

Transport::~Transport()
{
    // Closing the sound output or input runs the event loop, which must not happen while
    // the window that owns the transport is being deleted: both go only afterwards.
    if (m_Player)
        m_Player->deleteLater();
    m_Recorder->deleteLater();
}

Toolbar_State Transport::State() const
{
    switch (m_RecordStatus) {
    case Recording: return Toolbar_State::Recording;
    case Recording_Paused: return Toolbar_State::Recording_Paused;
    case Playing: return Toolbar_State::Playing;
    case Playback_Paused: return Toolbar_State::Playback_Paused;
    case Waiting_For_Input: return Toolbar_State::Waiting_For_Input;
    case Idle: break;
    }
    return m_Track.Is_Loaded() ? Toolbar_State::Loaded : Toolbar_State::Empty;
}

void Transport::Set_Status(Record_Status status)
{
    m_RecordStatus = status;
    emit State_Changed();
}

float Transport::Selection_End_Seconds() const
{
    const Track_Place& place = m_Track.Place();
    return float(place.Seconds_Of_Sample(place.Selection_Last_Sample()));
}

void Transport::Show_Stopped()
{
    m_Tick.stop();
    Set_Status(Idle);
}

// The sound has been heard to its end, the selection's or the track's: the marker
// shows that end and the playback is over.
void Transport::Playback_Reached_End()
{
    if (m_RecordStatus != Playing)
        return;
    m_Track.Place().Set_Play_Position_Seconds(m_Plays_Selection ? Selection_End_Seconds() : m_Track.Place().Length_Seconds());
    Stop();
    emit Ticked();
}

void Transport::Play(Start_Point from)
{
    Start_Playback(from, from == Start_Point::Selection_Start);
}

void Transport::Start_Playback(Start_Point from, bool toSelectionEnd)
{
    if (m_RecordStatus != Idle && m_RecordStatus != Playback_Paused)
        return;
    Track_Place& place = m_Track.Place();
    if (from == Start_Point::Track_Start)
        place.Set_Play_Position_Seconds(0);
    m_Plays_Selection = toSelectionEnd;

    delete m_Player;
    m_Player = new Sound_Player;
    connect(m_Player, &Sound_Player::Finished, this, &Transport::Playback_Reached_End);
    const bool readable = m_Player->Open(m_Track.Current_File());

    if (from == Start_Point::Selection_Start)
        place.Set_Play_Position_Seconds(float(place.Seconds_Of_Sample(place.Selection_First_Sample())));
    if (m_Plays_Selection)
        m_Player->Set_End(std::max(0.0f, Selection_End_Seconds()));
    if (!m_Player->Play(from == Start_Point::Track_Start ? 0.0 : double(place.Play_Position_Seconds()))) {
        // Pretending to play would move the marker over silence.
        Show_Stopped();
        m_Track.Show_Notice(readable ? tr("Nothing can be played: no sound output is available.")
                                     : tr("Nothing can be played: the track could not be read."));
        return;
    }
    m_Marker_At_Last_Tick = place.Play_Position_Seconds();
    m_Tick.start(Tick_ms);
    Set_Status(Playing);
}

void Transport::Resume()
{
    if (m_RecordStatus != Playback_Paused)
        return;
    m_Tick.start(Tick_ms);
    m_Player->Resume();
    if (!m_Player->Is_Playing()) {
        m_Player->Stop();
        Show_Stopped();
        m_Track.Show_Notice(tr("Playback cannot go on: no sound output is available."));
        return;
    }
    Set_Status(Playing);
}

void Transport::Pause()
{
    if (m_RecordStatus == Recording)
        return Pause_Recording();
    if (m_RecordStatus != Playing)
        return;
    m_Tick.stop();
    m_Player->Pause();
    Set_Status(Playback_Paused);
}

void Transport::Stop()
{
    if (m_RecordStatus == Recording || m_RecordStatus == Recording_Paused || m_RecordStatus == Waiting_For_Input)
        return End_Recording();
    if (m_RecordStatus != Playing && m_RecordStatus != Playback_Paused)
        return;
    m_Player->Stop();
    Show_Stopped();
}

void Transport::Sound_Follows_Current_File(float marker)
{
    if (m_RecordStatus == Playback_Paused)
        return Stop();
    if (m_RecordStatus != Playing)
        return;
    // The marker moves once a second and lags the sound; the player knows what was heard.
    const float from = marker != m_Marker_At_Last_Tick ? marker : float(m_Player->Position_Seconds());
    m_Player->Stop();
    m_RecordStatus = Idle;
    m_Track.Place().Set_Play_Position_Seconds(std::clamp(from, 0.0f, float(m_Track.Place().Length_Seconds())));
    Start_Playback(Start_Point::Marker, m_Plays_Selection);
}

// The marker moves one second per tick; the sound follows the marker only when the
// user has moved it, so that playback is not interrupted every second.
void Transport::Tick()
{
    if (m_RecordStatus != Playing) {
        m_Tick.stop();
        return;
    }
    if (!m_Player->Is_Playing()) {
        Stop();
        m_Track.Show_Notice(tr("Playback stopped: the sound output went away."));
        return;
    }
    Track_Place& place = m_Track.Place();
    if (place.Play_Position_Seconds() != m_Marker_At_Last_Tick)
        m_Player->Seek(double(place.Play_Position_Seconds()));
    if (m_Plays_Selection && place.Play_Position_Seconds() >= Selection_End_Seconds()) {
        Stop();
        return;
    }
    place.Set_Play_Position_Seconds(std::min(place.Play_Position_Seconds() + 1.0f, float(place.Length_Seconds())));
    m_Marker_At_Last_Tick = place.Play_Position_Seconds();
    emit Ticked();
}

void Transport::Record()
{
    if (m_RecordStatus == Recording_Paused) {
        m_Recorder->Resume();
        return Set_Status(Recording);
    }
    if (m_RecordStatus != Idle)
        return;
    // The command's timestamp names the file, so it never collides with another working file.
    Tool_Command command;
    m_Take_File = command.Output();
    m_Recorder->Set_Longest_Take(Longest_Track_Frames());
    if (!m_Recorder->Start(m_Take_File)) {
        Show_Error(Record_Start_Failure_Text(m_Recorder->Last_Start_Failure(), m_Recorder->Input_Name(),
                                             Tools().s_Output_Folder));
        return;
    }
    m_RecordStatus = Waiting_For_Input;
    emit Take_Started();
    emit State_Changed();
}

void Transport::Input_Arrived()
{
    if (m_RecordStatus != Waiting_For_Input)
        return;
    m_Track.Set_Take_In_Progress(m_Take_File);
    Set_Status(Recording);
}

void Transport::Pause_Recording()
{
    m_Recorder->Pause();
    Set_Status(Recording_Paused);
}

void Transport::End_Recording_Cut_Short()
{
    // A report that arrives after the user stopped has been dealt with by that stop.
    if ((m_RecordStatus == Recording || m_RecordStatus == Recording_Paused) && m_Recorder->Ended_Early())
        End_Recording();
}

// The recorded file becomes the track's audio and the only entry of its history.
void Transport::End_Recording()
{
    m_Recorder->Stop();
    Set_Status(Idle);
    const bool cutShort = m_Recorder->Write_Failed();
    if (!cutShort && m_Recorder->Longest_Take_Reached())
        Show_Error(tr("The recording stopped at %1, the longest track Tarnvale can edit. What was "
                      "recorded until then is the track.")
                       .arg(Longest_Track_Text()));
    if (cutShort)
        Show_Error(tr("The recording stopped because the working folder %1 is full or cannot be written "
                      "to. Free some space on its disk before recording again.")
                       .arg(Tools().s_Output_Folder));
    if (Exact_Length_Seconds(m_Take_File) <= 0) {
        // An empty take must not replace the track and remove its history.
        m_Track.Set_Take_In_Progress(QString());
        Remove_Working_File(m_Take_File);
        emit Take_Discarded();
        m_Track.Show_Notice(tr("Nothing was recorded; the track is unchanged."));
        return;
    }

    Track_Model& t = m_Track;
    t.Load_New_Track(m_Take_File, m_Take_File,
                     File_Size_Text(std::uint64_t(QFileInfo(m_Take_File).size())));
    t.Set_Take_In_Progress(QString());
    if (cutShort)
        t.Show_Notice(tr("The take is shorter than what was recorded: only its first %1 seconds could be written.")
                          .arg(t.Place().Length_Seconds(), 0, 'f', 2));
}
