// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// Asks for the phaser's gains in percent, its speed in millihertz, its delay in
// microseconds, its decay and the shape of its modulation.
class Window_Phaser : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Phaser();

    float f_Gain_In = 0;
    float f_Gain_Out = 0;
    float f_Speed = 0;
    float f_Delay = 0;
    float f_Decay_Factor = 0;
    quint64 u_Modulation = 0;

    QSlider* sliderGainin;
    QLabel* labelGainIn;
    QSlider* sliderGainOut;
    QLabel* labelGainOut;
    QLineEdit* textSpeed;
    QLineEdit* textDelay;
    QLineEdit* textDecayFactor;
    QComboBox* comboModulation;

protected:
    QString Read_And_Check() override;
};
