// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"
#include "effects/Effect_Catalogue.h"
#include "effects/Noise_Reduction.h"
#include "media/Track_Opening.h"
#include "media/Transport.h"
#include "media/Window_AF_WAV.h"

#include <QColor>
#include <QMainWindow>
#include <QTimer>
#include <QUrl>

#include <optional>

class Command_Actions;
class QScrollArea;
class QToolBar;
class Sound_Player;
class Sound_Recorder;
class Track_Readout;
class View_Audio_Wave;
class View_Time_Rule;
class Waveform_Plot;
class Waveform_Reader;
class Zoom_Detail;

// The window over one track: its toolbar, menus, ruler, waveform and status bar. The
// track's history, place and commits are the model's; the commands are functions on
// the model that the window's actions run (the handlers below, under their own names).
class Document : public QMainWindow, public Track_Model {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    bool Closed_At_Construction() const { return m_Closed_At_Construction; }

    // Shows the queue entry again, as a new track drawn in the colour of its source.
    void Refresh_Audio_Plot();

    // Opening.
    void Open_And_Select_An_Audio_File() { ::Open_And_Select_An_Audio_File(*this, this); }
    void Open_And_Select_Silence_File() { ::Open_And_Select_Silence_File(*this); }
    // Converts and loads a file the user named; false (with an alert) when it is not audio.
    bool Open_Audio_File(const QString& path) { return ::Open_Audio_File(*this, path); }
    // The waveform of that file is read, off the main thread, and drawn when it is ready.
    void openFileWithFilePathURL(const QUrl& url);
    // The first track of this new document is that file instead of what the open mode says.
    void Open_File_When_Ready(const QString& path) { m_File_To_Open = path; }
    // This new document is the one that shows that generated file (a queue entry).
    void Take_Generated_Entry(const QString& path) { m_Generated_Entry = path; }
    // This new document comes back as it was before a crash, history and all.
    void Take_Recovered_Track(const Recovered_Track& track) { m_Recovered = track; }
    // Nothing was asked of this new document yet: no file, entry or recovered track.
    bool Waits_For_First_Track() const;

    // Copy, cut, delete and paste, reached from the toolbar and the application's menus.
    void Operation_Copy() { ::Operation_Copy(*this); }
    void Operation_Cut() { ::Operation_Cut(*this); }
    // Shows the Paste menu, or says that nothing was copied.
    void Operation_Paste();
    void Operation_Delete() { ::Operation_Delete(*this); }

    // --- Editing: paste placement, paste mixing, silence, split ---
    void OnPopupMenuPasteAtStart() { ::OnPopupMenuPasteAtStart(*this); }
    void OnPopupMenuPasteAtEnd() { ::OnPopupMenuPasteAtEnd(*this); }
    void OnPopupMenuPasteAtCurrentPosition() { ::OnPopupMenuPasteAtCurrentPosition(*this); }
    void OnPopupMenuPasteAtStartOfSelection() { ::OnPopupMenuPasteAtStartOfSelection(*this); }
    void OnPopupMenuPasteAtEndOfSelection() { ::OnPopupMenuPasteAtEndOfSelection(*this); }
    void OnPopupPasteMixingAtStart() { ::OnPopupPasteMixingAtStart(*this); }
    void OnPopupPasteMixingAtCurrentPosition() { ::OnPopupPasteMixingAtCurrentPosition(*this); }
    void OnPopupPasteMixingAtStartOfSelection() { ::OnPopupPasteMixingAtStartOfSelection(*this); }
    void OnPopupPasteMixingAtEndOfSelection() { ::OnPopupPasteMixingAtEndOfSelection(*this); }
    // The silence length the user types, in milliseconds; 0 when cancelled.
    quint64 Get_Silence_Duration_In_MS() { return ::Get_Silence_Duration_In_MS(); }
    void OnPopupSilenceInsertAtStart() { ::OnPopupSilenceInsertAtStart(*this); }
    void OnPopupSilenceInsertAtEnd() { ::OnPopupSilenceInsertAtEnd(*this); }
    void OnPopupSilenceInsertAtCurrentPosition() { ::OnPopupSilenceInsertAtCurrentPosition(*this); }
    void OnPopupSilenceSelection() { ::OnPopupSilenceSelection(*this); }
    void OnPopupSplit2PartsCurrentPosition() { ::OnPopupSplit2PartsCurrentPosition(*this); }
    void OnPopupSplit3PartsBeforeSelectionAfter() { ::OnPopupSplit3PartsBeforeSelectionAfter(*this); }
    void OnPopupSplitOnSilence() { ::OnPopupSplitOnSilence(*this); }

    // --- Effects ---
    void OnPopupEqualizerEntireTrack() { Apply_Catalogue_Entry(*this, QStringLiteral("OnPopupEqualizerEntireTrack")); }
    void OnPopupNoiseReduction() { ::OnPopupNoiseReduction(*this); }
    void OnPopupSilenceTrim() { Apply_Catalogue_Entry(*this, QStringLiteral("OnPopupSilenceTrim")); }

    // --- Playback and recording, through the transport ---
    void OnToolbarPlay();
    void OnToolbarRecord() { recordAudio(); }
    void OnToolbarPause() { pauseAudio(); }
    void OnToolbarStop() { stopAudio(); }
    void OnToolbarSoundPreferences() { OnUserShowSoundPreferences(); }
    void OnUserShowSoundPreferences();
    void OnPopupMenuPlayFromStart();
    void OnPopupMenuPlayFromCurrentPosition();
    void OnPopupMenuPlaySelection();
    void playFromStart();
    void playFromCurrent();
    void playSelection();
    void pauseAudio();
    void stopAudio();
    void recordAudio();
    Transport* transport = nullptr;
    // The transport's state and devices, under the names they have always had here.
    Sound_Player*& sound;
    Sound_Recorder*& soundRecorder;
    const Transport::Record_Status& m_RecordStatus;
    bool& b_Play_Selection;
    const QString& s_Sound_File_Source;

    // --- Export ---
    void OnToolbarSave() { SaveWAVFile(); }
    // Shows the export dialog a moment later, so that the menu closes first.
    void Operation_Save();
    // Runs the export dialog; true when it exported the track.
    bool SaveWAVFile() { return Export_Track(*this, this); }
    void TimerSaveAudioTrackRoutine();

    // Toolbar.
    void OnToolbarUndo() { Operation_Undo(); }
    void OnToolbarRedo() { Operation_Redo(); }
    void OnToolbarOpen();
    void OnToolbarZoomPlus();
    void OnToolbarZoomMinus();
    // The selection fills the window, or the whole track does.
    void OnMenuZoomToSelection();
    void OnMenuFitTrack();
    void OnMenuWaveformColour();
    void changeColor(const QColor& colour);

    // The toolbar's, the menus' and the pop-ups' actions, laid out from the command table.
    Command_Actions& Commands() const { return *m_Commands; }

    // The status bar's readout shows the position and selection the view shows, or the
    // take under way.
    void Refresh_Readout();

    View_Time_Rule* viewTimeRule = nullptr;
    View_Audio_Wave* viewAudioPlot = nullptr;
    Waveform_Plot* audioPlot = nullptr;
    Track_Readout* readout = nullptr;
    QWidget* viewTimePlusAudioPlot = nullptr;
    QScrollArea* scrollviewAudioPlot = nullptr;

    Waveform_Reader* audioFile = nullptr;
    Zoom_Detail* zoomDetail = nullptr;
    quint64 u_Zoom_Factor = 1;

    QTimer timerHandleStartup;
    QTimer timerOpenFilePanel;
    QTimer timerSaveAudioTrack;

signals:
    // The window became the active one.
    void Activated();
    // The window is being deleted; its track is still whole.
    void Going();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Build_Window();
    // The title, waveform and views follow every change of the current file.
    void Show_Current_File(Track_Change how, float marker);
    void Show_Place(bool markerMoved);
    // The ruler's lengths follow the track's.
    void Show_Lengths();
    void Build_Views();
    void Build_Toolbar();
    // The toolbar's buttons lose their texts when the window is too narrow for them all,
    // so that no command is hidden behind the toolbar's overflow button.
    void Fit_Toolbar_To_Width();
    // The window follows the transport's state.
    void Build_Transport();
    void Apply_Toolbar_State(Toolbar_State state);
    void Show_Transport_State();
    // While a take runs the waveform shows the live input.
    void Show_Take();
    void TimerHandleStartupRoutine();
    void TimerOpenFilePanelRoutine();
    // The marker stays in sight when a command moves it while zoomed in.
    void Show_Position();
    // After the question about unexported changes: false when the window stays open.
    bool Agrees_To_Close();
    // A deferred step that would run a tool waits while another tool runs.
    void When_Tools_Idle(QTimer& timer);

    QString m_File_To_Open;
    QString m_Generated_Entry;
    std::optional<Recovered_Track> m_Recovered;
    Command_Actions* m_Commands = nullptr;
    QToolBar* m_Toolbar = nullptr;
    int m_Toolbar_Labelled_Width = 0;
    bool m_Closed_At_Construction = false;
};
