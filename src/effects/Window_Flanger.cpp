// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Flanger.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

Window_Flanger::Window_Flanger()
    : Parameter_Dialog(QStringLiteral("Window_Flanger"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Delay"), tr("Delay (ms)"), 0, 30, 0, sliderDelay, labelDelay);
    form.Slider(QStringLiteral("Depth"), tr("Depth (ms)"), 0, 10, 2, sliderDepth, labelDepth);
    form.Slider(QStringLiteral("Regeneration"), tr("Regeneration (%)"), -95, 95, 0, sliderRegeneration, labelRegeneration);
    form.Slider(QStringLiteral("Width"), tr("Width (%)"), 0, 100, 71, sliderWidth, labelWidth);
    form.Slider(QStringLiteral("Speed"), tr("Speed (Hz)"), 1, 100, 5, sliderSpeed, labelSpeed);
    form.Slider(QStringLiteral("Phase"), tr("Phase (%)"), 0, 100, 25, sliderPhase, labelPhase);
    connect(sliderDelay, &QSlider::valueChanged, this, &Window_Flanger::OnChangeDelay);
    connect(sliderDepth, &QSlider::valueChanged, this, &Window_Flanger::OnChangeDepth);
    connect(sliderRegeneration, &QSlider::valueChanged, this, &Window_Flanger::OnChangeRegeneration);
    connect(sliderWidth, &QSlider::valueChanged, this, &Window_Flanger::OnChangeWidth);
    connect(sliderSpeed, &QSlider::valueChanged, this, &Window_Flanger::OnChangeSpeed);
    connect(sliderPhase, &QSlider::valueChanged, this, &Window_Flanger::OnChangePhase);
    OnChangeDelay();
    OnChangeDepth();
    OnChangeRegeneration();
    OnChangeWidth();
    OnChangeSpeed();
    OnChangePhase();
}

void Window_Flanger::OnChangeDelay()
{
    labelDelay->setText(QString::number(sliderDelay->value()));
}

void Window_Flanger::OnChangeDepth()
{
    labelDepth->setText(QString::number(sliderDepth->value()));
}

void Window_Flanger::OnChangeRegeneration()
{
    labelRegeneration->setText(QString::number(sliderRegeneration->value()));
}

void Window_Flanger::OnChangeWidth()
{
    labelWidth->setText(QString::number(sliderWidth->value()));
}

void Window_Flanger::OnChangeSpeed()
{
    labelSpeed->setText(QString::asprintf("%.2f", double(float(sliderSpeed->value()) / 10.0f)));
}

void Window_Flanger::OnChangePhase()
{
    labelPhase->setText(QString::number(sliderPhase->value()));
}

QString Window_Flanger::Read_And_Check()
{
    f_Delay = qint64(As_Number(labelDelay->text()));
    f_Depth = qint64(As_Number(labelDepth->text()));
    f_Regen = qint64(As_Number(labelRegeneration->text()));
    f_Width = qint64(As_Number(labelWidth->text()));
    f_Speed = As_Number(labelSpeed->text());
    f_Phase = qint64(As_Number(labelPhase->text()));
    return {};
}
