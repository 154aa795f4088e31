// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Window_Confirmations.h"

class QLabel;
class QSlider;

// Asks the user to confirm that the selection holds only the noise to be removed.
class Window_Ask_Noise_Selected : public Confirmation_Dialog {
public:
    Window_Ask_Noise_Selected();
};

// Asks how strongly the noise is reduced (hundredths on the slider).
class Window_Noise_Reduction : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Noise_Reduction();

    float f_Level = 0;

    QSlider* sliderLevel;
    QLabel* labelLevel;

protected:
    QString Read_And_Check() override;
};
