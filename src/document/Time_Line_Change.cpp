// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Time_Line_Change.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// The stretch of the old track that made way, and whether what stood inside it is scaled
// into what replaced it (or goes).
struct Stretch {
    qint64 atSample = 0;
    qint64 removedSamples = 0;
    bool scaledInside = false;
};

// Reduces every kind of change to one stretch of the old track, so that a single rule can move the
// markers.
Stretch Stretch_Of(const Time_Line_Change& change, qint64 oldLength, qint64 newLength)
{
    using Kind = Time_Line_Change::Kind;
    switch (change.kind) {
    case Kind::Removed: return {change.atSample, change.samples, false};
    case Kind::Inserted: return {change.atSample, 0, false};
    case Kind::Replaced: return {change.atSample, change.samples, true};
    case Kind::Scaled: return {0, oldLength, true};
    // What the track lost in length is what went from its start: from 1000 samples down to 700,
    // the first 300 go.
    case Kind::Trimmed_Start: return {0, std::max<qint64>(0, oldLength - newLength), false};
    case Kind::Kept: break;
    }
    return {oldLength, 0, false};
}

std::optional<qint64> Followed_Sample(qint64 sample, const Stretch& stretch, qint64 insertedSamples)
{
    const qint64 end = stretch.atSample + stretch.removedSamples;
    if (sample < stretch.atSample)
        return sample;
    // This has to come before the next test: a marker right at an insertion moves along with the
    // sound after it, while one at the start of a removed stretch stays.
    if (stretch.removedSamples == 0)
        return sample + insertedSamples;
    if (sample == stretch.atSample)
        return sample;
    if (sample >= end)
        return sample + insertedSamples - stretch.removedSamples;
    if (!stretch.scaledInside)
        return std::nullopt;
    // With 200 samples from 100 on replaced by 400, a marker at 150 stands a quarter of the way in
    // and moves to 200.
    const double share = double(sample - stretch.atSample) / double(stretch.removedSamples);
    return stretch.atSample + qint64(std::llround(share * double(insertedSamples)));
}
}  // namespace

Named_Marker_List Follow_Time_Line(const Named_Marker_List& markers, const Time_Line_Change& change,
                                   qint64 oldLengthSamples, qint64 newLengthSamples)
{
    if (change.kind == Time_Line_Change::Kind::Kept) {
        Named_Marker_List kept;
        std::copy_if(markers.begin(), markers.end(), std::back_inserter(kept),
                     [newLengthSamples](const Named_Marker& marker) { return marker.sample <= newLengthSamples; });
        return kept;
    }
    const Stretch stretch = Stretch_Of(change, oldLengthSamples, newLengthSamples);
    // The inserted length follows from the two track lengths: 1000 samples less 200 removed, now
    // 1100 long, means 300 came in.
    const qint64 inserted = std::max<qint64>(0, newLengthSamples - (oldLengthSamples - stretch.removedSamples));
    Named_Marker_List followed;
    for (const Named_Marker& marker : markers) {
        const std::optional<qint64> sample = Followed_Sample(marker.sample, stretch, inserted);
        // Markers whose place is gone or falls outside the new track are dropped; one exactly at
        // its end stays.
        if (sample && *sample >= 0 && *sample <= newLengthSamples)
            followed.push_back({marker.name, *sample});
    }
    return followed;
}
