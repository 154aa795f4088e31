// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Tremolo.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

Window_Tremolo::Window_Tremolo()
    : Parameter_Dialog(QStringLiteral("Window_Tremolo"))
{
    Dialog_Form form(Body());
    const auto speed = form.Slider(QStringLiteral("sliderSpeed"), QStringLiteral("labelSpeed"), tr("Speed (Hz)"), 10, 2000, 500);
    sliderSpeed = speed.slider;
    labelSpeed = speed.label;
    const auto depth = form.Slider(QStringLiteral("sliderDepth"), QStringLiteral("labelDepth"), tr("Depth (%)"), 1, 100, 40);
    sliderDepth = depth.slider;
    labelDepth = depth.label;
    connect(sliderSpeed, &QSlider::valueChanged, this, &Window_Tremolo::OnChangeSpeed);
    connect(sliderDepth, &QSlider::valueChanged, this, &Window_Tremolo::OnChangeDepth);
    OnChangeSpeed();
    OnChangeDepth();
}

void Window_Tremolo::OnChangeSpeed()
{
    labelSpeed->setText(QString::asprintf("%.2f", double(float(sliderSpeed->value()) / 100.0f)));
}

void Window_Tremolo::OnChangeDepth()
{
    labelDepth->setText(QString::number(sliderDepth->value()));
}

QString Window_Tremolo::Read_And_Check()
{
    f_Speed = As_Number(labelSpeed->text());
    f_Depth = As_Integer(labelDepth->text());
    return {};
}
