// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QComboBox;
class QLineEdit;

// Asks for the length of a fade in milliseconds and its shape; shared by fade-in and fade-out.
class Window_Fade : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Fade();

    float f_Duration_MS = 0;
    quint64 u_Modulation = 0;

    QLineEdit* textDurationMS;
    QComboBox* comboModulation;

protected:
    QString Read_And_Check() override;
};
