// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Command_Window.h"
#include "document/Recovery_Journal.h"
#include "document/Track_Model.h"
#include "editing/Editing_Commands.h"
#include "effects/Effect_Catalogue.h"
#include "effects/Noise_Reduction.h"
#include "media/Track_Opening.h"
#include "media/Transport.h"
#include "media/Export_Dialog.h"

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

// What a new document is made for: the track it shows first, once the application has
// started and no tool runs.
struct First_Track {
    enum class Kind {
        Silence,     // the application's silent file
        Chosen_File,  // File > Open: the user chooses the file
        File,        // a file named on the command line, dropped or handed over
        Generated,   // a split's part or a mix, drawn in its colour
        Recovered,   // a track as it was before a crash
    };
    Kind kind = Kind::Silence;
    QString path;             // for File and Generated
    QColor colour;            // for Generated
    std::optional<Recovered_Track> recovered;

    static First_Track Silence() { return {}; }
    static First_Track Chosen_File() { return {Kind::Chosen_File, {}, {}, {}}; }
    static First_Track File(const QString& path) { return {Kind::File, path, {}, {}}; }
    // A part of a split is drawn in its source's colour, a mix in the first track's green.
    static First_Track Part(const QString& path, const QColor& colour) { return {Kind::Generated, path, colour, {}}; }
    static First_Track Mix(const QString& path) { return Part(path, Mix_Colour()); }
    static First_Track Recovered(const Recovered_Track& track) { return {Kind::Recovered, {}, {}, track}; }

    static QColor Mix_Colour() { return QColor::fromRgbF(0, 1, 0, 1); }
};

// The window over one track: its toolbar, menus, ruler, waveform and status bar. The
// track's history, place and commits are the model's; the commands are functions on
// the model that the window's actions run (the handlers below, under their own names).
class Document : public QMainWindow, public Command_Window {
    Q_OBJECT
    // First: the transport and the views work on it.
    Track_Model m_Track;

public:
    // The window shows `first` once the application has started and no tool runs.
    explicit Document(First_Track first = First_Track::Silence());
    ~Document() override;

    bool Closed_At_Construction() const { return m_Closed_At_Construction; }

    // The track this window shows.
    Track_Model& Track() { return m_Track; }
    const Track_Model& Track() const { return m_Track; }

    // The current file, written again by a split or a mix, becomes a new track drawn in
    // `colour`.
    void Reload_Track(const QColor& colour);

    // Opening.
    void Open_And_Select_An_Audio_File() { ::Open_And_Select_An_Audio_File(m_Track, this); }
    void Open_And_Select_Silence_File() { ::Open_And_Select_Silence_File(m_Track); }
    // Converts and loads a file the user named; false (with an alert) when it is not audio.
    bool Open_Audio_File(const QString& path) { return ::Open_Audio_File(m_Track, path); }
    // A document made for silence that has not shown it yet: the start-up may give it
    // a recovered track instead.
    bool Waits_For_First_Track() const;
    void Show_Recovered_Instead(const Recovered_Track& track) { m_First_Track = First_Track::Recovered(track); }

    // Copy, cut, delete and paste, reached from the toolbar and the application's menus.
    void Operation_Copy() { ::Operation_Copy(m_Track); }
    void Operation_Cut() { ::Operation_Cut(m_Track); }
    // Shows the Paste menu, or says that nothing was copied.
    void Operation_Paste() override;
    void Operation_Delete() { ::Operation_Delete(m_Track); }

    // --- Editing: paste placement, paste mixing, silence, split ---
    void OnPopupMenuPasteAtStart() { ::OnPopupMenuPasteAtStart(m_Track); }
    void OnPopupMenuPasteAtEnd() { ::OnPopupMenuPasteAtEnd(m_Track); }
    void OnPopupMenuPasteAtCurrentPosition() { ::OnPopupMenuPasteAtCurrentPosition(m_Track); }
    void OnPopupMenuPasteAtStartOfSelection() { ::OnPopupMenuPasteAtStartOfSelection(m_Track); }
    void OnPopupMenuPasteAtEndOfSelection() { ::OnPopupMenuPasteAtEndOfSelection(m_Track); }
    void OnPopupPasteMixingAtStart() { ::OnPopupPasteMixingAtStart(m_Track); }
    void OnPopupPasteMixingAtCurrentPosition() { ::OnPopupPasteMixingAtCurrentPosition(m_Track); }
    void OnPopupPasteMixingAtStartOfSelection() { ::OnPopupPasteMixingAtStartOfSelection(m_Track); }
    void OnPopupPasteMixingAtEndOfSelection() { ::OnPopupPasteMixingAtEndOfSelection(m_Track); }
    // The silence length the user types, in milliseconds; 0 when cancelled.
    quint64 Get_Silence_Duration_In_MS() { return ::Get_Silence_Duration_In_MS(); }
    void OnPopupSilenceInsertAtStart() { ::OnPopupSilenceInsertAtStart(m_Track); }
    void OnPopupSilenceInsertAtEnd() { ::OnPopupSilenceInsertAtEnd(m_Track); }
    void OnPopupSilenceInsertAtCurrentPosition() { ::OnPopupSilenceInsertAtCurrentPosition(m_Track); }
    void OnPopupSilenceSelection() { ::OnPopupSilenceSelection(m_Track); }
    void OnPopupSplit2PartsCurrentPosition() { ::OnPopupSplit2PartsCurrentPosition(m_Track); }
    void OnPopupSplit3PartsBeforeSelectionAfter() { ::OnPopupSplit3PartsBeforeSelectionAfter(m_Track); }
    void OnPopupSplitOnSilence() { ::OnPopupSplitOnSilence(m_Track); }

    // --- Effects ---
    void OnPopupEqualizerEntireTrack() { Apply_Catalogue_Entry(m_Track, QStringLiteral("OnPopupEqualizerEntireTrack")); }
    void OnPopupNoiseReduction() { ::OnPopupNoiseReduction(m_Track); }
    void OnPopupSilenceTrim() { Apply_Catalogue_Entry(m_Track, QStringLiteral("OnPopupSilenceTrim")); }

    // --- Playback and recording, through the transport ---
    void OnToolbarPlay() override;
    void OnToolbarRecord() override { recordAudio(); }
    void OnToolbarPause() override { pauseAudio(); }
    void OnToolbarStop() override { stopAudio(); }
    void OnToolbarSoundPreferences() override { OnUserShowSoundPreferences(); }
    void OnPopupMenuPlayFromStart() override;
    void OnPopupMenuPlayFromCurrentPosition() override;
    void OnPopupMenuPlaySelection() override;
    void stopAudio();
    Transport* transport = nullptr;
    // The transport's state and devices, under the names they have always had here.
    Sound_Player*& sound;
    Sound_Recorder*& soundRecorder;
    const Transport::Record_Status& m_RecordStatus;
    bool& b_Play_Selection;
    const QString& s_Sound_File_Source;

    // --- Export ---
    void OnToolbarSave() override { SaveWAVFile(); }
    // Shows the export dialog a moment later, so that the menu closes first.
    void Operation_Save() override;
    // Runs the export dialog; true when it exported the track.
    bool SaveWAVFile() { return Export_Track(m_Track, this); }

    // Toolbar.
    void OnToolbarOpen() override;
    void OnToolbarZoomPlus() override;
    void OnToolbarZoomMinus() override;
    // The selection fills the window, or the whole track does.
    void OnMenuZoomToSelection() override;
    void OnMenuFitTrack() override;
    void OnMenuWaveformColour() override;
    void changeColor(const QColor& colour);

    // The toolbar's, the menus' and the pop-ups' actions, laid out from the command table.
    Command_Actions& Commands() const override { return *m_Commands; }
    void Play_Or_Stop() override;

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
    // The waveform of that file is read, off the main thread, and drawn when it is ready.
    void openFileWithFilePathURL(const QUrl& url);
    void OnUserShowSoundPreferences();
    void playFromStart();
    void playFromCurrent();
    void playSelection();
    void pauseAudio();
    void recordAudio();
    void TimerSaveAudioTrackRoutine();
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
    // The deferred first step: the track the document was made for.
    void Show_First_Track();
    // The marker stays in sight when a command moves it while zoomed in.
    void Show_Position();
    // After the question about unexported changes: false when the window stays open.
    bool Agrees_To_Close();
    // A deferred step that would run a tool waits while another tool runs.
    void When_Tools_Idle(QTimer& timer);

    First_Track m_First_Track;
    QTimer m_First_Track_Step;
    Command_Actions* m_Commands = nullptr;
    QToolBar* m_Toolbar = nullptr;
    int m_Toolbar_Labelled_Width = 0;
    bool m_Closed_At_Construction = false;
};
