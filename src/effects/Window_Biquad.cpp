// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Biquad.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

namespace {
// Lets the user set six filter coefficients on integer sliders and reads them back from the labels
// beside them. A slider position is the coefficient times Unit, so the range -2 to 2 becomes
// -20000000 to 20000000, which fits a 32-bit int. Read_And_Check copies the figures into the
// fields and refuses only a zero a0.
constexpr int Unit = 10000000;
}  // namespace

Window_Biquad::Window_Biquad()
    : Parameter_Dialog(QStringLiteral("Window_Biquad"))
{
    Dialog_Form form(Body());
    // Unit is below 2^24, so the float holds it exactly. The fields are filled from the label
    // text, so this formatter also decides which values the dialog delivers.
    const Slider_Text coefficient = Divided_By(float(Unit), 7);
    // The defaults pass the audio through unchanged.
    form.Slider(QStringLiteral("b0"), tr("b0"), -2 * Unit, 2 * Unit, Unit, coefficient, sliderb0, labelb0);
    form.Slider(QStringLiteral("b1"), tr("b1"), -2 * Unit, 2 * Unit, 0, coefficient, sliderb1, labelb1);
    form.Slider(QStringLiteral("b2"), tr("b2"), -2 * Unit, 2 * Unit, 0, coefficient, sliderb2, labelb2);
    form.Slider(QStringLiteral("a0"), tr("a0"), -2 * Unit, 2 * Unit, Unit, coefficient, slidera0, labela0);
    form.Slider(QStringLiteral("a1"), tr("a1"), -2 * Unit, 2 * Unit, 0, coefficient, slidera1, labela1);
    form.Slider(QStringLiteral("a2"), tr("a2"), -2 * Unit, 2 * Unit, 0, coefficient, slidera2, labela2);
}

QString Window_Biquad::Read_And_Check()
{
    f_a0 = As_Number(labela0->text());
    f_a1 = As_Number(labela1->text());
    f_a2 = As_Number(labela2->text());
    f_b0 = As_Number(labelb0->text());
    f_b1 = As_Number(labelb1->text());
    f_b2 = As_Number(labelb2->text());
    // sox accepts a0 = 0 and then writes full-scale noise.
    if (f_a0 == 0)
        return QStringLiteral("The coefficient a0 must not be 0.");
    return {};
}
