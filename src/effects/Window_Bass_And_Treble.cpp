// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Bass_And_Treble.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

// Offers two gain sliders that start at 0 and reads both gains back from their labels without
// refusing a value.
Window_Bass_And_Treble::Window_Bass_And_Treble()
    : Parameter_Dialog(QStringLiteral("Window_Bass_And_Treble"))
{
    setWindowTitle(tr("Bass and Treble"));
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Bass"), tr("Bass (dB)"), -200, 200, 0, Divided_By(10), sliderBass, labelBass);
    form.Slider(QStringLiteral("Treble"), tr("Treble (dB)"), -200, 200, 0, Divided_By(10), sliderTreble, labelTreble);
}

QString Window_Bass_And_Treble::Read_And_Check()
{
    // The label holds decibels, the slider tenths: position 35 gives 3.5, and -200 gives -20.
    f_Bass = As_Number(labelBass->text());
    f_Treble = As_Number(labelTreble->text());
    return {};
}
