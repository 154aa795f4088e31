// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "app/AppDelegate.h"
#include "app/Main_Menu.h"
#include "document/Toolbar_States.h"
#include "document/Zoom_Detail.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "platform/Document_Controller.h"
#include "platform/Sound_Recorder.h"
#include "platform/Waveform_Reader.h"
#include "tools/Output_Space.h"
#include "tools/Regular_Files.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Tool_Runner.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"
#include "views/Track_Readout.h"
#include "views/Waveform_Plot.h"
#include "views/Zoom_Layout.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QColorDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {
// Runs one editor window: it builds the toolbar and views, loads the first track through two timed
// steps, and keeps the undo history as a list of WAV files with a position in it. The result of an
// edit arrives as a new file in Commit_Result or Commit_New_WAV; once accepted, it is shown, added
// to the history and measured, in that order. Undo and redo show another file of the history in
// the same way. s_WAV_File_Path names the shown file throughout, and it decides which waveform
// values and which files on disk are still wanted.
constexpr int Deferred_Step_ms = 100;
// How often a deferred step looks again whether the tools are idle: it then runs at
// once instead of up to a whole step late.
constexpr int Idle_Check_ms = 10;
}

Document::Document()
{
    setAttribute(Qt::WA_DeleteOnClose);
    AppDelegate& app = AppDelegate::Instance();
    // The counter rises only while the application starts: the first document makes it 1 and goes
    // on, a second makes it 2 and stops here. Such a document has no views, toolbar or running
    // timer, so whoever made it has to test for this and discard it.
    if (app.b_Starting && ++app.u_Doc_Index >= 2) {
        m_Closed_At_Construction = true;
        return;
    }
    u_ID = app.u_Current_ID++;
    Build_Window();
    // Until the first track is loaded nothing but recording and the history may be used,
    // also in the moment before the deferred start-up step runs.
    Apply_Startup_Toolbar_State();

    // Each step starts its timer again itself when it has to wait, so a repeating timer would run
    // a step that is already done a second time.
    for (QTimer* timer : {&timerHandleStartup, &timerOpenFilePanel, &timerSaveAudioTrack})
        timer->setSingleShot(true);
    connect(&timerHandleStartup, &QTimer::timeout, this, &Document::TimerHandleStartupRoutine);
    connect(&timerOpenFilePanel, &QTimer::timeout, this, &Document::TimerOpenFilePanelRoutine);
    timerHandleStartup.start(Deferred_Step_ms);
}

// Also runs for a document that closed at construction and was never listed; taking that one out
// of the list changes nothing.
Document::~Document()
{
    Document_Controller::Instance().Document_Closed(this);
}

void Document::Build_Window()
{
    setObjectName(QStringLiteral("documentWindow"));
    setMinimumSize(800, 140);
    setAcceptDrops(true);
    resize(1000, 420);
    Build_Toolbar();
    Build_Editing_Menus();
    Build_Effects_Menu();
    Build_Media_Controls();
    Build_Export();
    Build_Main_Menu(menuBar(), this);

    // Made without a parent: setCentralWidget below hands the scroll area to the window, and
    // setWidget hands the content to the scroll area.
    scrollviewAudioPlot = new QScrollArea;
    scrollviewAudioPlot->setObjectName(QStringLiteral("scrollviewAudioPlot"));
    scrollviewAudioPlot->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollviewAudioPlot->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollviewAudioPlot->setFrameShape(QFrame::NoFrame);
    viewTimePlusAudioPlot = new QWidget;
    viewTimePlusAudioPlot->setObjectName(QStringLiteral("viewTimePlusAudioPlot"));
    viewTimeRule = new View_Time_Rule(viewTimePlusAudioPlot);
    viewTimeRule->setObjectName(QStringLiteral("viewTimeRule"));
    viewAudioPlot = new View_Audio_Wave(viewTimePlusAudioPlot);
    viewAudioPlot->setObjectName(QStringLiteral("viewAudioPlot"));
    audioPlot = new Waveform_Plot(viewAudioPlot);
    audioPlot->setObjectName(QStringLiteral("audioPlot"));
    scrollviewAudioPlot->setWidget(viewTimePlusAudioPlot);
    setCentralWidget(scrollviewAudioPlot);
    // The zoom is passed as a function, so that each new layout reads the factor of that moment
    // and not the one at construction.
    Follow_Scroll_Area_Size(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot,
                            [this] { return u_Zoom_Factor; });
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setAccessibleName(tr("Status bar"));
    readout = new Track_Readout;
    // Permanent, so that a notice does not hide it.
    statusBar()->addPermanentWidget(readout);
    connect(statusBar(), &QStatusBar::messageChanged, readout,
            [this](const QString& message) { readout->Make_Room_For_Notice(!message.isEmpty()); });
    // Queued: the meter repaints at once when its value changes, which must not happen
    // inside the view's drawing.
    connect(viewAudioPlot, &View_Audio_Wave::Drawn, this, &Document::Refresh_Readout, Qt::QueuedConnection);

    audioFile = new Waveform_Reader(this);
    // Values arrive some time after the request, when another file may already be shown. Those of
    // an earlier file are dropped, or its waveform would stand over the new track.
    connect(audioFile, &Waveform_Reader::Values_Ready, this, [this](const QString& path, const QVector<float>& values) {
        if (path != s_WAV_File_Path)
            return;
        audioPlot->Show_Values(values);
        viewAudioPlot->update();
    });
    zoomDetail = new Zoom_Detail(audioPlot, [this] { return u_Zoom_Factor; }, this);
}

void Document::Build_Toolbar()
{
    QToolBar* toolbar = addToolBar(tr("Toolbar"));
    m_Toolbar = toolbar;
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setMovable(false);
    // Icons of the desktop's theme, with Qt's own pictures where the theme has none.
    const auto add = [this, toolbar](const char* name, const QString& text, const char* icon,
                                     QStyle::StandardPixmap fallback) {
        QAction* action = toolbar->addAction(QIcon::fromTheme(QLatin1String(icon), style()->standardIcon(fallback)), text);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(text);
        // The button gets a name of its own beside the action's: the action "btnOpen" has the
        // button "btnOpenButton".
        toolbar->widgetForAction(action)->setObjectName(QLatin1String(name) + QStringLiteral("Button"));
        toolbar->widgetForAction(action)->setAccessibleName(text);
        return action;
    };
    btnOpen = add("btnOpen", tr("Open"), "document-open", QStyle::SP_DialogOpenButton);
    connect(btnOpen, &QAction::triggered, this, &Document::OnToolbarOpen);
    btnSave = add("btnSave", tr("Save"), "document-save-as", QStyle::SP_DialogSaveButton);
    toolbar->addSeparator();
    btnUndo = add("btnUndo", tr("Undo"), "edit-undo", QStyle::SP_ArrowBack);
    connect(btnUndo, &QAction::triggered, this, &Document::OnToolbarUndo);
    btnRedo = add("btnRedo", tr("Redo"), "edit-redo", QStyle::SP_ArrowForward);
    connect(btnRedo, &QAction::triggered, this, &Document::OnToolbarRedo);
    btnCopy = add("btnCopy", tr("Copy"), "edit-copy", QStyle::SP_FileDialogNewFolder);
    connect(btnCopy, &QAction::triggered, this, &Document::Operation_Copy);
    btnCut = add("btnCut", tr("Cut"), "edit-cut", QStyle::SP_DialogDiscardButton);
    connect(btnCut, &QAction::triggered, this, &Document::Operation_Cut);
    btnPaste = add("btnPaste", tr("Paste"), "edit-paste", QStyle::SP_DialogApplyButton);
    connect(btnPaste, &QAction::triggered, this, &Document::Operation_Paste);
    btnDelete = add("btnDelete", tr("Delete"), "edit-delete", QStyle::SP_TrashIcon);
    connect(btnDelete, &QAction::triggered, this, &Document::Operation_Delete);
    btnTools = add("btnTools", tr("Tools"), "applications-utilities", QStyle::SP_FileDialogDetailedView);
    toolbar->addSeparator();
    btnPlay = add("btnPlay", tr("Play"), "media-playback-start", QStyle::SP_MediaPlay);
    btnRecord = add("btnRecord", tr("Record"), "media-record", QStyle::SP_DialogNoButton);
    btnPause = add("btnPause", tr("Pause"), "media-playback-pause", QStyle::SP_MediaPause);
    btnStop = add("btnStop", tr("Stop"), "media-playback-stop", QStyle::SP_MediaStop);
    btnSoundPreferences = add("btnSoundPreferences", tr("Sound Preferences"), "audio-volume-high", QStyle::SP_MediaVolume);
    toolbar->addSeparator();
    btnZoomPlus = add("btnZoomPlus", tr("Zoom In"), "zoom-in", QStyle::SP_ArrowUp);
    connect(btnZoomPlus, &QAction::triggered, this, &Document::OnToolbarZoomPlus);
    btnZoomMinus = add("btnZoomMinus", tr("Zoom Out"), "zoom-out", QStyle::SP_ArrowDown);
    connect(btnZoomMinus, &QAction::triggered, this, &Document::OnToolbarZoomMinus);
    // Measured once, while the labels are shown and after the last button is in. Measured with
    // icons alone it would be too small, and the labels would come back in a window that cannot
    // hold them.
    m_Toolbar_Labelled_Width = toolbar->sizeHint().width();
}

void Document::Fit_Toolbar_To_Width()
{
    m_Toolbar->setToolButtonStyle(width() >= m_Toolbar_Labelled_Width ? Qt::ToolButtonTextUnderIcon
                                                                      : Qt::ToolButtonIconOnly);
}

void Document::resizeEvent(QResizeEvent* event)
{
    // The toolbar is tested because a resize event may come to a window that has none.
    QMainWindow::resizeEvent(event);
    if (m_Toolbar)
        Fit_Toolbar_To_Width();
}

void Document::Apply_Startup_Toolbar_State()
{
    Apply_Toolbar_State(*this, Toolbar_State::Empty);
}

void Document::Apply_Loaded_Toolbar_State()
{
    Apply_Toolbar_State(*this, Toolbar_State::Loaded);
}

// Looks again after 10 ms by starting the same timer, whose routine repeats its test and either
// goes on or comes back here.
void Document::When_Tools_Idle(QTimer& timer)
{
    timer.start(Idle_Check_ms);
}

void Document::TimerHandleStartupRoutine()
{
    // The first document is shown while the application still starts up (the silent
    // file is being written); it fills itself only once that is done.
    if (Tool_Is_Running() || AppDelegate::Instance().b_Starting)
        return When_Tools_Idle(timerHandleStartup);
    Apply_Startup_Toolbar_State();
    audioPlot->Set_Background_Colour(QColor::fromRgbF(0, 0, 0, 1));
    audioPlot->Set_Waveform_Colour(QColor::fromRgbF(0, 1, 0, 1));
    audioPlot->Set_Opacity(0.5);
    // The selection is held in percent of the track's length: in a track of 10 seconds, 40 and 60
    // select from second 4 to second 6.
    viewAudioPlot->f_Selection_Start = 40;
    viewAudioPlot->f_Selection_End = 60;
    timerOpenFilePanel.start(Deferred_Step_ms);
}

void Document::TimerOpenFilePanelRoutine()
{
    if (Tool_Is_Running())
        return When_Tools_Idle(timerOpenFilePanel);
    AppDelegate& app = AppDelegate::Instance();
    // The sources are tried in a fixed order: a recovered track, then a file named for this
    // document, then what the application asks of new documents. The first that applies ends the
    // step.
    if (m_Recovered)
        return Restore_Recovered_Track();
    if (!m_File_To_Open.isEmpty()) {
        // A file that cannot be opened leaves the window with the silent track instead of none.
        if (!Open_Audio_File(m_File_To_Open))
            Open_And_Select_Silence_File();
        return;
    }
    // An entry set on this document counts as case 2, whatever the application asks of new
    // documents.
    switch (m_Generated_Entry.isEmpty() ? app.u_Open_New_Document : 2) {
    case 2:
        Open_Pre_Generated_Audio_File();
        // Counts the generated documents already opened. With three of them, the third makes the
        // index 3, and from then on new documents start with silence.
        if (++app.u_Pre_Generated_Docs_Index >= quint64(app.array_Pre_Generated_Docs.size()))
            app.u_Open_New_Document = 0;
        break;
    case 1:
        // Set back before the file is asked for, so that the request holds for this one document
        // and the next starts with silence.
        app.u_Open_New_Document = 0;
        Open_And_Select_An_Audio_File();
        break;
    case 0:
        Open_And_Select_Silence_File();
        break;
    default:
        break;
    }
}

void Document::openFileWithFilePathURL(const QUrl& url)
{
    audioPlot->Set_Plot_Style(0);
    audioPlot->Set_Fill(true);
    audioPlot->Set_Mirror(true);
    // The old waveform goes at once, since the new values come later through Values_Ready; until
    // then the plot is empty.
    audioPlot->Clear();
    audioFile->Request(url.toLocalFile());
    zoomDetail->Follow_File(url.toLocalFile());
}

void Document::Show_Current_File(const QString& path)
{
    // Set before the values are requested, because Values_Ready accepts only those whose path
    // equals this one.
    s_WAV_File_Path = path;
    setWindowTitle(QFileInfo(path).fileName());
    s_WAV_File_URL = QUrl::fromLocalFile(path);
    openFileWithFilePathURL(s_WAV_File_URL);
}

void Document::Probe_Current_File()
{
    i_Audio_Duration_Seconds = Return_Seconds_From_Duration_Str(GetMediaFileDuration(s_WAV_File_Path));
    // The views and the cut points work with the exact length, so that nothing after
    // the last whole second is lost by an edit.
    m_Track_Length = Exact_Length_Seconds(s_WAV_File_Path);
    if (m_Track_Length <= 0)
        m_Track_Length = double(i_Audio_Duration_Seconds);
    viewAudioPlot->f_Audio_Length = float(m_Track_Length);
    // Puts the marker back to the start. Callers that want to keep it have to read it before this
    // call, as Commit_Whole_Result and Move_To_History_Entry do.
    viewAudioPlot->f_Audio_Position = 0;
    viewTimeRule->i_Audio_Duration_Seconds = i_Audio_Duration_Seconds;
    viewTimeRule->f_Audio_Length = float(m_Track_Length);
}

void Document::Add_WAV_File_To_Undo_Redo_Array()
{
    QStringList dropped;
    // A new result after an undo replaces what could have been redone. With A, B, C, D and
    // position 1, D and C are dropped and E is added: the history is A, B, E with position 2 and
    // length 3.
    while (qint64(array_WAV_Files.size()) > u_array_WAV_Files_Position + 1)
        dropped << array_WAV_Files.takeLast();
    array_WAV_Files << s_WAV_File_Path;
    u_array_WAV_Files_Position = array_WAV_Files.size() - 1;
    u_array_WAV_Files_Length = array_WAV_Files.size();
    // Comes after the new path is in the list, so that a dropped path equal to one still in the
    // history keeps its file.
    Remove_Unnamed_Files(dropped);
    Recovery_Journal::Record_Open_Documents();
}

void Document::Remove_Unnamed_Files(const QStringList& paths)
{
    const AppDelegate& app = AppDelegate::Instance();
    // A file is removed only when it is not the one shown, is not in this history and is not named
    // elsewhere according to the application. Leaving out one of the tests could delete audio that
    // a later undo needs.
    for (const QString& path : paths)
        if (path != s_WAV_File_Path && !array_WAV_Files.contains(path) && !app.File_Still_Named(path, this))
            Remove_Working_File(path);
}

void Document::Operation_Undo()
{
    if (array_WAV_Files.isEmpty())
        return;
    // At position 0 the step to -1 is raised back to 0, so the oldest entry is simply shown again.
    Move_To_History_Entry(std::max<qint64>(u_array_WAV_Files_Position - 1, 0));
}

void Document::Operation_Redo()
{
    if (array_WAV_Files.isEmpty())
        return;
    // Stops at the last entry: with length 3 and position 2, the next would be 3 and is held at 2.
    Move_To_History_Entry(std::min<qint64>(u_array_WAV_Files_Position + 1, qint64(u_array_WAV_Files_Length) - 1));
}

void Document::Move_To_History_Entry(qint64 position)
{
    // Tested before anything changes, so an unreadable entry leaves position, views and sound as
    // they were.
    if (const QString unreadable = Unreadable_File_Sentence(array_WAV_Files.at(position)); !unreadable.isEmpty())
        return Show_Error(unreadable + QStringLiteral(" The track stays as it is."));
    u_array_WAV_Files_Position = position;
    const float marker = viewAudioPlot->f_Audio_Position;
    Show_Current_File(array_WAV_Files.at(position));
    Probe_Current_File();
    Sound_Follows_Current_File(marker);
    viewTimeRule->update();
    viewAudioPlot->update();
    Recovery_Journal::Record_Open_Documents();
}

void Document::Clear_Array_Of_WAV_Files()
{
    // Copied and then cleared, because Remove_Unnamed_Files keeps whatever the history still
    // holds. The shown file is kept even so.
    const QStringList old = array_WAV_Files;
    array_WAV_Files.clear();
    Remove_Unnamed_Files(old);
}

namespace {
const QString Nothing_Written =
    QStringLiteral("The command could not be completed: no audio was written. The track is unchanged.");
const QString Nothing_Left =
    QStringLiteral("The command would leave a track without any audio, so it was not applied. The track is unchanged.");

// Why a written result cannot become the track; empty when it can.
QString Result_Refusal(const QString& path, const QString& failure)
{
    // The order decides which reason is given: too long comes first, then nothing written, where
    // the command's own message is preferred, and last a file that was written but holds no audio.
    if (Exceeds_Working_Form(path))
        return Too_Long_Refusal() + QStringLiteral(" The track is unchanged.");
    if (!File_Was_Written(path))
        return failure.isEmpty() ? Nothing_Written : failure;
    if (Exact_Length_Seconds(path) <= 0)
        return Nothing_Left;
    return {};
}
}

bool Document::Commit_Result(const Tool_Command& command, const QString& result, const QString& failure)
{
    // A track whose own file is gone cannot be edited, whatever the command would say.
    const QString unreadable = Unreadable_File_Sentence(s_WAV_File_Path);
    const QString why = unreadable.isEmpty() ? failure : unreadable + QStringLiteral(" The track is unchanged.");
    // A cancelled command is not committed even if it wrote a whole file. Either way the refused
    // result is removed here, as nothing else will name it.
    if (command.Cancelled() || !Commit_Whole_Result(result, why)) {
        Remove_Working_File(result);
        return false;
    }
    return true;
}

bool Document::Commit_New_WAV(const QString& path)
{
    // Unlike Commit_Result this leaves a refused file on disk, so the caller has to deal with it.
    return Commit_Whole_Result(path, QString());
}

bool Document::Commit_Whole_Result(const QString& path, const QString& failure)
{
    if (Refused(Result_Refusal(path, failure)))
        return false;
    const float marker = viewAudioPlot->f_Audio_Position;
    // The history takes its new entry from s_WAV_File_Path and the measuring reads the same path,
    // so this has to come before both.
    Show_Current_File(path);
    Add_WAV_File_To_Undo_Redo_Array();
    Probe_Current_File();
    Sound_Follows_Current_File(marker);
    viewTimeRule->update();
    viewAudioPlot->update();
    return true;
}

void Document::Load_New_Track(const QColor& colour)
{
    // Expects s_WAV_File_URL and s_WAV_File_Path to name the new track already. It does not go
    // through Show_Current_File, so the window title is not set here.
    openFileWithFilePathURL(s_WAV_File_URL);
    if (colour.isValid())
        audioPlot->Set_Waveform_Colour(colour);
    Probe_Current_File();
    Apply_Loaded_Toolbar_State();
    viewTimeRule->b_Audio_Loaded = true;
    viewAudioPlot->b_Audio_Loaded = true;
    b_Audio_Loaded = true;
    viewTimeRule->update();
    viewAudioPlot->update();
    // The history of the previous track cannot be undone into this one. Its files are removed
    // while the path of the new track is already set, which protects that file, and the new
    // history then begins at position 0.
    Clear_Array_Of_WAV_Files();
    u_array_WAV_Files_Length = 0;
    u_array_WAV_Files_Position = 0;
    Add_WAV_File_To_Undo_Redo_Array();
}

void Document::Refresh_Audio_Plot()
{
    Load_New_Track(AppDelegate::Instance().color_Pre_Generated_Docs);
}

void Document::Calculate_Segment_Variables()
{
    // Turns selection and marker into the times and texts that commands work with. The fields are
    // a snapshot: after a change of selection, marker or length they are out of date until the
    // next call.
    const Segment_Times s = Calculate_Segment_Times(viewAudioPlot->f_Audio_Length, viewAudioPlot->f_Selection_Start,
                                                    viewAudioPlot->f_Selection_End, viewAudioPlot->f_Audio_Position);
    f_StartSelection = s.f_StartSelection;
    f_EndSelection = s.f_EndSelection;
    f_CurrentPosition = s.f_CurrentPosition;
    sStart = s.sStart;
    sStartSelection = s.sStartSelection;
    sEndSelection = s.sEndSelection;
    sCurrentPosition = s.sCurrentPosition;
    sDurationSelection = s.sDurationSelection;
    sDurationLastSegment = s.sDurationLastSegment;
    sDurationSegmentAfterStartSelection = s.sDurationSegmentAfterStartSelection;
    sDurationSegmentAfterCurrentPosition = s.sDurationSegmentAfterCurrentPosition;
}

void Document::OnToolbarZoomPlus()
{
    ++u_Zoom_Factor;
    Lay_Out_Zoom(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor);
}

void Document::OnToolbarZoomMinus()
{
    // Never goes below 1: from 3 it steps to 2, then to 1, and stays there.
    u_Zoom_Factor = u_Zoom_Factor > 1 ? u_Zoom_Factor - 1 : 1;
    Lay_Out_Zoom(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor);
}

void Document::OnMenuWaveformColour()
{
    const QColor colour = QColorDialog::getColor(audioPlot->Waveform_Colour(), this, tr("Waveform Colour"));
    // A dismissed dialog returns an invalid colour, and the waveform keeps the one it has.
    if (colour.isValid())
        changeColor(colour);
}

void Document::changeColor(const QColor& colour)
{
    audioPlot->Set_Waveform_Colour(colour);
}

void Document::Show_Notice(const QString& text)
{
    statusBar()->showMessage(text, 8000);
}

void Document::Refresh_Readout()
{
    const View_Audio_Wave& view = *viewAudioPlot;
    // Comes before the test for a loaded track, because a recording can run in a window that has
    // none yet.
    if (m_RecordStatus == 1 || m_RecordStatus == 2)
        return readout->Show_Recording(soundRecorder->Recorded_Seconds(), soundRecorder->Recent_Peak());
    if (!b_Audio_Loaded)
        return readout->Show_No_Track();
    const double length = view.f_Audio_Length;
    // The marker goes on as it is, while the selection is turned from percent into seconds: 40
    // percent of 30 seconds is 12.
    readout->Show_Track(view.f_Audio_Position, view.f_Selection_Start * length / 100,
                        view.f_Selection_End * length / 100, length);
}

Recovered_Track Document::Recovery_State() const
{
    // The values fill Recovered_Track by position, so their order has to follow that of its
    // members.
    return {array_WAV_Files,
            u_array_WAV_Files_Position,
            viewAudioPlot->f_Selection_Start,
            viewAudioPlot->f_Selection_End,
            viewAudioPlot->f_Audio_Position,
            s_File_Path,
            m_Exported_File};
}

bool Document::Waits_For_First_Track() const
{
    // True only while no track is loaded and nothing has been set for this window to load.
    return !b_Audio_Loaded && m_File_To_Open.isEmpty() && m_Generated_Entry.isEmpty() && !m_Recovered;
}

bool Document::Has_Unexported_Changes() const
{
    // Compares files and not edits: undoing back to the exported file counts as having no changes,
    // and a redo away from it counts as having some.
    return b_Audio_Loaded && s_WAV_File_Path != m_Exported_File;
}

QString Document::Track_Name() const
{
    const QFileInfo source(s_File_Path);
    // A source lying directly in the tools' output folder is a working file and not the user's, so
    // the window title serves as the name instead.
    const bool ownFile =
        !s_File_Path.isEmpty() && source.absolutePath() != QFileInfo(Tools().s_Output_Folder).absoluteFilePath();
    return ownFile ? source.fileName() : windowTitle();
}

bool Document::Agrees_To_Close()
{
    if (!Has_Unexported_Changes())
        return true;
    // The order has to match that of the buttons below, since the answer is compared with these
    // values as the button's index.
    enum { Export, Close_Without_Exporting, Cancel };
    const int answer = Asker().Alert(this, {QStringLiteral("Export the changes to %1 before closing?").arg(Track_Name()),
                                            QStringLiteral("Tarnvale empties its working folder at every start: "
                                                           "changes that were not exported are lost."),
                                            {QStringLiteral("Export…"), QStringLiteral("Close Without Exporting"),
                                             QStringLiteral("Cancel")}});
    // The window closes only if the export succeeds; a failed or abandoned one keeps it open with
    // its track.
    if (answer == Export)
        return SaveWAVFile();
    // Any other answer, Cancel included, keeps the window open.
    return answer == Close_Without_Exporting;
}

void Document::closeEvent(QCloseEvent* event)
{
    // A take in progress is finished first: it is then the track the question is about.
    stopAudio();
    if (!Agrees_To_Close())
        return event->ignore();
    // What only this window named goes with it; the journal forgets it on the way.
    const QStringList history = array_WAV_Files;
    // Emptied before the files go, so that this window no longer names them. Remove_Unnamed_Files
    // would not do here, since it spares the file still shown.
    array_WAV_Files.clear();
    for (const QString& path : history)
        if (!AppDelegate::Instance().File_Still_Named(path, this))
            Remove_Working_File(path);
    event->accept();
}

void Document::changeEvent(QEvent* event)
{
    // The event comes when the window loses activation as well as when it gains it; only the gain
    // is reported.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Document_Controller::Instance().Document_Activated(this);
    QMainWindow::changeEvent(event);
}

void Document::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL is let in here; dropEvent then skips those that are not local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Document::dropEvent(QDropEvent* event)
{
    // Each dropped file opens in a document of its own, as File > Open would.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            if (Document* document = Document_Controller::Instance().New_Document())
                document->Open_File_When_Ready(url.toLocalFile());
    event->acceptProposedAction();
}
