// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Percentage.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

#include <algorithm>

// Asks for a percentage on one slider and delivers it as an unsigned number read from the label.
Window_Percentage::Window_Percentage()
    : Parameter_Dialog(QStringLiteral("Window_Percentage"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Percentage"), tr("Amount (%)"), 0, 100, 75, Whole_Number, sliderPercentage,
                labelPercentage);
}

QString Window_Percentage::Read_And_Check()
{
    // Clamping comes before the cast, since -1 would otherwise become 18446744073709551615.
    f_Percentage = quint64(std::max<qint64>(0, As_Integer(labelPercentage->text())));
    return {};
}
