#include "document/Segment_Times.h"

#include "tools/Time_Text.h"

#include <algorithm>

Segment_Times Calculate_Segment_Times(float length, float selectionStart, float selectionEnd, float position,
                                      float endMargin)
{
    const float D = std::max(length, 0.0f);
    const auto onTrack = [D](float t) { return std::clamp(t, 0.0f, D); };
    Segment_Times s;
    float start = selectionStart * length;
    start = start / 100.0f;
    float end = selectionEnd * length;
    end = end / 100.0f;
    s.f_StartSelection = onTrack(start);
    s.f_EndSelection = std::max(onTrack(end), s.f_StartSelection);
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
