// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Document.h"

#include "app/Command_Actions.h"
#include "document/History_Room.h"
#include "editing/Editing_Commands.h"
#include "media/Track_Opening.h"
#include "platform/Alert.h"
#include "platform/Ask.h"
#include "platform/Sound_Player.h"
#include "platform/Sound_Recorder.h"
#include "platform/Sound_Settings.h"
#include "platform/Waveform_Reader.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Runner.h"
#include "tools/Working_Files.h"
#include "views/Spectrogram_Plot.h"
#include "views/Track_Readout.h"
#include "views/View_Amplitude_Rule.h"
#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"
#include "views/Waveform_Plot.h"
#include "views/Zoom_Detail.h"
#include "views/Zoom_Layout.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

namespace {
constexpr int Deferred_Step_ms = 100;
// How often a deferred step looks again whether the tools are idle: it then runs at
// once instead of up to a whole step late.
constexpr int Idle_Check_ms = 10;
constexpr int Deferred_Save_ms = 100;
}

Document::Document(First_Track first)
    : m_Transport(new Transport(m_Track, this))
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

    for (QTimer* timer : {&m_First_Track_Step, &m_Export_Step})
        timer->setSingleShot(true);
    connect(&m_First_Track_Step, &QTimer::timeout, this, &Document::Show_First_Track);
    connect(&m_Export_Step, &QTimer::timeout, this, &Document::Export_When_Tools_Idle);
    // A moment later, so that the window is on screen before a tool runs for it.
    m_First_Track_Step.start(Deferred_Step_ms);
}

Document::~Document()
{
    emit Going();
    // The transport works on this track: it goes before the track does.
    delete m_Transport;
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
    connect(&m_Track.Events(), &Track_Events::Exported_Changed, this, &Document::Show_Title);
    connect(&m_Track.Events(), &Track_Events::Place_Moved, this, &Document::Show_Place);
    connect(&m_Track.Events(), &Track_Events::Notice, this, [this](const QString& text) { statusBar()->showMessage(text, 8000); });
    // A step of the markers alone changes what Undo and Redo can do.
    connect(&m_Track.Events(), &Track_Events::Named_Markers_Changed, this, &Document::Show_Transport_State);
    connect(&m_Track.Events(), &Track_Events::Named_Markers_Changed, this, &Document::Show_Title);
}

// What the history holds on the disk, so that a long session's growth shows before it
// fills the disk.
void Document::Show_History_Size()
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("labelHistory"));
    statusBar()->addPermanentWidget(label);
    const auto show = [this, label] {
        const QString text = tr("History: %1").arg(File_Size_Text(quint64(History_Bytes(m_Track))).trimmed());
        label->setText(text);
        label->setAccessibleName(text);
    };
    show();
    connect(&m_Track.Events(), &Track_Events::Current_File_Changed, label, show);
    connect(&m_Track.Events(), &Track_Events::History_Changed, label, show);
}

void Document::Build_Views()
{
    m_Scroll_Area = new QScrollArea;
    m_Scroll_Area->setObjectName(QStringLiteral("scrollviewAudioPlot"));
    m_Scroll_Area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Scroll_Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_Scroll_Area->setFrameShape(QFrame::NoFrame);
    // The waveform takes the keyboard; the scroll area follows its marker.
    m_Scroll_Area->setFocusPolicy(Qt::NoFocus);
    m_Ruler_And_Wave = new QWidget;
    m_Ruler_And_Wave->setObjectName(QStringLiteral("viewTimePlusAudioPlot"));
    m_Ruler = new View_Time_Rule(m_Ruler_And_Wave);
    m_Ruler->setObjectName(QStringLiteral("viewTimeRule"));
    m_Ruler->Follow_Markers(m_Track);
    m_Wave = new View_Audio_Wave(m_Track.Place(), m_Ruler_And_Wave);
    m_Wave->setObjectName(QStringLiteral("viewAudioPlot"));
    m_Plot = new Waveform_Plot(m_Wave);
    m_Plot->setObjectName(QStringLiteral("audioPlot"));
    connect(&m_Track.Events(), &Track_Events::Current_File_Changed, m_Wave,
            [this] { m_Wave->Show_Source_Name(m_Track.Track_Name()); });
    m_Scroll_Area->setWidget(m_Ruler_And_Wave);
    setCentralWidget(m_Scroll_Area);
    new View_Amplitude_Rule(*m_Plot, *m_Wave, *m_Scroll_Area->viewport());
    connect(m_Wave, &View_Audio_Wave::Vertical_Zoom_Asked, this, &Document::Zoom_Vertically);
    // The menus were laid out before the plot was there to say its scale.
    connect(m_Plot, &Waveform_Plot::Scale_Changed, m_Commands, &Command_Actions::Show_Checks);
    m_Commands->Show_Checks();
    // The window opens with the keyboard on the waveform.
    m_Wave->setFocus();
    Follow_Scroll_Area_Size(m_Scroll_Area, m_Ruler_And_Wave, m_Ruler, m_Wave,
                            [this] { return m_Zoom_Factor; });
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setAccessibleName(tr("Status bar"));
    m_Readout = new Track_Readout;
    // Permanent, so that a notice does not hide it.
    statusBar()->addPermanentWidget(m_Readout);
    connect(statusBar(), &QStatusBar::messageChanged, m_Readout,
            [this](const QString& message) { m_Readout->Make_Room_For_Notice(!message.isEmpty()); });
    Show_History_Size();
    // Queued: the meter repaints at once when its value changes, which must not happen
    // inside the view's drawing.
    connect(m_Wave, &View_Audio_Wave::Drawn, this, &Document::Refresh_Readout, Qt::QueuedConnection);

    m_Waveform_Reader = new Waveform_Reader(this);
    connect(m_Waveform_Reader, &Waveform_Reader::Values_Ready, this, [this](const QString& path, const QVector<float>& values) {
        if (path != m_Track.Current_File())
            return;
        m_Plot->Show_Values(values);
        m_Wave->update();
    });
    m_Zoom_Detail = new Zoom_Detail(m_Plot, [this] { return m_Zoom_Factor; }, this);
    m_Spectrogram = new Spectrogram_Plot(m_Wave, m_Scroll_Area, this);
    Show_Spectrogram(false);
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
    Apply_Toolbar_State(m_Transport->State());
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
    m_Plot->Set_Background_Colour(QColor::fromRgbF(0, 0, 0, 1));
    m_Plot->Set_Waveform_Colour(QColor::fromRgbF(0, 1, 0, 1));
    m_Plot->Set_Opacity(0.5);
    m_Track.Place().Select_Percent(40, 60);
    switch (m_First_Track.kind) {
    case First_Track::Kind::Recovered:
        return Restore_Recovered_Track(m_Track, *m_First_Track.recovered);
    case First_Track::Kind::File:
        if (!Open_Audio_File(m_Track, m_First_Track.path))
            Open_And_Select_Silence_File(m_Track);
        return;
    case First_Track::Kind::Generated:
        Set_Waveform_Colour(m_First_Track.colour);
        return Open_Pre_Generated_Audio_File(m_Track, m_First_Track.path);
    case First_Track::Kind::Chosen_File:
        return Open_And_Select_An_Audio_File(m_Track, this);
    case First_Track::Kind::Silence:
        return Open_And_Select_Silence_File(m_Track);
    }
}

void Document::Request_Waveform(const QString& path)
{
    m_Plot->Set_Plot_Style(0);
    m_Plot->Set_Fill(true);
    m_Plot->Set_Mirror(true);
    m_Plot->Clear();
    m_Waveform_Reader->Request(path);
    m_Zoom_Detail->Follow_File(path);
    m_Spectrogram->Follow_File(path);
}

// The working file's name first, then where the track came from, so that windows of
// one source edited apart, and of different sources, can be told apart.
void Document::Show_Title()
{
    const QString file = QFileInfo(m_Track.Current_File()).fileName();
    const QString source = m_Track.Track_Name();
    setWindowTitle(source == file ? tr("%1[*] — Tarnvale").arg(file) : tr("%1[*] — %2 — Tarnvale").arg(file, source));
    setWindowModified(m_Track.Has_Unexported_Changes());
}

void Document::Show_Current_File(Track_Change how, float marker)
{
    Show_Title();
    Request_Waveform(m_Track.Current_File());
    if (how == Track_Change::Loaded) {
        Apply_Toolbar_State(Toolbar_State::Loaded);
        m_Wave->Show_Loaded(true);
    } else {
        m_Transport->Sound_Follows_Current_File(marker);
    }
    Show_Length();
    m_Wave->update();
}

void Document::Show_Place(bool markerMoved)
{
    Show_Transport_State();
    Show_Length();
    Refresh_Readout();
    if (markerMoved)
        return Show_Position();
    m_Wave->update();
}

void Document::Show_Length()
{
    m_Ruler->Show_Length(m_Track.Is_Loaded(), m_Track.Place().Length_Seconds());
}

void Document::Show_Position()
{
    const View_Audio_Wave& view = *m_Wave;
    if (m_Track.Place().Length_Seconds() > 0 && view.Plot_Width() > 0) {
        const double x = m_Track.Place().Play_Position_Seconds() / m_Track.Place().Length_Seconds() * view.Plot_Width();
        m_Scroll_Area->ensureVisible(int(x), 0, 50, 0);
    }
    m_Wave->update();
}

void Document::Reload_Track(const QColor& colour)
{
    Set_Waveform_Colour(colour);
    m_Track.Reload();
}

void Document::Lay_Out_At_Zoom()
{
    Lay_Out_Zoom(m_Scroll_Area, m_Ruler_And_Wave, m_Ruler, m_Wave, m_Zoom_Factor);
}

void Document::OnToolbarZoomPlus()
{
    ++m_Zoom_Factor;
    Lay_Out_At_Zoom();
}

void Document::OnToolbarZoomMinus()
{
    m_Zoom_Factor = m_Zoom_Factor > 1 ? m_Zoom_Factor - 1 : 1;
    Lay_Out_At_Zoom();
}

void Document::Show_Amplitude_In_Decibels(bool decibels)
{
    m_Plot->Set_Scale(decibels ? Waveform_Plot::Amplitude_Scale::Decibels : Waveform_Plot::Amplitude_Scale::Linear);
}

bool Document::Shows_Amplitude_In_Decibels() const
{
    return m_Plot && m_Plot->Scale() == Waveform_Plot::Amplitude_Scale::Decibels;
}

void Document::Zoom_Vertically(int steps)
{
    m_Plot->Set_Vertical_Zoom(m_Plot->Vertical_Zoom() * std::pow(2.0, steps));
}

void Document::Reset_Vertical_Zoom()
{
    m_Plot->Set_Vertical_Zoom(1);
}

void Document::Show_Spectrogram(bool shown)
{
    m_Spectrogram->Show(shown);
    Show_Plot_Kind();
}

bool Document::Shows_Spectrogram() const
{
    return m_Spectrogram && m_Spectrogram->Shown();
}

void Document::Show_Plot_Kind()
{
    const Transport::Record_Status status = m_Transport->Status();
    m_Plot->setVisible(!m_Spectrogram->Shown() || status == Transport::Recording || status == Transport::Recording_Paused);
}

void Document::OnMenuWaveformColour()
{
    const QColor colour = QColorDialog::getColor(m_Plot->Waveform_Colour(), this, tr("Waveform Colour"));
    if (colour.isValid())
        Set_Waveform_Colour(colour);
}

void Document::Set_Waveform_Colour(const QColor& colour)
{
    m_Plot->Set_Waveform_Colour(colour);
}

QColor Document::Waveform_Colour() const
{
    return m_Plot->Waveform_Colour();
}

void Document::Refresh_Readout()
{
    const Transport::Record_Status status = m_Transport->Status();
    if (status == Transport::Recording || status == Transport::Recording_Paused)
        return m_Readout->Show_Recording(m_Transport->Recorder()->Recorded_Seconds(), m_Transport->Recorder()->Recent_Peak());
    if (!m_Track.Is_Loaded())
        return m_Readout->Show_No_Track();
    m_Readout->Show_Track(m_Track.Place().Play_Position_Seconds(), m_Track.Place().Seconds_Of_Sample(m_Track.Place().Selection_Start_Sample()),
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
    const int answer = Asker().Alert(this, {tr("Export the changes to %1 before closing?").arg(m_Track.Track_Name()),
                                            tr("Tarnvale empties its working folder at every start: "
                                                           "changes that were not exported are lost."),
                                            {tr("Export…"), tr("Close Without Exporting"),
                                             tr("Cancel")},
                                            0,
                                            true,
                                            Alert_Kind::Question});
    if (answer == Export)
        return Export_Track();
    return answer == Close_Without_Exporting;
}

void Document::closeEvent(QCloseEvent* event)
{
    // A take in progress is finished first: it is then the track the question is about.
    m_Transport->Stop();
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
    connect(m_Transport, &Transport::State_Changed, this, [this] {
        Show_Transport_State();
        const Transport::Record_Status status = m_Transport->Status();
        m_Wave->Show_Recording(status == Transport::Recording || status == Transport::Recording_Paused);
        Show_Output_Meter();
        Show_Plot_Kind();
    });
    connect(m_Transport, &Transport::Ticked, this, [this] { m_Wave->update(); });
    connect(m_Transport, &Transport::Take_Started, this, &Document::Show_Take);
    connect(m_Transport, &Transport::Take_Discarded, this, [this] {
        if (m_Track.Is_Loaded())
            Request_Waveform(m_Track.Current_File());
    });
}

// Each playback has a player of its own; the meter shows only while one plays.
void Document::Show_Output_Meter()
{
    if (m_Transport->Status() != Transport::Playing)
        return m_Readout->Show_Output_Levels({});
    connect(m_Transport->Player(), &Sound_Player::Output_Levels, m_Readout, &Track_Readout::Show_Output_Levels,
            Qt::UniqueConnection);
}

// While a take runs the waveform shows the live input, over the whole width with no
// detail of the track over it: nothing until the input arrives.
void Document::Show_Take()
{
    m_Plot->Clear();
    const Sound_Recorder* recorder = m_Transport->Recorder();
    connect(recorder, &Sound_Recorder::Live_Values, m_Plot, &Waveform_Plot::Show_Values, Qt::UniqueConnection);
    m_Zoom_Detail->Follow_File(QString());
    m_Spectrogram->Follow_File(QString());
    connect(recorder, &Sound_Recorder::Live_Values, this, &Document::Refresh_Readout, Qt::UniqueConnection);
}

void Document::Play_Or_Stop()
{
    const Transport::Record_Status status = m_Transport->Status();
    if (status == Transport::Playing)
        m_Transport->Stop();
    else if (status == Transport::Idle && Commands().Button(Toolbar_Action::Play)->isEnabled())
        OnPopupMenuPlayFromCurrentPosition();
    else if (status == Transport::Playback_Paused)
        m_Transport->Resume();
}

void Document::OnToolbarPlay()
{
    if (m_Transport->Status() != Transport::Playback_Paused)
        return m_Commands->Menu(Command_Place::Play_Popup)->popup(QCursor::pos());
    m_Transport->Resume();
}

void Document::OnToolbarOpen()
{
    // The new track replaces the one being played, and with it the history: changes that
    // were not exported are asked about as when the window closes.
    m_Transport->Stop();
    if (Agrees_To_Close())
        Open_And_Select_An_Audio_File(m_Track, this);
}

void Document::OnToolbarSoundPreferences()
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
    m_Export_Step.stop();
    m_Export_Step.start(Deferred_Save_ms);
}

void Document::Export_When_Tools_Idle()
{
    if (Tool_Is_Running())
        return When_Tools_Idle(m_Export_Step);
    Export_Track();
}

void Document::OnMenuZoomToSelection()
{
    if (!Zoom_To_Selection(m_Scroll_Area, m_Ruler_And_Wave, m_Ruler, m_Wave, m_Zoom_Factor))
        m_Track.Show_Notice(tr("Select a part of the track to zoom to it."));
}

void Document::OnMenuFitTrack()
{
    m_Zoom_Factor = 1;
    Lay_Out_At_Zoom();
}
