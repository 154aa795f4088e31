// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the performance benchmarks: finding the programs they start, running them
// under the window watcher, and medians.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace perf {

// Waits for `done`; a benchmark whose step never happens ends at once, naming the step,
// instead of measuring what follows it.
template <typename Done>
void Wait_Or_Exit(Done done, int timeout_ms, const char* step)
{
    if (!QTest::qWaitFor(done, timeout_ms)) {
        std::fprintf(stderr, "benchmark: %s did not happen within %d ms\n", step, timeout_ms);
        std::exit(1);
    }
}

// The benchmark's own HOME (and so its own working folder), offscreen unless a display
// is asked for.
inline void Use_Private_Home(const QString& home)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A figure of /proc/self/status, such as "VmRSS:" or "VmHWM:", in kB.
inline qint64 Status_kB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    return 0;
}

inline double Median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A built program beside the benchmark: in the bench folder, its floor/ folder, or the
// product's src/ folder one level up.
inline QString Built_Program(const QString& name)
{
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {here + QStringLiteral("/") + name, here + QStringLiteral("/floor/") + name,
                                     here + QStringLiteral("/../src/") + name, here + QStringLiteral("/src/") + name}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    std::fprintf(stderr, "cannot find the program %s near %s\n", qPrintable(name), qPrintable(here));
    std::exit(2);
}

inline double Seconds_Of(const std::function<void()>& run)
{
    QElapsedTimer clock;
    clock.start();
    run();
    return clock.nsecsElapsed() / 1e9;
}

// Runs a program to its end with the output discarded.
inline void Run_Quietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished(-1);
}

// A long 16-bit stereo WAV of pink noise in `folder`, the track the benchmarks edit.
inline QString Make_Long_Track(const QString& folder, int minutes, int rate = 44100, int bits = 16)
{
    const QString track = folder + QStringLiteral("/long.wav");
    std::printf("Generating a %d-minute %d-bit %d Hz stereo WAV…\n", minutes, bits, rate);
    std::fflush(stdout);
    Run_Quietly(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate),
                                        QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                        QString::number(bits), track, QStringLiteral("synth"),
                                        QString::number(minutes * 60), QStringLiteral("pinknoise"),
                                        QStringLiteral("vol"), QStringLiteral("0.3")});
    return track;
}

inline double Shell_Seconds(const QString& script)
{
    return Seconds_Of([&] { Run_Quietly(QStringLiteral("sh"), {QStringLiteral("-c"), script}); });
}

inline QString Quoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The watcher's figures (mapped, titled, drawn, rss_kb, settled_rss_kb) for one start
// of `program` with `home` as its HOME; empty when it timed out.
inline QHash<QString, double> Watch(const QStringList& watchOptions, const QString& titlePattern,
                                    const QString& program, const QStringList& arguments, const QString& home)
{
    QProcess watch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    watch.setProcessEnvironment(environment);
    watch.setStandardInputFile(QProcess::nullDevice());
    watch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    watch.start(Built_Program(QStringLiteral("tarnvale_window_watch")),
                watchOptions + QStringList{titlePattern, QStringLiteral("--"), program} + arguments);
    watch.waitForFinished(-1);
    QHash<QString, double> figures;
    for (const QByteArray& field : watch.readAllStandardOutput().trimmed().split(' ')) {
        const QList<QByteArray> pair = field.split('=');
        bool ok = false;
        const double value = pair.size() == 2 ? pair[1].toDouble(&ok) : 0;
        if (ok)
            figures.insert(QString::fromLatin1(pair[0]), value);
    }
    return figures;
}

inline QList<double> Column(const QList<QHash<QString, double>>& runs, const QString& key)
{
    QList<double> values;
    for (const auto& run : runs)
        if (run.contains(key))
            values << run.value(key);
    return values;
}

inline int Runs(int fallback)
{
    const int n = qEnvironmentVariableIntValue("TARNVALE_BENCH_RUNS");
    return n > 0 ? n : fallback;
}

}  // namespace perf
