// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "document/Zoom_Detail.h"
#include "media/Transport.h"
#include "platform/Alert.h"
#include "platform/Menu_Entries.h"
#include "platform/Sound_Recorder.h"
#include "platform/Sound_Settings.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QCursor>

// Connects the toolbar and the Play menu to the transport, and the transport's signals back to the
// views. Commands go down through small methods that call the transport; what comes of them
// returns as signals, which refresh the shown state, repaint the waveform, switch it to the live
// input or load the track again. b_Play_Selection is shared by the three play commands, and each
// sets it before it starts playback.
void Document::Build_Transport()
{
    popupMenuPlay = new QMenu(tr("Play"), this);
    popupMenuPlay->setObjectName(QStringLiteral("popupMenuPlay"));
    Add_Menu_Entry(popupMenuPlay, QStringLiteral("OnPopupMenuPlayFromStart"), tr("Play from Start"), this,
                   &Document::OnPopupMenuPlayFromStart);
    Add_Menu_Entry(popupMenuPlay, QStringLiteral("OnPopupMenuPlayFromCurrentPosition"),
                   tr("Play from Current Position"), this, &Document::OnPopupMenuPlayFromCurrentPosition);
    Add_Menu_Entry(popupMenuPlay, QStringLiteral("OnPopupMenuPlaySelection"), tr("Play Selection"), this,
                   &Document::OnPopupMenuPlaySelection);

    connect(btnPlay, &QAction::triggered, this, &Document::OnToolbarPlay);
    connect(btnRecord, &QAction::triggered, this, &Document::OnToolbarRecord);
    connect(btnPause, &QAction::triggered, this, &Document::OnToolbarPause);
    connect(btnStop, &QAction::triggered, this, &Document::OnToolbarStop);
    connect(btnSoundPreferences, &QAction::triggered, this, &Document::OnToolbarSoundPreferences);

    connect(transport, &Transport::State_Changed, this, [this] {
        Show_Transport_State();
        // A paused recording still counts as recording. The flag is set before the update so that
        // the repaint already shows the new state.
        viewAudioPlot->b_Recording =
            m_RecordStatus == Transport::Recording || m_RecordStatus == Transport::Recording_Paused;
        viewAudioPlot->update();
    });
    connect(transport, &Transport::Ticked, this, [this] { viewAudioPlot->update(); });
    connect(transport, &Transport::Take_Started, this, &Document::Show_Take);
    // The live input took the waveform's place when the take started, so the track's file is
    // opened again to bring its own waveform back. Without a loaded track there is nothing to
    // return to.
    connect(transport, &Transport::Take_Discarded, this, [this] {
        if (b_Audio_Loaded)
            openFileWithFilePathURL(s_WAV_File_URL);
    });
}

// While a take runs the waveform shows the live input, over the whole width with no
// detail of the track over it.
void Document::Show_Take()
{
    // This runs for each take. Without the unique connection a second take would connect the same
    // pair again, and every block of live values would be handled twice.
    connect(soundRecorder, &Sound_Recorder::Live_Values, audioPlot, &Waveform_Plot::Show_Values, Qt::UniqueConnection);
    zoomDetail->Follow_File(QString());
    connect(soundRecorder, &Sound_Recorder::Live_Values, this, &Document::Refresh_Readout, Qt::UniqueConnection);
}

void Document::OnToolbarPlay()
{
    // Only paused playback goes straight on; in any other state, a paused recording included, the
    // button offers the choice of where to start.
    if (m_RecordStatus != Transport::Playback_Paused)
        return popupMenuPlay->popup(QCursor::pos());
    transport->Resume();
}

void Document::OnPopupMenuPlayFromStart()
{
    b_Play_Selection = false;
    playFromStart();
}

void Document::OnPopupMenuPlayFromCurrentPosition()
{
    b_Play_Selection = false;
    playFromCurrent();
}

void Document::OnPopupMenuPlaySelection()
{
    b_Play_Selection = true;
    playSelection();
}

void Document::playFromStart() { transport->Play(Transport::Start_Point::Track_Start); }
void Document::playFromCurrent() { transport->Play(Transport::Start_Point::Marker); }
// The start point says only where playback begins; the flag set by the menu handler is what tells
// this apart from playing on to the end.
void Document::playSelection() { transport->Play(Transport::Start_Point::Selection_Start); }
void Document::pauseAudio() { transport->Pause(); }
void Document::stopAudio() { transport->Stop(); }
void Document::recordAudio() { transport->Record(); }

void Document::OnToolbarOpen()
{
    // The new track replaces the one being played.
    stopAudio();
    Open_And_Select_An_Audio_File();
}

void Document::OnUserShowSoundPreferences()
{
    QString hint;
    if (!Open_Sound_Settings(&hint))
        Show_Error(hint);
}
