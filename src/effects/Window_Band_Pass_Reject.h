// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for the centre frequency (hundredths of a hertz on the slider) and the width of
// a band-pass or band-reject filter (steps of 6 Hz on the slider).
class Window_Band_Pass_Reject : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Band_Pass_Reject();

    quint64 f_Frequency = 0;
    qint64 f_Width_dB = 0;

    QSlider* sliderFrequency;
    QLabel* labelFrequency;
    QSlider* sliderWidth;
    QLabel* labelWidth;

protected:
    QString Read_And_Check() override;
};
