// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Selection_Commands.h"

#include "document/Document.h"
#include "document/Segment_Times.h"
#include "editing/Window_Select_Range.h"
#include "views/View_Audio_Wave.h"

#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace {
constexpr float Step_Seconds = 1;
// Positions and selection ends closer than this are one place: percent and seconds
// do not convert back and forth exactly.
constexpr float Same_Place_Seconds = 0.0005f;

float Seconds_Of(const View_Audio_Wave& view, float percent)
{
    return percent * view.f_Audio_Length / 100;
}

// Zoomed in, the marker stays in sight.
void Show_Position(Document& d)
{
    View_Audio_Wave& view = *d.viewAudioPlot;
    if (view.f_Audio_Length > 0 && view.f_AudioPlot_Width > 0) {
        const float x = view.f_Audio_Position / view.f_Audio_Length * view.f_AudioPlot_Width;
        d.scrollviewAudioPlot->ensureVisible(int(x), 0, 50, 0);
    }
    view.update();
}
}  // namespace

void Select_All(Document& d)
{
    if (!d.b_Audio_Loaded)
        return;
    d.viewAudioPlot->f_Selection_Start = 0;
    d.viewAudioPlot->f_Selection_End = 100;
    d.viewAudioPlot->update();
}

void Select_Range(Document& d)
{
    if (!d.b_Audio_Loaded)
        return d.Show_Notice(QObject::tr("There is no track to select in yet."));
    View_Audio_Wave& view = *d.viewAudioPlot;
    const auto dialog = Run_Parameter_Dialog<Window_Select_Range>(
        QObject::tr("Select Range"), double(view.f_Audio_Length), double(Seconds_Of(view, view.f_Selection_Start)),
        double(Seconds_Of(view, view.f_Selection_End)));
    if (!dialog->bOK)
        return;
    view.f_Selection_Start = Percent_Of_Cut_Point(view.f_Audio_Length, dialog->f_Start);
    view.f_Selection_End = Percent_Of_Cut_Point(view.f_Audio_Length, dialog->f_End);
    view.update();
}

void Move_Play_Position(Document& d, Position_Step step, bool extend)
{
    if (!d.b_Audio_Loaded)
        return;
    View_Audio_Wave& view = *d.viewAudioPlot;
    const float from = view.f_Audio_Position;
    float to = 0;
    switch (step) {
    case Position_Step::To_Start: to = 0; break;
    case Position_Step::To_End: to = view.f_Audio_Length; break;
    case Position_Step::Back: to = from - Step_Seconds; break;
    case Position_Step::Forward: to = from + Step_Seconds; break;
    }
    to = std::clamp(to, 0.0f, view.f_Audio_Length);
    if (extend) {
        // The end the position leaves stays where it is, to the last digit.
        float anchor = Percent_Of_Cut_Point(view.f_Audio_Length, from);
        if (std::abs(from - Seconds_Of(view, view.f_Selection_Start)) < Same_Place_Seconds)
            anchor = view.f_Selection_End;
        else if (std::abs(from - Seconds_Of(view, view.f_Selection_End)) < Same_Place_Seconds)
            anchor = view.f_Selection_Start;
        const float moved = Percent_Of_Cut_Point(view.f_Audio_Length, to);
        view.f_Selection_Start = std::min(anchor, moved);
        view.f_Selection_End = std::max(anchor, moved);
    }
    view.f_Audio_Position = to;
    Show_Position(d);
}
