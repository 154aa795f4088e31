// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Effect_Application.h"

class Track_Model;
class Window_Equalizer;

// The twenty-band equalizer over the whole track.
void OnPopupEqualizerEntireTrack(Track_Model& track);

// Four words per band, all twenty bands: "equalizer", frequency, width, gain.
Effect_Words Equalizer_Words(const Window_Equalizer& dialog);
