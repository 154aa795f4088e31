// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/Output_Limits.h"

#include <QString>

// A source WAV that is already a working file of `form`: plain integer PCM of that rate,
// channels and resolution (mono or stereo, the channel mask, if any, the usual one), its
// sizes exactly what the file holds, and read alike by libsndfile and by ffmpeg, whose
// report of it is `report`. Such a source is copied, not converted.
bool Holds_Working_Form(const QString& path, const Working_Form& form, const QString& report);

