// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Named_Markers.h"

#include <QtGlobal>

// How a committed edit changed the track's time line, so that what stands on it (the
// named markers) follows the audio. Each change names where it happened in samples of
// the old track; what came in its place is what the new length says.
struct Time_Line_Change {
    enum class Kind {
        Kept,            // every sample stays where it was (a longer mix, a tail)
        Removed,         // a stretch went: what stood inside it goes too
        Inserted,        // audio came in at a point: what stood there or after moves on
        Replaced,        // a stretch was processed into one of another length: scaled into it
        Scaled,          // the whole track, sped up or slowed down
        Trimmed_Start,   // the start lost what the lengths differ by
    };
    Kind kind = Kind::Kept;
    qint64 atSample = 0;
    qint64 samples = 0;

    static Time_Line_Change Kept() { return {}; }
    static Time_Line_Change Removed(qint64 atSample, qint64 samples) { return {Kind::Removed, atSample, samples}; }
    static Time_Line_Change Inserted(qint64 atSample) { return {Kind::Inserted, atSample, 0}; }
    static Time_Line_Change Replaced(qint64 atSample, qint64 samples) { return {Kind::Replaced, atSample, samples}; }
    static Time_Line_Change Scaled() { return {Kind::Scaled, 0, 0}; }
    static Time_Line_Change Trimmed_Start() { return {Kind::Trimmed_Start, 0, 0}; }
};

// The markers as they stand after `change` made a track of `oldLengthSamples` one of
// `newLengthSamples`: those beyond the new end go, the rest stay in order.
Named_Marker_List Follow_Time_Line(const Named_Marker_List& markers, const Time_Line_Change& change,
                                   qint64 oldLengthSamples, qint64 newLengthSamples);
