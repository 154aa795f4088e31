// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Parameter_Dialog.h"

class QLineEdit;

// Asks for the length of silence to insert, in milliseconds. A cancelled run reports
// a length of 0.
class Window_Silence_Insert : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Silence_Insert();

    quint64 u_Length_In_MS = 1000;

    QLineEdit* textLengthInMS;

    void done(int result) override;

protected:
    QString Read_And_Check() override;
};
