// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The cut points of a command: positions in seconds and the time texts that the
// tools receive, derived from the selection (percent), the play position and the
// track's length.
struct Segment_Times {
    float f_StartSelection = 0;
    float f_EndSelection = 0;
    float f_CurrentPosition = 0;
    QString sStart;
    QString sStartSelection;
    QString sEndSelection;
    QString sCurrentPosition;
    QString sDurationSelection;
    QString sDurationLastSegment;
    QString sDurationSegmentAfterStartSelection;
    QString sDurationSegmentAfterCurrentPosition;
};

// Time texts are truncated to hundredths, so a piece that runs to the end of the track
// is asked for this much more: ffmpeg stops at the end of its input, and the track's last
// samples are kept.
inline constexpr float Track_End_Margin = 0.02f;

// length: the track's length in seconds; positions outside the track are brought to
// its nearest end, so no negative or beyond-the-end time reaches a tool.
Segment_Times Calculate_Segment_Times(float length, float selectionStart, float selectionEnd, float position,
                                      float endMargin = Track_End_Margin);

// The selection's percent that puts a cut point at `seconds`, to the millisecond, brought
// onto the track. Cut points fall on hundredths: the percent is the smallest whose cut
// point reaches the typed time's hundredth, which single precision would otherwise miss
// (2.07 s would be cut at 2.06 s).
float Percent_Of_Cut_Point(float length, double seconds);
