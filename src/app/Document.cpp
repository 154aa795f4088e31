// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Document.h"

#include "app/Command_Actions.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "platform/Sound_Recorder.h"
#include "platform/Sound_Settings.h"
#include "platform/Waveform_Reader.h"
#include "tools/Tool_Runner.h"
#include "tools/Working_Files.h"
#include "views/Track_Readout.h"
#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"
#include "views/Waveform_Plot.h"
#include "views/Zoom_Detail.h"
#include "views/Zoom_Layout.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QFileInfo>
#include <QMimeData>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

namespace {
constexpr int Deferred_Step_ms = 100;
// How often a deferred step looks again whether the tools are idle: it then runs at
// once instead of up to a whole step late.
constexpr int Idle_Check_ms = 10;
constexpr int Deferred_Save_ms = 100;
}

Document::Document(First_Track first)
    : transport(new Transport(m_Track, this))
    , sound(transport->sound)
    , soundRecorder(transport->soundRecorder)
    , m_RecordStatus(transport->m_RecordStatus)
    , b_Play_Selection(transport->b_Play_Selection)
    , s_Sound_File_Source(transport->s_Sound_File_Source)
    , m_First_Track(std::move(first))
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (!Track_Model::Host().Admits_Document()) {
        m_Closed_At_Construction = true;
        return;
    }
    Build_Window();
    // Until the first track is loaded nothing but recording and the history may be used,
    // also in the moment before the deferred start-up step runs.
    Show_Transport_State();

    for (QTimer* timer : {&m_First_Track_Step, &timerSaveAudioTrack})
        timer->setSingleShot(true);
    connect(&m_First_Track_Step, &QTimer::timeout, this, &Document::Show_First_Track);
    connect(&timerSaveAudioTrack, &QTimer::timeout, this, &Document::TimerSaveAudioTrackRoutine);
    // A moment later, so that the window is on screen before a tool runs for it.
    m_First_Track_Step.start(Deferred_Step_ms);
}

Document::~Document()
{
    emit Going();
    // The transport works on this track: it goes before the track does.
    delete transport;
}

void Document::Build_Window()
{
    setObjectName(QStringLiteral("documentWindow"));
    setMinimumSize(800, 140);
    setAcceptDrops(true);
    resize(1000, 420);
    Build_Toolbar();
    Build_Transport();
    Track_Model::Host().Furnish(*this);
    Build_Views();
    connect(&m_Track.Events(), &Track_Events::Current_File_Changed, this, &Document::Show_Current_File);
    connect(&m_Track.Events(), &Track_Events::Place_Moved, this, &Document::Show_Place);
    connect(&m_Track.Events(), &Track_Events::Notice, this, [this](const QString& text) { statusBar()->showMessage(text, 8000); });
}

void Document::Build_Views()
{
    scrollviewAudioPlot = new QScrollArea;
    scrollviewAudioPlot->setObjectName(QStringLiteral("scrollviewAudioPlot"));
    scrollviewAudioPlot->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollviewAudioPlot->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollviewAudioPlot->setFrameShape(QFrame::NoFrame);
    viewTimePlusAudioPlot = new QWidget;
    viewTimePlusAudioPlot->setObjectName(QStringLiteral("viewTimePlusAudioPlot"));
    viewTimeRule = new View_Time_Rule(viewTimePlusAudioPlot);
    viewTimeRule->setObjectName(QStringLiteral("viewTimeRule"));
    viewAudioPlot = new View_Audio_Wave(m_Track.Place(), viewTimePlusAudioPlot);
    viewAudioPlot->setObjectName(QStringLiteral("viewAudioPlot"));
    audioPlot = new Waveform_Plot(viewAudioPlot);
    audioPlot->setObjectName(QStringLiteral("audioPlot"));
    scrollviewAudioPlot->setWidget(viewTimePlusAudioPlot);
    setCentralWidget(scrollviewAudioPlot);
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
    connect(audioFile, &Waveform_Reader::Values_Ready, this, [this](const QString& path, const QVector<float>& values) {
        if (path != m_Track.Current_File())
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
    m_Commands = new Command_Actions(*this, *this, m_Track, *toolbar);
    m_Toolbar_Labelled_Width = toolbar->sizeHint().width();
}

void Document::Fit_Toolbar_To_Width()
{
    m_Toolbar->setToolButtonStyle(width() >= m_Toolbar_Labelled_Width ? Qt::ToolButtonTextUnderIcon
                                                                      : Qt::ToolButtonIconOnly);
}

void Document::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_Toolbar)
        Fit_Toolbar_To_Width();
}

void Document::Apply_Toolbar_State(Toolbar_State state)
{
    m_Commands->Apply(state, m_Track.Place().Selection_Is_Empty());
}

void Document::Show_Transport_State()
{
    Apply_Toolbar_State(transport->State());
}

void Document::When_Tools_Idle(QTimer& timer)
{
    timer.start(Idle_Check_ms);
}

void Document::Show_First_Track()
{
    // The first document is shown while the application still starts up (the silent
    // file is being written); it fills itself only once that is done.
    if (Tool_Is_Running() || Track_Model::Host().Is_Starting())
        return When_Tools_Idle(m_First_Track_Step);
    Show_Transport_State();
    audioPlot->Set_Background_Colour(QColor::fromRgbF(0, 0, 0, 1));
    audioPlot->Set_Waveform_Colour(QColor::fromRgbF(0, 1, 0, 1));
    audioPlot->Set_Opacity(0.5);
    m_Track.Place().Select_Percent(40, 60);
    switch (m_First_Track.kind) {
    case First_Track::Kind::Recovered:
        return Restore_Recovered_Track(m_Track, *m_First_Track.recovered);
    case First_Track::Kind::File:
        if (!Open_Audio_File(m_First_Track.path))
            Open_And_Select_Silence_File();
        return;
    case First_Track::Kind::Generated:
        changeColor(m_First_Track.colour);
        return Open_Pre_Generated_Audio_File(m_Track, m_First_Track.path);
    case First_Track::Kind::Chosen_File:
        return Open_And_Select_An_Audio_File();
    case First_Track::Kind::Silence:
        return Open_And_Select_Silence_File();
    }
}

void Document::openFileWithFilePathURL(const QUrl& url)
{
    audioPlot->Set_Plot_Style(0);
    audioPlot->Set_Fill(true);
    audioPlot->Set_Mirror(true);
    audioPlot->Clear();
    audioFile->Request(url.toLocalFile());
    zoomDetail->Follow_File(url.toLocalFile());
}

void Document::Show_Current_File(Track_Change how, float marker)
{
    setWindowTitle(QFileInfo(m_Track.Current_File()).fileName());
    openFileWithFilePathURL(QUrl::fromLocalFile(m_Track.Current_File()));
    Show_Lengths();
    if (how == Track_Change::Loaded) {
        Apply_Toolbar_State(Toolbar_State::Loaded);
        viewTimeRule->b_Audio_Loaded = true;
        viewAudioPlot->b_Audio_Loaded = true;
    } else {
        transport->Sound_Follows_Current_File(marker);
    }
    viewTimeRule->update();
    viewAudioPlot->update();
}

void Document::Show_Place(bool markerMoved)
{
    Show_Transport_State();
    Show_Lengths();
    viewTimeRule->update();
    if (markerMoved)
        return Show_Position();
    viewAudioPlot->update();
}

void Document::Show_Lengths()
{
    viewTimeRule->i_Audio_Duration_Seconds = m_Track.Whole_Seconds();
    viewTimeRule->f_Audio_Length = m_Track.Place().Length_Seconds();
}

void Document::Show_Position()
{
    const View_Audio_Wave& view = *viewAudioPlot;
    if (m_Track.Place().Length_Seconds() > 0 && view.f_AudioPlot_Width > 0) {
        const float x = m_Track.Place().Play_Position_Seconds() / m_Track.Place().Length_Seconds() * view.f_AudioPlot_Width;
        scrollviewAudioPlot->ensureVisible(int(x), 0, 50, 0);
    }
    viewAudioPlot->update();
}

void Document::Reload_Track(const QColor& colour)
{
    changeColor(colour);
    m_Track.Reload();
}

void Document::OnToolbarZoomPlus()
{
    ++u_Zoom_Factor;
    Lay_Out_Zoom(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor);
}

void Document::OnToolbarZoomMinus()
{
    u_Zoom_Factor = u_Zoom_Factor > 1 ? u_Zoom_Factor - 1 : 1;
    Lay_Out_Zoom(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor);
}

void Document::OnMenuWaveformColour()
{
    const QColor colour = QColorDialog::getColor(audioPlot->Waveform_Colour(), this, tr("Waveform Colour"));
    if (colour.isValid())
        changeColor(colour);
}

void Document::changeColor(const QColor& colour)
{
    audioPlot->Set_Waveform_Colour(colour);
}

void Document::Refresh_Readout()
{
    if (m_RecordStatus == Transport::Recording || m_RecordStatus == Transport::Recording_Paused)
        return readout->Show_Recording(soundRecorder->Recorded_Seconds(), soundRecorder->Recent_Peak());
    if (!m_Track.Is_Loaded())
        return readout->Show_No_Track();
    readout->Show_Track(m_Track.Place().Play_Position_Seconds(), m_Track.Place().Seconds_Of_Sample(m_Track.Place().Selection_Start_Sample()),
                        m_Track.Place().Seconds_Of_Sample(m_Track.Place().Selection_End_Sample()),
                        m_Track.Place().Seconds_Of_Sample(m_Track.Place().Length_Samples()));
}

bool Document::Waits_For_First_Track() const
{
    return !m_Track.Is_Loaded() && m_First_Track.kind == First_Track::Kind::Silence;
}

bool Document::Agrees_To_Close()
{
    if (!m_Track.Has_Unexported_Changes())
        return true;
    enum { Export, Close_Without_Exporting, Cancel };
    const int answer = Asker().Alert(this, {QStringLiteral("Export the changes to %1 before closing?").arg(m_Track.Track_Name()),
                                            QStringLiteral("Tarnvale empties its working folder at every start: "
                                                           "changes that were not exported are lost."),
                                            {QStringLiteral("Export…"), QStringLiteral("Close Without Exporting"),
                                             QStringLiteral("Cancel")}});
    if (answer == Export)
        return SaveWAVFile();
    return answer == Close_Without_Exporting;
}

void Document::closeEvent(QCloseEvent* event)
{
    // A take in progress is finished first: it is then the track the question is about.
    stopAudio();
    if (!Agrees_To_Close())
        return event->ignore();
    // What only this window named goes with it; the journal forgets it on the way.
    m_Track.Remove_History_Files();
    event->accept();
}

void Document::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit Activated();
    QMainWindow::changeEvent(event);
}

void Document::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Document::dropEvent(QDropEvent* event)
{
    // Each dropped file opens in a document of its own, as File > Open would.
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    Track_Model::Host().Open_Files(files);
    event->acceptProposedAction();
}

void Document::Build_Transport()
{
    connect(transport, &Transport::State_Changed, this, [this] {
        Show_Transport_State();
        viewAudioPlot->b_Recording =
            m_RecordStatus == Transport::Recording || m_RecordStatus == Transport::Recording_Paused;
        viewAudioPlot->update();
    });
    connect(transport, &Transport::Ticked, this, [this] { viewAudioPlot->update(); });
    connect(transport, &Transport::Take_Started, this, &Document::Show_Take);
    connect(transport, &Transport::Take_Discarded, this, [this] {
        if (m_Track.Is_Loaded())
            openFileWithFilePathURL(QUrl::fromLocalFile(m_Track.Current_File()));
    });
}

// While a take runs the waveform shows the live input, over the whole width with no
// detail of the track over it: nothing until the input arrives.
void Document::Show_Take()
{
    audioPlot->Clear();
    connect(soundRecorder, &Sound_Recorder::Live_Values, audioPlot, &Waveform_Plot::Show_Values, Qt::UniqueConnection);
    zoomDetail->Follow_File(QString());
    connect(soundRecorder, &Sound_Recorder::Live_Values, this, &Document::Refresh_Readout, Qt::UniqueConnection);
}

void Document::Play_Or_Stop()
{
    if (m_RecordStatus == Transport::Playing)
        stopAudio();
    else if (m_RecordStatus == Transport::Idle && Commands().Button(Toolbar_Action::Play)->isEnabled())
        OnPopupMenuPlayFromCurrentPosition();
    else if (m_RecordStatus == Transport::Playback_Paused)
        OnToolbarPlay();
}

void Document::OnToolbarPlay()
{
    if (m_RecordStatus != Transport::Playback_Paused)
        return m_Commands->Menu(Command_Place::Play_Popup)->popup(QCursor::pos());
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
void Document::playSelection() { transport->Play(Transport::Start_Point::Selection_Start); }
void Document::pauseAudio() { transport->Pause(); }
void Document::stopAudio() { transport->Stop(); }
void Document::recordAudio() { transport->Record(); }

void Document::OnToolbarOpen()
{
    // The new track replaces the one being played, and with it the history: changes that
    // were not exported are asked about as when the window closes.
    stopAudio();
    if (Agrees_To_Close())
        Open_And_Select_An_Audio_File();
}

void Document::OnUserShowSoundPreferences()
{
    QString hint;
    if (!Open_Sound_Settings(&hint))
        Show_Error(hint);
}

void Document::Operation_Paste()
{
    if (Clipboard_Holds_Audio(m_Track))
        m_Commands->Menu(Command_Place::Paste_Popup)->popup(QCursor::pos());
}

void Document::Operation_Save()
{
    timerSaveAudioTrack.stop();
    timerSaveAudioTrack.start(Deferred_Save_ms);
}

void Document::TimerSaveAudioTrackRoutine()
{
    if (Tool_Is_Running())
        return When_Tools_Idle(timerSaveAudioTrack);
    SaveWAVFile();
}

void Document::OnMenuZoomToSelection()
{
    if (!Zoom_To_Selection(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor))
        m_Track.Show_Notice(tr("Select a part of the track to zoom to it."));
}

void Document::OnMenuFitTrack()
{
    u_Zoom_Factor = 1;
    Lay_Out_Zoom(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor);
}
