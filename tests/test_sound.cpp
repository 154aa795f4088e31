// Player and recorder against the private sound server of tests/with-sound-server,
// whose default input is the monitor of its default output: what is played can be
// recorded back and measured.
#include "platform/Sound_Player.h"
#include "platform/Sound_Recorder.h"

#include "Test_Kit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
const char* const Child_Marker = "TARNVALE_SOUND_NO_SERVER_CHILD";
constexpr float Loud = 0.1f;
// Every wait gives up after this long, well before the test runner's watchdog.
constexpr int Wait_Ms = 30000;
// How much quiet must follow a played sound in a recording before all of it counts as
// arrived: the monitor hands it on with a delay that grows with the machine's load.
constexpr double Quiet_After = 0.5;
// A silence up to this long, after which the sound goes on where it stopped, is a
// dropout: an output starved of time by a busy machine delays its sound, it does not
// lose it, so the sound before and after it is still one sound.
constexpr double Dropout_Max = 0.25;
// How far the frequency may move from one 20 ms window to the next within one sound:
// the sweep rises 10 Hz a window, a jump in it moves it by hundreds.
constexpr double Hz_Step = 50;
// Across a silence it may move by this much more: the monitor may lose a few hundredths
// of a second where one output stops and another starts.
constexpr double Hz_Across_Silence = 100;

bool Have_Server()
{
    return qEnvironmentVariableIsSet("TARNVALE_SOUND_SERVER");
}

// Polls a condition, letting events run in between, until it holds or `ms` have passed.
bool Wait_For(const std::function<bool()>& condition, int ms = Wait_Ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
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

// What a recorder has written so far of a 16-bit WAV: until it closes the file the
// header does not give the length, so the frames run to the end of the file.
Samples Read_Recording_So_Far(const QString& path)
{
    Samples samples;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return samples;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return samples;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    int channels = 0, bits = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(data + at + 4);
        at += 8;
        if (id == "fmt " && at + 16 <= bytes.size()) {
            channels = qFromLittleEndian<quint16>(data + at + 2);
            samples.rate = int(qFromLittleEndian<quint32>(data + at + 4));
            bits = qFromLittleEndian<quint16>(data + at + 14);
        } else if (id == "data") {
            if (channels <= 0 || bits != 16)
                return samples;
            const qsizetype frameBytes = 2 * channels;
            for (qsizetype f = at; f + frameBytes <= bytes.size(); f += frameBytes)
                samples.first.push_back(float(qFromLittleEndian<qint16>(data + f)) / 32768.0f);
            return samples;
        }
        at += qsizetype(size) + (size & 1);
    }
    return samples;
}

// True once a recording holds sound after its first `from` frames and then at least
// Quiet_After seconds of quiet.
bool Sound_Then_Quiet(const Samples& s, size_t from)
{
    for (size_t i = s.first.size(); i-- > from;)
        if (std::fabs(s.first[i]) > Loud)
            return double(s.first.size() - 1 - i) / s.rate >= Quiet_After;
    return false;
}

// Frequency from the zero crossings between two samples, timed from the first crossing
// to the last so that a few cycles already give it closely; 0 below three crossings.
double Frequency(const Samples& s, size_t from, size_t to)
{
    to = std::min(to, s.first.size());
    double first = 0, last = 0;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        const float a = s.first[i - 1], b = s.first[i];
        if ((a < 0) == (b < 0))
            continue;
        const double at = double(i - 1) + double(a / (a - b));
        if (crossings++ == 0)
            first = at;
        last = at;
    }
    return crossings >= 3 && last > first ? (crossings - 1) / 2.0 / ((last - first) / s.rate) : 0;
}

// One sound as a recording holds it: its frequency goes on smoothly from 20 ms to 20 ms,
// across silences no longer than the analysis allows.
struct Piece {
    struct Window {
        double middle;   // seconds of sound into the piece
        double length;
        double hz;       // 0 when too short to tell
    };
    struct Silence {
        double after;    // seconds of sound in the piece before it
        double length;
    };
    size_t first = 0, last = 0;   // its first sample and the one after its last
    double start = 0, end = 0;    // file seconds
    double heard = 0;             // seconds of sound, its silences left out
    double peak = 0;
    QVector<Window> windows;
    QVector<Silence> silences;

    double Hz() const
    {
        double sum = 0, weight = 0;
        for (const Window& w : windows)
            if (w.hz > 0) {
                sum += w.hz * w.length;
                weight += w.length;
            }
        return weight > 0 ? sum / weight : 0;
    }
    double First_Hz() const
    {
        for (const Window& w : windows)
            if (w.hz > 0)
                return w.hz;
        return 0;
    }
    double Last_Hz() const
    {
        for (auto w = windows.rbegin(); w != windows.rend(); ++w)
            if (w->hz > 0)
                return w->hz;
        return 0;
    }
    // For a sweep rising linearly from `base` Hz by `rate` Hz a second: the track time
    // heard when the piece began and when it ended, each from its first or last tenth of
    // a second of sound.
    double Sweep_Start(double base, double rate) const
    {
        double sum = 0;
        int count = 0;
        for (const Window& w : windows)
            if (w.hz > 0 && w.middle <= 0.1) {
                sum += (w.hz - base) / rate - w.middle;
                ++count;
            }
        return count ? sum / count : -1;
    }
    double Sweep_End(double base, double rate) const
    {
        double sum = 0;
        int count = 0;
        for (const Window& w : windows)
            if (w.hz > 0 && heard - w.middle <= 0.1) {
                sum += (w.hz - base) / rate + (heard - w.middle);
                ++count;
            }
        return count ? sum / count : -1;
    }
};

// The sounds in a recording. Loud samples less than 2 ms apart are one stretch of sound
// (a sine of 100 Hz or more is loud more often than that); each stretch is measured in
// 20 ms windows, and a window belongs to the sound before it when its frequency follows
// on and the silence between them is no longer than `longestSilence`. An output that is
// closed or opened may give a few milliseconds of something else at its edge, so the
// frequency is taken away from the ends of a stretch.
QVector<Piece> Pieces(const Samples& s, double longestSilence = Dropout_Max)
{
    const size_t join = size_t(s.rate / 500);
    const size_t window = size_t(s.rate / 50);
    const size_t edge = size_t(s.rate / 200);
    const size_t count = s.first.size();
    QVector<Piece> pieces;
    double lastHz = 0, lastMiddle = 0;   // of the last window measured in the newest piece
    size_t i = 0;
    while (i < count) {
        while (i < count && std::fabs(s.first[i]) <= Loud)
            ++i;
        if (i == count)
            break;
        const size_t begin = i;
        size_t lastLoud = i;
        for (; i < count; ++i)
            if (std::fabs(s.first[i]) > Loud) {
                if (i - lastLoud > join)
                    break;
                lastLoud = i;
            }
        const size_t end = lastLoud + 1;
        for (size_t w = begin; w < end;) {
            // What is left of the stretch after the last whole window joins that window.
            const size_t wEnd = end - w < 2 * window ? end : w + window;
            size_t from = std::max(w, begin + edge), to = std::min(wEnd, end > edge ? end - edge : 0);
            if (to < from + edge) {
                from = w;
                to = wEnd;
            }
            const double hz = Frequency(s, from, to);
            float peak = 0;
            for (size_t k = w; k < wEnd; ++k)
                peak = std::max(peak, std::fabs(s.first[k]));
            const double silence = pieces.isEmpty() ? 0 : s.Seconds(w - pieces.last().last);
            const double middle =
                (pieces.isEmpty() ? 0 : pieces.last().heard) + s.Seconds(from - w) + s.Seconds(to - from) / 2;
            // Windows further apart may differ by more.
            const double step =
                Hz_Step * std::max(1.0, (middle - lastMiddle) / 0.02) + (silence > 0 ? Hz_Across_Silence : 0);
            const bool goesOn = !pieces.isEmpty() && silence <= longestSilence &&
                                (hz == 0 || lastHz == 0 || std::abs(hz - lastHz) <= step);
            if (!goesOn) {
                pieces << Piece{};
                pieces.last().first = w;
                pieces.last().start = s.Seconds(w);
                lastHz = 0;
            } else if (w > pieces.last().last)
                pieces.last().silences << Piece::Silence{pieces.last().heard, silence};
            Piece& p = pieces.last();
            const double length = s.Seconds(wEnd - w);
            p.windows << Piece::Window{goesOn ? middle : s.Seconds(from - w) + s.Seconds(to - from) / 2, length, hz};
            p.heard += length;
            p.last = wEnd;
            p.end = s.Seconds(wEnd);
            p.peak = std::max(p.peak, double(peak));
            if (hz > 0) {
                lastHz = hz;
                lastMiddle = p.windows.last().middle;
            }
            w = wEnd;
        }
    }
    // A window across a jump in the track holds a little of both sides and the frequency of
    // neither: alone against another sound, it belongs to no sound.
    for (qsizetype k = pieces.size() - 1; k >= 0; --k) {
        const bool touches = (k > 0 && pieces[k].first == pieces[k - 1].last) ||
                             (k + 1 < pieces.size() && pieces[k].last == pieces[k + 1].first);
        if (pieces.size() > 1 && pieces[k].windows.size() == 1 && touches)
            pieces.removeAt(k);
    }
    return pieces;
}

QString Describe(const QVector<Piece>& pieces)
{
    QStringList described;
    for (const Piece& p : pieces) {
        QStringList silences;
        for (const Piece::Silence& s : p.silences)
            silences << QStringLiteral("%1 s after %2 s").arg(s.length, 0, 'f', 3).arg(s.after, 0, 'f', 3);
        described << QStringLiteral("%1-%2 s: %3 s heard at %4 Hz (%5 to %6 Hz), peak %7%8")
                     .arg(p.start, 0, 'f', 3)
                     .arg(p.end, 0, 'f', 3)
                     .arg(p.heard, 0, 'f', 3)
                     .arg(p.Hz(), 0, 'f', 1)
                     .arg(p.First_Hz(), 0, 'f', 0)
                     .arg(p.Last_Hz(), 0, 'f', 0)
                     .arg(p.peak, 0, 'f', 3)
                     .arg(silences.isEmpty() ? QString()
                                             : QStringLiteral(", silent ") + silences.join(QStringLiteral(", ")));
    }
    return described.isEmpty() ? QStringLiteral("nothing") : described.join(QStringLiteral("; "));
}

// Seconds of full-level sound in a file, from its mean power: a sine of amplitude A
// has the power A*A/2. Dropouts add nothing to it.
double Seconds_Of_Tone(const kit::Audio_Stats& stats, double amplitude)
{
    return stats.seconds * std::pow(10.0, stats.rms_dB / 10.0) / (amplitude * amplitude / 2.0);
}

// Records what the sound server plays while it lives, so that a test can measure what
// was heard.
class Listener {
public:
    explicit Listener(const QString& path) : m_Path(path)
    {
        QFile::remove(path);
        m_Started = m_Recorder.Start(path);
    }
    bool Started() const { return m_Started; }
    const QString& Path() const { return m_Path; }
    // What was handed to the server last reaches the monitor later: waits until the sound
    // played has arrived and quiet has followed it. Empty when it has.
    QString Wait_Until_Heard() const
    {
        if (Wait_For([this] { return Sound_Then_Quiet(Read_Recording_So_Far(m_Path), 0); }))
            return {};
        return QStringLiteral("the monitor to hear the sound played and %1 s of quiet after it; it heard %2")
            .arg(Quiet_After)
            .arg(Describe(Pieces(Read_Recording_So_Far(m_Path))));
    }
    kit::Audio_Stats Stop()
    {
        m_Recorder.Stop();
        return kit::Stats(m_Path);
    }

private:
    Sound_Recorder m_Recorder;
    QString m_Path;
    bool m_Started = false;
};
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

    Listener listener(m_Folder + QStringLiteral("/heard.wav"));
    QVERIFY(listener.Started());
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(tone));
    QVERIFY(player.Play(0));
    QVERIFY(player.Is_Playing());
    QTRY_VERIFY2_WITH_TIMEOUT(finished.count() == 1, "the player to finish the tone", Wait_Ms);
    const QString late = listener.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const kit::Audio_Stats stats = listener.Stop();
    QVERIFY(!player.Is_Playing());
    QVERIFY(std::abs(player.Position_Seconds() - 1.0) < 0.02);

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
    Listener listener(m_Folder + QStringLiteral("/set-end.wav"));
    QVERIFY(listener.Started());
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Tone));
    player.Set_End(end);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(player.Play(from));
    QTRY_VERIFY2_WITH_TIMEOUT(finished.count() == 1, "the player to reach the end set", Wait_Ms);
    const double elapsed = clock.elapsed() / 1000.0;
    QVERIFY2(elapsed >= end - from - 0.02, qPrintable(QString::number(elapsed)));
    QVERIFY2(std::abs(player.Position_Seconds() - end) < 0.02, qPrintable(QString::number(player.Position_Seconds())));
    QVERIFY(!player.Is_Playing());

    // What was heard is the stretch up to the end, no more and no less.
    const QString late = listener.Wait_Until_Heard();
    QVERIFY2(late.isEmpty(), qPrintable(late));
    const double toneSeconds = Seconds_Of_Tone(listener.Stop(), 0.5);
    QVERIFY2(std::abs(toneSeconds - (end - from)) < 0.05, qPrintable(QString::number(toneSeconds)));
}

void Test_Sound::Pause_Holds_The_Position()
{
    REQUIRE_SERVER();
    Listener listener(m_Folder + QStringLiteral("/pause.wav"));
    QVERIFY(listener.Started());
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Tone));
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
    const double toneSeconds = Seconds_Of_Tone(listener.Stop(), 0.5);
    QVERIFY2(std::abs(toneSeconds - 0.6) < 0.05, qPrintable(QString::number(toneSeconds)));
    const QVector<Piece> heard = Pieces(Read_First_Channel(listener.Path()), 5.0);
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QVERIFY2(std::any_of(heard[0].silences.begin(), heard[0].silences.end(),
                         [&](const Piece::Silence& s) { return s.length >= 0.15 && std::abs(s.after - paused) <= 0.1; }),
             qPrintable(QStringLiteral("paused at %1 s; %2").arg(paused).arg(Describe(heard))));
}

void Test_Sound::Seek_Moves_The_Playback()
{
    REQUIRE_SERVER();
    Listener listener(m_Folder + QStringLiteral("/seek.wav"));
    QVERIFY(listener.Started());
    Sound_Player player;
    QSignalSpy finished(&player, &Sound_Player::Finished);
    QVERIFY(player.Open(m_Tone));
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
    const double toneSeconds = Seconds_Of_Tone(listener.Stop(), 0.5);
    QVERIFY2(std::abs(toneSeconds - (beforeSeek + 0.4)) < 0.1,
             qPrintable(QStringLiteral("%1 s heard, %2 s before the seek").arg(toneSeconds).arg(beforeSeek)));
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
        QVERIFY2(std::abs(p.Sweep_End(100, 500) - p.Sweep_Start(100, 500) - p.heard) < 0.05, qPrintable(found));
    QVERIFY2(heard[1].Sweep_Start(100, 500) - heard[0].Sweep_End(100, 500) >= 0.5, qPrintable(found));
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
        QVERIFY2(child.waitForFinished(Wait_Ms), "the child without a sound server to finish");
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
