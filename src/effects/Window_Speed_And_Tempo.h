// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QSlider;

// The layout that speed and tempo share: one percentage of the original rate.
class Rate_Percentage_Dialog : public Parameter_Dialog {
    Q_OBJECT
public:
    Rate_Percentage_Dialog(const QString& className, const QString& caption);

    float f_Percentage = 0;

    QSlider* sliderPercentage;
    QLabel* labelPercentage;

protected:
    QString Read_And_Check() override;
};

// Speed changes pitch and tempo together.
class Window_Speed : public Rate_Percentage_Dialog {
public:
    Window_Speed();
};

// Tempo changes the tempo and keeps the pitch.
class Window_Tempo : public Rate_Percentage_Dialog {
public:
    Window_Tempo();
};
