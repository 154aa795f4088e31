// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_HL_Pass.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

Window_HL_Pass::Window_HL_Pass()
    : Parameter_Dialog(QStringLiteral("Window_HL_Pass"))
{
    Dialog_Form form(Body());
    // sox reads the number as the corner frequency; it must stay above 0 and below half the sample rate.
    form.Slider(QStringLiteral("Rolloff"), tr("Frequency (Hz)"), 1, 3600, 100, Multiplied_By(6), sliderRolloff,
                labelRolloff);
}

QString Window_HL_Pass::Read_And_Check()
{
    f_Rolloff_dB = As_Integer(labelRolloff->text());
    return {};
}
