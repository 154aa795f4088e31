// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QLineEdit;
class QSlider;

// Asks for the gains in percent, the delay in milliseconds and the decay of one echo.
class Window_Echo : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Echo();

    float f_Gain_In = 0;
    float f_Gain_Out = 0;
    float f_Delay_MS = 0;
    float f_Decay_Factor = 0;

    QSlider* sliderGainIn;
    QLabel* labelGainIn;
    QSlider* sliderGainOut;
    QLabel* labelGainOut;
    QLineEdit* textDelayMS;
    QLineEdit* textDecayFactor;

protected:
    QString Read_And_Check() override;
};
