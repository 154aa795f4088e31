// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Tremolo.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

// The speed slider runs from 10 to 2000 hundredths, that is 0.1 to 20 Hz. Both results come from
// the label text, so speed is read already divided: position 500 gives 5.
Window_Tremolo::Window_Tremolo()
    : Parameter_Dialog(QStringLiteral("Window_Tremolo"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Speed"), tr("Speed (Hz)"), 10, 2000, 500, Divided_By(100), sliderSpeed, labelSpeed);
    form.Slider(QStringLiteral("Depth"), tr("Depth (%)"), 1, 100, 40, Whole_Number, sliderDepth, labelDepth);
}

QString Window_Tremolo::Read_And_Check()
{
    f_Speed = As_Number(labelSpeed->text());
    f_Depth = As_Integer(labelDepth->text());
    return {};
}
