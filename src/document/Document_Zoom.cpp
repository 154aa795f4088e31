// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "views/View_Audio_Wave.h"
#include "views/Zoom_Layout.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// A selection of exactly a fifth of the track, held in single precision, still gives 5.
constexpr double Factor_Slack = 1e-4;
}

void Document::OnMenuZoomToSelection()
{
    const double start = std::min(viewAudioPlot->f_Selection_Start, viewAudioPlot->f_Selection_End);
    const double end = std::max(viewAudioPlot->f_Selection_Start, viewAudioPlot->f_Selection_End);
    const double share = std::min(end, 100.0) - std::max(start, 0.0);
    if (share <= 0) {
        Show_Notice(tr("Select a part of the track to zoom to it."));
        return;
    }
    // The largest whole factor at which the selection still fits the window; beyond the
    // widest possible view a larger one would change nothing.
    const int room = std::max(scrollviewAudioPlot->maximumViewportSize().width(), 1);
    const quint64 widest = std::max<quint64>(QWIDGETSIZE_MAX / quint64(room), 1);
    const double fits = std::floor(100.0 / share + Factor_Slack);
    u_Zoom_Factor = quint64(std::clamp(fits, 1.0, double(widest)));
    Lay_Out_Zoom(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor);
    const double centre = (start + end) / 2 * viewAudioPlot->width() / 100;
    scrollviewAudioPlot->horizontalScrollBar()->setValue(
        int(std::lround(centre - scrollviewAudioPlot->viewport()->width() / 2.0)));
}

void Document::OnMenuFitTrack()
{
    u_Zoom_Factor = 1;
    Lay_Out_Zoom(scrollviewAudioPlot, viewTimePlusAudioPlot, viewTimeRule, viewAudioPlot, u_Zoom_Factor);
}
