// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Pitch.h"

#include "effects/Dialog_Form.h"

#include <QSlider>

// Offers a shift of up to 1200 hundredths of a semitone either way and hands over the slider's raw
// count, so 150 stands for 1.5 semitones.
Window_Pitch::Window_Pitch()
    : Parameter_Dialog(QStringLiteral("Window_Pitch"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Semitones"), tr("Pitch (semitones)"), -1200, 1200, 0, Divided_By(100), sliderSemitones,
                labelSemitones);
}

QString Window_Pitch::Read_And_Check()
{
    f_Semitones = float(sliderSemitones->value());
    return {};
}
