// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for a pitch shift; the slider counts hundredths of a semitone, the label shows semitones.
class Window_Pitch : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Pitch();

    float f_Semitones = 0;

    QSlider* sliderSemitones;
    QLabel* labelSemitones;

protected:
    QString Read_And_Check() override;
};
