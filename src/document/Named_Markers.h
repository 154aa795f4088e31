// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <vector>

// A place of the track the user named (not the play position's marker), counted in
// samples from the track's start.
struct Named_Marker {
    QString name;
    qint64 sample = 0;

    bool operator==(const Named_Marker&) const = default;
};

// A track's named markers, in the order of their places.
using Named_Marker_List = std::vector<Named_Marker>;

// A place counted in frames at `fromRate`, as the nearest frame at `toRate` (a marker in
// a file of another rate); unchanged when either rate is unknown.
inline qint64 Frame_At_Rate(qint64 frame, int fromRate, int toRate)
{
    return fromRate > 0 && toRate > 0 ? qint64(std::llround(double(frame) * toRate / fromRate)) : frame;
}
