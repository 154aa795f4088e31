// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the editor's figures for long tracks next to the floors they are measured
// against: the waveform of an hour of audio against reading the file, and undo
// against one duration probe. Run: build/bench/tarnvale_bench_main [minutes]
#include "Perf_Kit.h"
#include "app/Application.h"
#include "app/Document.h"
#include "app/Document_Controller.h"
#include "platform/Waveform_Reader.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"
#include "views/Waveform_Plot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {
// Writing 5 to clear_refs makes Linux lower VmHWM to the present resident size, so a later reading
// shows the peak reached since this call. If the file can't be opened, the earlier peak stays.
void Reset_Peak_Memory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double Seconds_Of(const std::function<void()>& run)
{
    QElapsedTimer clock;
    clock.start();
    run();
    return clock.nsecsElapsed() / 1e9;
}

// Hands the file to an outside cat with its output thrown away. It serves both to warm the file
// cache and as the timed floor for reading the track.
void Cat(const QString& path)
{
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    cat.start(QStringLiteral("cat"), {path});
    cat.waitForFinished(-1);
}
}

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    perf::Use_Private_Home(home.path());
    QApplication application(argc, argv);
    const int minutes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;

    Application app;
    app.Begin_Start_Up();
    if (!app.Start_Up())
        return 1;
    const QString track = perf::Make_Long_Track(home.path(), minutes);

    // Waveform against reading the same file (warm cache).
    Cat(track);
    QList<double> catTimes, waveTimes;
    qint64 growth_kB = 0;
    for (int i = 0; i < 3; ++i) {
        catTimes << Seconds_Of([&] { Cat(track); });
        Reset_Peak_Memory();
        // Read after the reset and before the waveform, so that the later peak minus this value is
        // what the reading added. With 80000 kB before and a peak of 92000 kB, the growth is 12000
        // kB; the largest of the three rounds is kept.
        const qint64 before = perf::Status_kB("VmRSS:");
        waveTimes << Seconds_Of([&] { Read_Waveform_Peaks(track, 1024, [] { return true; }); });
        growth_kB = std::max(growth_kB, perf::Status_kB("VmHWM:") - before);
    }
    const double cat = perf::Median(catTimes), wave = perf::Median(waveTimes);
    std::printf("waveform: %.3f s   cat: %.3f s   ratio %.2f (goal <= 1.4)   memory growth %.1f MB (goal <= 50)\n",
                wave, cat, wave / cat, growth_kB / 1024.0);
    std::printf("SUMMARY|Waveform, 1024 values (memory growth %.1f MB, goal <= 50)|%.3f s|%.3f s (cat)|%.2f|<= 1.4\n",
                growth_kB / 1024.0, wave, cat, wave / cat);

    // Undo to the redrawn waveform, against one duration probe.
    Document* document = Document_Controller::Instance().New_Document();
    perf::Wait_Or_Exit([document] { return document->Track().Is_Loaded(); }, 10000, "the first track");
    document->Open_Audio_File(track);
    // A plain copy of the current file is committed as a second step, which gives undo and redo
    // two states to move between without timing a real edit.
    Tool_Command copy;
    const QString second = copy.Output();
    QFile::copy(document->Track().Current_File(), second);
    document->Track().Commit_New_WAV(second);
    // The committed copy's waveform must have arrived before the timing starts, or its reading
    // would overlap the first undo.
    perf::Wait_Or_Exit([document] { return document->audioPlot->Values().size() == 1024; }, 60000, "the waveform");
    QList<double> undoTimes, probeTimes;
    // Even rounds undo and odd ones redo, so the history swings between the same two steps. The
    // median is taken over three undos and two redos together.
    for (int i = 0; i < 5; ++i) {
        probeTimes << Seconds_Of([&] { Media_Duration_Text(track); });
        undoTimes << Seconds_Of([&] {
            i % 2 ? document->Track().Operation_Redo() : document->Track().Operation_Undo();
            perf::Wait_Or_Exit([document] { return document->audioPlot->Values().size() == 1024; }, 60000,
                               "the waveform after undo or redo");
            // Handles the events still pending, so that a repaint queued by the new values falls
            // inside the measured time.
            QApplication::processEvents();
        });
    }
    const double undo = perf::Median(undoTimes), probe = perf::Median(probeTimes);
    // The goal is a difference and not a ratio: an undo of 0.35 s beside a probe of 0.30 s leaves
    // 0.05 s, within the 0.1 s.
    std::printf("undo to redrawn waveform: %.3f s   probe: %.3f s   undo - probe %.3f s (goal <= 0.1)\n", undo, probe,
                undo - probe);
    // Needed before _exit, which doesn't flush stdio: with the output going to a pipe or a file,
    // the figures would be lost.
    std::fflush(stdout);
    // _exit skips the destructors: the long tracks and their edits go here.
    home.remove();
    ::_exit(0);
}
