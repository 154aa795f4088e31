// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for the six coefficients of a biquad filter (ten-millionths on the sliders).
class Window_Biquad : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Biquad();

    float f_a0 = 0;
    float f_a1 = 0;
    float f_a2 = 0;
    float f_b0 = 0;
    float f_b1 = 0;
    float f_b2 = 0;

    QSlider* sliderb0;
    QLabel* labelb0;
    QSlider* sliderb1;
    QLabel* labelb1;
    QSlider* sliderb2;
    QLabel* labelb2;
    QSlider* slidera0;
    QLabel* labela0;
    QSlider* slidera1;
    QLabel* labela1;
    QSlider* slidera2;
    QLabel* labela2;

protected:
    QString Read_And_Check() override;
};
