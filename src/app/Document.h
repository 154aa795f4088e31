// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Command_Window.h"
#include "document/Recovery_Journal.h"
#include "document/Track_Model.h"
#include "media/Export_Dialog.h"
#include "media/Transport.h"

#include <QColor>
#include <QMainWindow>
#include <QTimer>

#include <optional>

class Command_Actions;
class QScrollArea;
class QToolBar;
class Spectrogram_Plot;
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
// track's history, place and commits are the track's own; the window's actions run the
// commands on it, and the window shows what the track and its transport announce.
class Document : public QMainWindow, private Command_Window {
    Q_OBJECT
    // First: the transport and the views work on it.
    Track_Model m_Track;

public:
    // The window shows `first` once the application has started and no tool runs.
    explicit Document(First_Track first = First_Track::Silence());
    ~Document() override;

    bool Closed_At_Construction() const { return m_Closed_At_Construction; }

    // The track this window shows, and its player and recorder.
    Track_Model& Track() { return m_Track; }
    const Track_Model& Track() const { return m_Track; }
    Transport& Track_Transport() const { return *m_Transport; }

    // A document made for silence that has not shown it yet: the start-up may give it
    // a recovered track instead.
    bool Waits_For_First_Track() const;
    void Show_Recovered_Instead(const Recovered_Track& track) { m_First_Track = First_Track::Recovered(track); }

    // The current file, written again by a split or a mix, becomes a new track drawn in
    // `colour`.
    void Reload_Track(const QColor& colour);
    void Set_Waveform_Colour(const QColor& colour);
    QColor Waveform_Colour() const;
    // Runs the export dialog; true when it exported the track.
    bool Export_Track() { return ::Export_Track(m_Track, this); }

    // How many times the window's width the waveform is drawn at.
    quint64 Zoom_Factor() const { return m_Zoom_Factor; }

    // The toolbar's, the menus' and the pop-ups' actions, laid out from the command table.
    Command_Actions& Commands() const override { return *m_Commands; }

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
    // The window's own commands, which its actions run.
    void OnToolbarOpen() override;
    void Operation_Save() override;
    void OnToolbarSave() override { Export_Track(); }
    void Operation_Paste() override;
    void OnToolbarZoomPlus() override;
    void OnToolbarZoomMinus() override;
    void OnMenuZoomToSelection() override;
    void OnMenuFitTrack() override;
    void OnMenuWaveformColour() override;
    void Show_Amplitude_In_Decibels(bool decibels) override;
    bool Shows_Amplitude_In_Decibels() const override;
    void Zoom_Vertically(int steps) override;
    void Reset_Vertical_Zoom() override;
    void Show_Spectrogram(bool shown) override;
    bool Shows_Spectrogram() const override;
    void OnToolbarPlay() override;
    void OnPopupMenuPlayFromStart() override { m_Transport->Play(Transport::Start_Point::Track_Start); }
    void OnPopupMenuPlayFromCurrentPosition() override { m_Transport->Play(Transport::Start_Point::Marker); }
    void OnPopupMenuPlaySelection() override { m_Transport->Play(Transport::Start_Point::Selection_Start); }
    void OnToolbarRecord() override { m_Transport->Record(); }
    void OnToolbarPause() override { m_Transport->Pause(); }
    void OnToolbarStop() override { m_Transport->Stop(); }
    void OnToolbarSoundPreferences() override;
    void Play_Or_Stop() override;

    void Build_Window();
    void Build_Views();
    void Show_History_Size();
    void Build_Toolbar();
    // The toolbar's buttons lose their texts when the window is too narrow for them all,
    // so that no command is hidden behind the toolbar's overflow button.
    void Fit_Toolbar_To_Width();
    // The window follows the transport's state.
    void Build_Transport();
    void Apply_Toolbar_State(Toolbar_State state);
    void Show_Transport_State();
    // The deferred first step: the track the document was made for.
    void Show_First_Track();
    // The title, waveform and views follow every change of the current file.
    void Show_Current_File(Track_Change how, float marker);
    // The title names the working file and the source, and marks changes not exported.
    void Show_Title();
    // The waveform of that file is read, off the main thread, and drawn when it is ready.
    void Request_Waveform(const QString& path);
    void Show_Place(bool markerMoved);
    // The ruler reads out the track's length.
    void Show_Length();
    // The marker stays in sight when a command moves it while zoomed in.
    void Show_Position();
    // While a take runs the waveform shows the live input.
    void Show_Take();
    // While playing, the status bar shows the output's levels.
    void Show_Output_Meter();
    // The status bar's readout shows the position and selection the view shows, or the
    // take under way.
    void Refresh_Readout();
    void Lay_Out_At_Zoom();
    // The view draws the spectrogram or the waveform; a take in progress always shows its
    // live input on the waveform plot. The View menu's pair of entries follows.
    void Show_Plot_Kind();
    // After the question about unexported changes: false when the window stays open.
    bool Agrees_To_Close();
    void Export_When_Tools_Idle();
    // A deferred step that would run a tool waits while another tool runs.
    void When_Tools_Idle(QTimer& timer);

    Transport* m_Transport = nullptr;
    First_Track m_First_Track;
    QTimer m_First_Track_Step;
    QTimer m_Export_Step;
    Command_Actions* m_Commands = nullptr;
    QToolBar* m_Toolbar = nullptr;
    int m_Toolbar_Labelled_Width = 0;
    bool m_Closed_At_Construction = false;

    QScrollArea* m_Scroll_Area = nullptr;
    // The ruler over the waveform view, which the scroll area scrolls together.
    QWidget* m_Ruler_And_Wave = nullptr;
    View_Time_Rule* m_Ruler = nullptr;
    View_Audio_Wave* m_Wave = nullptr;
    Waveform_Plot* m_Plot = nullptr;
    Track_Readout* m_Readout = nullptr;
    Waveform_Reader* m_Waveform_Reader = nullptr;
    Zoom_Detail* m_Zoom_Detail = nullptr;
    Spectrogram_Plot* m_Spectrogram = nullptr;
    quint64 m_Zoom_Factor = 1;
};
