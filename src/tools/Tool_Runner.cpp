// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Tool_Runner.h"

#include "tools/Child_Process.h"
#include "tools/Tool_Progress_Window.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {
// Runs a program as a child process and turns the event loop until it finishes, gathering its
// output into one result. Events handled in that loop may start a further run, so the runs under
// way are kept in a file-wide list, through which all of them can be cancelled at once. For
// ffmpeg, the same output also feeds a parser whose fraction drives the progress window. The list
// and the cancel flag have no lock.
struct Run_Under_Way {
    QProcess& process;
    Tool_Result& result;
};
// Points at locals of Run_Tool, so an entry must be gone before that call returns.
QList<Run_Under_Way*> g_Runs_Under_Way;
bool g_All_Cancelled = false;

// Doesn't wait for the child: the loop in Run_Tool still runs until the finished signal arrives,
// and output read so far is kept.
void Cancel(Run_Under_Way& run)
{
    run.result.cancelled = true;
    run.process.kill();
}

// "0:01:30.5" gives 90.5; text without exactly three parts gives -1, which callers treat as
// unknown.
double Seconds_Of_Clock(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return -1;
    return parts[0].toDouble() * 3600 + parts[1].toDouble() * 60 + parts[2].toDouble();
}

// Follows ffmpeg's report to tell how far a run has come: the input lengths it
// prints first, then "time=" stamps of the output written so far.
class FFmpeg_Progress {
public:
    // For "-ss 0:00:10 -t 0:00:05 -i a -t 0:00:03", the input gets start 10 and length 5, and the
    // output limit becomes 3.
    explicit FFmpeg_Progress(const QStringList& arguments)
    {
        // "-ss" and "-t" before an input say what is read of it; a "-t" after the last
        // input limits the output.
        Stretch stretch;
        for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
            if (arguments[i] == QLatin1String("-ss"))
                stretch.start = std::max(Seconds_Of_Clock(arguments[i + 1]), 0.0);
            else if (arguments[i] == QLatin1String("-t"))
                stretch.length = Seconds_Of_Clock(arguments[i + 1]);
            else if (arguments[i] == QLatin1String("-i"))
                m_Read << std::exchange(stretch, Stretch{});
        }
        m_Limit = stretch.length;
        m_Concat = arguments.filter(QStringLiteral("concat=")).size() > 0;
    }

    void Feed(const QByteArray& bytes)
    {
        // Output arrives in arbitrary pieces, so a stamp may be split between two calls; the
        // unfinished line kept from the last call is put in front.
        m_Tail += QString::fromUtf8(bytes);
        static const QRegularExpression duration(QStringLiteral("Duration: (\\d+:\\d\\d:\\d\\d\\.\\d+)"));
        static const QRegularExpression time(QStringLiteral("time=(\\d+:\\d\\d:\\d\\d\\.\\d+)"));
        for (auto it = duration.globalMatch(m_Tail); it.hasNext();)
            m_Inputs += Seconds_Of_Clock(it.next().captured(1));
        for (auto it = time.globalMatch(m_Tail); it.hasNext();)
            m_Done = Seconds_Of_Clock(it.next().captured(1));
        // A progress line may end in a carriage return alone, so either character ends a line.
        // Complete lines are dropped because scanning them again would append their durations
        // twice.
        const qsizetype cut = qMax(m_Tail.lastIndexOf(QLatin1Char('\r')), m_Tail.lastIndexOf(QLatin1Char('\n')));
        if (cut >= 0)
            m_Tail = m_Tail.mid(cut + 1);
    }

    // An output limit takes precedence over input lengths: 5 seconds done of a limit of 20 gives
    // 0.25. It returns -1 while the total or the position is unknown, and doesn't cap the result
    // at 1.
    double Fraction() const
    {
        double total = m_Limit;
        if (total <= 0 && !m_Inputs.isEmpty())
            total = m_Concat ? Joined_Seconds() : m_Inputs.first();
        return total > 0 && m_Done >= 0 ? m_Done / total : -1;
    }

private:
    struct Stretch {
        double start = 0;
        double length = -1;   // -1: on to the input's end
    };

    // What a join writes: of each input, its stretch.
    double Joined_Seconds() const
    {
        double seconds = 0;
        for (qsizetype i = 0; i < m_Inputs.size(); ++i) {
            // Paired by index with the order of "-i" arguments; past the end, value() gives a
            // default stretch, the whole input.
            const Stretch read = m_Read.value(i);
            // A 60-second input read from 10 has 50 left: a length of 30 counts 30, a length of -1
            // counts all 50.
            const double rest = std::max(m_Inputs[i] - read.start, 0.0);
            seconds += read.length >= 0 ? std::min(read.length, rest) : rest;
        }
        return seconds;
    }

    QString m_Tail;
    QList<Stretch> m_Read;
    QList<double> m_Inputs;
    double m_Limit = -1;
    double m_Done = -1;
    bool m_Concat = false;
};
}

bool Tool_Is_Running()
{
    return !g_Runs_Under_Way.isEmpty();
}

void Cancel_All_Tool_Runs()
{
    g_All_Cancelled = true;
    // Entries stay listed here; each Run_Tool removes its own after its loop ends.
    for (Run_Under_Way* run : std::as_const(g_Runs_Under_Way))
        Cancel(*run);
}

Tool_Result Run_Tool(const QString& program, const QStringList& arguments, int progressDelay_ms)
{
    Tool_Result result;
    if (g_All_Cancelled) {
        result.cancelled = true;
        return result;
    }
    QProcess process;
    End_With_Editor(process);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // ffmpeg asks on standard input before it overwrites; it must never wait for an answer.
    process.setStandardInputFile(QProcess::nullDevice());

    const QString toolName = QFileInfo(program).fileName();
    const bool isFFmpeg = toolName.startsWith(QStringLiteral("ffmpeg"));
    FFmpeg_Progress progress(arguments);
    QByteArray output;
    bool finished = false;
    std::unique_ptr<Tool_Progress_Window> window;

    // Both signals are connected before the start, so that early output or a quick end isn't
    // missed.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        output += chunk;
        if (isFFmpeg)
            progress.Feed(chunk);
        if (window)
            window->Set_Fraction(isFFmpeg ? progress.Fraction() : -1);
    });
    QObject::connect(&process, &QProcess::finished, [&] { finished = true; });

    process.start(program, arguments, QIODevice::ReadOnly);
    // Waits without a time limit; on failure the result keeps started false and the run is never
    // listed.
    if (!process.waitForStarted(-1))
        return result;
    result.started = true;

    Run_Under_Way run{process, result};
    g_Runs_Under_Way << &run;
    QTimer showTimer;
    const bool hasWindows = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (hasWindows) {
        showTimer.setSingleShot(true);
        QObject::connect(&showTimer, &QTimer::timeout, [&] {
            window = std::make_unique<Tool_Progress_Window>(toolName);
            QObject::connect(window.get(), &Tool_Progress_Window::Cancel_Requested, [&] { Cancel(run); });
            // Shows at once the progress made before the window existed.
            window->Set_Fraction(isFFmpeg ? progress.Fraction() : -1);
            window->show();
        });
        showTimer.start(std::max(0, progressDelay_ms));
    }
    // Until the progress window (application-modal) is up, user input waits in the queue.
    while (!finished) {
        // Chosen anew on each turn, since the timer may have created the window during the last
        // one.
        const auto flags = window ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
    }
    g_Runs_Under_Way.removeOne(&run);
    output += process.readAllStandardOutput();
    // Decoded only once complete, so a character split between two chunks stays intact.
    result.output = QString::fromUtf8(output);   // invalid bytes become replacement characters
    return result;
}
