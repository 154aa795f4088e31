// Player and recorder against the private sound server of tests/with-sound-server,
// whose default input is the monitor of its default output: what is played can be
// recorded back and measured.
#include "platform/Sound_Player.h"
#include "platform/Sound_Recorder.h"

#include "Test_Kit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
const char* const Child_Marker = "TARNVALE_SOUND_NO_SERVER_CHILD";

bool Have_Server()
{
    return qEnvironmentVariableIsSet("TARNVALE_SOUND_SERVER");
}

// Seconds of full-level sound in a file, from its mean power: a sine of amplitude A
// has the power A*A/2.
double Seconds_Of_Tone(const kit::Audio_Stats& stats, double amplitude)
{
    return stats.seconds * std::pow(10.0, stats.rms_dB / 10.0) / (amplitude * amplitude / 2.0);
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
    QString m_Tone;   // 2 s of 1 kHz at half level
    QString m_Folder;
};

void Test_Sound::initTestCase()
{
    m_Folder = QDir::homePath() + QStringLiteral("/recordings");
    QDir(m_Folder).removeRecursively();
    QDir().mkpath(m_Folder);
    m_Tone = kit::Make_Wav(QStringLiteral("tone2.wav"), {"synth", "2", "sine", "1000", "vol", "0.5"});
    QVERIFY(QFile::exists(m_Tone));
}

void Test_Sound::Played_Tone_Reaches_The_Output_data()
{
    QTest::addColumn<QStringList>("soxWords");
    QTest::newRow("working form") << QStringList{"-r", "44100", "-c", "2", "-b", "16"};
    QTest::newRow("mono 22050 Hz float") << QStringList{"-r", "22050", "-c", "1", "-e", "floating-point", "-b", "32"};
    QTest::newRow("6 channels 48000 Hz 24-bit") << QStringList{"-r", "48000", "-c", "6", "-b", "24"};
}

void Test_Sound::Played_Tone_Reaches_The_Output()
{
    REQUIRE_SERVER();
    QFETCH(QStringList, soxWords);
    const QString tone = m_Folder + QStringLiteral("/tone1.wav");
    QFile::remove(tone);
    kit::Run(QStringLiteral("sox"), QStringList{"-n"} + soxWords + QStringList{tone, "synth", "1", "sine", "1000", "vol", "0.5"});
    QVERIFY(QFile::exists(tone));

    const QString heard = m_Folder + QStringLiteral("/heard.wav");
    Sound_Recorder recorder;
    QVERIFY(recorder.Start(heard));
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(tone));
    QVERIFY(player.Play(0));
    QVERIFY(player.Is_Playing());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    recorder.Stop();
    QVERIFY(!player.Is_Playing());
    QVERIFY(std::abs(player.Position_Seconds() - 1.0) < 0.02);

    const kit::Audio_Stats stats = kit::Stats(heard);
    QCOMPARE(stats.channels, 2);
    QCOMPARE(stats.sampleRate, 44100);
    QVERIFY2(std::abs(stats.peak - 0.5) < 0.05, qPrintable(QString::number(stats.peak)));
    // The whole second arrived, not just its beginning.
    const double toneSeconds = Seconds_Of_Tone(stats, 0.5);
    QVERIFY2(std::abs(toneSeconds - 1.0) < 0.1, qPrintable(QString::number(toneSeconds)));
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
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Tone));
    player.Set_End(end);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(player.Play(from));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    const double elapsed = clock.elapsed() / 1000.0;
    QVERIFY2(elapsed >= end - from - 0.02, qPrintable(QString::number(elapsed)));
    QVERIFY2(std::abs(player.Position_Seconds() - end) < 0.02, qPrintable(QString::number(player.Position_Seconds())));
    QVERIFY(!player.Is_Playing());
}

void Test_Sound::Pause_Holds_The_Position()
{
    REQUIRE_SERVER();
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Tone));
    player.Set_End(0.6);
    QVERIFY(player.Play(0));
    QTRY_VERIFY_WITH_TIMEOUT(player.Position_Seconds() > 0.2, 5000);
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
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    // The rest after the pause is played, not skipped.
    QVERIFY2(clock.elapsed() / 1000.0 >= 0.6 - paused - 0.05, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(std::abs(player.Position_Seconds() - 0.6) < 0.02);
}

void Test_Sound::Seek_Moves_The_Playback()
{
    REQUIRE_SERVER();
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Tone));
    QVERIFY(player.Play(0));
    QTRY_VERIFY_WITH_TIMEOUT(player.Position_Seconds() > 0.1, 5000);
    player.Seek(1.6);
    QVERIFY(player.Is_Playing());
    QVERIFY(player.Position_Seconds() >= 1.6);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QVERIFY2(clock.elapsed() / 1000.0 >= 0.4 - 0.05, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(std::abs(player.Position_Seconds() - 2.0) < 0.02);
}

void Test_Sound::Recording_With_Pause_Gives_One_File()
{
    REQUIRE_SERVER();
    const QString path = m_Folder + QStringLiteral("/take.wav");
    Sound_Recorder recorder;
    QSignalSpy live(&recorder, &Sound_Recorder::Live_Values);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(recorder.Start(path));
    QVERIFY(recorder.Is_Recording());
    QTest::qWait(300);
    recorder.Pause();
    qint64 recordedMs = clock.elapsed();
    QVERIFY(!recorder.Is_Recording());
    const qsizetype liveAtPause = live.count();
    // The live display goes on during the pause.
    QTRY_VERIFY_WITH_TIMEOUT(live.count() > liveAtPause + 2, 5000);
    QTest::qWait(200);
    clock.restart();
    recorder.Resume();
    QVERIFY(recorder.Is_Recording());
    QTest::qWait(300);
    recorder.Stop();
    recordedMs += clock.elapsed();
    QVERIFY(!recorder.Is_Recording());

    const QVector<float> values = live.last().at(0).value<QVector<float>>();
    QCOMPARE(values.size(), Sound_Recorder::Live_Value_Count);
    for (float v : values)
        QVERIFY(v >= 0.0f && v <= 1.0f);

    const kit::Audio_Stats stats = kit::Stats(path);
    QCOMPARE(stats.channels, 2);
    QCOMPARE(stats.sampleRate, 44100);
    QVERIFY2(std::abs(stats.seconds - recordedMs / 1000.0) < 0.15,
             qPrintable(QStringLiteral("%1 s in the file, %2 ms recorded").arg(stats.seconds).arg(recordedMs)));
}

void Test_Sound::No_Server_Fails_Cleanly()
{
    if (!qEnvironmentVariableIsSet(Child_Marker)) {
        // The sound library connects once per process, so the check runs in a child
        // that finds no server at all.
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QFile config(empty.filePath(QStringLiteral("client.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("autospawn = no\n");
        config.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TARNVALE_SOUND_SERVER"));
        environment.insert(QString::fromLatin1(Child_Marker), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), empty.path());
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + empty.filePath(QStringLiteral("none")));
        environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("No_Server_Fails_Cleanly")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        return;
    }
    Sound_Player player;
    QVERIFY(player.Open(m_Tone));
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
