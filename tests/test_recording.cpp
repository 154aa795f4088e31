// SPDX-License-Identifier: GPL-3.0-or-later
// What a take keeps and what a playback goes on from, against the private sound server of
// tests/with-sound-server, whose default input is the monitor of its output: a take
// records from the moment it shows it does to the press of Stop, a killed editor leaves
// the take to recover, and a change during playback goes on from what was heard.
#include "Child_Process.h"
#include "Recorded_Sound.h"
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Command_Actions.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "document/Recovery_Journal.h"
#include "platform/Sound_Player.h"
#include "platform/Sound_Recorder.h"
#include "tools/Tool_Command.h"
#include "views/Track_Readout.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <unistd.h>

using heard::Describe;
using heard::Have_Server;
using heard::Loud;
using heard::Piece;
using heard::Pieces;
using heard::Play_Into_Recording;
using heard::Read_First_Channel;
using heard::Wait_Ms;
using kit::Is_Child;
using kit::Plot_Peak;
using kit::Wait_For;

namespace {
// The children's HOME: a working folder and an editor of their own, apart from this
// process's editor.
QString Child_Home()
{
    return QDir::homePath() + QStringLiteral("/killed-take");
}

// A child's environment under the children's HOME; its settings stay where this process
// keeps them.
QProcessEnvironment Children_Environment()
{
    QProcessEnvironment environment = kit::Child_Environment();
    environment.insert(QStringLiteral("HOME"), Child_Home());
    return environment;
}

// The last line of JSON a child printed, among the test's own lines.
QJsonObject Said(const QByteArray& output)
{
    const qsizetype from = output.lastIndexOf("\n{") + 1;
    return QJsonDocument::fromJson(output.mid(from, output.indexOf('\n', from) - from)).object();
}

void Say(const QJsonObject& object)
{
    std::printf("\n%s\n", QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

QString Tone(const QString& hz, const QString& seconds)
{
    return kit::Make_Wav(QStringLiteral("tone%1-%2.wav").arg(hz, seconds), {"synth", seconds, "sine", hz, "vol", "0.5"});
}

}  // namespace

#define REQUIRE_SERVER()                                                                  \
    if (!Have_Server())                                                                   \
        QSKIP("needs the private sound server: run under tests/with-sound-server")

class Test_Recording : public QObject {
    Q_OBJECT
private slots:
    void a_killed_take_is_recovered();
    void a_take_records_from_its_first_input_to_the_stop();
    void a_new_take_shows_only_its_own_input();
    void a_change_during_playback_goes_on_from_what_was_heard();
    void cleanup();

    // Run in children.
    void child_records_then_dies();
    void child_recovers();
};

void Test_Recording::cleanup()
{
    kit::Close_All_Documents();
}

void Test_Recording::a_killed_take_is_recovered()
{
    if (Is_Child())
        QSKIP("a parent's test");
    REQUIRE_SERVER();
    QDir(Child_Home()).removeRecursively();
    QVERIFY(QDir().mkpath(Child_Home()));
    int exitCode = 0;
    QProcess::ExitStatus status = QProcess::NormalExit;
    const QByteArray recording = kit::Run_Child("child_records_then_dies", Children_Environment(), exitCode, status);
    QCOMPARE(status, QProcess::CrashExit);
    const QJsonObject killed = Said(recording);
    const QString take = killed.value("take").toString();
    QVERIFY2(!take.isEmpty(), recording.constData());

    const QByteArray recovering = kit::Run_Child("child_recovers", Children_Environment(), exitCode, status);
    QCOMPARE(status, QProcess::NormalExit);
    const QJsonObject recovered = Said(recovering);
    QVERIFY2(!recovered.isEmpty(), recovering.constData());
    QCOMPARE(recovered.value("asked").toString(), QString("Tarnvale did not close properly."));
    QJsonObject track;
    for (const QJsonValue& document : recovered.value("documents").toArray())
        if (document.toObject().value("current").toString() == take)
            track = document.toObject();
    QVERIFY2(!track.isEmpty(), recovering.constData());
    QCOMPARE(track.value("history").toArray().last().toString(), take);
    // As far as the take had reached the disk, under a header that counts it.
    QVERIFY2(track.value("frames").toInteger() >= killed.value("frames").toInteger(),
             qPrintable(QString("recovered %1 frames of the %2 written")
                            .arg(track.value("frames").toInteger())
                            .arg(killed.value("frames").toInteger())));
    const QVector<Piece> heard = Pieces(Read_First_Channel(take));
    QVERIFY2(heard.size() == 1 && std::abs(heard[0].Hz() - 800) < 10, qPrintable(Describe(heard)));
}

void Test_Recording::child_records_then_dies()
{
    if (!Is_Child())
        QSKIP("run by a_killed_take_is_recovered");
    Document* d = kit::New_Document();
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    QVERIFY2(Wait_For([d] { return d->Track_Transport().Status() == Transport::Recording; }), "the take to start recording");
    const QString take = d->Track_Transport().Take_File();
    const QString failed = Play_Into_Recording(Tone("800", "0.5"), take);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // What an editor killed now leaves: the journal is on disk, the take as far as written.
    Recovery_Journal::Flush();
    Say({{"take", take}, {"frames", (QFileInfo(take).size() - 44) / 4}});
    ::kill(::getpid(), SIGKILL);
}

void Test_Recording::child_recovers()
{
    if (!Is_Child())
        QSKIP("run by a_killed_take_is_recovered");
    Application app;
    app.Begin_Start_Up();
    Alert_Catcher alerts(0);   // Recover
    QVERIFY(app.Start_Up());
    const auto loaded = [] {
        const QList<Document*> open = Document_Controller::Instance().Documents();
        return !open.isEmpty() &&
               std::all_of(open.begin(), open.end(), [](const Document* d) { return d->Track().Is_Loaded(); });
    };
    QVERIFY2(Wait_For(loaded), "the recovered documents to load");
    QJsonArray documents;
    for (const Document* d : Document_Controller::Instance().Documents())
        documents << QJsonObject{{"history", QJsonArray::fromStringList(d->Track().History())},
                                 {"current", d->Track().Current_File()},
                                 {"frames", kit::Frames(d->Track().Current_File())}};
    Say({{"asked", alerts.texts.value(0)}, {"documents", documents}});
}

void Test_Recording::a_take_records_from_its_first_input_to_the_stop()
{
    if (Is_Child())
        QSKIP("a parent's test");
    REQUIRE_SERVER();
    Document* d = kit::New_Document();
    const Track_Readout* readout = kit::Readout(d);
    QElapsedTimer clock;
    clock.start();
    // When the take began to show that it records, and what it held then.
    qint64 recordingShownMs = -1;
    double heldWhenShown = -1;
    connect(&d->Track_Transport(), &Transport::State_Changed, this, [&] {
        if (d->Track_Transport().Status() == Transport::Recording && recordingShownMs < 0) {
            recordingShownMs = clock.elapsed();
            heldWhenShown = d->Track_Transport().Recorder()->Recorded_Seconds();
        }
    });
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    // Until the input arrives only Stop can be pressed, and nothing reads out a take.
    if (d->Track_Transport().Status() != Transport::Recording) {
        QVERIFY(d->Commands().Button(Toolbar_Action::Stop)->isEnabled());
        QVERIFY(!d->Commands().Button(Toolbar_Action::Pause)->isEnabled() && !d->Commands().Button(Toolbar_Action::Record)->isEnabled() && !d->Commands().Button(Toolbar_Action::Play)->isEnabled());
        QVERIFY(!readout->labelRecording->isVisibleTo(d));
    }
    QVERIFY2(Wait_For([&] { return recordingShownMs >= 0; }), "the take to show that it records");
    QVERIFY2(heldWhenShown > 0, "the take showed that it records before its input arrived");

    // A second later the user speaks, and presses Stop as the sound ends.
    QTest::qWait(int(std::max<qint64>(0, recordingShownMs + 1000 - clock.elapsed())));
    Sound_Player voice;
    QVERIFY(voice.Open(Tone("1000", "0.5")));
    connect(&voice, &Sound_Player::Finished, &d->Track_Transport(), &Transport::Stop);
    QVERIFY(voice.Play(0));
    // The player's position is what has been heard: the sound began that long ago.
    double heardFromSeconds = -1;
    QVERIFY2(Wait_For([&] {
                 const double position = voice.Position_Seconds();
                 if (position >= 0.1 && heardFromSeconds < 0)
                     heardFromSeconds = clock.elapsed() / 1000.0 - position;
                 return d->Track_Transport().Status() == Transport::Idle;
             }),
             "the sound to end and the take with it");
    const double spokenAt = heardFromSeconds - recordingShownMs / 1000.0;
    QVERIFY2(std::abs(spokenAt - 1.0) < 0.2, qPrintable(QString("the sound began %1 s into the take").arg(spokenAt)));

    const QVector<Piece> heard = Pieces(Read_First_Channel(d->Track().Current_File()));
    const QString found = QString("spoken %1 s after the take showed it records; %2").arg(spokenAt).arg(Describe(heard));
    QVERIFY2(heard.size() == 1, qPrintable(found));
    // The moment the sound began is known only from the player's position, which counts
    // what the server took (played out up to its tenth-of-a-second buffer later) and, on
    // a busy PipeWire, moves in the server's steps: it is good to 0.15 s either way, 0.2 s
    // in the sanitizer's slower build. A take that lost its start or counted from the
    // press is off by far more.
    QVERIFY2(std::abs(heard[0].start - spokenAt) <= 0.2, qPrintable(found));
    // Whole, to its end just before the press of Stop: what the server dropped on the
    // way lies inside the sound, what Stop would cut lies at its end. Stop follows the
    // player's end, which a busy server reports a little before the last of the sound
    // has reached the monitor, so a few hundredths may be missing there.
    QVERIFY2(heard[0].Lasts(0.5, 0.04) && heard[0].Few_Dropouts(), qPrintable(found));
    QVERIFY2(std::abs(heard[0].Hz() - 1000) < 10, qPrintable(found));
}

void Test_Recording::a_new_take_shows_only_its_own_input()
{
    if (Is_Child())
        QSKIP("a parent's test");
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(Tone("1000", "3"));
    QVERIFY2(Wait_For([d] { return kit::Plot_Peak(d) > 0.3f; }), "the track's waveform to be shown");
    d->Commands().Button(Toolbar_Action::Record)->trigger();
    // The server's input is quiet: nothing loud belongs to the take.
    QVERIFY2(kit::Plot_Peak(d) <= Loud, qPrintable(QString("the plot still shows %1").arg(kit::Plot_Peak(d))));
    QVERIFY(kit::Plot(d)->Detail_Values().isEmpty());
    QVERIFY2(Wait_For([d] { return kit::Plot(d)->Values().size() == Sound_Recorder::Live_Value_Count; }),
             "the plot to show the live input");
    QVERIFY2(kit::Plot_Peak(d) <= Loud, qPrintable(QString("the plot shows %1").arg(kit::Plot_Peak(d))));
    d->Track_Transport().Stop();
}

void Test_Recording::a_change_during_playback_goes_on_from_what_was_heard()
{
    if (Is_Child())
        QSKIP("a parent's test");
    REQUIRE_SERVER();
    // 10 s rising 1 kHz per second from 100 Hz: the frequency tells the time.
    Document* d = kit::Open_Document(
        kit::Make_Wav(QStringLiteral("sweep10.wav"), {"synth", "10", "sine", "100:10100", "vol", "0.5"}));
    heard::Recording monitor(QDir::homePath() + QStringLiteral("/heard-change-during-playback.wav"));
    QVERIFY(monitor.Started());
    d->Track_Transport().Play(Transport::Start_Point::Track_Start);
    QTRY_VERIFY2_WITH_TIMEOUT(d->Track().Place().Play_Position_Seconds() == 1.0f, "the marker to reach 1 s", Wait_Ms);
    // Half a second on, while the marker still shows 1 s, an edit that keeps the audio.
    QVERIFY2(Wait_For([d] { return d->Track_Transport().Player()->Position_Seconds() >= 1.5; }), "the sound to reach 1.5 s");
    Tool_Command command;
    const QString same = command.Output();
    QVERIFY(QFile::copy(d->Track().Current_File(), same));
    const double heardBefore = d->Track_Transport().Player()->Position_Seconds();
    QElapsedTimer commit;
    commit.start();
    QVERIFY(d->Track().Commit_New_WAV(same));
    QCOMPARE(d->Track_Transport().Status(), quint64(Transport::Playing));
    const double goesOnFrom = d->Track_Transport().Player()->Position_Seconds();
    // The sound plays on while the edit commits, so it goes on from there at the latest.
    const double committedSeconds = commit.elapsed() / 1000.0;
    QVERIFY2(goesOnFrom >= heardBefore - 0.05 && goesOnFrom <= heardBefore + committedSeconds + 0.2,
             qPrintable(QString("heard to %1 s, went on from %2 s after a commit of %3 s")
                            .arg(heardBefore)
                            .arg(goesOnFrom)
                            .arg(committedSeconds)));
    QVERIFY2(Wait_For([d] { return d->Track_Transport().Player()->Position_Seconds() >= 3.0; }), "the sound to play on to 3 s");
    d->Track_Transport().Stop();

    const QString late = monitor.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const QVector<Piece> heard = Pieces(monitor.Stop());
    const QString found = Describe(heard);
    QVERIFY2(!heard.isEmpty(), qPrintable(found));
    // Once through: nothing heard twice (no more sound than the stretch of the sweep it
    // covers) and nothing skipped (with what the server dropped, it covers all of it).
    double seconds = 0, dropped = 0;
    for (const Piece& p : heard) {
        seconds += p.heard;
        dropped += p.Dropped();
    }
    const double span = heard.last().Sweep_End(100, 1000) - heard.first().Sweep_Start(100, 1000);
    QVERIFY2(std::abs(heard.first().Sweep_Start(100, 1000)) <= 0.1, qPrintable(found));
    QVERIFY2(seconds <= span + 0.1 && seconds + dropped >= span - 0.1,
             qPrintable(QString("heard %1 s of a %2 s stretch; %3").arg(seconds).arg(span).arg(found)));
}

TARNVALE_TEST_MAIN(Test_Recording)
#include "test_recording.moc"
