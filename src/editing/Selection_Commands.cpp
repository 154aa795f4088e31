// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "editing/Window_Select_Range.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Step_Seconds = 1;
// Positions and selection ends closer than this are one place: percent and seconds
// do not convert back and forth exactly.
constexpr float Same_Place_Seconds = 0.0005f;

float Seconds_Of(const Track_Place& place, float percent)
{
    return percent * place.f_Audio_Length / 100;
}
}  // namespace

void Select_All(Track_Model& track)
{
    if (!track.b_Audio_Loaded)
        return;
    track.place.f_Selection_Start = 0;
    track.place.f_Selection_End = 100;
    track.Selection_Changed(false);
}

void Select_Range(Track_Model& track)
{
    if (!track.b_Audio_Loaded)
        return track.Show_Notice(QObject::tr("There is no track to select in yet."));
    Track_Place& place = track.place;
    const auto range = Ask_Dialog<Window_Select_Range>(
        QObject::tr("Select Range"), [](const Window_Select_Range& dialog) { return std::pair{dialog.f_Start, dialog.f_End}; },
        double(place.f_Audio_Length), double(Seconds_Of(place, place.f_Selection_Start)),
        double(Seconds_Of(place, place.f_Selection_End)));
    if (!range)
        return;
    place.f_Selection_Start = Percent_Of_Cut_Point(place.f_Audio_Length, range->first);
    place.f_Selection_End = Percent_Of_Cut_Point(place.f_Audio_Length, range->second);
    track.Selection_Changed(false);
}

void Move_Play_Position(Track_Model& track, Position_Step step, bool extend)
{
    if (!track.b_Audio_Loaded)
        return;
    Track_Place& place = track.place;
    const float from = place.f_Audio_Position;
    float to = 0;
    switch (step) {
    case Position_Step::To_Start: to = 0; break;
    case Position_Step::To_End: to = place.f_Audio_Length; break;
    case Position_Step::Back: to = from - Step_Seconds; break;
    case Position_Step::Forward: to = from + Step_Seconds; break;
    }
    to = std::clamp(to, 0.0f, place.f_Audio_Length);
    if (extend) {
        // The end the position leaves stays where it is, to the last digit.
        float anchor = Percent_Of_Cut_Point(place.f_Audio_Length, from);
        if (std::abs(from - Seconds_Of(place, place.f_Selection_Start)) < Same_Place_Seconds)
            anchor = place.f_Selection_End;
        else if (std::abs(from - Seconds_Of(place, place.f_Selection_End)) < Same_Place_Seconds)
            anchor = place.f_Selection_Start;
        const float moved = Percent_Of_Cut_Point(place.f_Audio_Length, to);
        place.f_Selection_Start = std::min(anchor, moved);
        place.f_Selection_End = std::max(anchor, moved);
    }
    place.f_Audio_Position = to;
    track.Selection_Changed(true);
}
