// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal is rewritten after every change of a history: what an edit waits
// for (the journal made and handed to its writer), and the writes to disk themselves,
// for a long session (8 windows of 200 edits each) and for one window of one edit,
// against the floor of writing the same bytes through QSaveFile. Goal: an edit waits
// under 5 ms.
// Run: tarnvale_bench_recovery_journal; runs: TARNVALE_BENCH_RUNS (default 5).
#include "Perf_Kit.h"

#include "document/Recovery_Journal.h"
#include "tools/Working_Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
QList<Recovered_Track> Session(int windows, int edits)
{
    QList<Recovered_Track> tracks;
    for (int w = 0; w < windows; ++w) {
        Recovered_Track track;
        for (int e = 0; e < edits; ++e)
            track.history << Tools().s_Output_Folder + QStringLiteral("/2026-12-18-20-%1-%2.wav").arg(w).arg(e);
        track.position = edits - 1;
        track.source = QStringLiteral("/home/someone/Music/recording %1.flac").arg(w);
        track.exported = track.history.first();
        tracks << track;
    }
    return tracks;
}

// Milliseconds of one rewrite, the median of `repeats` runs of `write`.
double Milliseconds_Each(const std::function<void()>& write, int repeats)
{
    QList<double> times;
    for (int i = 0; i < repeats; ++i)
        times << perf::Seconds_Of(write) * 1000;
    return perf::Median(times);
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    Tools().s_Output_Folder = folder.path();
    const int repeats = 50 * perf::Runs(5);
    for (const auto& [windows, edits] : {std::pair{1, 1}, std::pair{8, 200}}) {
        const QList<Recovered_Track> tracks = Session(windows, edits);
        const double journal = Milliseconds_Each([&tracks] { Recovery_Journal::Record(tracks); }, repeats);
        const double written_ms = Milliseconds_Each(
            [&tracks] {
                Recovery_Journal::Record(tracks);
                Recovery_Journal::Flush();
            },
            repeats);
        Recovery_Journal::Flush();
        QFile written(Recovery_Journal::Path());
        written.open(QIODevice::ReadOnly);
        const QByteArray bytes = written.readAll();
        const double floor = Milliseconds_Each(
            [&bytes, &folder] {
                QSaveFile file(folder.filePath(QStringLiteral("floor.json")));
                file.open(QIODevice::WriteOnly);
                file.write(bytes);
                file.commit();
            },
            repeats);
        std::printf("journal of %d windows x %d edits (%lld bytes): an edit waits %.3f ms; on disk after %.3f ms; "
                    "QSaveFile alone %.3f ms\n",
                    windows, edits, qint64(bytes.size()), journal, written_ms, floor);
        std::printf("SUMMARY|Recovery journal, %d x %d edits|%.3f ms|%.3f ms (QSaveFile)|%.2f|< 5 ms\n", windows,
                    edits, journal, floor, floor > 0 ? journal / floor : 0);
    }
    return 0;
}
