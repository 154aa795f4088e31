// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The cut points of a command: the samples where the selection starts and ends and
// where the play position stands, their times in seconds, and the time texts that the
// tools receive. Every text lands on its sample, and every length is the distance
// between two of them, so pieces that border each other meet sample for sample.
struct Segment_Times {
    qint64 i_StartSelection = 0;   // samples
    qint64 i_EndSelection = 0;
    qint64 i_CurrentPosition = 0;
    float f_StartSelection = 0;    // seconds of those samples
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

// lengthSamples: the track's length at `rate`. The selection's ends may come in either
// order; every point outside the track is brought to its nearest end.
Segment_Times Calculate_Segment_Times(qint64 lengthSamples, int rate, qint64 selectionStart, qint64 selectionEnd,
                                      qint64 position);
