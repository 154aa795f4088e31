// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Recovery_Journal.h"
#include "document/Segment_Times.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <optional>

class QAction;
class Tool_Command;
class QMenu;
class QScrollArea;
class QToolBar;
class View_Audio_Wave;
class View_Time_Rule;
class Waveform_Plot;
class Waveform_Reader;

// One open track in its own window. The track is never changed in place: it is an
// edit history of working files with a current position, and every edit commits a
// new file.
class Document : public QMainWindow {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    bool Closed_At_Construction() const { return m_Closed_At_Construction; }

    // Edit history.
    void Add_WAV_File_To_Undo_Redo_Array();
    void Operation_Undo();
    void Operation_Redo();
    void Clear_Array_Of_WAV_Files();
    // Makes a written result the current file; a file that was not written, is longer than
    // the working form holds or holds no audio is refused with an alert. True when committed.
    bool Commit_New_WAV(const QString& path);
    // The last step of a command: a cancelled command leaves no result and changes
    // nothing; a result that was not written is removed and `failure` (or a general
    // sentence) is shown, as is one that Commit_New_WAV refuses; otherwise the result is
    // committed. True when it was.
    bool Commit_Result(const Tool_Command& command, const QString& result, const QString& failure = QString());
    void Load_New_Track(const QColor& colour = QColor());
    void Refresh_Audio_Plot();

    // Selection and play position as the tools need them.
    void Calculate_Segment_Variables();

    // Opening.
    void Open_And_Select_An_Audio_File();
    void Open_And_Select_Silence_File();
    void Open_Pre_Generated_Audio_File();
    // Converts and loads a file the user named; false (with an alert) when it is not audio.
    bool Open_Audio_File(const QString& path);
    void openFileWithFilePathURL(const QUrl& url);
    // The first track of this new document is that file instead of what the open mode says.
    void Open_File_When_Ready(const QString& path) { m_File_To_Open = path; }
    // This new document is the one that shows that generated file (a queue entry).
    void Take_Generated_Entry(const QString& path) { m_Generated_Entry = path; }
    // This new document comes back as it was before a crash, history and all.
    void Take_Recovered_Track(const Recovered_Track& track) { m_Recovered = track; }
    Recovered_Track Recovery_State() const;
    // Nothing was asked of this new document yet: no file, entry or recovered track.
    bool Waits_For_First_Track() const;
    // The track differs from what was opened or last exported.
    bool Has_Unexported_Changes() const;
    // The name the questions about unexported changes use: the source's, or the title.
    QString Track_Name() const;

    // Copy, cut, delete and paste, reached from the toolbar and the application's menus.
    void Operation_Copy();
    void Operation_Cut();
    void Operation_Paste();
    void Operation_Delete();

    // --- Editing: paste placement, paste mixing, silence ---
    void OnPopupMenuPasteAtStart();
    void OnPopupMenuPasteAtEnd();
    void OnPopupMenuPasteAtCurrentPosition();
    void OnPopupMenuPasteAtStartOfSelection();
    void OnPopupMenuPasteAtEndOfSelection();
    void OnPopupPasteMixingAtStart();
    void OnPopupPasteMixingAtCurrentPosition();
    void OnPopupPasteMixingAtStartOfSelection();
    void OnPopupPasteMixingAtEndOfSelection();
    // The silence length the user types, in milliseconds; 0 when cancelled.
    quint64 Get_Silence_Duration_In_MS();
    void OnPopupSilenceInsertAtStart();
    void OnPopupSilenceInsertAtEnd();
    void OnPopupSilenceInsertAtCurrentPosition();
    void OnPopupSilenceSelection();

    // --- Effects ---
    void OnPopupEqualizerEntireTrack();
    void OnPopupNoiseReduction();
    void OnPopupSilenceTrim();

    // --- Playback and recording ---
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
    void TimerHandleAudioPlayingRoutine();
    // After an edit, undo or redo during playback the sound goes on from the marker in
    // the new current file, so what is heard is what the waveform shows.
    void Sound_Follows_Current_File(float marker);
    // The recording sides of pause and stop.
    void Pause_Recording();
    void End_Recording();
    // The recorder's file took less than arrived: the recording ends with what it holds.
    void End_Recording_Cut_Short();
    // The player of the latest playback, and the recorder, which is also the live
    // microphone source; both are let go after the window (see Media_Controls.cpp).
    class Sound_Player* sound = nullptr;
    class Sound_Recorder* soundRecorder = nullptr;
    quint64 m_RecordStatus = 0;   // 0 idle, 1 recording, 2 recording paused, 3 playing, 4 playback paused
    QString s_Sound_File_Source;
    quint64 u_Last_Position = 0;
    bool b_Play_Selection = false;
    // Where the last tick left the marker: any other value means the user moved it.
    float f_Marker_At_Last_Tick = 0;
    QTimer timerHandleAudioPlaying;

    // --- Export, splitting, mixer ---
    void OnToolbarSave() { SaveWAVFile(); }
    // Shows the export dialog a moment later, so that the menu closes first.
    void Operation_Save();
    // Runs the export dialog; true when it exported the track.
    bool SaveWAVFile();
    void TimerSaveAudioTrackRoutine();
    void OnPopupSplit2PartsCurrentPosition();
    void OnPopupSplit3PartsBeforeSelectionAfter();
    void OnPopupSplitOnSilence();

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

    // The exact length of the current file, with its fraction, in seconds.
    double Track_Length() const { return m_Track_Length; }
    // Shows a short notice in the window's status bar.
    void Show_Notice(const QString& text);
    // The status bar's readout shows the position and selection the view shows, or the
    // take under way.
    void Refresh_Readout();

    QAction* btnPlay = nullptr;
    QAction* btnRecord = nullptr;
    QAction* btnPause = nullptr;
    QAction* btnStop = nullptr;
    QAction* btnSoundPreferences = nullptr;
    QAction* btnZoomPlus = nullptr;
    QAction* btnZoomMinus = nullptr;
    QAction* btnSave = nullptr;
    QAction* btnUndo = nullptr;
    QAction* btnCopy = nullptr;
    QAction* btnCut = nullptr;
    QAction* btnPaste = nullptr;
    QAction* btnDelete = nullptr;
    QAction* btnRedo = nullptr;
    QAction* btnTools = nullptr;
    QAction* btnOpen = nullptr;

    View_Time_Rule* viewTimeRule = nullptr;
    View_Audio_Wave* viewAudioPlot = nullptr;
    Waveform_Plot* audioPlot = nullptr;
    class Track_Readout* readout = nullptr;
    QWidget* viewTimePlusAudioPlot = nullptr;
    QScrollArea* scrollviewAudioPlot = nullptr;
    QMenu* popupMenuPlay = nullptr;
    QMenu* popupMenuTools = nullptr;
    QMenu* popupMenuPaste = nullptr;

    QString s_WAV_File_Path;
    QUrl s_WAV_File_URL;
    qint64 i_Audio_Duration_Seconds = 0;
    bool b_Audio_Loaded = false;
    Waveform_Reader* audioFile = nullptr;
    class Zoom_Detail* zoomDetail = nullptr;
    QStringList array_WAV_Files;
    qint64 u_array_WAV_Files_Position = 0;
    quint64 u_array_WAV_Files_Length = 0;

    QUrl s_File_URL;
    QString s_File_Path;
    QString s_Folder_Path;
    QString s_File_Name_Without_Extension;
    QString s_File_Extension;
    QString s_File_Size;

    QString sStart, sStartSelection, sEndSelection, sCurrentPosition, sDurationSelection, sDurationLastSegment,
        sDurationSegmentAfterStartSelection, sDurationSegmentAfterCurrentPosition;
    float f_StartSelection = 0;
    float f_EndSelection = 0;
    float f_CurrentPosition = 0;

    quint64 u_ID = 0;
    quint64 u_Zoom_Factor = 1;

    QTimer timerHandleStartup;
    QTimer timerOpenFilePanel;
    QTimer timerSaveAudioTrack;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Build_Window();
    void Build_Toolbar();
    // The toolbar's buttons lose their texts when the window is too narrow for them all,
    // so that no command is hidden behind the toolbar's overflow button.
    void Fit_Toolbar_To_Width();
    // Each subsystem fills its own menus and connects its toolbar buttons.
    void Build_Editing_Menus();
    void Build_Effects_Menu();
    void Build_Media_Controls();
    void Build_Export();
    void Apply_Startup_Toolbar_State();
    void Apply_Loaded_Toolbar_State();
    void TimerHandleStartupRoutine();
    void TimerOpenFilePanelRoutine();
    void Show_Current_File(const QString& path);
    // Commits a result that Result_Refusal finds whole; otherwise shows why (`failure`
    // when nothing was written) and changes nothing.
    bool Commit_Whole_Result(const QString& path, const QString& failure);
    void Probe_Current_File();
    void Move_To_History_Entry(qint64 position);
    void Remove_Unnamed_Files(const QStringList& paths);
    void Restore_Recovered_Track();
    // After the question about unexported changes: false when the window stays open.
    bool Agrees_To_Close();
    // A deferred step that would run a tool waits while another tool runs.
    void When_Tools_Idle(QTimer& timer);

    QString m_File_To_Open;
    QString m_Generated_Entry;
    std::optional<Recovered_Track> m_Recovered;
    // The history file that matches what is on disk outside the working folder.
    QString m_Exported_File;
    double m_Track_Length = 0;
    QToolBar* m_Toolbar = nullptr;
    int m_Toolbar_Labelled_Width = 0;
    bool m_Closed_At_Construction = false;
};
