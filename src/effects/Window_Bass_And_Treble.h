// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for the gains of the low and the high shelf, in tenths of a decibel on the sliders.
class Window_Bass_And_Treble : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Bass_And_Treble();

    float f_Bass = 0;
    float f_Treble = 0;

    QSlider* sliderBass;
    QLabel* labelBass;
    QSlider* sliderTreble;
    QLabel* labelTreble;

protected:
    QString Read_And_Check() override;
};
