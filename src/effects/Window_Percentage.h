// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for one amount in percent (the strength of the contrast enhancement).
class Window_Percentage : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Percentage();

    quint64 f_Percentage = 0;

    QSlider* sliderPercentage;
    QLabel* labelPercentage;

protected:
    QString Read_And_Check() override;
};
