// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for the tremolo's speed in hertz (hundredths on the slider) and its depth in percent.
class Window_Tremolo : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Tremolo();

    float f_Speed = 0;
    qint64 f_Depth = 0;

    QSlider* sliderSpeed;
    QLabel* labelSpeed;
    QSlider* sliderDepth;
    QLabel* labelDepth;

protected:
    QString Read_And_Check() override;
};
