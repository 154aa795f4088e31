// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for the corner frequency of a high-pass or low-pass filter, in steps of 6 Hz on the slider.
class Window_HL_Pass : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_HL_Pass();

    qint64 f_Rolloff_dB = 0;

    QSlider* sliderRolloff;
    QLabel* labelRolloff;

protected:
    QString Read_And_Check() override;
};
