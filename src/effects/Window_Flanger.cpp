// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Flanger.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

// Sets up the flanger's sliders and reads each value back from its label. Every setting is bounded
// by its slider, so Read_And_Check has nothing to refuse.
Window_Flanger::Window_Flanger()
    : Parameter_Dialog(QStringLiteral("Window_Flanger"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Delay"), tr("Delay (ms)"), 0, 30, 0, Whole_Number, sliderDelay, labelDelay);
    form.Slider(QStringLiteral("Depth"), tr("Depth (ms)"), 0, 10, 2, Whole_Number, sliderDepth, labelDepth);
    form.Slider(QStringLiteral("Regeneration"), tr("Regeneration (%)"), -95, 95, 0, Whole_Number, sliderRegeneration,
                labelRegeneration);
    form.Slider(QStringLiteral("Width"), tr("Width (%)"), 0, 100, 71, Whole_Number, sliderWidth, labelWidth);
    // Positions 1 to 100 stand for 0.1 to 10 Hz, and the default 5 for 0.5 Hz. The speed is thus
    // the one setting here that needs a fraction.
    form.Slider(QStringLiteral("Speed"), tr("Speed (Hz)"), 1, 100, 5, Divided_By(10), sliderSpeed, labelSpeed);
    form.Slider(QStringLiteral("Phase"), tr("Phase (%)"), 0, 100, 25, Whole_Number, sliderPhase, labelPhase);
}

QString Window_Flanger::Read_And_Check()
{
    // The cast drops any fraction, which costs nothing for sliders that move in whole units: a
    // regeneration of -95 stays -95.
    f_Delay = qint64(As_Number(labelDelay->text()));
    f_Depth = qint64(As_Number(labelDepth->text()));
    f_Regen = qint64(As_Number(labelRegeneration->text()));
    f_Width = qint64(As_Number(labelWidth->text()));
    f_Speed = As_Number(labelSpeed->text());
    f_Phase = qint64(As_Number(labelPhase->text()));
    return {};
}
