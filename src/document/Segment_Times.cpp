// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Segment_Times.h"

#include "tools/Time_Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A selection end as Calculate_Segment_Times turns it into a time, step by step.
float Cut_Point(float length, float percent)
{
    float point = percent * length;
    point = point / 100.0f;
    return point;
}

// Each nudge moves the cut point by less than a microsecond: far fewer than this
// reach the next hundredth.
constexpr int Most_Nudges = 64;
}  // namespace

float Percent_Of_Cut_Point(float length, double seconds)
{
    if (!(length > 0))
        return 0;
    const double ms = std::round(std::clamp(seconds, 0.0, double(length)) * 1000);
    if (ms >= std::round(double(length) * 1000))
        return 100;
    const std::int64_t hundredths = std::int64_t(ms) / 10;
    float percent = float(ms / 10 / double(length));
    for (int i = 0; i < Most_Nudges && percent < 100 &&
                    Hundredths_Of_Time_String(Time_String(Cut_Point(length, percent))) < hundredths;
         ++i)
        percent = std::nextafter(percent, std::numeric_limits<float>::infinity());
    return std::min(percent, 100.0f);
}

Segment_Times Calculate_Segment_Times(float length, float selectionStart, float selectionEnd, float position,
                                      float endMargin)
{
    const float D = std::max(length, 0.0f);
    const auto onTrack = [D](float t) { return std::clamp(t, 0.0f, D); };
    Segment_Times s;
    s.f_StartSelection = onTrack(Cut_Point(length, selectionStart));
    s.f_EndSelection = std::max(onTrack(Cut_Point(length, selectionEnd)), s.f_StartSelection);
    s.f_CurrentPosition = onTrack(position);
    s.sStart = QStringLiteral("00:00:00.00");
    s.sStartSelection = Time_String(s.f_StartSelection);
    s.sEndSelection = Time_String(s.f_EndSelection);
    s.sCurrentPosition = Time_String(s.f_CurrentPosition);
    // Each length runs between two texts the tools receive, so a piece ends exactly where
    // its neighbour starts and no hundredth falls between them.
    const QString toEnd = Time_String(D + endMargin);
    const auto between = [](const QString& from, const QString& to) {
        return Time_String_Of_Hundredths(Hundredths_Of_Time_String(to) - Hundredths_Of_Time_String(from));
    };
    s.sDurationSelection = between(s.sStartSelection, s.sEndSelection);
    s.sDurationLastSegment = between(s.sEndSelection, toEnd);
    s.sDurationSegmentAfterStartSelection = between(s.sStartSelection, toEnd);
    s.sDurationSegmentAfterCurrentPosition = between(s.sCurrentPosition, toEnd);
    return s;
}
