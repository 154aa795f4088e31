// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Editing_Commands.h"

#include "document/Track_Model.h"
#include "editing/Window_Select_Range.h"

#include <algorithm>

namespace {
constexpr double Step_Seconds = 1;
}  // namespace

void Select_All(Track_Model& track)
{
    if (!track.Is_Loaded())
        return;
    // The end of a selection is the sample after its last one, so the track's length selects
    // everything.
    track.Place().Select_Samples(0, track.Place().Length_Samples());
}

void Select_Range(Track_Model& track)
{
    if (!track.Is_Loaded())
        return track.Show_Notice(QObject::tr("There is no track to select in yet."));
    Track_Place& place = track.Place();
    const auto range = Ask_Dialog<Window_Select_Range>(
        QObject::tr("Select Range"), [](const Window_Select_Range& dialog) { return std::pair{dialog.f_Start, dialog.f_End}; },
        double(place.Length_Seconds()), place.Seconds_Of_Sample(place.Selection_First_Sample()),
        place.Seconds_Of_Sample(place.Selection_Last_Sample()));
    // A cancelled dialog gives no value, and the selection stays as it was.
    if (!range)
        return;
    place.Select_Seconds(range->first, range->second);
}

// Works out the target in seconds, turns it into a sample, and uses that one sample for both the
// selection and the new position.
void Move_Play_Position(Track_Model& track, Position_Step step, bool extend)
{
    if (!track.Is_Loaded())
        return;
    Track_Place& place = track.Place();
    const float from = place.Play_Position_Seconds();
    double to = 0;
    switch (step) {
    case Position_Step::To_Start: to = 0; break;
    case Position_Step::To_End: to = place.Seconds_Of_Sample(place.Length_Samples()); break;
    case Position_Step::Back: to = from - Step_Seconds; break;
    case Position_Step::Forward: to = from + Step_Seconds; break;
    }
    const qint64 moved = place.Sample_At_Seconds(to);
    if (extend) {
        // The end the position leaves stays where it is, to the sample.
        const auto standsOn = [&](qint64 end) { return from == float(place.Seconds_Of_Sample(end)); };
        qint64 anchor = place.Sample_At_Seconds(from);
        if (standsOn(place.Selection_First_Sample()))
            anchor = place.Selection_Last_Sample();
        else if (standsOn(place.Selection_Last_Sample()))
            anchor = place.Selection_First_Sample();
        // The moving end can pass the anchor, so the two are put in order. At 1000 samples a
        // second, with 1000 to 1500 selected and the position on 1500, Back moves to 500 and
        // selects 500 to 1000.
        place.Select_Samples(std::min(anchor, moved), std::max(anchor, moved));
    }
    // Set from the sample, not from the raw seconds, so the next extending step finds the position
    // standing on the selection's end.
    place.Set_Play_Position_Seconds(float(place.Seconds_Of_Sample(moved)), true);
}
