// SPDX-License-Identifier: GPL-3.0-or-later
#include "Test_Kit.h"

#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "media/Track_Opening.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Progress_Window.h"
#include "tools/Working_Files.h"
#include "views/Track_Readout.h"
#include "views/View_Audio_Wave.h"
#include "views/View_Time_Rule.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <vector>

namespace kit {

// Deletes all that the folder under the current home holds, so a test must run with a home of its
// own. The tools are pointed at the new folder and at the programs found on the PATH; a program
// not found leaves an empty path.
QString Use_Fresh_Working_Folder()
{
    const QString folder = QDir::homePath() + QStringLiteral("/Documents/Tarnvale");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    Tools().s_Output_Folder = folder;
    Tools().s_Sox_Path = QStandardPaths::findExecutable(QStringLiteral("sox"));
    Tools().s_FFmpeg_Path = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return folder;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // A program that reads its input meets the end of it at once and does not wait for a keyboard.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForFinished(Longest_Wait_ms))
        QTest::qFail(qPrintable(QStringLiteral("%1 did not end within 30 s").arg(program)), __FILE__, __LINE__);
    // Holds standard output and errors together, since the channels are merged. After a timeout it
    // is what came so far, and the destructor of QProcess then kills the program.
    return QString::fromUtf8(p.readAll());
}

// The synthWords follow the output path as sox effects: {"synth", "2", "sine", "440"} gives two
// seconds of a 440 Hz tone, in 16-bit stereo at 44100 Hz.
QString Make_Wav(const QString& name, const QStringList& synthWords)
{
    const QString dir = QDir::homePath() + QStringLiteral("/inputs");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    // Without this, a sox run that failed would leave an earlier file to pass for the new one.
    QFile::remove(path);
    Run(QStringLiteral("sox"), QStringList{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                           QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                           QStringLiteral("16"), path} + synthWords);
    return path;
}

// Counts a frame once for all its channels, so two seconds at 44100 Hz are 88200 in mono and
// stereo alike; -1 when the file cannot be opened.
qint64 Frames(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return -1;
    sf_close(file);
    return info.frames;
}

// Measures peak and level over all channels together, from `from` seconds on; a negative length
// means up to the end. The channels, rate and seconds describe the whole file, not the part
// measured. A file that cannot be opened gives the default stats.
Audio_Stats Stats(const QString& path, double from, double length)
{
    Audio_Stats stats;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return stats;
    stats.channels = info.channels;
    stats.sampleRate = info.samplerate;
    stats.seconds = double(info.frames) / info.samplerate;
    sf_count_t first = sf_count_t(from * info.samplerate);
    sf_count_t count = length < 0 ? info.frames - first : sf_count_t(length * info.samplerate);
    // Keeps the range inside the file. Of 132300 frames at 44100 Hz, from 2 with length 5 asks for
    // 220500 frames and gets the 44100 left; a start past the end gives 0.
    count = std::max<sf_count_t>(0, std::min(count, info.frames - first));
    sf_seek(file, first, SEEK_SET);
    std::vector<float> buffer(size_t(4096) * info.channels);
    double sum = 0;
    sf_count_t done = 0;
    while (done < count) {
        const sf_count_t want = std::min<sf_count_t>(4096, count - done);
        const sf_count_t got = sf_readf_float(file, buffer.data(), want);
        // A read that gives nothing ends the loop early; `done` counts only frames really read, so
        // the mean below stays right.
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got * info.channels; ++i) {
            sum += double(buffer[i]) * buffer[i];
            stats.peak = std::max(stats.peak, double(std::fabs(buffer[i])));
        }
        done += got;
    }
    sf_close(file);
    // Silence has no logarithm, so it keeps the default level. The sum is of squares, hence 10 and
    // not 20: a steady 0.5 has a mean square of 0.25, about -6 dB.
    if (done > 0 && sum > 0)
        stats.rms_dB = 10 * std::log10(sum / double(done * info.channels));
    return stats;
}

Application& Start_Application()
{
    // The static runs the start-up once, at the first call; later calls return the same object.
    // Only a pointer is static, so no destructor runs for the application at exit.
    static Application* app = [] {
        // A test program's earlier run ended without a normal end: its journal is not a
        // crash for this run to recover.
        QFile::remove(QDir::homePath() + QStringLiteral("/Documents/Tarnvale/.recovery.json"));
        auto* delegate = new Application;
        delegate->Begin_Start_Up();
        if (!delegate->Start_Up())
            qFatal("the application did not start");
        return delegate;
    }();
    return *app;
}

Document* New_Document()
{
    Start_Application();
    Document* document = Document_Controller::Instance().New_Document();
    // The track may finish loading only once events are handled, so the wait runs the event loop.
    // After a timeout the document is returned all the same, with the test failed.
    if (!Wait_For([document] { return document->Track().Is_Loaded(); }))
        QTest::qFail("the new document did not load its first track within 30 s", __FILE__, __LINE__);
    return document;
}

Document* Open_Document(const QString& path)
{
    // The first track must be loaded before the file is opened into the same document. A file that
    // does not open only warns, and the caller still gets the document.
    Document* document = New_Document();
    if (!Open_Audio_File(document->Track(), path))
        qWarning("could not open %s", qPrintable(path));
    return document;
}

// `before` is how many documents there were earlier; those after that position count as new. With
// before 2 and expected 3, the wait ends only at exactly five documents, the last three loaded.
QList<Document*> New_Documents(qsizetype before, qsizetype expected)
{
    const auto loaded = [before, expected] {
        const QList<Document*> made = Document_Controller::Instance().Documents().mid(before);
        return made.size() == expected &&
               std::all_of(made.cbegin(), made.cend(), [](Document* d) { return d->Track().Is_Loaded(); });
    };
    if (!Wait_For(loaded))
        QTest::qFail("the new windows did not all open within 30 s", __FILE__, __LINE__);
    return Document_Controller::Instance().Documents().mid(before);
}

void Close_All_Documents()
{
    for (Document* d : Document_Controller::Instance().Documents())
        delete d;
}

QString Working_Folder(const QString& home)
{
    return home + QStringLiteral("/Documents/Tarnvale");
}

QString Edit_Result(double seconds)
{
    Tool_Command command;
    const QString path = command.Output();
    command.Sox({"-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", QString::number(seconds), "sine", "330"});
    return path;
}

// The selection is given in percent of the track, the play position in seconds.
void Place(Document* d, float selectionStart, float selectionEnd, float position)
{
    d->Track().Place().Select_Percent(selectionStart, selectionEnd);
    d->Track().Place().Set_Play_Position_Seconds(position);
}

Document* Open_Shown(const QString& path)
{
    Document* d = Open_Document(path);
    d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d))
        qWarning("the document window did not become active");
    return d;
}

void Trigger(QObject* within, const QString& action)
{
    QAction* found = within->findChild<QAction*>(action);
    // On failure this returns from Trigger alone, so the calling test goes on unless it checks for
    // the failure itself.
    QVERIFY2(found, qPrintable(action));
    found->trigger();
}

Waveform_Plot* Plot(const Document* d) { return d->findChild<Waveform_Plot*>(); }
View_Audio_Wave* Wave(const Document* d) { return d->findChild<View_Audio_Wave*>(); }
View_Time_Rule* Ruler(const Document* d) { return d->findChild<View_Time_Rule*>(); }
Track_Readout* Readout(const Document* d) { return d->findChild<Track_Readout*>(); }
QScrollArea* Scroll_Area(const Document* d) { return d->findChild<QScrollArea*>(); }
QWidget* Ruler_And_Wave(const Document* d) { return d->findChild<QWidget*>(QStringLiteral("viewTimePlusAudioPlot")); }

// Gives the name only when the whole title has the expected form, else the full title, so that a
// comparison fails and shows it. Name and track both "a.wav" need "a.wav[*] — Tarnvale"; with
// track "b.wav" it must be "a.wav[*] — b.wav — Tarnvale".
QString Title_File_Name(const Document* d)
{
    const QString title = d->windowTitle();
    const QString name = title.section(QStringLiteral("[*]"), 0, 0);
    const QString source = d->Track().Track_Name();
    const QString rest = source == name ? QStringLiteral("[*] — Tarnvale") : QStringLiteral("[*] — %1 — Tarnvale").arg(source);
    return !name.isEmpty() && title == name + rest ? name : title;
}

float Plot_Peak(const Document* d)
{
    const QVector<float>& values = kit::Plot(d)->Values();
    // An empty plot has no largest element to dereference, so it counts as 0.
    return values.isEmpty() ? 0.0f : *std::max_element(values.begin(), values.end());
}

Progress_Canceller::Progress_Canceller()
{
    // Filters the events of the whole application, because the progress window to catch need not
    // exist yet.
    qApp->installEventFilter(this);
}

Progress_Canceller::~Progress_Canceller()
{
    qApp->removeEventFilter(this);
}

bool Progress_Canceller::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<Tool_Progress_Window*>(watched);
    if (window && event->type() == QEvent::Show && !pressed) {
        pressed = true;
        // The click waits for the event loop, so the window finishes showing before Cancel is
        // pressed. `pressed` limits this to the first progress window, or the first showing of it.
        QTimer::singleShot(0, window->findChild<QPushButton*>("btnCancel"), &QPushButton::click);
    }
    return false;
}

// Returns the names it could not set: no such child, or a control of another type. The map goes
// through its keys in sorted order, so controls are set by name order, not in the order written.
QStringList Fill_Controls(QWidget* dialog, const QVariantMap& controls)
{
    QStringList missing;
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        QWidget* control = dialog->findChild<QWidget*>(it.key());
        if (auto* slider = qobject_cast<QSlider*>(control))
            slider->setValue(it.value().toInt());
        else if (auto* text = qobject_cast<QLineEdit*>(control))
            text->setText(it.value().toString());
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(it.value().toInt());
        else if (auto* radio = qobject_cast<QRadioButton*>(control))
            radio->click();
        else
            missing << it.key();
    }
    return missing;
}

bool Wait_For(const std::function<bool()>& done, int timeout_ms)
{
    return QTest::qWaitFor(done, timeout_ms);
}

// Lowers only the soft limit, which a process may raise again up to the hard one. It holds for
// every file the process writes, and programs started meanwhile inherit it.
File_Size_Limit::File_Size_Limit(long long bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_Previous = (long long)limit.rlim_cur;
    // By default this signal ends the process; ignored, a write past the limit fails with an error
    // the code under test can handle.
    m_Previous_Handler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    m_Set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    // When the limit is refused the old handler returns at once, and m_Set stays false so that the
    // destructor changes nothing.
    if (!m_Set)
        std::signal(SIGXFSZ, m_Previous_Handler);
}

File_Size_Limit::~File_Size_Limit()
{
    if (!m_Set)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_Previous);
    setrlimit(RLIMIT_FSIZE, &limit);
    // Put back after the limit is raised, so no write can meet the low limit while the signal is
    // deadly again.
    std::signal(SIGXFSZ, m_Previous_Handler);
}

// Lists files and folders sorted by name; hidden ones, whose names begin with a dot, are left out.
QStringList Working_Folder_Files()
{
    return QDir(Tools().s_Output_Folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void Finish(int status)
{
    Application::Terminate_App(status);
}

}  // namespace kit
