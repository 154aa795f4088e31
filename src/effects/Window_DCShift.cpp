// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_DCShift.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

Window_DCShift::Window_DCShift()
    : Parameter_Dialog(QStringLiteral("Window_DCShift"))
{
    setWindowTitle(tr("DC Shift"));
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Shift"), tr("Shift (of full scale)"), -100, 100, 0, sliderShift, labelShift);
    form.Slider(QStringLiteral("GainLimiter"), tr("Limiter gain"), 0, 100, 5, sliderGainLimiter, labelGainLimiter);
    connect(sliderShift, &QSlider::valueChanged, this, &Window_DCShift::OnChangeShift);
    connect(sliderGainLimiter, &QSlider::valueChanged, this, &Window_DCShift::OnChangeGainLimiter);
    OnChangeShift();
    OnChangeGainLimiter();
}

void Window_DCShift::OnChangeShift()
{
    labelShift->setText(QString::asprintf("%.2f", double(float(sliderShift->value()) / 100.0f)));
}

void Window_DCShift::OnChangeGainLimiter()
{
    labelGainLimiter->setText(QString::asprintf("%.2f", double(float(sliderGainLimiter->value()) / 100.0f)));
}

QString Window_DCShift::Read_And_Check()
{
    f_Shift = As_Number(labelShift->text());
    f_Gain_Limiter = As_Number(labelGainLimiter->text());
    return {};
}
