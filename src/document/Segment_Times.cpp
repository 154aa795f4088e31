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
    const float toEnd = D + endMargin;
    s.sStart = QStringLiteral("00:00:00.00");
    s.sStartSelection = Time_String(s.f_StartSelection);
    s.sEndSelection = Time_String(s.f_EndSelection);
    s.sCurrentPosition = Time_String(s.f_CurrentPosition);
    s.sDurationSelection = Time_String(s.f_EndSelection - s.f_StartSelection);
    s.sDurationLastSegment = Time_String(toEnd - s.f_EndSelection);
    s.sDurationSegmentAfterStartSelection = Time_String(toEnd - s.f_StartSelection);
    s.sDurationSegmentAfterCurrentPosition = Time_String(toEnd - s.f_CurrentPosition);
    return s;
}
