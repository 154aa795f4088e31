// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLineEdit;

// Asks for the peak level that the loudest sample is brought to.
class Window_Normalize : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Normalize();

    float f_dB = 0;

    QLineEdit* textdB;

protected:
    QString Read_And_Check() override;
};
