// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Echo.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

Window_Echo::Window_Echo()
    : Parameter_Dialog(QStringLiteral("Window_Echo"))
{
    Dialog_Form form(Body());
    const auto in = form.Slider(QStringLiteral("sliderGainIn"), QStringLiteral("labelGainIn"), tr("Gain in (%)"), 1, 100, 80);
    sliderGainIn = in.slider;
    labelGainIn = in.label;
    const auto out =
        form.Slider(QStringLiteral("sliderGainOut"), QStringLiteral("labelGainOut"), tr("Gain out (%)"), 1, 100, 90);
    sliderGainOut = out.slider;
    labelGainOut = out.label;
    textDelayMS = form.Text(QStringLiteral("textDelayMS"), tr("Delay (ms)"), QStringLiteral("1000"));
    textDecayFactor = form.Text(QStringLiteral("textDecayFactor"), tr("Decay factor (0 to 1)"), QStringLiteral("0.5"));
    connect(sliderGainIn, &QSlider::valueChanged, this, &Window_Echo::OnChangeGainIn);
    connect(sliderGainOut, &QSlider::valueChanged, this, &Window_Echo::OnChangeGainOut);
    OnChangeGainIn();
    OnChangeGainOut();
}

void Window_Echo::OnChangeGainIn()
{
    labelGainIn->setText(QString::number(sliderGainIn->value()));
}

void Window_Echo::OnChangeGainOut()
{
    labelGainOut->setText(QString::number(sliderGainOut->value()));
}

QString Window_Echo::Read_And_Check()
{
    f_Gain_In = float(sliderGainIn->value());
    f_Gain_Out = float(sliderGainOut->value());
    f_Delay_MS = As_Number(textDelayMS->text());
    f_Decay_Factor = As_Number(textDecayFactor->text());
    if (f_Decay_Factor == 0)
        return QStringLiteral("Decay factor invalid.");
    if (f_Delay_MS < 0)
        return QStringLiteral("Delay invalid.");
    return {};
}
