// Playback and recording in documents, against the private sound server of
// tests/with-sound-server, whose default input is the monitor of its output: what a
// document plays is recorded back and measured, and what the test plays is what a
// document records.
#include "Test_Kit.h"

#include "app/AppDelegate.h"
#include "document/Document.h"
#include "platform/Document_Controller.h"
#include "platform/Sound_Player.h"
#include "platform/Sound_Recorder.h"
#include "tools/Tool_Command.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
const char* const Child_Marker = "TARNVALE_MEDIA_NO_SERVER_CHILD";
constexpr float Loud = 0.1f;

bool Have_Server()
{
    return qEnvironmentVariableIsSet("TARNVALE_SOUND_SERVER");
}

struct Samples {
    std::vector<float> first;   // the first channel
    int rate = 44100;
    double Seconds(size_t index) const { return double(index) / rate; }
};

Samples Read_First_Channel(const QString& path)
{
    Samples samples;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return samples;
    samples.rate = info.samplerate;
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    const sf_count_t got = sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    for (sf_count_t f = 0; f < got; ++f)
        samples.first.push_back(frames[size_t(f * info.channels)]);
    return samples;
}

// Frequency from the zero crossings between two times.
double Frequency(const Samples& s, double from, double to)
{
    const size_t first = size_t(std::max(0.0, from) * s.rate);
    const size_t last = std::min(s.first.size(), size_t(to * s.rate));
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i)
        if ((s.first[i - 1] < 0) != (s.first[i] < 0))
            ++crossings;
    return last > first ? crossings / 2.0 / (double(last - first) / s.rate) : 0;
}

struct Stretch {
    double start = 0;
    double end = 0;
    double frequency = 0;
    double peak = 0;
};

// The stretches of sound in a file: loud samples less than 20 ms apart belong together.
QVector<Stretch> Loud_Stretches(const Samples& s)
{
    QVector<Stretch> stretches;
    const size_t gap = size_t(s.rate / 50);
    size_t begin = 0, lastLoud = 0;
    bool inside = false;
    double peak = 0;
    const auto close = [&] {
        Stretch stretch{s.Seconds(begin), s.Seconds(lastLoud + 1), 0, peak};
        stretch.frequency = Frequency(s, stretch.start + 0.02, stretch.end - 0.02);
        stretches << stretch;
    };
    for (size_t i = 0; i < s.first.size(); ++i) {
        const float level = std::fabs(s.first[i]);
        if (level <= Loud)
            continue;
        if (inside && i - lastLoud > gap) {
            close();
            inside = false;
        }
        if (!inside) {
            begin = i;
            peak = 0;
            inside = true;
        }
        lastLoud = i;
        peak = std::max(peak, double(level));
    }
    if (inside)
        close();
    return stretches;
}

QString Describe(const QVector<Stretch>& stretches)
{
    QStringList parts;
    for (const Stretch& s : stretches)
        parts << QStringLiteral("%1-%2 s %3 Hz peak %4").arg(s.start).arg(s.end).arg(s.frequency).arg(s.peak);
    return parts.join(QStringLiteral("; "));
}

// Records what the sound server plays while it lives.
class Monitor {
public:
    Monitor()
    {
        QDir().mkpath(QDir::homePath() + QStringLiteral("/heard"));
        m_Path = QDir::homePath() + QStringLiteral("/heard/monitor.wav");
        QFile::remove(m_Path);
        m_Started = m_Recorder.Start(m_Path);
    }
    bool Started() const { return m_Started; }
    Samples Stop()
    {
        // What was handed to the server last is still on its way to the monitor.
        QTest::qWait(300);
        m_Recorder.Stop();
        return Read_First_Channel(m_Path);
    }

private:
    Sound_Recorder m_Recorder;
    QString m_Path;
    bool m_Started = false;
};

// Plays a file into the sound server, as another program would, until it has been heard.
bool Play_Into_Server(const QString& path)
{
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    if (!player.Open(path) || !player.Play(0))
        return false;
    if (!finished.wait(10000))
        return false;
    QTest::qWait(300);
    return true;
}

float Plot_Peak(const Document* d)
{
    const QVector<float>& values = d->audioPlot->Values();
    return values.isEmpty() ? 0.0f : *std::max_element(values.begin(), values.end());
}

// A new working file, as an edit would write it.
QString Edit_Result(double seconds)
{
    Tool_Command command;
    const QString path = command.Output();
    command.Sox({"-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", QString::number(seconds), "sine", "330"});
    return path;
}

enum Toolbar_Row { Playing, Playback_Paused, Stopped, Recording, Recording_Paused };

// The enabled state of the media buttons and those that a running playback or
// recording must leave alone.
void Expect_Toolbar(const Document* d, Toolbar_Row row)
{
    struct Expected {
        QAction* action;
        bool on;
    };
    QList<Expected> expected;
    switch (row) {
    case Playing:
        expected = {{d->btnPlay, false}, {d->btnRecord, false}, {d->btnPause, true}, {d->btnStop, true},
                    {d->btnSoundPreferences, false}, {d->btnZoomPlus, false}, {d->btnZoomMinus, false},
                    {d->btnSave, true}, {d->btnTools, false}};
        break;
    case Playback_Paused:
        expected = {{d->btnPlay, true}, {d->btnRecord, false}, {d->btnPause, false}, {d->btnStop, true}};
        break;
    case Stopped:
        expected = {{d->btnPlay, true}, {d->btnRecord, true}, {d->btnPause, false}, {d->btnStop, false},
                    {d->btnSoundPreferences, true}, {d->btnZoomPlus, true}, {d->btnZoomMinus, true},
                    {d->btnSave, true}, {d->btnTools, true}};
        break;
    case Recording:
        expected = {{d->btnPlay, false}, {d->btnRecord, false}, {d->btnPause, true}, {d->btnStop, true},
                    {d->btnSoundPreferences, false}, {d->btnZoomPlus, false}, {d->btnZoomMinus, false},
                    {d->btnSave, false}, {d->btnTools, false}};
        break;
    case Recording_Paused:
        expected = {{d->btnRecord, true}, {d->btnPause, false}, {d->btnStop, true}};
        break;
    }
    for (QAction* untouched : {d->btnUndo, d->btnRedo, d->btnCopy, d->btnCut, d->btnPaste, d->btnDelete})
        expected << Expected{untouched, true};
    for (const Expected& e : expected)
        QVERIFY2(e.action->isEnabled() == e.on, qPrintable(e.action->objectName()));
}

QMap<QString, bool> Toolbar_Snapshot(const Document* d)
{
    QMap<QString, bool> enabled;
    for (QAction* a : {d->btnPlay, d->btnRecord, d->btnPause, d->btnStop, d->btnSoundPreferences, d->btnZoomPlus,
                       d->btnZoomMinus, d->btnSave, d->btnUndo, d->btnRedo, d->btnCopy, d->btnCut, d->btnPaste,
                       d->btnDelete, d->btnTools})
        enabled.insert(a->objectName(), a->isEnabled());
    return enabled;
}
}  // namespace

#define REQUIRE_SERVER()                                                                  \
    if (!Have_Server())                                                                   \
        QSKIP("needs the private sound server: run under tests/with-sound-server")

class Test_Media : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void play_from_start_plays_the_track_to_its_end();
    void play_selection_plays_only_the_selection();
    void pause_press_and_play_resumes_then_jumps();
    void recording_takes_over_the_document_while_another_plays();
    void record_pause_record_stop_gives_one_file();
    void closing_while_recording_completes_the_take();
    void without_a_sound_server_nothing_pretends();

private:
    QString m_Tone3;     // 3 s of 1 kHz at half level
    QString m_Sweep10;   // 10 s rising 1 kHz per second from 100 Hz: the frequency tells the time
};

void Test_Media::initTestCase()
{
    kit::Start_Application();
    m_Tone3 = kit::Make_Wav(QStringLiteral("tone3.wav"), {"synth", "3", "sine", "1000", "vol", "0.5"});
    m_Sweep10 = kit::Make_Wav(QStringLiteral("sweep10.wav"), {"synth", "10", "sine", "100:10100", "vol", "0.5"});
    QVERIFY(QFile::exists(m_Tone3) && QFile::exists(m_Sweep10));
}

void Test_Media::cleanup()
{
    for (Document* d : Document_Controller::Instance().Documents())
        delete d;
}

void Test_Media::play_from_start_plays_the_track_to_its_end()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Tone3);
    QVector<float> markers{d->viewAudioPlot->f_Audio_Position};
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (d->viewAudioPlot->f_Audio_Position != markers.last())
            markers << d->viewAudioPlot->f_Audio_Position;
    });
    watch.start(10);
    Monitor monitor;
    QVERIFY(monitor.Started());

    d->findChild<QAction*>(QStringLiteral("OnPopupMenuPlayFromStart"))->trigger();
    QCOMPARE(d->m_RecordStatus, quint64(3));
    Expect_Toolbar(d, Playing);
    QTRY_COMPARE_WITH_TIMEOUT(d->m_RecordStatus, quint64(0), 10000);
    watch.stop();
    Expect_Toolbar(d, Stopped);
    QCOMPARE(markers, (QVector<float>{0, 1, 2, 3}));

    const QVector<Stretch> heard = Loud_Stretches(monitor.Stop());
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].end - heard[0].start - 3.0) < 0.1, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].frequency - 1000) < 10, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].peak - 0.5) < 0.05, qPrintable(Describe(heard)));
}

void Test_Media::play_selection_plays_only_the_selection()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Sweep10);
    QCOMPARE(d->viewAudioPlot->f_Selection_Start, 40.0f);
    QCOMPARE(d->viewAudioPlot->f_Selection_End, 60.0f);
    Monitor monitor;
    QVERIFY(monitor.Started());

    d->findChild<QAction*>(QStringLiteral("OnPopupMenuPlaySelection"))->trigger();
    QVERIFY(d->b_Play_Selection);
    QCOMPARE(d->m_RecordStatus, quint64(3));
    QCOMPARE(d->viewAudioPlot->f_Audio_Position, 4.0f);
    QTRY_COMPARE_WITH_TIMEOUT(d->m_RecordStatus, quint64(0), 10000);
    QCOMPARE(d->viewAudioPlot->f_Audio_Position, 6.0f);
    Expect_Toolbar(d, Stopped);

    const Samples samples = monitor.Stop();
    const QVector<Stretch> heard = Loud_Stretches(samples);
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    const Stretch& s = heard[0];
    // The sweep's frequency over the first and last tenth of a second gives the track times heard.
    const double from = (Frequency(samples, s.start, s.start + 0.1) - 100) / 1000 - 0.05;
    const double to = (Frequency(samples, s.end - 0.1, s.end) - 100) / 1000 + 0.05;
    const QString found = QStringLiteral("heard %1 s to %2 s of the track; %3").arg(from).arg(to).arg(Describe(heard));
    QVERIFY2(std::abs(from - 4.0) <= 0.1, qPrintable(found));
    QVERIFY2(std::abs(to - 6.0) <= 0.1, qPrintable(found));
    QVERIFY2(std::abs(s.end - s.start - 2.0) <= 0.1, qPrintable(found));
}

void Test_Media::pause_press_and_play_resumes_then_jumps()
{
    REQUIRE_SERVER();
    Document* d = kit::Open_Document(m_Sweep10);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    View_Audio_Wave* view = d->viewAudioPlot;
    QTRY_VERIFY(view->f_AudioPlot_Width > 0);

    d->OnPopupMenuPlayFromStart();
    QTRY_COMPARE_WITH_TIMEOUT(view->f_Audio_Position, 1.0f, 5000);
    d->btnPause->trigger();
    QCOMPARE(d->m_RecordStatus, quint64(4));
    Expect_Toolbar(d, Playback_Paused);
    const float paused = view->f_Audio_Position;

    // Away from the handles, at 70 % of the track.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(int(view->f_AudioPlot_Width * 0.7f), 5));
    const float pressed = view->f_Audio_Position;
    QVERIFY2(std::abs(pressed - 7.0f) < 0.05f, qPrintable(QString::number(pressed)));

    d->btnPlay->trigger();
    QCOMPARE(d->m_RecordStatus, quint64(3));
    Expect_Toolbar(d, Playing);
    QVERIFY2(std::abs(d->sound->Position_Seconds() - paused) < 0.2, qPrintable(QString::number(d->sound->Position_Seconds())));
    QTRY_COMPARE_WITH_TIMEOUT(view->f_Audio_Position, pressed + 1.0f, 5000);
    QVERIFY2(std::abs(d->sound->Position_Seconds() - pressed) < 0.3, qPrintable(QString::number(d->sound->Position_Seconds())));

    d->btnStop->trigger();
    QCOMPARE(d->m_RecordStatus, quint64(0));
    Expect_Toolbar(d, Stopped);
    const float stoppedAt = view->f_Audio_Position;
    QCOMPARE(stoppedAt, pressed + 1.0f);
    d->OnPopupMenuPlayFromCurrentPosition();
    QCOMPARE(d->m_RecordStatus, quint64(3));
    QVERIFY(std::abs(d->sound->Position_Seconds() - stoppedAt) < 0.2);
    // Left playing: the cleanup deletes the window while its sound runs.
}

void Test_Media::recording_takes_over_the_document_while_another_plays()
{
    REQUIRE_SERVER();
    Document* player = kit::Open_Document(kit::Make_Wav(QStringLiteral("tone660.wav"),
                                                        {"synth", "1.5", "sine", "660", "vol", "0.5"}));
    Document* d = kit::Open_Document(kit::Make_Wav(QStringLiteral("tone330.wav"), {"synth", "2", "sine", "330"}));
    d->Commit_New_WAV(Edit_Result(1));
    const QStringList oldHistory = d->array_WAV_Files;
    QCOMPARE(oldHistory.size(), 2);
    const QString silence = AppDelegate::Instance().sSilenceWavPath;

    d->btnRecord->trigger();
    QCOMPARE(d->m_RecordStatus, quint64(1));
    QVERIFY(d->viewAudioPlot->b_Recording);
    Expect_Toolbar(d, Recording);
    const QString take = d->s_Sound_File_Source;
    QCOMPARE(QFileInfo(take).absolutePath(), QFileInfo(Tools().s_Output_Folder).absoluteFilePath());

    player->OnPopupMenuPlayFromStart();
    QCOMPARE(player->m_RecordStatus, quint64(3));
    QTRY_VERIFY_WITH_TIMEOUT(Plot_Peak(d) > 0.3f, 5000);   // the live input in the plot
    QTRY_COMPARE_WITH_TIMEOUT(player->m_RecordStatus, quint64(0), 10000);
    QTest::qWait(300);
    d->btnStop->trigger();

    QCOMPARE(d->m_RecordStatus, quint64(0));
    QVERIFY(!d->viewAudioPlot->b_Recording);
    QVERIFY(d->b_Audio_Loaded);
    Expect_Toolbar(d, Stopped);
    QCOMPARE(d->s_WAV_File_Path, take);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d(-\\d+)?\\.wav$"))
                 .match(d->windowTitle())
                 .hasMatch(),
             qPrintable(d->windowTitle()));
    QCOMPARE(d->windowTitle(), QFileInfo(take).fileName());
    QCOMPARE(d->array_WAV_Files, QStringList{take});
    QCOMPARE(d->u_array_WAV_Files_Length, quint64(1));
    QCOMPARE(d->u_array_WAV_Files_Position, qint64(0));
    for (const QString& old : oldHistory)
        QVERIFY2(!QFile::exists(old), qPrintable(old));
    QVERIFY(QFile::exists(silence));
    QVERIFY(QFile::exists(player->s_WAV_File_Path));
    QVERIFY(std::abs(double(d->viewAudioPlot->f_Audio_Length) - kit::Stats(take).seconds) < 0.01);

    const QVector<Stretch> heard = Loud_Stretches(Read_First_Channel(take));
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].frequency - 660) < 10, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].peak - 0.5) < 0.05, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].end - heard[0].start - 1.5) < 0.1, qPrintable(Describe(heard)));
}

void Test_Media::record_pause_record_stop_gives_one_file()
{
    REQUIRE_SERVER();
    const auto tone = [](int hz) {
        return kit::Make_Wav(QStringLiteral("half%1.wav").arg(hz),
                             {"synth", "0.5", "sine", QString::number(hz), "vol", "0.5"});
    };
    Document* d = kit::New_Document();
    d->btnRecord->trigger();
    QVERIFY(Play_Into_Server(tone(500)));
    d->btnPause->trigger();
    QCOMPARE(d->m_RecordStatus, quint64(2));
    Expect_Toolbar(d, Recording_Paused);

    // Not recorded, but the live display goes on.
    Sound_Player duringPause;
    QVERIFY(duringPause.Open(tone(1500)) && duringPause.Play(0));
    QTRY_VERIFY_WITH_TIMEOUT(Plot_Peak(d) > 0.3f, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!duringPause.Is_Playing(), 5000);
    QTest::qWait(300);

    d->btnRecord->trigger();
    QCOMPARE(d->m_RecordStatus, quint64(1));
    Expect_Toolbar(d, Recording);
    QVERIFY(Play_Into_Server(tone(1000)));
    d->btnStop->trigger();
    QCOMPARE(d->m_RecordStatus, quint64(0));

    const QVector<Stretch> heard = Loud_Stretches(Read_First_Channel(d->s_WAV_File_Path));
    QVERIFY2(heard.size() == 2, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].frequency - 500) < 10, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[1].frequency - 1000) < 10, qPrintable(Describe(heard)));
    for (const Stretch& s : heard)
        QVERIFY2(std::abs(s.end - s.start - 0.5) < 0.1, qPrintable(Describe(heard)));
}

void Test_Media::closing_while_recording_completes_the_take()
{
    REQUIRE_SERVER();
    QPointer<Document> d = kit::New_Document();
    d->btnRecord->trigger();
    const QString take = d->s_Sound_File_Source;
    QVERIFY(Play_Into_Server(kit::Make_Wav(QStringLiteral("tone800.wav"), {"synth", "0.5", "sine", "800", "vol", "0.5"})));
    // The finished take is a change that was not exported: the question keeps the window.
    Alert_Catcher alerts(QStringList{QStringLiteral("Cancel")});
    QVERIFY(!d->close());
    QCOMPARE(alerts.buttons.value(0), (QStringList{"Export…", "Close Without Exporting", "Cancel"}));
    QCOMPARE(d->s_WAV_File_Path, take);
    delete d;

    const QVector<Stretch> heard = Loud_Stretches(Read_First_Channel(take));
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QVERIFY2(std::abs(heard[0].frequency - 800) < 10, qPrintable(Describe(heard)));
    // Nothing goes on writing into the take after the recording ended.
    const qint64 size = QFileInfo(take).size();
    QTest::qWait(300);
    QCOMPARE(QFileInfo(take).size(), size);
}

void Test_Media::without_a_sound_server_nothing_pretends()
{
    if (!qEnvironmentVariableIsSet(Child_Marker)) {
        // The sound library connects once per process, so this runs in a child that
        // finds no server at all, with a home of its own for its working folder.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile config(runtime.filePath(QStringLiteral("client.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("autospawn = no\n");
        config.close();
        const QString home = QDir::homePath() + QStringLiteral("/no-server");
        QDir().mkpath(home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TARNVALE_SOUND_SERVER"));
        environment.insert(QString::fromLatin1(Child_Marker), QStringLiteral("1"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + runtime.filePath(QStringLiteral("none")));
        environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("without_a_sound_server_nothing_pretends")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        return;
    }
    Document* d = kit::Open_Document(m_Tone3);
    const QStringList files = kit::Working_Folder_Files();
    const QStringList history = d->array_WAV_Files;
    const QString title = d->windowTitle();
    const QMap<QString, bool> toolbar = Toolbar_Snapshot(d);

    Alert_Catcher alerts;
    d->btnRecord->trigger();
    QCOMPARE(alerts.texts, QStringList{"Error"});
    QCOMPARE(alerts.informativeTexts, QStringList{"Could not start recording. Change record settings and try again."});
    QCOMPARE(d->m_RecordStatus, quint64(0));
    QVERIFY(!d->viewAudioPlot->b_Recording);
    QCOMPARE(kit::Working_Folder_Files(), files);
    QCOMPARE(d->array_WAV_Files, history);
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(Toolbar_Snapshot(d), toolbar);

    d->OnPopupMenuPlayFromStart();
    QCOMPARE(d->m_RecordStatus, quint64(0));
    Expect_Toolbar(d, Stopped);
    QVERIFY(!d->statusBar()->currentMessage().isEmpty());
    QTest::qWait(1200);
    QCOMPARE(d->viewAudioPlot->f_Audio_Position, 0.0f);
    d->OnPopupMenuPlaySelection();
    QCOMPARE(d->m_RecordStatus, quint64(0));
    QCOMPARE(alerts.Count(), 1);
}

TARNVALE_TEST_MAIN(Test_Media)
#include "test_media.moc"
