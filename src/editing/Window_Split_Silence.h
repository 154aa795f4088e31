// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Parameter_Dialog.h"

class QLabel;
class QLineEdit;
class QSlider;

// Asks how a track is split on silence: how long a sound must last to be a part, the
// silence that ends one, and the level in percent below which audio counts as silence.
class Window_Split_Silence : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Split_Silence();

    float f_Minimum_Seconds = 0;
    float f_Maximum_Seconds = 0;
    quint64 u_Threshold_Percent = 0;

    QLineEdit* textMinimum = nullptr;
    QLineEdit* textMaximum = nullptr;
    QSlider* sliderThreshold = nullptr;
    QLabel* labelThreshold = nullptr;

    void OnChangeThreshold();

protected:
    QString Read_And_Check() override;
};
