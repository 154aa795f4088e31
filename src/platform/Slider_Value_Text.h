// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QSlider;

// The slider tells assistive technology the value its label shows ("5.00 Hz"), not its
// position (500), so that a screen reader says what the dialog shows.
void Report_Value_Of(QSlider& slider, QLabel& label);
