// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "media/Transport_States.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Sound_Player;
class Sound_Recorder;
class Track_Model;

// A track's player, recorder and tick. It plays the current file from the start, the
// marker or the selection, moves the marker as the sound goes, and records a take that
// becomes the track. Whatever shows the track follows its signals.
class Transport : public QObject {
    Q_OBJECT
public:
    explicit Transport(Track_Model& track, QObject* parent = nullptr);
    ~Transport() override;

    // What the transport is doing, with the values the state has always had. A take
    // waits for its input before it is shown as recording: an input may take a while to
    // wake, and the user should speak only once it records.
    enum Record_Status : quint64 {
        Idle = 0, Recording = 1, Recording_Paused = 2, Playing = 3, Playback_Paused = 4, Waiting_For_Input = 5
    };

    enum class Start_Point { Track_Start, Marker, Selection_Start };
    // Playback from there; from the selection's start it ends at the selection's end.
    void Play(Start_Point from);
    // A paused playback goes on.
    void Resume();
    // Pauses the take or the playback under way.
    void Pause();
    // Ends the take (it becomes the track) or the playback.
    void Stop();
    void Record();
    // After an edit, undo or redo during playback the sound goes on in the new current
    // file from where it was heard (or from the marker, when the user moved it), so what
    // is heard is what the waveform shows and nothing is heard twice.
    void Sound_Follows_Current_File(float marker);
    // The state the toolbar shows: an idle transport tells an empty track from a loaded one.
    Toolbar_State State() const;

    Record_Status Status() const { return m_RecordStatus; }
    // The player of the latest playback (none before the first), and the recorder, which
    // is also the live microphone source.
    Sound_Player* Player() const { return m_Player; }
    Sound_Recorder* Recorder() const { return m_Recorder; }
    // The file the latest take was recorded into.
    const QString& Take_File() const { return m_Take_File; }
    // The playback under way ends at the selection's end.
    bool Plays_Selection() const { return m_Plays_Selection; }

signals:
    void State_Changed();
    // The tick moved the marker.
    void Ticked();
    // A take started: the recorder's live values are what the waveform shows now, nothing
    // until its input arrives.
    void Take_Started();
    // A take ended with nothing recorded; the track is as it was.
    void Take_Discarded();

private:
    // `toSelectionEnd`: the playback ends at the selection's end.
    void Start_Playback(Start_Point from, bool toSelectionEnd);
    void Set_Status(Record_Status status);
    void Tick();
    void Playback_Reached_End();
    void Show_Stopped();
    float Selection_End_Seconds() const;
    void Pause_Recording();
    // The take's input arrived: from here it records.
    void Input_Arrived();
    void End_Recording();
    // The recorder's file took less than arrived: the recording ends with what it holds.
    void End_Recording_Cut_Short();

    Track_Model& m_Track;
    // Both are let go after the transport (see the destructor).
    Sound_Player* m_Player = nullptr;
    Sound_Recorder* m_Recorder = nullptr;
    Record_Status m_RecordStatus = Idle;
    QString m_Take_File;
    bool m_Plays_Selection = false;
    // Where the last tick left the marker: any other value means the user moved it.
    float m_Marker_At_Last_Tick = 0;
    QTimer m_Tick;
};
