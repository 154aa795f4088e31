// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLabel;
class QLineEdit;
class QSlider;

// Asks where a pitch bend starts and how long it lasts, in milliseconds, and by how many cents it bends.
class Window_Bend : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Bend();

    quint64 f_Start = 0;
    qint64 f_Cents = 0;
    quint64 f_Duration = 0;

    QLineEdit* textStart;
    QLineEdit* textDuration;
    QSlider* sliderCents;
    QLabel* labelCents;

protected:
    QString Read_And_Check() override;
};
