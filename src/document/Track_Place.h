// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a track stands: its length, the play position and the selection. The track
// model owns it; the waveform view shows and drags the same values.
struct Track_Place {
    float f_Audio_Length = 0;      // seconds, with the fraction
    float f_Audio_Position = 0;    // seconds
    float f_Selection_Start = 0;   // percent of the track
    float f_Selection_End = 0;
};
