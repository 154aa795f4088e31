// SPDX-License-Identifier: GPL-3.0-or-later
// Player and recorder against the private sound server of tests/with-sound-server,
// whose default input is the monitor of its default output: what is played can be
// recorded back and measured.
#include "platform/Sound_Player.h"
#include "platform/Sound_Recorder.h"

#include "Child_Process.h"
#include "Recorded_Sound.h"
#include "Test_Kit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using heard::Describe;
using heard::Have_Server;
using heard::Piece;
using heard::Pieces;
using heard::Without_Closing_Tails;
using heard::Read_First_Channel;
using heard::Read_Recording_So_Far;
using heard::Recording;
using kit::Wait_For;
using heard::Wait_Ms;

namespace {
// The sweep played: from this frequency up by this much a second.
const double Sweep_Base_Hz = 100;
const double Sweep_Hz_Per_Second = 1000;

double Sweep_Start(const Piece& p)
{
    return p.Sweep_Start(Sweep_Base_Hz, Sweep_Hz_Per_Second);
}

double Sweep_End(const Piece& p)
{
    return p.Sweep_End(Sweep_Base_Hz, Sweep_Hz_Per_Second);
}

// True when a piece of the sweep ended at `end` seconds of it. The output is stopped once
// the server reports the end played; on a busy machine that report runs ahead of the sound
// by up to the output's buffer, a tenth of a second, which the stop then cuts off.
bool Ends_At(const Piece& p, double end)
{
    return Sweep_End(p) <= end + 0.05 && Sweep_End(p) >= end - 0.1;
}

// True when the sound heard of a piece is the stretch of the sweep it holds, no dropout
// aside: the monitor lost none of it without a silence in its place.
bool Whole(const Piece& p)
{
    return p.Lasts(Sweep_End(p) - Sweep_Start(p), 0.05) && p.Few_Dropouts();
}

// The track seconds each piece holds of the sweep, and the pieces, for a failure's message.
QString Found(const QVector<Piece>& heard)
{
    QStringList parts;
    for (const Piece& p : heard)
        parts << QStringLiteral("%1 to %2 s").arg(Sweep_Start(p), 0, 'f', 3).arg(Sweep_End(p), 0, 'f', 3);
    return QStringLiteral("heard %1 of the sweep; %2").arg(parts.join(QStringLiteral(", ")), Describe(heard));
}
}  // namespace

#define REQUIRE_SERVER()                                                                  \
    if (!Have_Server())                                                                   \
        QSKIP("needs the private sound server: run under tests/with-sound-server")

class Test_Sound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void Played_Tone_Reaches_The_Output_data();
    void Played_Tone_Reaches_The_Output();
    void Set_End_Stops_At_The_End_data();
    void Set_End_Stops_At_The_End();
    void Pause_Holds_The_Position();
    void Seek_Moves_The_Playback();
    void Recording_With_Pause_Gives_One_File();
    void No_Server_Fails_Cleanly();

private:
    QString m_Sweep;   // 2 s at half level, rising from 100 Hz by 1 kHz a second: the frequency tells the time
    QString m_Folder;
};

void Test_Sound::initTestCase()
{
    m_Folder = QDir::homePath() + QStringLiteral("/recordings");
    QDir(m_Folder).removeRecursively();
    QDir().mkpath(m_Folder);
    m_Sweep = kit::Make_Wav(QStringLiteral("sweep2.wav"), {"synth", "2", "sine", "100:2100", "vol", "0.5"});
    QVERIFY(QFile::exists(m_Sweep));
}

void Test_Sound::Played_Tone_Reaches_The_Output_data()
{
    QTest::addColumn<QStringList>("soxWords");
    QTest::addColumn<QStringList>("remix");
    QTest::addColumn<double>("level");
    QTest::newRow("working form") << QStringList{"-r", "44100", "-c", "2", "-b", "16"} << QStringList() << 0.5;
    QTest::newRow("mono 22050 Hz float") << QStringList{"-r", "22050", "-c", "1", "-e", "floating-point", "-b", "32"}
                                         << QStringList() << 0.5;
    QTest::newRow("6 channels 48000 Hz 24-bit") << QStringList{"-r", "48000", "-c", "6", "-b", "24"} << QStringList()
                                                << 0.5;
    // Speech in the centre of a 5.1 track is heard on a stereo output, on both sides at
    // -3 dB within the fold's scale: 0.5 x 0.707 / (1 + 0.707 + 0.707).
    QTest::newRow("5.1, the tone in the centre only")
        << QStringList{"-r", "48000", "-c", "6", "-b", "24"} << QStringList{"remix", "0", "0", "1", "0", "0", "0"}
        << 0.1464;
}

void Test_Sound::Played_Tone_Reaches_The_Output()
{
    REQUIRE_SERVER();
    QFETCH(QStringList, soxWords);
    QFETCH(QStringList, remix);
    QFETCH(double, level);
    const QString tone = m_Folder + QStringLiteral("/tone1.wav");
    QFile::remove(tone);
    kit::Run(QStringLiteral("sox"),
             QStringList{"-n"} + soxWords + QStringList{tone, "synth", "1", "sine", "1000", "vol", "0.5"} + remix);
    QVERIFY(QFile::exists(tone));

    Recording listener(m_Folder + QStringLiteral("/heard.wav"));
    QVERIFY(listener.Started());
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(tone));
    QVERIFY(player.Play(0));
    QVERIFY(player.Is_Playing());
    QTRY_VERIFY2_WITH_TIMEOUT(finished.count() == 1, "the player to finish the tone", Wait_Ms);
    const QString late = listener.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    listener.Stop();
    QVERIFY(!player.Is_Playing());
    QVERIFY(std::abs(player.Position_Seconds() - 1.0) < 0.02);

    const kit::Audio_Stats stats = kit::Stats(listener.Path());
    QCOMPARE(stats.channels, 2);
    QCOMPARE(stats.sampleRate, 44100);
    // Both channels carry the whole second, not just its beginning, at the tone's level.
    for (int channel = 0; channel < 2; ++channel) {
        const QVector<Piece> heard = Pieces(heard::Read_Channel(listener.Path(), channel));
        const QString found = QStringLiteral("channel %1: %2").arg(channel).arg(Describe(heard));
        QVERIFY2(heard.size() == 1, qPrintable(found));
        QVERIFY2(std::abs(heard[0].Level() - level) < 0.05, qPrintable(found));
        QVERIFY2(heard[0].Lasts(1.0, 0.1), qPrintable(found));
        QVERIFY2(heard[0].Few_Dropouts(), qPrintable(found));
    }
}

void Test_Sound::Set_End_Stops_At_The_End_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("end");
    QTest::newRow("first half second") << 0.0 << 0.5;
    QTest::newRow("inside the file") << 1.2 << 1.6;
}

void Test_Sound::Set_End_Stops_At_The_End()
{
    REQUIRE_SERVER();
    QFETCH(double, from);
    QFETCH(double, end);
    Recording listener(m_Folder + QStringLiteral("/set-end.wav"));
    QVERIFY(listener.Started());
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Sweep));
    player.Set_End(end);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(player.Play(from));
    QTRY_VERIFY2_WITH_TIMEOUT(finished.count() == 1, "the player to reach the end set", Wait_Ms);
    const double elapsed = clock.elapsed() / 1000.0;
    QVERIFY2(elapsed >= end - from - 0.02, qPrintable(QString::number(elapsed)));
    QVERIFY2(std::abs(player.Position_Seconds() - end) < 0.02, qPrintable(QString::number(player.Position_Seconds())));
    QVERIFY(!player.Is_Playing());

    // What was heard is the stretch from where it began up to the end, no more and no less.
    const QString late = listener.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const QVector<Piece> heard = Pieces(listener.Stop());
    QVERIFY2(heard.size() == 1, qPrintable(Found(heard)));
    QVERIFY2(std::abs(Sweep_Start(heard[0]) - from) < 0.05, qPrintable(Found(heard)));
    QVERIFY2(Ends_At(heard[0], end), qPrintable(Found(heard)));
    QVERIFY2(Whole(heard[0]), qPrintable(Found(heard)));
}

void Test_Sound::Pause_Holds_The_Position()
{
    REQUIRE_SERVER();
    Recording listener(m_Folder + QStringLiteral("/pause.wav"));
    QVERIFY(listener.Started());
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Sweep));
    player.Set_End(0.6);
    QVERIFY(player.Play(0));
    QTRY_VERIFY2_WITH_TIMEOUT(player.Position_Seconds() > 0.2, "the player to pass 0.2 s", Wait_Ms);
    player.Pause();
    QVERIFY(!player.Is_Playing());
    const double paused = player.Position_Seconds();
    QVERIFY2(paused > 0.2, qPrintable(QString::number(paused)));   // a paused player still knows where it is
    QTest::qWait(200);
    QCOMPARE(player.Position_Seconds(), paused);
    QCOMPARE(finished.count(), 0);

    QElapsedTimer clock;
    clock.start();
    player.Resume();
    QVERIFY(player.Is_Playing());
    QTRY_VERIFY2_WITH_TIMEOUT(finished.count() == 1, "the resumed player to reach the end set", Wait_Ms);
    // The rest after the pause is played, not skipped.
    QVERIFY2(clock.elapsed() / 1000.0 >= 0.6 - paused - 0.05, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(std::abs(player.Position_Seconds() - 0.6) < 0.02);

    // Heard: the 0.6 s once, silent where it was paused.
    const QString late = listener.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const QVector<Piece> heard = Pieces(listener.Stop(), 5.0);
    const QString found = QStringLiteral("paused at %1 s; %2").arg(paused).arg(Found(heard));
    QVERIFY2(heard.size() == 1, qPrintable(found));
    QVERIFY2(std::abs(Sweep_Start(heard[0])) < 0.05, qPrintable(found));
    QVERIFY2(Ends_At(heard[0], 0.6), qPrintable(found));
    QVERIFY2(Whole(heard[0]), qPrintable(found));
    QVERIFY2(std::any_of(heard[0].silences.begin(), heard[0].silences.end(),
                         [&](const Piece::Silence& s) {
                             return s.length >= 0.15 &&
                                    std::abs(heard[0].Sweep_Before(s.after, Sweep_Base_Hz, Sweep_Hz_Per_Second) -
                                             paused) <= 0.1;
                         }),
             qPrintable(found));
}

void Test_Sound::Seek_Moves_The_Playback()
{
    REQUIRE_SERVER();
    Recording listener(m_Folder + QStringLiteral("/seek.wav"));
    QVERIFY(listener.Started());
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Sweep));
    QVERIFY(player.Play(0));
    QTRY_VERIFY2_WITH_TIMEOUT(player.Position_Seconds() > 0.1, "the player to pass 0.1 s", Wait_Ms);
    const double beforeSeek = player.Position_Seconds();
    player.Seek(1.6);
    QVERIFY(player.Is_Playing());
    QVERIFY(player.Position_Seconds() >= 1.6);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY2_WITH_TIMEOUT(finished.count() == 1, "the player to reach the end after the seek", Wait_Ms);
    QVERIFY2(clock.elapsed() / 1000.0 >= 0.4 - 0.05, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(std::abs(player.Position_Seconds() - 2.0) < 0.02);

    // Heard: the beginning up to the seek and the last 0.4 s, nothing of what lies between.
    const QString late = listener.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const QVector<Piece> heard = Without_Closing_Tails(Pieces(listener.Stop()));
    const QString found = QStringLiteral("%1 s before the seek; %2").arg(beforeSeek).arg(Found(heard));
    QVERIFY2(heard.size() == 2, qPrintable(found));
    const Piece& before = heard.first();
    const Piece& after = heard.last();
    QVERIFY2(std::abs(Sweep_Start(before)) < 0.05, qPrintable(found));
    QVERIFY2(std::abs(Sweep_End(before) - beforeSeek) < 0.1, qPrintable(found));
    QVERIFY2(std::abs(Sweep_Start(after) - 1.6) < 0.05, qPrintable(found));
    QVERIFY2(Ends_At(after, 2.0), qPrintable(found));
    QVERIFY2(Whole(before) && Whole(after), qPrintable(found));
}

void Test_Sound::Recording_With_Pause_Gives_One_File()
{
    REQUIRE_SERVER();
    // A sweep plays all along, rising 500 Hz a second from 100 Hz: its frequency tells
    // which moment of the server's playing each stretch of the take holds.
    const QString sweep = kit::Make_Wav(QStringLiteral("sweep20.wav"), {"synth", "20", "sine", "100:10100", "vol", "0.5"});
    Sound_Player server_clock;
    QVERIFY(server_clock.Open(sweep) && server_clock.Play(0));
    QVERIFY2(Wait_For([&] { return server_clock.Position_Seconds() > 0.2; }), "the sweep to play for 0.2 s");

    const QString path = m_Folder + QStringLiteral("/take.wav");
    const auto recorded = [&] { return double(Read_Recording_So_Far(path).first.size()) / 44100; };
    Sound_Recorder recorder;
    QSignalSpy live(&recorder, &Sound_Recorder::Live_Values);
    QVERIFY(recorder.Start(path));
    QVERIFY(recorder.Is_Recording());
    QVERIFY2(Wait_For([&] { return recorded() >= 0.5; }), "the take to hold 0.5 s");
    recorder.Pause();
    QVERIFY(!recorder.Is_Recording());
    const double pausedAt = server_clock.Position_Seconds();
    const qsizetype liveAtPause = live.count();
    // The live display goes on during the pause.
    QVERIFY2(Wait_For([&] { return live.count() > liveAtPause + 2; }), "live values during the pause");
    // A second of the sweep that the take must not hold.
    QVERIFY2(Wait_For([&] { return server_clock.Position_Seconds() >= pausedAt + 1.0; }),
             "the sweep to play on for 1 s during the pause");
    const double atResume = recorded();
    recorder.Resume();
    QVERIFY(recorder.Is_Recording());
    QVERIFY2(Wait_For([&] { return recorded() >= atResume + 0.5; }), "the take to grow by 0.5 s after resuming");
    recorder.Stop();
    QVERIFY(!recorder.Is_Recording());
    QVERIFY2(server_clock.Is_Playing(), "the sweep ended before the recording did");
    server_clock.Stop();

    const QVector<float> values = live.last().at(0).value<QVector<float>>();
    QCOMPARE(values.size(), Sound_Recorder::Live_Value_Count);
    for (float v : values)
        QVERIFY(v >= 0.0f && v <= 1.0f);

    const kit::Audio_Stats stats = kit::Stats(path);
    QCOMPARE(stats.channels, 2);
    QCOMPARE(stats.sampleRate, 44100);
    // Only the two stretches, with at most the sweep's own dropouts between and around them.
    const QVector<Piece> heard = Pieces(Read_First_Channel(path));
    QVERIFY2(heard.size() == 2, qPrintable(Describe(heard)));
    const QString found = QStringLiteral("%1 s in the file; heard %2 to %3 s and %4 to %5 s of the sweep; %6")
                              .arg(stats.seconds)
                              .arg(heard[0].Sweep_Start(100, 500))
                              .arg(heard[0].Sweep_End(100, 500))
                              .arg(heard[1].Sweep_Start(100, 500))
                              .arg(heard[1].Sweep_End(100, 500))
                              .arg(Describe(heard));
    // The take holds what was recorded, whole: each of the two is as long as the stretch of
    // the sweep it holds, and between them lies the pause, which it does not hold.
    for (const Piece& p : heard)
        QVERIFY2(p.Lasts(p.Sweep_End(100, 500) - p.Sweep_Start(100, 500), 0.05) && p.Few_Dropouts(), qPrintable(found));
    QVERIFY2(heard[1].Sweep_Start(100, 500) - heard[0].Sweep_End(100, 500) >= 0.5, qPrintable(found));
}

void Test_Sound::No_Server_Fails_Cleanly()
{
    if (!kit::Is_Child()) {
        // The sound library connects once per process, so the check runs in a child
        // that finds no server at all.
        const kit::No_Sound_Server none;
        QVERIFY(none.Made());
        QProcess child;
        kit::Start_Child(child, QStringLiteral("No_Server_Fails_Cleanly"), none.Applied_To(kit::Child_Environment()),
                         QProcess::MergedChannels);
        QVERIFY2(child.waitForFinished(Wait_Ms), "the child without a sound server to finish");
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        return;
    }
    Sound_Player player;
    QVERIFY(player.Open(m_Sweep));
    QVERIFY(!player.Play(0));
    QVERIFY(!player.Is_Playing());
    player.Pause();
    player.Resume();
    QVERIFY(!player.Is_Playing());
    player.Stop();

    Sound_Recorder recorder;
    QVERIFY(!recorder.Start(m_Folder + QStringLiteral("/nothing.wav")));
    QVERIFY(!recorder.Is_Recording());
    recorder.Stop();
}

TARNVALE_TEST_MAIN(Test_Sound)
#include "test_sound.moc"
