// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Marker_Commands.h"

#include "document/Track_Model.h"
#include "editing/Window_Rename_Marker.h"

#include <QObject>

#include <algorithm>
#include <set>

namespace {
// Goes from single-precision seconds to a sample, so late in a long track the result can be off by
// a sample or so from where the position was put.
qint64 Play_Position_Sample(const Track_Model& track)
{
    const Track_Place& place = track.Place();
    return place.Sample_At_Seconds(place.Play_Position_Seconds());
}

// The play position is kept in single-precision seconds: a marker counts as before,
// at or after it as the position stands to that marker's sample put there, so a jump
// never lands on the marker it left.
float Seconds_Of(const Track_Model& track, const Named_Marker& marker)
{
    // Narrowed just as Put_Play_Position narrows it, so both sides of a comparison carry the same
    // rounding. Between 256 and 512 seconds neighbouring floats are 1/32768 s apart, about 1.35
    // samples at 44100 Hz; compared in double, a marker could seem to lie just beside a position
    // set on it.
    return float(track.Place().Seconds_Of_Sample(marker.sample));
}

QString Marker_Name(int number)
{
    return QObject::tr("Marker %1").arg(number);
}

// Counts up from 1 until a name is unused, so gaps are filled: with "Marker 1" and "Marker 3"
// present it returns 2. Names are compared in their translated form, and a marker renamed by the
// user frees its number.
int Next_Free_Number(const Named_Marker_List& markers)
{
    std::set<QString> names;
    for (const Named_Marker& marker : markers)
        names.insert(marker.name);
    int number = 1;
    while (names.count(Marker_Name(number)))
        ++number;
    return number;
}

void Show_No_Marker(Track_Model& track)
{
    track.Show_Notice(QObject::tr("There is no marker at or before the play position."));
}

void Put_Play_Position(Track_Model& track, qint64 sample)
{
    Track_Place& place = track.Place();
    place.Set_Play_Position_Seconds(float(place.Seconds_Of_Sample(sample)), true);
}
}  // namespace

void Add_Named_Marker(Track_Model& track)
{
    if (!track.Is_Loaded())
        return;
    // The change is made on a copy and handed over whole, so the track's own list is altered only
    // through the step that records it. The other marker commands do the same.
    Named_Marker_List markers = track.Named_Markers();
    markers.push_back({Marker_Name(Next_Free_Number(markers)), Play_Position_Sample(track)});
    track.Step_Named_Markers(std::move(markers));
}

// Finds the first marker after the position and takes the one before it, which relies on the list
// being in time order. With markers at 1, 2 and 5 s and the position at 2 s, the first later one
// is index 2, so the result is index 1.
std::optional<std::size_t> Marker_At_Or_Before_Play_Position(const Track_Model& track)
{
    const Named_Marker_List& markers = track.Named_Markers();
    const float at = track.Place().Play_Position_Seconds();
    const auto after = std::find_if(markers.begin(), markers.end(),
                                    [&](const Named_Marker& marker) { return Seconds_Of(track, marker) > at; });
    // This also covers an empty list, where begin and end are the same.
    if (after == markers.begin())
        return std::nullopt;
    return std::size_t(after - markers.begin() - 1);
}

void Rename_Named_Marker(Track_Model& track, std::size_t index)
{
    if (index >= track.Named_Markers().size())
        return;
    const std::optional<QString> name = Ask_Dialog<Window_Rename_Marker>(
        QString(), [](const Window_Rename_Marker& dialog) { return dialog.s_Name; }, track.Named_Markers().at(index).name);
    // Cancelling gives no value, and an unchanged name is treated alike, so neither adds a step to
    // the history.
    if (!name || *name == track.Named_Markers().at(index).name)
        return;
    Named_Marker_List markers = track.Named_Markers();
    markers.at(index).name = *name;
    track.Step_Named_Markers(std::move(markers));
}

void Rename_Marker_At_Play_Position(Track_Model& track)
{
    if (const std::optional<std::size_t> index = Marker_At_Or_Before_Play_Position(track))
        return Rename_Named_Marker(track, *index);
    Show_No_Marker(track);
}

void Remove_Named_Marker(Track_Model& track, std::size_t index)
{
    Named_Marker_List markers = track.Named_Markers();
    if (index >= markers.size())
        return;
    markers.erase(markers.begin() + std::ptrdiff_t(index));
    track.Step_Named_Markers(std::move(markers));
}

void Remove_Marker_At_Play_Position(Track_Model& track)
{
    if (const std::optional<std::size_t> index = Marker_At_Or_Before_Play_Position(track))
        return Remove_Named_Marker(track, *index);
    Show_No_Marker(track);
}

void Move_Named_Marker(Track_Model& track, std::size_t index, qint64 sample)
{
    Named_Marker_List markers = track.Named_Markers();
    // The length itself is allowed, so a marker can stand at the very end. On a track of 1000
    // samples a move to 1200 becomes 1000, and if the marker is already there no step is recorded.
    const qint64 onTrack = std::clamp<qint64>(sample, 0, track.Place().Length_Samples());
    if (index >= markers.size() || markers.at(index).sample == onTrack)
        return;
    markers.at(index).sample = onTrack;
    track.Step_Named_Markers(std::move(markers));
}

void Jump_To_Named_Marker(Track_Model& track, Marker_Jump jump)
{
    const Named_Marker_List& markers = track.Named_Markers();
    if (!track.Is_Loaded() || markers.empty())
        return;
    const float at = track.Place().Play_Position_Seconds();
    switch (jump) {
    case Marker_Jump::First: return Put_Play_Position(track, markers.front().sample);
    case Marker_Jump::Last: return Put_Play_Position(track, markers.back().sample);
    case Marker_Jump::Previous: {
        // Searching from the back gives the nearest earlier marker. The comparison is strict, so
        // with markers at 1, 2 and 5 s and the position at 2 s, Previous goes to 1 and Next to 5.
        // Neither wraps round: past the outermost marker the position stays.
        const auto before = std::find_if(markers.rbegin(), markers.rend(),
                                         [&](const Named_Marker& marker) { return Seconds_Of(track, marker) < at; });
        if (before != markers.rend())
            Put_Play_Position(track, before->sample);
        return;
    }
    case Marker_Jump::Next: {
        const auto after = std::find_if(markers.begin(), markers.end(),
                                        [&](const Named_Marker& marker) { return Seconds_Of(track, marker) > at; });
        if (after != markers.end())
            Put_Play_Position(track, after->sample);
        return;
    }
    }
}
