// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Echo.h"

#include "effects/Dialog_Form.h"

#include <QLineEdit>
#include <QSlider>

// Asks for the settings of a single echo and checks the two typed ones. The gains are taken from
// the sliders, whose range already keeps them between 1 and 100.
Window_Echo::Window_Echo()
    : Parameter_Dialog(QStringLiteral("Window_Echo"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("GainIn"), tr("Gain in (%)"), 1, 100, 80, Whole_Number, sliderGainIn, labelGainIn);
    form.Slider(QStringLiteral("GainOut"), tr("Gain out (%)"), 1, 100, 90, Whole_Number, sliderGainOut, labelGainOut);
    textDelayMS = form.Text(QStringLiteral("textDelayMS"), tr("Delay (ms)"), QStringLiteral("1000"));
    textDecayFactor = form.Text(QStringLiteral("textDecayFactor"), tr("Decay factor (0 to 1)"), QStringLiteral("0.5"));
}

QString Window_Echo::Read_And_Check()
{
    f_Gain_In = float(sliderGainIn->value());
    f_Gain_Out = float(sliderGainOut->value());
    f_Delay_MS = As_Number(textDelayMS->text());
    f_Decay_Factor = As_Number(textDecayFactor->text());
    // The fields are filled before the checks, so after a message they hold the refused values. A
    // factor of 0 would multiply the echo down to silence.
    if (f_Decay_Factor == 0)
        return QStringLiteral("Decay factor invalid.");
    if (f_Delay_MS < 0)
        return QStringLiteral("Delay invalid.");
    return {};
}
