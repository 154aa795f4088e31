// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for the compander's attack, decay and delay in seconds (hundredths on the
// sliders), its gain in decibels and its initial volume in dB.
class Window_Compand : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Compand();

    float f_Attack = 0;
    float f_Decay = 0;
    qint64 f_Gain = 0;
    qint64 f_Initial_Volume = 0;
    float f_Delay = 0;

    QSlider* sliderAttack;
    QLabel* labelAttack;
    QSlider* sliderDecay;
    QLabel* labelDecay;
    QSlider* sliderGain;
    QLabel* labelGain;
    QSlider* sliderInitialVolume;
    QLabel* labelInitialVolume;
    QSlider* sliderDelay;
    QLabel* labelDelay;

protected:
    QString Read_And_Check() override;
};
