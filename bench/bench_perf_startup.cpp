// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up under X: from exec to the first document window shown with "silence.wav"
// loaded, against a minimal Qt Widgets main window with a toolbar started the same way.
// Both are watched from outside, through the X server. Needs DISPLAY (bench/run-benchmarks
// starts its own Xvfb). Runs: TARNVALE_BENCH_RUNS (default 9).
#include "Perf_Kit.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("startup: skipped (no DISPLAY)\n");
        return 0;
    }
    const QString product = perf::Built_Program(QStringLiteral("tarnvale"));
    const QString floor = perf::Built_Program(QStringLiteral("tarnvale_floor_window"));
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    const int runs = perf::Runs(9);

    QList<QHash<QString, double>> floorRuns, productRuns;
    QList<double> soxRuns;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        floorRuns << perf::Watch({QStringLiteral("--rss")}, QStringLiteral("^tarnvale-floor-window$"), floor, {},
                                 home.path());
        productRuns << perf::Watch({QStringLiteral("--rss")}, QStringLiteral("^silence\\.wav( .*)?$"), product, {},
                                   home.path());
        // The one tool run the start-up needs, on its own.
        soxRuns << perf::Seconds_Of([&] {
            perf::Run_Quietly(sox, {QStringLiteral("-D"), QStringLiteral("-n"), QStringLiteral("-r"),
                                    QStringLiteral("44100"), QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                    QStringLiteral("16"), home.path() + QStringLiteral("/silence.wav"),
                                    QStringLiteral("trim"), QStringLiteral("0.0"), QStringLiteral("60.0")});
        });
    }
    const double floorShown = perf::Median(perf::Column(floorRuns, QStringLiteral("titled")));
    const double mapped = perf::Median(perf::Column(productRuns, QStringLiteral("mapped")));
    const double loaded = perf::Median(perf::Column(productRuns, QStringLiteral("titled")));
    const double floorRss = perf::Median(perf::Column(floorRuns, QStringLiteral("settled_rss_kb"))) / 1024;
    const double productRss = perf::Median(perf::Column(productRuns, QStringLiteral("settled_rss_kb"))) / 1024;
    std::printf("startup (%d runs, medians): floor window shown %.3f s; tarnvale window mapped %.3f s, "
                "\"silence.wav\" loaded %.3f s; ratio %.2f (goal <= 1.5); sox silent-file run alone %.3f s\n",
                runs, floorShown, mapped, loaded, loaded / floorShown, perf::Median(soxRuns));
    std::printf("startup memory: floor window %.1f MB, tarnvale %.1f MB resident\n", floorRss, productRss);
    std::printf("SUMMARY|Start-up to \"silence.wav\" shown|%.3f s|%.3f s (minimal Qt window)|%.2f|<= 1.5\n", loaded,
                floorShown, loaded / floorShown);
    return 0;
}
