// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Compand.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

namespace {
QString Hundredths(const QSlider* slider)
{
    return QString::asprintf("%.2f", double(float(slider->value()) / 100.0f));
}
}  // namespace

Window_Compand::Window_Compand()
    : Parameter_Dialog(QStringLiteral("Window_Compand"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Attack"), tr("Attack (s)"), 0, 100, 30, sliderAttack, labelAttack);
    form.Slider(QStringLiteral("Decay"), tr("Decay (s)"), 0, 200, 80, sliderDecay, labelDecay);
    form.Slider(QStringLiteral("Gain"), tr("Gain (dB)"), -20, 20, -5, sliderGain, labelGain);
    form.Slider(QStringLiteral("InitialVolume"), tr("Initial volume (dB)"), -100, 0, -90, sliderInitialVolume, labelInitialVolume);
    form.Slider(QStringLiteral("Delay"), tr("Delay (s)"), 0, 100, 20, sliderDelay, labelDelay);
    connect(sliderAttack, &QSlider::valueChanged, this, &Window_Compand::OnChangeAttack);
    connect(sliderDecay, &QSlider::valueChanged, this, &Window_Compand::OnChangeDecay);
    connect(sliderGain, &QSlider::valueChanged, this, &Window_Compand::OnChangeGain);
    connect(sliderInitialVolume, &QSlider::valueChanged, this, &Window_Compand::OnChangeInitialVolume);
    connect(sliderDelay, &QSlider::valueChanged, this, &Window_Compand::OnChangeDelay);
    OnChangeAttack();
    OnChangeDecay();
    OnChangeGain();
    OnChangeInitialVolume();
    OnChangeDelay();
}

void Window_Compand::OnChangeAttack()
{
    labelAttack->setText(Hundredths(sliderAttack));
}

void Window_Compand::OnChangeDecay()
{
    labelDecay->setText(Hundredths(sliderDecay));
}

void Window_Compand::OnChangeGain()
{
    labelGain->setText(QString::number(sliderGain->value()));
}

void Window_Compand::OnChangeInitialVolume()
{
    labelInitialVolume->setText(QString::number(sliderInitialVolume->value()));
}

void Window_Compand::OnChangeDelay()
{
    labelDelay->setText(Hundredths(sliderDelay));
}

QString Window_Compand::Read_And_Check()
{
    f_Attack = As_Number(labelAttack->text());
    f_Decay = As_Number(labelDecay->text());
    f_Gain = As_Integer(labelGain->text());
    f_Initial_Volume = As_Integer(labelInitialVolume->text());
    f_Delay = As_Number(labelDelay->text());
    return {};
}
