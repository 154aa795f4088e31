// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_DCShift.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

// Asks for an offset and a limiter gain on two sliders, whose positions are divided by 100 for the
// labels. Read_And_Check reads the labels, so positions -100 to 100 give a shift of -1 to 1, and
// the limiter's default of 5 gives 0.05.
Window_DCShift::Window_DCShift()
    : Parameter_Dialog(QStringLiteral("Window_DCShift"))
{
    setWindowTitle(tr("DC Shift"));
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Shift"), tr("Shift (of full scale)"), -100, 100, 0, Divided_By(100), sliderShift,
                labelShift);
    form.Slider(QStringLiteral("GainLimiter"), tr("Limiter gain"), 0, 100, 5, Divided_By(100), sliderGainLimiter,
                labelGainLimiter);
}

QString Window_DCShift::Read_And_Check()
{
    f_Shift = As_Number(labelShift->text());
    f_Gain_Limiter = As_Number(labelGainLimiter->text());
    return {};
}
