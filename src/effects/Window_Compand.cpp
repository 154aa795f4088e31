// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Compand.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

// Offers the compander settings on sliders alone and takes the numbers from the labels, not from
// the slider positions. A label shows the scaled figure, so an attack position of 30 is read as
// 0.3 s. The slider ranges are the only limits, as Read_And_Check refuses nothing.
Window_Compand::Window_Compand()
    : Parameter_Dialog(QStringLiteral("Window_Compand"))
{
    Dialog_Form form(Body());
    const Slider_Text hundredths = Divided_By(100);
    form.Slider(QStringLiteral("Attack"), tr("Attack (s)"), 0, 100, 30, hundredths, sliderAttack, labelAttack);
    // The range of 0 to 200 allows up to 2 s, twice that of the attack and the delay.
    form.Slider(QStringLiteral("Decay"), tr("Decay (s)"), 0, 200, 80, hundredths, sliderDecay, labelDecay);
    form.Slider(QStringLiteral("Gain"), tr("Gain (dB)"), -20, 20, -5, Whole_Number, sliderGain, labelGain);
    form.Slider(QStringLiteral("InitialVolume"), tr("Initial volume (dB)"), -100, 0, -90, Whole_Number,
                sliderInitialVolume, labelInitialVolume);
    form.Slider(QStringLiteral("Delay"), tr("Delay (s)"), 0, 100, 20, hundredths, sliderDelay, labelDelay);
}

QString Window_Compand::Read_And_Check()
{
    f_Attack = As_Number(labelAttack->text());
    f_Decay = As_Number(labelDecay->text());
    f_Gain = As_Integer(labelGain->text());
    f_Initial_Volume = As_Integer(labelInitialVolume->text());
    f_Delay = As_Number(labelDelay->text());
    return {};
}
