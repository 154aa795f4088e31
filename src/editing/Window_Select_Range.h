// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Parameter_Dialog.h"

class QLineEdit;

// Asks for the selection's start and end, in seconds or as m:ss.mmm / h:mm:ss.mmm. An
// end beyond the track is brought to the track's end.
class Window_Select_Range : public Parameter_Dialog {
    Q_OBJECT
public:
    // Times in seconds: the track's length and the selection the fields start with.
    Window_Select_Range(double trackLength, double selectionStart, double selectionEnd);

    double f_Start = 0;
    double f_End = 0;

    QLineEdit* textStart;
    QLineEdit* textEnd;

protected:
    QString Read_And_Check() override;

private:
    double m_Track_Length;
};
