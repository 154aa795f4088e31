// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Parameter_Dialog.h"

class QLineEdit;
class QRadioButton;

// Asks which end of the track loses its silence and how long a sound must last, in
// milliseconds, to count as the start of the audio.
class Window_Silence_Trim : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Silence_Trim();

    quint64 u_Start_End_Or_Entire = 0;   // 1 start, 2 end, 3 both ends
    quint64 u_Miliseconds = 0;

    QRadioButton* radioStart;
    QRadioButton* radioEnd;
    QRadioButton* radioEntire;
    QLineEdit* textDuration;

    void OnRadioStart();
    void OnRadioEnd();
    void OnRadioEntire();

protected:
    QString Read_And_Check() override;
};
