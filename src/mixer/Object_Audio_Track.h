// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <algorithm>
#include <cmath>

// One row of the mixer: an open document's current working file and where it starts
// in the mix.
struct Object_Audio_Track {
    QString s_Name;                    // the source's name, as shown
    QString s_Path;                    // the document's working file
    quint64 u_Whole_Seconds = 0;            // whole seconds
    double f_Length_Seconds = 0;         // seconds, from the file's header
    quint64 u_Start_Seconds = 0;   // whole seconds from the start of the mix
};

// End to end: the next row starts at the first whole second after this one ends.
inline quint64 Start_After(const Object_Audio_Track& track)
{
    return track.u_Start_Seconds + quint64(std::ceil(std::max(track.f_Length_Seconds, 0.0)));
}
