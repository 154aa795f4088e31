// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Effect_Application.h"

class Window_Equalizer;

// Four words per band, all twenty bands: "equalizer", frequency, width, gain.
Effect_Words Equalizer_Words(const Window_Equalizer& dialog);
