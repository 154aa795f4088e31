// SPDX-License-Identifier: GPL-3.0-or-later
// An hour of audio zoomed 64 times: how long the detail for the zoomed width takes to
// read, how long the visible part takes to redraw from it (against redrawing the same
// window unzoomed), and how much the memory grows on the way.
// Run: tarnvale_bench_zoom [minutes] [zoom]
#include "Long_Track_Window.h"
#include "Perf_Kit.h"

#include "app/Document.h"
#include "platform/Waveform_Reader.h"
#include "views/View_Audio_Wave.h"
#include "views/Waveform_Plot.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int Waits_ms = 600000;
constexpr int Redraws = 15;

void Reset_Peak_Memory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The longest drawing of the window's visible part (ruler, waveform view and plot, by
// their own paint code), scrolled to `Redraws` places spread over the track, and the median.
std::pair<double, double> Redraw_Seconds(Document* document)
{
    QScrollBar* bar = document->findChild<QScrollArea*>()->horizontalScrollBar();
    QList<double> times;
    for (int i = 0; i < Redraws; ++i) {
        bar->setValue(bar->maximum() * i / (Redraws - 1));
        QApplication::processEvents();
        const QRect visible(bar->value(), 0, document->findChild<QScrollArea*>()->viewport()->width(),
                            document->findChild<QWidget*>(QStringLiteral("viewTimePlusAudioPlot"))->height());
        QImage image(visible.size(), QImage::Format_ARGB32_Premultiplied);
        times << perf::Seconds_Of([&] { document->findChild<QWidget*>(QStringLiteral("viewTimePlusAudioPlot"))->render(&image, QPoint(), visible); });
    }
    return {perf::Median(times), *std::max_element(times.begin(), times.end())};
}
}  // namespace

int main(int argc, char* argv[])
{
    perf::Long_Track_Window editor(argc, argv);
    const int zoom = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 64;
    Document* document = editor.Window();
    if (!document)
        return 1;
    QApplication::processEvents();
    const auto [unzoomed, unzoomedLongest] = Redraw_Seconds(document);

    const qint64 before_kB = perf::Status_kB("VmRSS:");
    Reset_Peak_Memory();
    const double read = perf::Seconds_Of([&] {
        for (int i = 1; i < zoom; ++i)
            document->findChild<QAction*>(QStringLiteral("menuZoomIn"))->trigger();
        perf::Wait_Or_Exit(
            [document] { return document->findChild<Waveform_Plot*>()->Detail_Values().size() == document->findChild<Waveform_Plot*>()->width(); },
            Waits_ms, "the detail values");
    });
    const auto [zoomed, zoomedLongest] = Redraw_Seconds(document);
    const double growth_MB = (perf::Status_kB("VmHWM:") - before_kB) / 1024.0;

    const QVector<float>& detail = document->findChild<Waveform_Plot*>()->Detail_Values();
    const double loudest = *std::max_element(detail.begin(), detail.end());
    const double alone = perf::Seconds_Of([&] { Read_Waveform_Peaks(document->Track().Current_File(), int(detail.size()), [] { return true; }); });
    std::printf("zoom %dx of %.1f s: %lld values (loudest %.2f) read in %.3f s, the wait for the width to settle included; "
                "the same read alone %.3f s\n",
                zoom, document->Track().Place().Length_Seconds(), static_cast<long long>(detail.size()), loudest, read, alone);
    std::printf("redraw of the visible part: median %.1f ms, longest %.1f ms (goal <= 50); unzoomed median %.1f ms, "
                "longest %.1f ms\n",
                zoomed * 1e3, zoomedLongest * 1e3, unzoomed * 1e3, unzoomedLongest * 1e3);
    std::printf("memory growth %.1f MB (goal <= 50)\n", growth_MB);
    std::printf("SUMMARY|Redraw of the visible part at %dx zoom (longest of %d; detail read in %.2f s; memory growth "
                "%.1f MB, goal <= 50)|%.1f ms|%.1f ms (the same window unzoomed)|%.2f|<= 50 ms\n",
                zoom, Redraws, read, growth_MB, zoomedLongest * 1e3, unzoomedLongest * 1e3,
                zoomedLongest / unzoomedLongest);
    std::fflush(stdout);
    ::_exit(0);
}
