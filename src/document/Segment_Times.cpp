// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Segment_Times.h"

#include "tools/Time_Text.h"

#include <algorithm>

// Turns the raw ends of a selection and a play position into cut points on the track. The samples
// are put in order and clamped first, and the seconds and texts are then derived from those
// samples alone, so all three forms describe the same places.
Segment_Times Calculate_Segment_Times(qint64 lengthSamples, int rate, qint64 selectionStart, qint64 selectionEnd,
                                      qint64 position)
{
    const qint64 end = std::max<qint64>(lengthSamples, 0);
    const auto onTrack = [end](qint64 sample) { return std::clamp<qint64>(sample, 0, end); };
    // An unknown rate gives 0 seconds instead of a division by zero.
    const auto seconds = [rate](qint64 sample) { return rate > 0 ? float(double(sample) / rate) : 0.0f; };
    Segment_Times s;
    // For a track of 441000 samples, ends given as 500000 and 88200 become 88200 and 441000.
    s.i_StartSelection = onTrack(std::min(selectionStart, selectionEnd));
    s.i_EndSelection = onTrack(std::max(selectionStart, selectionEnd));
    s.i_CurrentPosition = onTrack(position);
    s.f_StartSelection = seconds(s.i_StartSelection);
    s.f_EndSelection = seconds(s.i_EndSelection);
    s.f_CurrentPosition = seconds(s.i_CurrentPosition);
    s.sStart = Time_String_Of_Sample(0, rate);
    s.sStartSelection = Time_String_Of_Sample(s.i_StartSelection, rate);
    s.sEndSelection = Time_String_Of_Sample(s.i_EndSelection, rate);
    s.sCurrentPosition = Time_String_Of_Sample(s.i_CurrentPosition, rate);
    s.sDurationSelection = Time_String_Between_Samples(s.i_StartSelection, s.i_EndSelection, rate);
    s.sDurationLastSegment = Time_String_Between_Samples(s.i_EndSelection, end, rate);
    s.sDurationSegmentAfterStartSelection = Time_String_Between_Samples(s.i_StartSelection, end, rate);
    s.sDurationSegmentAfterCurrentPosition = Time_String_Between_Samples(s.i_CurrentPosition, end, rate);
    return s;
}
