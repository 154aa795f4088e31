// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for a DC offset and the gain of the limiter that keeps the shifted signal in range,
// both as fractions of full scale (hundredths on the sliders).
class Window_DCShift : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_DCShift();

    float f_Shift = 0;
    float f_Gain_Limiter = 0;

    QSlider* sliderShift;
    QLabel* labelShift;
    QSlider* sliderGainLimiter;
    QLabel* labelGainLimiter;

protected:
    QString Read_And_Check() override;
};
