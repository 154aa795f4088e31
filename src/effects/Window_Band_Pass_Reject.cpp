// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Band_Pass_Reject.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

#include <algorithm>

Window_Band_Pass_Reject::Window_Band_Pass_Reject()
    : Parameter_Dialog(QStringLiteral("Window_Band_Pass_Reject"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Frequency"), tr("Frequency (Hz)"), 2000, 2000000, 100000, sliderFrequency, labelFrequency);
    form.Slider(QStringLiteral("Width"), tr("Width (Hz)"), 1, 500, 50, sliderWidth, labelWidth);
    connect(sliderFrequency, &QSlider::valueChanged, this, &Window_Band_Pass_Reject::OnChangeFrequency);
    connect(sliderWidth, &QSlider::valueChanged, this, &Window_Band_Pass_Reject::OnChangeWidth);
    OnChangeFrequency();
    OnChangeWidth();
}

void Window_Band_Pass_Reject::OnChangeFrequency()
{
    labelFrequency->setText(QString::asprintf("%.2f", double(float(sliderFrequency->value()) / 100.0f)));
}

void Window_Band_Pass_Reject::OnChangeWidth()
{
    labelWidth->setText(QString::number(sliderWidth->value() * 6));
}

QString Window_Band_Pass_Reject::Read_And_Check()
{
    f_Frequency = quint64(std::max<qint64>(0, As_Integer(labelFrequency->text())));
    f_Width_dB = As_Integer(labelWidth->text());
    return {};
}
