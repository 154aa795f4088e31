// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// Asks for the chorus's gains in percent, its delay and depth in milliseconds, its
// decay, its speed in hertz (tenths on the slider) and the shape of its modulation.
class Window_Chorus : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Chorus();

    float f_Gain_In = 0;
    float f_Gain_Out = 0;
    float f_Delay = 0;
    float f_Decay_Factor = 0;
    float f_Depth = 0;
    float f_Speed = 0;
    quint64 u_Modulation = 0;

    QSlider* sliderGainin;
    QLabel* labelGainIn;
    QSlider* sliderGainOut;
    QLabel* labelGainOut;
    QLineEdit* textDelay;
    QLineEdit* textDecayFactor;
    QLineEdit* textDepth;
    QSlider* sliderSpeed;
    QLabel* labelSpeed;
    QComboBox* comboModulation;

protected:
    QString Read_And_Check() override;
};
