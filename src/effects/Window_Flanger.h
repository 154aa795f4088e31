// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// Asks for the flanger's delay and depth in milliseconds, its regeneration, width and
// phase in percent and its speed in hertz (tenths on the slider).
class Window_Flanger : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Flanger();

    qint64 f_Delay = 0;
    qint64 f_Depth = 0;
    qint64 f_Regen = 0;
    qint64 f_Width = 0;
    float f_Speed = 0;
    qint64 f_Phase = 0;

    QSlider* sliderDelay;
    QLabel* labelDelay;
    QSlider* sliderDepth;
    QLabel* labelDepth;
    QSlider* sliderRegeneration;
    QLabel* labelRegeneration;
    QSlider* sliderWidth;
    QLabel* labelWidth;
    QSlider* sliderSpeed;
    QLabel* labelSpeed;
    QSlider* sliderPhase;
    QLabel* labelPhase;

protected:
    QString Read_And_Check() override;
};
