// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Parameter_Dialog.h"

class QLineEdit;

// Asks for the volume as a percentage of the current level.
class Window_Amplify : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Amplify();

    quint64 u_Percentage = 0;

    QLineEdit* textPercentage;

protected:
    QString Read_And_Check() override;
};
