// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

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
