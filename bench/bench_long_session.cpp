// SPDX-License-Identifier: GPL-3.0-or-later
// A long session: 500 edits and undos in a row on a 10-minute track (delete a small
// selection, undo, redo, undo, copy — so each delete drops the one before from the
// history), then the peak memory, the growth after the first 50 steps, and whether the
// working folder holds exactly what the history and the clipboard name.
// Run: build/bench/tarnvale_bench_long_session [steps] [minutes]
#include "Perf_Kit.h"
#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "tools/Working_Files.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {
qint64 Folder_Bytes(const QString& folder)
{
    qint64 bytes = 0;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();)
        bytes += QFileInfo(it.next()).size();
    return bytes;
}

// Waits until the waveform of the current file has arrived.
void Settle(Document* d)
{
    perf::Wait_Or_Exit([d] { return !d->audioPlot->Values().isEmpty(); }, 60000, "the waveform");
}
}

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    perf::Use_Private_Home(home.path());
    QApplication application(argc, argv);
    const int steps = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    const int minutes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;

    Application app;
    app.Begin_Start_Up();
    if (!app.Start_Up())
        return 1;
    const QString track = home.path() + QStringLiteral("/session.wav");
    QProcess::execute(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                       QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=%1").arg(minutes * 60),
                       QStringLiteral("-ac"), QStringLiteral("2"), track});

    Document* d = Document_Controller::Instance().New_Document();
    perf::Wait_Or_Exit([d] { return d->Track().Is_Loaded(); }, 10000, "the first track");
    if (!d->Open_Audio_File(track))
        return 1;
    Settle(d);
    std::printf("long session: %d steps on a %d-minute track\n", steps, minutes);

    qint64 baseline_kB = 0, highest_kB = 0;
    for (int step = 0; step < steps; ++step) {
        switch (step % 5) {
        case 0:
            d->Track().Place().Select_Percent(10, 10.5);
            d->Operation_Delete();
            break;
        case 1:
        case 3:
            d->Track().Operation_Undo();
            break;
        case 2:
            d->Track().Operation_Redo();
            break;
        default:
            d->Operation_Copy();
            break;
        }
        Settle(d);
        const qint64 rss = perf::Status_kB("VmRSS:");
        if (step == 49)
            baseline_kB = rss;
        if (step >= 49)
            highest_kB = std::max(highest_kB, rss);
        if ((step + 1) % 100 == 0)
            std::printf("  step %d: memory %.1f MB, working folder %.1f MB, history %lld\n", step + 1, rss / 1024.0,
                        Folder_Bytes(Tools().s_Output_Folder) / 1048576.0, qlonglong(d->Track().History().size()));
        std::fflush(stdout);
    }

    QSet<QString> named(d->Track().History().begin(), d->Track().History().end());
    named << app.s_Silence_WAV_Path << app.s_Copied_WAV_File;
    QSet<QString> present;
    for (const QString& name : QDir(Tools().s_Output_Folder).entryList(QDir::Files))
        present << Tools().s_Output_Folder + QLatin1Char('/') + name;
    const qint64 growth_kB = highest_kB - baseline_kB;
    std::printf("peak memory %.1f MB; growth after the first 50 steps %.1f MB (goal <= 20)\n",
                perf::Status_kB("VmHWM:") / 1024.0, growth_kB / 1024.0);
    std::printf("working folder %.1f MB in %lld files; %s\n", Folder_Bytes(Tools().s_Output_Folder) / 1048576.0,
                qlonglong(present.size()),
                present == named ? "only what the history, the clipboard and the silent file name (goal)"
                                 : "files that nothing names, or named files missing (fault)");
    for (const QString& path : present - named)
        std::printf("  not named: %s\n", qPrintable(path));
    for (const QString& path : named - present)
        std::printf("  missing: %s\n", qPrintable(path));
    std::fflush(stdout);
    // _exit skips the destructors: the long tracks and their edits go here.
    home.remove();
    ::_exit(0);
}
