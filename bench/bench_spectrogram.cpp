// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrogram of the visible part of an hour of audio: how long View > Spectrogram
// takes to the drawn picture, and the longest pause in the window's repaints meanwhile,
// while the view is asked to repaint every 10 ms (as playback's marker does). The floor
// is one sox run over the same stretch.
// Run: tarnvale_bench_spectrogram [minutes]
#include "Long_Track_Window.h"
#include "Perf_Kit.h"

#include "app/Document.h"
#include "tools/Working_Files.h"
#include "views/Spectrogram_Plot.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int Waits_ms = 600000;
constexpr int Runs = 5;
// Well below the 50 ms goal for a pause, so the asking interval alone cannot make a run miss it.
constexpr int Repaint_Ask_ms = 10;

// The id is the action's object name, and an action of that name must exist below the document,
// since the result is used directly.
void Trigger(Document* document, const char* id)
{
    document->findChild<QAction*>(QLatin1String(id))->trigger();
}
}  // namespace

int main(int argc, char* argv[])
{
    perf::Long_Track_Window editor(argc, argv);
    Document* document = editor.Window();
    if (!document)
        return 1;

    auto* wave = document->findChild<View_Audio_Wave*>();
    auto* plot = document->findChild<Spectrogram_Plot*>();
    QElapsedTimer clock;
    clock.start();
    qint64 lastPaint_ns = 0;
    qint64 longestGap_ns = 0;
    // The gap is the time between two successive paints on one clock: paints at 100, 112 and 190
    // ms give gaps of 12 and 78, and 78 is kept. The first gap of a run counts from the reset
    // before its trigger.
    QObject::connect(wave, &View_Audio_Wave::Drawn, wave, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap_ns = std::max(longestGap_ns, now - lastPaint_ns);
        lastPaint_ns = now;
    });
    // Without steady requests the view could go unpainted simply because nothing changed, and that
    // idle time would count as a pause.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, wave, qOverload<>(&QWidget::update));
    repaint.start(Repaint_Ask_ms);

    QList<double> drawn, answered, gaps;
    for (int run = 0; run < Runs; ++run) {
        // Each run starts from the waveform, so the later trigger is a real change of view; the
        // wait lets the event loop finish the switch before timing starts.
        Trigger(document, "menuViewWaveform");
        QTest::qWait(200);
        bool shown = false;
        QElapsedTimer sinceTrigger;
        // Connected anew in each run because the lambda holds references to this run's locals; it
        // has to be disconnected before they go out of scope.
        const QMetaObject::Connection once = QObject::connect(plot, &Spectrogram_Plot::Picture_Shown, plot, [&] {
            shown = true;
            answered << sinceTrigger.nsecsElapsed() / 1e9;
        });
        // Leaves the switch back to the waveform and the wait after it out of this run's longest
        // gap.
        lastPaint_ns = clock.nsecsElapsed();
        longestGap_ns = 0;
        drawn << perf::Seconds_Of([&] {
            sinceTrigger.start();
            Trigger(document, "menuViewSpectrogram");
            // Also ends when the computing stops without a picture, so a failed run is reported at
            // once and not after the ten-minute limit.
            perf::Wait_Or_Exit([&] { return shown || !plot->Computing(); }, Waits_ms, "the spectrogram");
            if (!shown) {
                std::fprintf(stderr, "benchmark: sox drew no spectrogram\n");
                std::exit(1);
            }
            // Until the view has painted it.
            const qint64 shownAt = clock.nsecsElapsed();
            // Only a paint stamped after the picture arrived counts, as earlier ones showed the
            // view without it.
            perf::Wait_Or_Exit([&] { return lastPaint_ns > shownAt; }, Waits_ms, "the painted spectrogram");
        });
        gaps << longestGap_ns / 1e6;
        QObject::disconnect(once);
    }
    repaint.stop();

    const Spectrogram_Stretch& stretch = plot->Picture_Stretch();
    // Same width and height as the picture of the last run, so both draw equally many pixels.
    const double oneRun = perf::Seconds_Of([&] {
        perf::Run_Quietly(Tools().s_Sox_Path,
                          {stretch.path, QStringLiteral("-n"), QStringLiteral("remix"), QStringLiteral("-"),
                           QStringLiteral("spectrogram"), QStringLiteral("-x"), QString::number(stretch.width),
                           QStringLiteral("-y"), QString::number(plot->Picture().height()), QStringLiteral("-r"),
                           QStringLiteral("-o"), editor.Home().path() + QStringLiteral("/floor.png")});
    });
    const double median = perf::Median(drawn);
    // The worst run is judged here, not the median, so one long pause is enough to show.
    const double gap = *std::max_element(gaps.begin(), gaps.end());
    std::printf("spectrogram of %.1f s shown (%d x %d picture): median %.3f s of %d runs (goal <= 1 s), the "
                "picture answered after %.3f s; one sox run over the stretch %.3f s\n",
                double(stretch.lengthSamples) / stretch.rate, stretch.width, plot->Picture().height(), median, Runs,
                perf::Median(answered), oneRun);
    std::printf("longest pause in repaints meanwhile %.1f ms, median of the runs' longest %.1f ms (goal <= 50 ms)\n",
                gap, perf::Median(gaps));
    std::printf("SUMMARY|Spectrogram of the visible part to the drawn picture (longest repaint pause %.0f ms, goal "
                "<= 50)|%.3f s|%.3f s (one sox run over the stretch)|%.2f|<= 1 s\n",
                gap, median, oneRun, median / oneRun);
    // _exit does not flush stdio, so buffered results would be lost when the output goes to a pipe
    // or file.
    std::fflush(stdout);
    // The hour of audio goes now: the quick exit below skips the destructors.
    editor.Home().remove();
    ::_exit(0);
}
