// SPDX-License-Identifier: GPL-3.0-or-later
// Playback and recording in documents, against the private sound server of
// tests/with-sound-server, whose default input is the monitor of its output: what a
// document plays is recorded back and measured, and what the test plays is what a
// document records.
#include "Child_Process.h"
#include "Recorded_Sound.h"
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "editing/Editing_Commands.h"
#include "media/Record_Start_Failure.h"
#include "platform/Sound_Player.h"
#include "platform/Sound_Recorder.h"
#include "tools/Output_Space.h"
#include "tools/Time_Text.h"
#include "tools/Tool_Command.h"
#include "tools/Working_Files.h"
#include "views/Track_Readout.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QAudioDevice>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QLabel>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using heard::Describe;
using heard::Have_Server;
using heard::Loud;
using heard::Piece;
using heard::Pieces;
using heard::Without_Closing_Tails;
using heard::Quiet_After;
using heard::Read_First_Channel;
using heard::Play_Into_Recording;
using heard::Read_Recording_So_Far;
using heard::Sound_Then_Quiet;
using kit::Plot_Peak;
using kit::Wait_For;
using heard::Wait_Ms;

namespace {
// Where a test function's recording goes: one file each, left for a look after a failure.
QString Take_Of_This_Test()
{
    // Creates the folder on first use and does nothing when it is there already.
    QDir().mkpath(QDir::homePath() + QStringLiteral("/heard"));
    // The name comes from the test function that is running, so this is meant to be called inside
    // one. Two monitors in one function would get the same file.
    return QDir::homePath() + QStringLiteral("/heard/%1.wav").arg(QLatin1String(QTest::currentTestFunction()));
}

// Records what the sound server plays while it lives.
class Monitor : public heard::Recording {
public:
    // The path is taken when the object is made, so it has to be a local of the test function.
    // Tests make it before they start playing, so that the beginning of the sound is not missed.
    Monitor() : heard::Recording(Take_Of_This_Test()) {}
};

// True once a recorder has sent live values since its first `after` and the newest hold
// nothing loud.
bool Live_Input_Quiet(const QSignalSpy& live, qsizetype after)
{
    // Values sent up to `after` may still hold the sound that has just ended, so at least one
    // newer update is needed.
    if (live.count() <= after)
        return false;
    const QVector<float> values = live.last().at(0).value<QVector<float>>();
    // An empty list has to be ruled out, because all_of is true for it and would report a quiet
    // that nothing was measured for.
    return !values.isEmpty() && std::all_of(values.begin(), values.end(), [](float v) { return v <= Loud; });
}

// The values are indexes into Toolbar_Rows, so a new state needs its row at the same place there.
enum Toolbar_Row { Empty, Stopped, Playing, Playback_Paused, Recording, Recording_Paused };

// Every toolbar action in each state: Open, Save, Undo, Redo, Copy, Cut, Paste, Delete,
// Tools, Play, Record, Pause, Stop, Sound Preferences, Zoom In, Zoom Out. Nothing that
// changes the track runs while a take is under way. Undo and Redo also wait for a step
// of the history to go back or on to.
const char* const Toolbar_Rows[] = {
    "1011001000100100",   // empty
    "1111111111100111",   // stopped
    "1111111100011000",   // playing
    "1111111101001000",   // playback paused
    "0000000000011000",   // recording
    "0000000000101000",   // recording paused
};

// The order is that of the columns in Toolbar_Rows. Expect_Toolbar also relies on Undo being at
// index 2 and Redo at index 3, so an action added before them would shift both.
QList<QAction*> Toolbar_Actions(const Document* d)
{
    return {d->Commands().Button(Toolbar_Action::Open), d->Commands().Button(Toolbar_Action::Save),  d->Commands().Button(Toolbar_Action::Undo),  d->Commands().Button(Toolbar_Action::Redo),  d->Commands().Button(Toolbar_Action::Copy),  d->Commands().Button(Toolbar_Action::Cut),
            d->Commands().Button(Toolbar_Action::Paste), d->Commands().Button(Toolbar_Action::Delete), d->Commands().Button(Toolbar_Action::Tools), d->Commands().Button(Toolbar_Action::Play),  d->Commands().Button(Toolbar_Action::Record), d->Commands().Button(Toolbar_Action::Pause),
            d->Commands().Button(Toolbar_Action::Stop), d->Commands().Button(Toolbar_Action::Sound_Preferences), d->Commands().Button(Toolbar_Action::Zoom_In), d->Commands().Button(Toolbar_Action::Zoom_Out)};
}

// Whether the user can reach an entry of the menu bar: it and every menu above it are enabled.
bool Reachable(const QAction* entry)
{
    if (!entry->isEnabled())
        return false;
    // Climbs from the entry through each menu that holds it, up to the menu bar. Toolbars and
    // other widgets among the associated objects are passed over, and the test against the entry
    // itself keeps a menu's own action from calling itself without end. An entry held by two menus
    // needs both enabled.
    for (const QObject* o : entry->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(o); menu && menu->menuAction() != entry &&
                                                              !Reachable(menu->menuAction()))
            return false;
    return true;
}

void Add_Leaves(const QMenu* menu, QList<QAction*>& leaves)
{
    // Goes down into submenus and collects what can be triggered. The action that opens a submenu
    // is not collected itself; Reachable looks at it on the way up.
    for (QAction* a : menu->actions())
        if (a->menu())
            Add_Leaves(a->menu(), leaves);
        else if (!a->isSeparator())
            leaves << a;
}

// The toolbar as the row says, and every entry of the menu bar and of the Play and
// Tools menus reachable exactly when the toolbar command it stands for is.
void Expect_Toolbar(const Document* d, Toolbar_Row row)
{
    // As in other helpers with test macros, a failure here ends this function and marks the test
    // as failed, but the test itself goes on with its next line.
    const QList<QAction*> actions = Toolbar_Actions(d);
    const Track_Model& track = d->Track();
    const bool earlier = track.History_Position() > 0;
    // The position counts from 0. With two entries and position 0 there is a later one to redo and
    // no earlier one to undo; at position 1 it is the other way round.
    const bool later = track.History_Position() + 1 < track.History_Length();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // The rows give what the state allows, and the history narrows it for two buttons. A file
        // just opened is in the "stopped" row with a 1 for Undo, yet Undo must be disabled because
        // there is no earlier entry.
        const bool historyHas = i == 2 ? earlier : i == 3 ? later : true;
        QVERIFY2(actions[i]->isEnabled() == (Toolbar_Rows[row][i] == '1' && historyHas),
                 qPrintable(QString("%1 in row %2").arg(actions[i]->objectName()).arg(row)));
    }
    // Pairs the object name of a menu entry with the button that shares its condition. Two entries
    // have no button of their own: zooming to the selection goes with Zoom In, and fitting the
    // track with Zoom Out.
    QList<std::pair<QString, QAction*>> entries = {
        {"OnMenuSave", d->Commands().Button(Toolbar_Action::Save)}, {"undo", d->Commands().Button(Toolbar_Action::Undo)},  {"redo", d->Commands().Button(Toolbar_Action::Redo)},
        {"cut", d->Commands().Button(Toolbar_Action::Cut)},          {"copy", d->Commands().Button(Toolbar_Action::Copy)},  {"paste", d->Commands().Button(Toolbar_Action::Paste)},
        {"delete", d->Commands().Button(Toolbar_Action::Delete)},    {"menuZoomIn", d->Commands().Button(Toolbar_Action::Zoom_In)}, {"menuZoomOut", d->Commands().Button(Toolbar_Action::Zoom_Out)},
        {"menuZoomToSelection", d->Commands().Button(Toolbar_Action::Zoom_In)}, {"menuFitTrack", d->Commands().Button(Toolbar_Action::Zoom_Out)}};
    // Each way to start playing must follow the Play button, so the list is read from the menu and
    // a new entry is checked without a change here.
    for (QAction* start : d->Commands().Menu(Command_Place::Play_Popup)->actions())
        entries << std::pair{start->objectName(), d->Commands().Button(Toolbar_Action::Play)};
    QList<QAction*> tools;
    Add_Leaves(d->Commands().Menu(Command_Place::Tools), tools);
    for (QAction* tool : tools)
        entries << std::pair{tool->objectName(), d->Commands().Button(Toolbar_Action::Tools)};
    for (const auto& [name, command] : entries) {
        // An action in a menu need not be a child of the menu bar, so the whole document is
        // searched when the bar does not have it.
        const QAction* entry = d->menuBar()->findChild<QAction*>(name);
        if (!entry)
            entry = d->findChild<QAction*>(name);
        QVERIFY2(entry, qPrintable(name));
        // Compared with the button and not with the row: the loop above has already held the
        // button against the row and the history.
        QVERIFY2(Reachable(entry) == command->isEnabled(),
                 qPrintable(QString("%1 in row %2").arg(name).arg(row)));
    }
}

// Keyed by object name, so that the state before and after a failed command can be compared in one
// go. Open is not among the buttons taken.
QMap<QString, bool> Toolbar_Snapshot(const Document* d)
{
    QMap<QString, bool> enabled;
    for (QAction* a : {d->Commands().Button(Toolbar_Action::Play), d->Commands().Button(Toolbar_Action::Record), d->Commands().Button(Toolbar_Action::Pause), d->Commands().Button(Toolbar_Action::Stop), d->Commands().Button(Toolbar_Action::Sound_Preferences), d->Commands().Button(Toolbar_Action::Zoom_In),
                       d->Commands().Button(Toolbar_Action::Zoom_Out), d->Commands().Button(Toolbar_Action::Save), d->Commands().Button(Toolbar_Action::Undo), d->Commands().Button(Toolbar_Action::Redo), d->Commands().Button(Toolbar_Action::Copy), d->Commands().Button(Toolbar_Action::Cut), d->Commands().Button(Toolbar_Action::Paste),
                       d->Commands().Button(Toolbar_Action::Delete), d->Commands().Button(Toolbar_Action::Tools)})
        enabled.insert(a->objectName(), a->isEnabled());
    return enabled;
}
}  // namespace

// A macro because QSKIP returns from the function it stands in. In a helper function it would
// leave only the helper, and the test would go on without a server.
#define REQUIRE_SERVER()                                                                  \
    if (!Have_Server())                                                                   \
        QSKIP("needs the private sound server: run under tests/with-sound-server")

// The two sound files are made once and shared, and each test opens documents of its own. What a
// test leaves open, even while it plays, is closed by cleanup, which Qt Test also runs after a
// failure.
class Test_Media : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void play_from_start_plays_the_track_to_its_end();
    void play_selection_plays_only_the_selection();
    void pause_press_and_play_resumes_then_jumps();
    void a_delete_while_playing_is_heard();
    void opening_while_playing_stops_the_playback();
    void recording_takes_over_the_document_while_another_plays();
    void record_pause_record_stop_gives_one_file();
    void the_status_bar_reads_out_the_take();
    void closing_while_recording_completes_the_take();
    void a_full_disk_ends_the_recording_and_keeps_the_take();
    void a_take_ends_at_the_longest_track();
    void without_a_sound_server_nothing_pretends();
    void a_failed_start_in_an_empty_document_enables_nothing();
    void a_failed_start_says_what_failed_and_where_to_choose_data();
    void a_failed_start_says_what_failed_and_where_to_choose();

private:
    QString m_Tone3;     // 3 s of 1 kHz at half level
    QString m_Sweep10;   // 10 s rising 1 kHz per second from 100 Hz: the frequency tells the time
};

void Test_Media::initTestCase()
{
    kit::Start_Application();
    m_Tone3 = kit::Make_Wav(QStringLiteral("tone3.wav"), {"synth", "3", "sine", "1000", "vol", "0.5"});
    // The frequency rises evenly, so at t seconds it is 100 + 1000 * t Hz: 4 s into the track
    // sounds at 4100 Hz. The Sweep_ functions get the same 100 and 1000 to turn a frequency back
    // into a time.
    m_Sweep10 = kit::Make_Wav(QStringLiteral("sweep10.wav"), {"synth", "10", "sine", "100:10100", "vol", "0.5"});
    // A failure in this function keeps Qt Test from running the others, which could do nothing
    // without these files.
    QVERIFY(QFile::exists(m_Tone3) && QFile::exists(m_Sweep10));
}

void Test_Media::cleanup()
{
    kit::Close_All_Documents();
}

void Test_Media::play_from_start_plays_the_track_to_its_end()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Tone3);
    // Starts with the position before playing, so last() always has something to return in the
    // timer below.
    QVector<float> markers{d->Track().Place().Play_Position_Seconds()};
    QTimer watch;
    // Looks every 10 ms but keeps only changes. The timer fires during the waits below, because
    // those process events.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (d->Track().Place().Play_Position_Seconds() != markers.last())
            markers << d->Track().Place().Play_Position_Seconds();
    });
    watch.start(10);
    // Started before the playback, so that the first moments of the tone are in the recording.
    Monitor monitor;
    QVERIFY(monitor.Started());

    d->findChild<QAction*>(QStringLiteral("OnPopupMenuPlayFromStart"))->trigger();
    // The status changes within the trigger, so it can be checked without waiting. In these tests
    // 0 is stopped, 1 recording, 2 recording paused, 3 playing and 4 playback paused.
    QCOMPARE(d->Track_Transport().Status(), quint64(3));
    Expect_Toolbar(d, Playing);
    QTRY_VERIFY2_WITH_TIMEOUT(d->Track_Transport().Status() == 0, "the playback to reach the end of the track", Wait_Ms);
    watch.stop();
    Expect_Toolbar(d, Stopped);
    // The marker moves in steps of whole seconds. A step left out or taken twice, or a jump back
    // at the end, would show in this list.
    QCOMPARE(markers, (QVector<float>{0, 1, 2, 3}));

    // The transport can be done before the last of the sound has come through the server. This
    // waits for it and returns an empty text when it has arrived, or else the reason for the
    // failure.
    const QString late = monitor.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const QVector<Piece> heard = Pieces(monitor.Stop());
    // A single piece means that the tone was not broken off and started again. The checks below
    // then take its length, frequency and level.
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QVERIFY2(heard[0].Lasts(3.0, 0.1), qPrintable(Describe(heard)));
    QVERIFY2(heard[0].Few_Dropouts(), qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].Hz() - 1000) < 10, qPrintable(Describe(heard)));
    // The file was made with half the volume, so its level must come back as 0.5: the player may
    // neither raise nor lower it.
    QVERIFY2(std::abs(heard[0].Level() - 0.5) < 0.05, qPrintable(Describe(heard)));
}

void Test_Media::play_selection_plays_only_the_selection()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Sweep10);
    // A newly opened track has this selection without any doing of the test. Of 10 s it is 4 to 6
    // s, which the positions below count on.
    QCOMPARE(float(d->Track().Place().Selection_Start_Percent()), 40.0f);
    QCOMPARE(float(d->Track().Place().Selection_End_Percent()), 60.0f);
    Monitor monitor;
    QVERIFY(monitor.Started());

    d->findChild<QAction*>(QStringLiteral("OnPopupMenuPlaySelection"))->trigger();
    QVERIFY(d->Track_Transport().Plays_Selection());
    QCOMPARE(d->Track_Transport().Status(), quint64(3));
    QCOMPARE(d->Track().Place().Play_Position_Seconds(), 4.0f);
    QTRY_VERIFY2_WITH_TIMEOUT(d->Track_Transport().Status() == 0, "the playback to reach the end of the selection", Wait_Ms);
    // The marker stays at the end of the selection; it neither returns to the start nor runs on to
    // the end of the track.
    QCOMPARE(d->Track().Place().Play_Position_Seconds(), 6.0f);
    Expect_Toolbar(d, Stopped);

    const QString late = monitor.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const QVector<Piece> heard = Pieces(monitor.Stop());
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    // The sweep's frequency over the first and last tenth of a second gives the track times heard.
    const double from = heard[0].Sweep_Start(100, 1000);
    // A start at 4100 Hz gives (4100 - 100) / 1000 = 4 s, and an end at 6100 Hz gives 6 s. So the
    // recording tells which part was heard, not just how long it was.
    const double to = heard[0].Sweep_End(100, 1000);
    const QString found = QStringLiteral("heard %1 s to %2 s of the track; %3").arg(from).arg(to).arg(Describe(heard));
    QVERIFY2(std::abs(from - 4.0) <= 0.1, qPrintable(found));
    QVERIFY2(std::abs(to - 6.0) <= 0.1, qPrintable(found));
    // The start and the end alone would also fit a playback that skipped something between them;
    // the length rules that out.
    QVERIFY2(heard[0].Lasts(2.0, 0.1), qPrintable(found));
    QVERIFY2(heard[0].Few_Dropouts(), qPrintable(found));
}

void Test_Media::pause_press_and_play_resumes_then_jumps()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Sweep10);
    // The test clicks into the waveform later, so the window must be shown first, and the view
    // must have a width to calculate the place of the click from.
    QVERIFY2(QTest::qWaitForWindowExposed(d, Wait_Ms), "the document's window to be shown");
    View_Audio_Wave* view = kit::Wave(d);
    QTRY_VERIFY2_WITH_TIMEOUT(view->Plot_Width() > 0, "the waveform view to be laid out", Wait_Ms);
    Monitor monitor;
    QVERIFY(monitor.Started());

    d->Track_Transport().Play(Transport::Start_Point::Track_Start);
    // An exact comparison works because the marker starts at 0 and moves in whole seconds.
    QTRY_VERIFY2_WITH_TIMEOUT(view->Place().Play_Position_Seconds() == 1.0f, "the marker to reach 1 s", Wait_Ms);
    d->Commands().Button(Toolbar_Action::Pause)->trigger();
    QCOMPARE(d->Track_Transport().Status(), quint64(4));
    Expect_Toolbar(d, Playback_Paused);
    const float paused = view->Place().Play_Position_Seconds();
    // The player has its own position, which runs with the sound. The test keeps both, as the
    // pause and the press treat them differently.
    const double soundPaused = d->Track_Transport().Player()->Position_Seconds();
    // The marker moves with the clock, the sound with the server: they differ only by the
    // time the output took to start.
    QVERIFY2(std::abs(soundPaused - paused) < 0.5, qPrintable(QString::number(soundPaused)));
    // Long enough for the monitor to tell the pause from a dropout.
    QTest::qWait(300);
    // After 300 ms the player must still be where it was; otherwise the sound would have run on
    // unheard during the pause.
    QCOMPARE(d->Track_Transport().Player()->Position_Seconds(), soundPaused);

    // Away from the handles, at 70 % of the track.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(int(view->Plot_Width() * 0.7f), 5));
    // The press moves the marker at once, to about 7 s, while the paused sound stays where it is.
    // The exact value depends on the width in pixels, so the later checks use this one and not 7.
    const float pressed = view->Place().Play_Position_Seconds();
    QVERIFY2(std::abs(pressed - 7.0f) < 0.05f, qPrintable(QString::number(pressed)));

    // Started before Play is triggered, so the time it shows is never less than the sound has had
    // to move on.
    QElapsedTimer sinceResume;
    sinceResume.start();
    d->Commands().Button(Toolbar_Action::Play)->trigger();
    QCOMPARE(d->Track_Transport().Status(), quint64(3));
    Expect_Toolbar(d, Playing);
    // It goes on from the pause, not from the press: by now at most as far past the pause
    // as the time since resuming.
    const double resumed = d->Track_Transport().Player()->Position_Seconds();
    // The upper limit grows with the time really spent, so a slow machine does not fail the test.
    // A sound that had gone to the press would be at about 7 s, far above it.
    QVERIFY2(resumed >= soundPaused - 0.05 && resumed <= soundPaused + sinceResume.elapsed() / 1000.0 + 0.1,
             qPrintable(QStringLiteral("paused at %1 s, resumed at %2 s").arg(soundPaused).arg(resumed)));
    // The next tick counts on from the press: with a press at 7 s the marker now reads 8 s.
    QTRY_VERIFY2_WITH_TIMEOUT(view->Place().Play_Position_Seconds() == pressed + 1.0f, "the marker to move on from the press", Wait_Ms);
    // The tick that moved the marker on sent the sound to the press; it follows the marker.
    const double jumped = d->Track_Transport().Player()->Position_Seconds();
    // At this moment the sound is still near the press itself, one second behind the marker, so it
    // must lie below pressed + 1.
    QVERIFY2(jumped >= pressed - 0.05 && jumped < pressed + 1.0, qPrintable(QString::number(jumped)));
    // Heard long enough after the jump for the monitor to tell where from.
    QVERIFY2(Wait_For([&] { return d->Track_Transport().Player()->Position_Seconds() >= pressed + 0.15; }),
             "the sound to play on from the press for 0.15 s");

    // Read before the stop, to be held later against where the second piece of the recording ends.
    const double soundStopped = d->Track_Transport().Player()->Position_Seconds();
    d->Commands().Button(Toolbar_Action::Stop)->trigger();
    QCOMPARE(d->Track_Transport().Status(), quint64(0));
    Expect_Toolbar(d, Stopped);
    // Stopping leaves the marker where the last tick put it, and that is the point the next start
    // takes.
    const float stoppedAt = view->Place().Play_Position_Seconds();
    QCOMPARE(stoppedAt, pressed + 1.0f);
    d->Track_Transport().Play(Transport::Start_Point::Marker);
    QCOMPARE(d->Track_Transport().Status(), quint64(3));
    // The sound now starts from the marker's 8 s and not from the place near 7 s where it was
    // stopped; the 0.2 s cover what has been played since.
    QVERIFY(std::abs(d->Track_Transport().Player()->Position_Seconds() - stoppedAt) < 0.2);
    // Left playing: the cleanup deletes the window while its sound runs.

    // The pause is a silence the sound goes on after, so it may be longer than a dropout.
    const auto heardSoFar = [&] { return Pieces(monitor.So_Far(), 5.0); };
    // There are three pieces to wait for, and the last must have at least 0.2 s of sound so that
    // its place in the sweep can be told.
    QVERIFY2(Wait_For([&] {
                 const QVector<Piece> heard = heardSoFar();
                 return heard.size() >= 3 && heard.last().heard >= 0.2;
             }),
             qPrintable(QStringLiteral("the monitor to hear the track go on from the marker; it heard %1")
                            .arg(Describe(heardSoFar()))));
    // The jumps in the sweep part the pieces: from the start through the pause to the jump, from
    // the press to the stop, and from the marker on. With the press at 7 s these begin at about 0,
    // 7 and 8 s.
    const QVector<Piece> heard = Pieces(monitor.Stop(), 5.0);
    QVERIFY2(heard.size() == 3, qPrintable(Describe(heard)));
    const Piece& played = heard[0];
    const Piece& afterPress = heard[1];
    const Piece& fromMarker = heard[2];
    const QString found = QStringLiteral("heard %1 to %2 s, %3 to %4 s, from %5 s of the track; "
                                         "paused at %6 s, stopped at %7 s; %8")
                              .arg(played.Sweep_Start(100, 1000))
                              .arg(played.Sweep_End(100, 1000))
                              .arg(afterPress.Sweep_Start(100, 1000))
                              .arg(afterPress.Sweep_End(100, 1000))
                              .arg(fromMarker.Sweep_Start(100, 1000))
                              .arg(soundPaused)
                              .arg(soundStopped)
                              .arg(Describe(heard));
    // From the start to the pause, silent, and on from the same place.
    QVERIFY2(std::abs(played.Sweep_Start(100, 1000)) <= 0.1, qPrintable(found));
    // Looks within the first piece for a silence of at least 0.2 s, shorter than the 300 ms
    // waited, that follows the sweep at the time of the pause. A dropout elsewhere does not pass
    // for it.
    QVERIFY2(std::any_of(played.silences.begin(), played.silences.end(),
                         [&](const Piece::Silence& s) {
                             return s.length >= 0.2 &&
                                    std::abs(played.Sweep_Before(s.after, 100, 1000) - soundPaused) <= 0.1;
                         }),
             qPrintable(found));
    // It played on after resuming until the tick sent it to the press.
    QVERIFY2(played.Sweep_End(100, 1000) >= soundPaused + 0.5, qPrintable(found));
    // From the press to the stop.
    QVERIFY2(std::abs(afterPress.Sweep_Start(100, 1000) - pressed) <= 0.1, qPrintable(found));
    // The margin is wider here, since the sound goes on for a moment between reading the position
    // and the stop.
    QVERIFY2(std::abs(afterPress.Sweep_End(100, 1000) - soundStopped) <= 0.15, qPrintable(found));
    // And from the marker where it stopped.
    QVERIFY2(std::abs(fromMarker.Sweep_Start(100, 1000) - stoppedAt) <= 0.1, qPrintable(found));
}

void Test_Media::a_delete_while_playing_is_heard()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Sweep10);
    View_Audio_Wave* view = kit::Wave(d);
    Monitor monitor;
    QVERIFY(monitor.Started());
    d->Track_Transport().Play(Transport::Start_Point::Track_Start);
    QTRY_VERIFY2_WITH_TIMEOUT(view->Place().Play_Position_Seconds() == 1.0f, "the marker to reach 1 s", Wait_Ms);
    // The selection lies ahead of the playback, which is at about 1 s. So the sound has yet to
    // reach the piece when it is deleted.
    view->Place().Select_Percent(40, 60);
    Operation_Delete(d->Track());
    QCOMPARE(d->Track().History_Length(), quint64(2));
    // The deletion puts a new file under the track, and playing must go on in it without a stop.
    QCOMPARE(d->Track_Transport().Status(), quint64(3));
    // The delete left only a point: Copy, Cut and Delete wait for a selection.
    QVERIFY(!d->Commands().Button(Toolbar_Action::Delete)->isEnabled());
    // The "playing" row has Copy, Cut and Delete enabled, which needs a selection, so one is made
    // before the row is checked.
    Select_All(d->Track());
    Expect_Toolbar(d, Playing);
    // 5 s into the new track is 7 s into the sweep, past the piece deleted.
    QVERIFY2(Wait_For([&] { return d->Track_Transport().Player()->Position_Seconds() >= 5.0; }),
             "the sound to play on to 5 s of the shortened track");
    d->Track_Transport().Stop();

    const QString late = monitor.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const QVector<Piece> heard = Without_Closing_Tails(Pieces(monitor.Stop()));
    const QString found = Describe(heard);
    // It went on from the marker in the new file: the sweep up to 4 s, then on from 6 s,
    // and nothing of what lay between.
    qsizetype jump = -1;
    // Looks for two neighbours where one ends at 4 s of the sweep and the next begins at 6 s, the
    // seam of the deletion. There may be other pieces, for instance around the change of file, so
    // the place is searched for and not assumed. With fewer than two pieces the loop does not run
    // and the check below fails.
    for (qsizetype i = 0; i + 1 < heard.size(); ++i)
        if (std::abs(heard[i].Sweep_End(100, 1000) - 4.0) <= 0.1 &&
            std::abs(heard[i + 1].Sweep_Start(100, 1000) - 6.0) <= 0.1)
            jump = i;
    QVERIFY2(jump >= 0, qPrintable(found));
    // Half a second past the seam shows that the sound really went on there.
    QVERIFY2(heard[jump + 1].Sweep_End(100, 1000) >= 6.5, qPrintable(found));
    // Each piece must lie wholly before or wholly after the deleted part. This catches a playback
    // that still ran in the old file for a while, even if the seam was found elsewhere.
    for (const Piece& p : heard)
        QVERIFY2(p.Sweep_End(100, 1000) <= 4.1 || p.Sweep_Start(100, 1000) >= 5.9, qPrintable(found));
}

void Test_Media::opening_while_playing_stops_the_playback()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Sweep10);
    d->Track_Transport().Play(Transport::Start_Point::Track_Start);
    QCOMPARE(d->Track_Transport().Status(), quint64(3));
    // Set up before Open is triggered, because the panel is answered while the command runs.
    kit::Answer_Open_Panel(m_Tone3);
    d->Commands().Button(Toolbar_Action::Open)->trigger();
    QCOMPARE(d->Track_Transport().Status(), quint64(0));
    // The status alone could be 0 while the player still sounds, so the player is asked as well.
    QVERIFY(!d->Track_Transport().Player()->Is_Playing());
    QCOMPARE(d->Track().Source_Path(), m_Tone3);
    Expect_Toolbar(d, Stopped);
}

void Test_Media::recording_takes_over_the_document_while_another_plays()
{
    REQUIRE_SERVER();
    Document* player = kit::Open_Document(kit::Make_Wav(QStringLiteral("tone660.wav"),
                                                        {"synth", "1.5", "sine", "660", "vol", "0.5"}));
    // The document that will record gets a track and an edit first, so that its history has two
    // files which the take must replace.
    Document* d = kit::Open_Document(kit::Make_Wav(QStringLiteral("tone330.wav"), {"synth", "2", "sine", "330"}));
    d->Track().Commit_New_WAV(kit::Edit_Result(1));
    const QStringList oldHistory = d->Track().History();
    QCOMPARE(oldHistory.size(), 2);
    // This file belongs to the application and not to a history; the check further down makes sure
    // that clearing the old history leaves it alone.
    const QString silence = Application::Instance().s_Silence_WAV_Path;

    d->Commands().Button(Toolbar_Action::Record)->trigger();
    // Recording begins only after the input has started, so unlike playing this status has to be
    // waited for.
    QTRY_COMPARE_WITH_TIMEOUT(d->Track_Transport().Status(), quint64(1), Wait_Ms);
    QVERIFY(kit::Wave(d)->Shows_Recording());
    Expect_Toolbar(d, Recording);
    // The take has its file as soon as it records, so the test can read it while it grows.
    const QString take = d->Track_Transport().Take_File();
    QCOMPARE(QFileInfo(take).absolutePath(), QFileInfo(Tools().s_Output_Folder).absoluteFilePath());

    player->Track_Transport().Play(Transport::Start_Point::Track_Start);
    QCOMPARE(player->Track_Transport().Status(), quint64(3));
    // The tone has a level of 0.5, so a peak above 0.3 can come from it and not from a quiet
    // input.
    QTRY_VERIFY2_WITH_TIMEOUT(kit::Plot_Peak(d) > 0.3f, "the other document's sound in the live input plot", Wait_Ms);
    QTRY_VERIFY2_WITH_TIMEOUT(player->Track_Transport().Status() == 0, "the other document to play to its end", Wait_Ms);
    // The other document is done before the take has received the last of its sound. Waiting for
    // the quiet after the tone makes sure that Stop does not cut its end off.
    QVERIFY2(Wait_For([&] { return Sound_Then_Quiet(Read_Recording_So_Far(take), 0); }),
             qPrintable(QStringLiteral("the take to hold the other document's sound and the quiet after it; it holds %1")
                            .arg(Describe(Pieces(Read_Recording_So_Far(take))))));
    d->Commands().Button(Toolbar_Action::Stop)->trigger();

    QCOMPARE(d->Track_Transport().Status(), quint64(0));
    QVERIFY(!kit::Wave(d)->Shows_Recording());
    QVERIFY(d->Track().Is_Loaded());
    Expect_Toolbar(d, Stopped);
    // The recorded file itself becomes the track, under the same path, and not a copy of it.
    QCOMPARE(d->Track().Current_File(), take);
    // The title is a time stamp of six groups of digits, with a further number allowed behind it.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d(-\\d+)?\\.wav$"))
                 .match(kit::Title_File_Name(d))
                 .hasMatch(),
             qPrintable(kit::Title_File_Name(d)));
    QCOMPARE(kit::Title_File_Name(d), QFileInfo(take).fileName());
    // The take starts a new history: what was in the document before cannot be reached with Undo,
    // and so its files are deleted below.
    QCOMPARE(d->Track().History(), QStringList{take});
    QCOMPARE(d->Track().History_Length(), quint64(1));
    QCOMPARE(d->Track().History_Position(), qint64(0));
    for (const QString& old : oldHistory)
        QVERIFY2(!QFile::exists(old), qPrintable(old));
    QVERIFY(QFile::exists(silence));
    // The other document's file is in the same process but not in this history, so it must
    // survive.
    QVERIFY(QFile::exists(player->Track().Current_File()));
    // Compares the length the document holds with the length measured from the file, so a header
    // that does not fit the data would show.
    QVERIFY(std::abs(double(d->Track().Place().Length_Seconds()) - kit::Stats(take).seconds) < 0.01);

    const QVector<Piece> heard = Pieces(Read_First_Channel(take));

    // The document's own track was a 330 Hz tone. One piece at 660 Hz shows that the take holds
    // only the other document's sound.
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].Hz() - 660) < 10, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].Level() - 0.5) < 0.05, qPrintable(Describe(heard)));
    QVERIFY2(heard[0].Lasts(1.5, 0.1), qPrintable(Describe(heard)));
    QVERIFY2(heard[0].Few_Dropouts(), qPrintable(Describe(heard)));
}

void Test_Media::record_pause_record_stop_gives_one_file()
{
    REQUIRE_SERVER();
    // The frequency is part of the file name, so the three tones of this test do not overwrite
    // each other.
    const auto tone = [](int hz) {
        return kit::Make_Wav(QStringLiteral("half%1.wav").arg(hz),
                             {"synth", "0.5", "sine", QString::number(hz), "vol", "0.5"});
    };
    Document* d = kit::New_Document();
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(d->Track_Transport().Status(), quint64(1), Wait_Ms);
    // The name a failed start would show is the server's own for its default source.
    QVERIFY(!d->Track_Transport().Recorder()->Input_Name().isEmpty());
    QCOMPARE(d->Track_Transport().Recorder()->Input_Name(), QMediaDevices::defaultAudioInput().description());
    const QString take = d->Track_Transport().Take_File();
    // Returns an empty text once the tone is in the take, or else what went wrong.
    QString failed = Play_Into_Recording(tone(500), take);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    d->Commands().Button(Toolbar_Action::Pause)->trigger();
    QCOMPARE(d->Track_Transport().Status(), quint64(2));
    Expect_Toolbar(d, Recording_Paused);

    // Not recorded, but the live display goes on.
    QSignalSpy live(d->Track_Transport().Recorder(), &Sound_Recorder::Live_Values);
    // A player of the test's own makes the sound, so no second document is involved. Its 1500 Hz
    // could not be mistaken for the tones that should be in the take.
    Sound_Player duringPause;
    QVERIFY(duringPause.Open(tone(1500)) && duringPause.Play(0));
    QTRY_VERIFY2_WITH_TIMEOUT(kit::Plot_Peak(d) > 0.3f, "the sound played during the pause in the live input plot", Wait_Ms);
    QTRY_VERIFY2_WITH_TIMEOUT(!duringPause.Is_Playing(), "the sound played during the pause to end", Wait_Ms);
    // Its end must have passed the recorder before the recording goes on.
    const qsizetype updatesAtEnd = live.count();
    // Without this wait the end of the 1500 Hz tone, still on its way through the server, could
    // get into the take after it goes on, and there would be a third piece.
    QVERIFY2(Wait_For([&] { return Live_Input_Quiet(live, updatesAtEnd); }),
             "the live input to go quiet after the sound played during the pause");

    // Record pressed during the pause goes on at once with the input already open, so the status
    // needs no waiting here.
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    QCOMPARE(d->Track_Transport().Status(), quint64(1));
    Expect_Toolbar(d, Recording);
    // The same path as before: the recording goes on in the first file and does not begin a new
    // one.
    failed = Play_Into_Recording(tone(1000), take);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    d->Commands().Button(Toolbar_Action::Stop)->trigger();
    QCOMPARE(d->Track_Transport().Status(), quint64(0));

    const QVector<Piece> heard = Pieces(Read_First_Channel(d->Track().Current_File()));

    // The tones at 500 and 1000 Hz, in this order. A piece at 1500 Hz would mean that the pause
    // was recorded.
    QVERIFY2(heard.size() == 2, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].Hz() - 500) < 10, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[1].Hz() - 1000) < 10, qPrintable(Describe(heard)));
    for (const Piece& p : heard)
        QVERIFY2(p.Lasts(0.5, 0.1) && p.Few_Dropouts(), qPrintable(Describe(heard)));
}

void Test_Media::the_status_bar_reads_out_the_take()
{
    REQUIRE_SERVER();
    Document* d = kit::New_Document();
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(d->Track_Transport().Status(), quint64(1), Wait_Ms);
    const Track_Readout* readout = kit::Readout(d);
    // The readout changes some time after the status, hence the wait. isVisibleTo tells whether a
    // label would show if the document did, so it works for a window that is not on the screen.
    QVERIFY2(Wait_For([readout, d] {
                 return readout->labelRecording->isVisibleTo(d) && !readout->labelPosition->isVisibleTo(d);
             }),
             "the readout to show the take instead of the track");
    Sound_Player tone;
    QVERIFY(tone.Open(kit::Make_Wav("readout.wav", {"synth", "1", "sine", "1000", "vol", "0.5"})) && tone.Play(0));
    // Half the full scale is 6 dB below it.
    QVERIFY2(Wait_For([readout] { return std::abs(readout->meterPeak->value() + 6) <= 1; }),
             qPrintable("the peak meter to show the tone at about -6 dBFS, not " + readout->labelPeak->text()));
    QCOMPARE(readout->labelPeak->text(), QString("Peak: %1 dBFS").arg(readout->meterPeak->value()));
    // The label's accessible name has to change along with its text, or a screen reader would go
    // on telling an old level.
    QCOMPARE(readout->labelPeak->accessibleName(), readout->labelPeak->text());
    QVERIFY2(Wait_For([&tone] { return !tone.Is_Playing(); }), "the tone played into the recording to end");
    // Cuts off the first word of the label and reads the rest as a clock time. A text that cannot
    // be read gives -1, which cannot pass for an elapsed second in the wait below.
    const auto elapsed = [readout] {
        double seconds = 0;
        return Seconds_Of_Clock_Text(readout->labelRecording->text().section(' ', 1), &seconds) ? seconds : -1;
    };
    QVERIFY2(Wait_For([&elapsed] { return elapsed() >= 1.0; }),
             qPrintable("the elapsed time to pass the tone's second, not " + readout->labelRecording->text()));
    d->Commands().Button(Toolbar_Action::Stop)->trigger();
    QCOMPARE(d->Track_Transport().Status(), quint64(0));
    // Built from the track's own length with the same formatting function, so the whole text can
    // be compared.
    const QString length = QStringLiteral("Length: ") + Clock_Text(d->Track().Place().Length_Seconds());
    QVERIFY2(Wait_For([readout, length] { return readout->labelLength->text() == length; }),
             qPrintable("the readout to show the take as the track, " + length + ", not " + readout->labelLength->text()));
    QVERIFY(!readout->labelRecording->isVisibleTo(d));
}

void Test_Media::closing_while_recording_completes_the_take()
{
    REQUIRE_SERVER();
    // A QPointer turns null if the window is deleted by closing, so a close that went through by
    // mistake does not leave a dangling pointer.
    QPointer<Document> d = kit::New_Document();
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    const QString take = d->Track_Transport().Take_File();
    const QString failed = Play_Into_Recording(
        kit::Make_Wav(QStringLiteral("tone800.wav"), {"synth", "0.5", "sine", "800", "vol", "0.5"}), take);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // The finished take is a change that was not exported: the question keeps the window.
    Alert_Catcher alerts(QStringList{QStringLiteral("Cancel")});
    // The answer "Cancel" must make close() return false. By the time the question is asked, the
    // recording has ended and the take is the document's track, as the check below it shows.
    QVERIFY(!d->close());
    QCOMPARE(alerts.buttons.value(0), (QStringList{"Export…", "Close Without Exporting", "Cancel"}));
    QCOMPARE(d->Track().Current_File(), take);
    // Deletes the window with the recording already finished; the take must stay on the disk after
    // that, as it is read next.
    delete d;

    const QVector<Piece> heard = Pieces(Read_First_Channel(take));

    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].Hz() - 800) < 10, qPrintable(Describe(heard)));
    // Nothing goes on writing into the take after the recording ended.
    const qint64 size = QFileInfo(take).size();
    // The size is compared over 300 ms because a recorder still running would add more sound to
    // the file in that time.
    QTest::qWait(300);
    QCOMPARE(QFileInfo(take).size(), size);
}

void Test_Media::a_full_disk_ends_the_recording_and_keeps_the_take()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(kit::Make_Wav(QStringLiteral("tone330.wav"), {"synth", "2", "sine", "330"}));
    // Gives the history a second file, so that the take has old files to clear even when it ends
    // by an error.
    d->Track().Commit_New_WAV(kit::Edit_Result(1));
    const QStringList oldHistory = d->Track().History();
    // Made before the recording starts, so that the limit on file sizes set later cannot touch it.
    const QString tone = kit::Make_Wav(QStringLiteral("tone700.wav"), {"synth", "0.5", "sine", "700", "vol", "0.5"});
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(d->Track_Transport().Status(), quint64(1), Wait_Ms);
    const QString take = d->Track_Transport().Take_File();
    const QString failed = Play_Into_Recording(tone, take);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    // Only this thread writes the take, so it cannot grow before the disk "fills": it
    // takes 64 KiB more, a whole number of frames after the 44-byte header.
    const qint64 full = (QFileInfo(take).size() / 4096 + 16) * 4096;
    Alert_Catcher alerts;
    {
        // The limit stands in for a full disk and is held just for this block. With a take of
        // 100000 bytes it is (24 + 16) * 4096 = 163840 bytes. As the division drops up to 4095
        // bytes, between 61441 and 65536 more bytes fit.
        const kit::File_Size_Limit limit(full);
        QVERIFY(limit.Set());
        // Nobody presses Stop here: the failed write alone must end the recording.
        QVERIFY2(Wait_For([d] { return d->Track_Transport().Status() == 0; }), "the recording to end at the full disk");
    }

    // One message and no more, although further sound keeps arriving after the first write has
    // failed.
    QCOMPARE(alerts.texts, QStringList{"Error"});
    QVERIFY2(alerts.informativeTexts.first().contains(QStringLiteral("working folder %1 is full").arg(Tools().s_Output_Folder)),
             qPrintable(alerts.informativeTexts.first()));
    QVERIFY(!kit::Wave(d)->Shows_Recording());
    Expect_Toolbar(d, Stopped);
    // The take is kept as the track just as after a normal stop, and the old history goes in the
    // same way.
    QCOMPARE(d->Track().Current_File(), take);
    QCOMPARE(d->Track().History(), QStringList{take});
    for (const QString& old : oldHistory)
        QVERIFY2(!QFile::exists(old), qPrintable(old));
    // All that reached the disk, under a header that counts exactly that.
    QVERIFY(File_Was_Written(take));
    QCOMPARE(QFileInfo(take).size(), full);
    // A frame is two channels of 2 bytes, so a second has 44100 * 4 = 176400 bytes. With the
    // 163840 bytes from above this is 163796 / 176400, about 0.929 s.
    const double seconds = double(full - 44) / (44100 * 4);
    // One frame lasts about 0.00002 s, so this tolerance does not let a single frame go missing.
    QVERIFY(std::abs(kit::Stats(take).seconds - seconds) < 1e-6);
    QVERIFY(std::abs(d->Track().Place().Length_Seconds() - seconds) < 1e-6);
    // The status bar must also say that the take came out shorter, for after the message has been
    // closed.
    QVERIFY2(d->statusBar()->currentMessage().contains(QStringLiteral("shorter")),
             qPrintable(d->statusBar()->currentMessage()));

    const QVector<Piece> heard = Pieces(Read_First_Channel(take));
    // The tone was in the file before the limit was set, so it must be there complete, with only
    // quiet added until the end.
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].Hz() - 700) < 10, qPrintable(Describe(heard)));
    QVERIFY2(heard[0].Lasts(0.5, 0.1), qPrintable(Describe(heard)));
    QVERIFY2(heard[0].Few_Dropouts(), qPrintable(Describe(heard)));
}

void Test_Media::a_take_ends_at_the_longest_track()
{
    REQUIRE_SERVER();
    // A stand-in for the 4 GiB of the working form: 0.3 s of frames after the header.
    const qint64 frames = 13230;
    Document* d = kit::Open_Document(m_Tone3);
    const Output_Limits saved = Limits();
    // Puts the limit back however the function ends. The test macros return early on a failure,
    // and the tests after this one would otherwise record under the small limit.
    const auto restore = qScopeGuard([saved] { Limits() = saved; });
    // 44 + 13230 * 4 is 52964 bytes. It is set before Record is pressed, so the whole take is made
    // under it.
    Limits().largestWavBytes = 44 + frames * 4;
    Alert_Catcher alerts;
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(d->Track_Transport().Status(), quint64(1), Wait_Ms);
    const QString take = d->Track_Transport().Take_File();
    // The server's input runs only while something plays.
    Sound_Player source;
    // The source lasts 3 s, ten times as long as the limit allows, so the take is full long before
    // the sound ends.
    QVERIFY(source.Open(m_Tone3) && source.Play(0));
    QVERIFY2(Wait_For([d] { return d->Track_Transport().Status() == 0; }), "the recording to end at the longest track");
    source.Stop();

    QCOMPARE(alerts.texts, QStringList{"Error"});
    QVERIFY2(alerts.informativeTexts.first().contains("the longest track Tarnvale can edit"),
             qPrintable(alerts.informativeTexts.first()));
    Expect_Toolbar(d, Stopped);
    QCOMPARE(d->Track().History(), QStringList{take});
    QVERIFY(File_Was_Written(take));
    // Filled to the last frame and not one byte beyond, so the sound that arrived has been cut at
    // the limit and not dropped as a whole.
    QCOMPARE(QFileInfo(take).size(), 44 + frames * 4);
}

void Test_Media::without_a_sound_server_nothing_pretends()
{
    if (!kit::Is_Child()) {
        // The sound library connects once per process, so this runs in a child that
        // finds no server at all, with a home of its own for its working folder.
        const kit::No_Sound_Server none;
        QVERIFY(none.Made());
        // Set apart from the home of this process, whose application already uses its working
        // folder.
        const QString home = QDir::homePath() + QStringLiteral("/no-server");
        QDir().mkpath(home);
        QProcess child;
        // The child runs this same function; there Is_Child is true, so it passes over this block
        // and does the real test below.
        kit::Start_Child(child, QStringLiteral("without_a_sound_server_nothing_pretends"),
                         none.Applied_To(kit::Child_Environment(home)), QProcess::MergedChannels);
        QVERIFY2(child.waitForFinished(Wait_Ms), "the child without a sound server to finish");
        const QString output = QString::fromLocal8Bit(child.readAll());
        // The child's checks are not seen here, so its exit code decides, and its output explains
        // a failure.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        return;
    }
    Document* d = kit::Open_Document(m_Tone3);
    // The files, the history, the title and the buttons are noted before the attempt, to show
    // afterwards that a failed start has changed none of them.
    const QStringList files = kit::Working_Folder_Files();
    const QStringList history = d->Track().History();
    const QString title = d->windowTitle();
    const QMap<QString, bool> toolbar = Toolbar_Snapshot(d);

    Alert_Catcher alerts;
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    QCOMPARE(alerts.texts, QStringList{"Error"});
    QCOMPARE(alerts.informativeTexts,
             QStringList{"Could not start recording: no sound input was found. Connect a microphone, or choose an "
                         "input in the desktop's sound settings (Sound Preferences on the toolbar opens them), then "
                         "record again."});
    QCOMPARE(d->Track_Transport().Status(), quint64(0));
    QVERIFY(!kit::Wave(d)->Shows_Recording());
    // No file for a take may be left behind when there is no input to fill it.
    QCOMPARE(kit::Working_Folder_Files(), files);
    QCOMPARE(d->Track().History(), history);
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(Toolbar_Snapshot(d), toolbar);

    // A failed playback is told in the status bar and not in a message box; the count of alerts at
    // the end stays at the one from recording.
    d->Track_Transport().Play(Transport::Start_Point::Track_Start);
    QCOMPARE(d->Track_Transport().Status(), quint64(0));
    Expect_Toolbar(d, Stopped);
    QVERIFY(!d->statusBar()->currentMessage().isEmpty());
    // Longer than the one second between two moves of the marker, so a clock that had started
    // without any sound would show at the next line.
    QTest::qWait(1200);
    QCOMPARE(d->Track().Place().Play_Position_Seconds(), 0.0f);
    // Starting from the selection must fail in the same way as starting from the beginning.
    d->Track_Transport().Play(Transport::Start_Point::Selection_Start);
    QCOMPARE(d->Track_Transport().Status(), quint64(0));
    QCOMPARE(alerts.Count(), 1);
}

void Test_Media::a_failed_start_in_an_empty_document_enables_nothing()
{
    // Before its first track is loaded, a document has nothing to play.
    std::unique_ptr<Document> d(new Document);
    // Checks the row before the attempt as well, so that the second check can tell a change made
    // by Play from a toolbar that was wrong from the start.
    Expect_Toolbar(d.get(), Empty);
    // Needs no sound server: without a track the start must fail either way and leave the status
    // at 0.
    d->Track_Transport().Play(Transport::Start_Point::Track_Start);
    QCOMPARE(d->Track_Transport().Status(), quint64(0));
    Expect_Toolbar(d.get(), Empty);
}

void Test_Media::a_failed_start_says_what_failed_and_where_to_choose_data()
{
    using Failure = Sound_Recorder::Start_Failure;
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // This message names the input, because the user has to choose a different one.
    QTest::newRow("the default input refuses") << Failure::Input_Refused << QStringLiteral("USB Microphone Mono")
        << QStringLiteral("Could not start recording from the default input \"USB Microphone Mono\". Choose another "
                          "input in the desktop's sound settings (Sound Preferences on the toolbar opens them), then "
                          "record again.");
    // There is no name to give here, so the input is empty and the text must do without it, with
    // no empty quotes.
    QTest::newRow("no input at all") << Failure::No_Input << QString()
        << QStringLiteral("Could not start recording: no sound input was found. Connect a microphone, or choose an "
                          "input in the desktop's sound settings (Sound Preferences on the toolbar opens them), then "
                          "record again.");
    // An input is given, but the fault lies with the folder, so the text must name the folder and
    // leave the input out.
    QTest::newRow("the working folder takes no file") << Failure::File_Refused << QStringLiteral("Built-in Audio")
        << QStringLiteral("Could not start recording: no file can be written in the working folder /work/folder. "
                          "Free some space on its disk or make it writable, then record again.");
}

void Test_Media::a_failed_start_says_what_failed_and_where_to_choose()
{
    QFETCH(Sound_Recorder::Start_Failure, failure);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The texts are checked by calling the function that makes them, so no device has to refuse
    // and no folder has to be full. The folder is passed in and appears only in the row about the
    // file.
    QCOMPARE(Record_Start_Failure_Text(failure, input, QStringLiteral("/work/folder")), expected);
}

TARNVALE_TEST_MAIN(Test_Media)
#include "test_media.moc"
