// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Parameter_Dialog.h"
#include "tools/Loudness_Measure.h"

class QComboBox;
class QLineEdit;

// Shows the loudness measured on the track or the selection and asks for the target to
// bring it to: one of the usual targets or a typed one, and the true-peak ceiling.
class Window_Loudness : public Parameter_Dialog {
    Q_OBJECT
public:
    Window_Loudness(const Loudness_Figures& measured, bool ofSelection);

    // The usual targets in the order the list offers them; the list's last entry is a typed value.
    static const QList<double>& Preset_Targets_Lufs();

    Loudness_Target target;

    QComboBox* comboTarget;
    QLineEdit* textTarget;
    QLineEdit* textCeiling;

protected:
    QString Read_And_Check() override;

private:
    void Show_Preset(int index);
};

// A loudness figure as the user reads it, to a tenth, with the locale's decimal separator.
QString Loudness_Number_Text(double value);
