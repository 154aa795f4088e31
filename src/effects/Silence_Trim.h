// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Effect_Application.h"

// The silence effect's words for trimming the start (1), the end (2) or both ends (3);
// the duration is the shortest sound that counts as the audio's start.
Effect_Words Silence_Trim_Words(quint64 startEndOrEntire, quint64 milliseconds);
