// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Speed_And_Tempo.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

// Lays out one slider from 25 to 400 percent, starting at 100, and reads the result back from its
// label. Speed and tempo pass in only a class name and a caption, so a change to the range here
// reaches both.
Rate_Percentage_Dialog::Rate_Percentage_Dialog(const QString& className, const QString& caption)
    : Parameter_Dialog(className)
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Percentage"), caption, 25, 400, 100, Divided_By(1), sliderPercentage, labelPercentage);
}

QString Rate_Percentage_Dialog::Read_And_Check()
{
    f_Percentage = As_Number(labelPercentage->text());
    return {};
}

Window_Speed::Window_Speed()
    : Rate_Percentage_Dialog(QStringLiteral("Window_Speed"), tr("Speed (%)"))
{
}

Window_Tempo::Window_Tempo()
    : Rate_Percentage_Dialog(QStringLiteral("Window_Tempo"), tr("Tempo (%)"))
{
}
