// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Track_Model;

// Measures the loudness of the selection, or of the whole track without one, shows it and
// normalizes it to the target the user chooses in two passes: a measurement, then one gain
// or a true-peak limited normalization. The figures measured on the result are shown
// beside those before, with a warning when the result misses the target.
void OnPopupLoudness(Track_Model& track);
