// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "document/Toolbar_States.h"
#include "platform/Sound_Player.h"
#include "views/View_Audio_Wave.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <algorithm>

namespace {
constexpr int Tick_ms = 1000;

enum class Start_Point { Track_Start, Marker, Selection_Start };

float Selection_End_Seconds(const Document& d)
{
    return d.viewAudioPlot->f_Selection_End * d.viewAudioPlot->f_Audio_Length / 100;
}

void Show_Stopped(Document& d)
{
    d.timerHandleAudioPlaying.stop();
    d.m_RecordStatus = 0;
    Apply_Toolbar_State(d, Idle_State(d));
}

// The sound has been heard to its end, the selection's or the track's: the marker
// shows that end and the playback is over.
void Playback_Reached_End(Document& d)
{
    if (d.m_RecordStatus != 3)
        return;
    d.viewAudioPlot->f_Audio_Position = d.b_Play_Selection ? Selection_End_Seconds(d) : d.viewAudioPlot->f_Audio_Length;
    d.stopAudio();
    d.viewAudioPlot->update();
}

void Start_Playback(Document& d, Start_Point from)
{
    if (d.m_RecordStatus != 0 && d.m_RecordStatus != 4)
        return;
    View_Audio_Wave& view = *d.viewAudioPlot;
    if (from == Start_Point::Track_Start)
        view.f_Audio_Position = 0;

    delete d.sound;
    // Closing the sound output runs the event loop, which must not happen while the
    // window is being deleted: the document lets its player go only afterwards.
    d.sound = new Sound_Player;
    QObject::connect(&d, &QObject::destroyed, d.sound, &QObject::deleteLater);
    QObject::connect(d.sound, &Sound_Player::Finished, &d, [&d] { Playback_Reached_End(d); });
    const bool readable = d.sound->Open(d.s_WAV_File_Path);

    if (from == Start_Point::Selection_Start)
        view.f_Audio_Position = view.f_Selection_Start * view.f_Audio_Length / 100;
    if (d.b_Play_Selection)
        d.sound->Set_End(std::max(0.0f, Selection_End_Seconds(d)));
    if (!d.sound->Play(from == Start_Point::Track_Start ? 0.0 : double(view.f_Audio_Position))) {
        // Pretending to play would move the marker over silence.
        Show_Stopped(d);
        d.Show_Notice(readable ? QObject::tr("Nothing can be played: no sound output is available.")
                               : QObject::tr("Nothing can be played: the track could not be read."));
        return;
    }
    d.m_RecordStatus = 3;
    Apply_Toolbar_State(d, Toolbar_State::Playing);
    d.u_Last_Position = 0;
    d.f_Marker_At_Last_Tick = view.f_Audio_Position;
    d.timerHandleAudioPlaying.start(Tick_ms);
}
}  // namespace

void Document::OnToolbarPlay()
{
    if (m_RecordStatus != 4) {
        popupMenuPlay->popup(QCursor::pos());
        return;
    }
    timerHandleAudioPlaying.start(Tick_ms);
    sound->Resume();
    if (!sound->Is_Playing()) {
        sound->Stop();
        Show_Stopped(*this);
        Show_Notice(tr("Playback cannot go on: no sound output is available."));
        return;
    }
    m_RecordStatus = 3;
    Apply_Toolbar_State(*this, Toolbar_State::Playing);
}

void Document::playFromStart()
{
    Start_Playback(*this, Start_Point::Track_Start);
}

void Document::playFromCurrent()
{
    Start_Playback(*this, Start_Point::Marker);
}

void Document::playSelection()
{
    Start_Playback(*this, Start_Point::Selection_Start);
}

void Document::pauseAudio()
{
    if (m_RecordStatus == 1)
        return Pause_Recording();
    if (m_RecordStatus != 3)
        return;
    timerHandleAudioPlaying.stop();
    sound->Pause();
    m_RecordStatus = 4;
    Apply_Toolbar_State(*this, Toolbar_State::Playback_Paused);
}

void Document::stopAudio()
{
    if (m_RecordStatus == 1 || m_RecordStatus == 2)
        return End_Recording();
    if (m_RecordStatus != 3 && m_RecordStatus != 4)
        return;
    sound->Stop();
    Show_Stopped(*this);
}

void Document::Sound_Follows_Current_File(float marker)
{
    if (m_RecordStatus == 4)
        return stopAudio();
    if (m_RecordStatus != 3)
        return;
    sound->Stop();
    m_RecordStatus = 0;
    viewAudioPlot->f_Audio_Position = std::clamp(marker, 0.0f, viewAudioPlot->f_Audio_Length);
    Start_Playback(*this, Start_Point::Marker);
}

void Document::OnToolbarOpen()
{
    // The new track replaces the one being played.
    stopAudio();
    Open_And_Select_An_Audio_File();
}

// The marker moves one second per tick; the sound follows the marker only when the
// user has moved it, so that playback is not interrupted every second.
void Document::TimerHandleAudioPlayingRoutine()
{
    if (m_RecordStatus != 3) {
        timerHandleAudioPlaying.stop();
        return;
    }
    if (!sound->Is_Playing()) {
        stopAudio();
        Show_Notice(tr("Playback stopped: the sound output went away."));
        return;
    }
    View_Audio_Wave& view = *viewAudioPlot;
    if (view.f_Audio_Position != f_Marker_At_Last_Tick)
        sound->Seek(double(view.f_Audio_Position));
    if (b_Play_Selection && view.f_Audio_Position >= Selection_End_Seconds(*this)) {
        stopAudio();
        return;
    }
    view.f_Audio_Position = std::min(view.f_Audio_Position + 1.0f, view.f_Audio_Length);
    u_Last_Position = quint64(std::max(0.0f, view.f_Audio_Position));
    f_Marker_At_Last_Tick = view.f_Audio_Position;
    view.update();
}
