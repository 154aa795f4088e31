// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Band_Pass_Reject.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

#include <algorithm>

// Shows two sliders whose labels carry the scaled values, and reads the labels back when asked.
Window_Band_Pass_Reject::Window_Band_Pass_Reject()
    : Parameter_Dialog(QStringLiteral("Window_Band_Pass_Reject"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Frequency"), tr("Frequency (Hz)"), 2000, 2000000, 100000, Divided_By(100),
                sliderFrequency, labelFrequency);
    form.Slider(QStringLiteral("Width"), tr("Width (Hz)"), 1, 500, 50, Multiplied_By(6), sliderWidth, labelWidth);
}

QString Window_Band_Pass_Reject::Read_And_Check()
{
    // Only whole hertz are kept: position 100050 stands for 1000.5 and gives 1000. The max keeps a
    // negative number from wrapping round to a huge unsigned one.
    f_Frequency = quint64(std::max<qint64>(0, As_Integer(labelFrequency->text())));
    f_Width_dB = As_Integer(labelWidth->text());
    return {};
}
