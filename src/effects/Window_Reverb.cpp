// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Reverb.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

Window_Reverb::Window_Reverb()
    : Parameter_Dialog(QStringLiteral("Window_Reverb"))
{
    Dialog_Form form(Body());
    form.Slider(QStringLiteral("Reverberence"), tr("Reverberance (%)"), 0, 100, 50, sliderReverberence, labelReverberence);
    form.Slider(QStringLiteral("HiFreqDamping"), tr("High-frequency damping (%)"), 0, 100, 50, sliderHiFreqDamping, labelHiFreqDamping);
    form.Slider(QStringLiteral("RoomSize"), tr("Room size (%)"), 0, 100, 100, sliderRoomSize, labelRoomSize);
    form.Slider(QStringLiteral("StereoDepth"), tr("Stereo depth (%)"), 0, 100, 100, sliderStereoDepth, labelStereoDepth);
    form.Slider(QStringLiteral("PreDelay"), tr("Pre-delay (ms)"), 0, 500, 0, sliderPreDelay, labelPreDelay);
    form.Slider(QStringLiteral("WetGain"), tr("Wet gain (dB)"), -10, 10, 0, sliderWetGain, labelWetGain);
    connect(sliderReverberence, &QSlider::valueChanged, this, &Window_Reverb::OnChangeReverberence);
    connect(sliderHiFreqDamping, &QSlider::valueChanged, this, &Window_Reverb::OnChangeHiFreqDamping);
    connect(sliderRoomSize, &QSlider::valueChanged, this, &Window_Reverb::OnChangeRoomSize);
    connect(sliderStereoDepth, &QSlider::valueChanged, this, &Window_Reverb::OnChangeStereoDepth);
    connect(sliderPreDelay, &QSlider::valueChanged, this, &Window_Reverb::OnChangePreDelay);
    connect(sliderWetGain, &QSlider::valueChanged, this, &Window_Reverb::OnChangeWetGain);
    OnChangeReverberence();
    OnChangeHiFreqDamping();
    OnChangeRoomSize();
    OnChangeStereoDepth();
    OnChangePreDelay();
    OnChangeWetGain();
}

void Window_Reverb::OnChangeReverberence()
{
    labelReverberence->setText(QString::number(sliderReverberence->value()));
}

void Window_Reverb::OnChangeHiFreqDamping()
{
    labelHiFreqDamping->setText(QString::number(sliderHiFreqDamping->value()));
}

void Window_Reverb::OnChangeRoomSize()
{
    labelRoomSize->setText(QString::number(sliderRoomSize->value()));
}

void Window_Reverb::OnChangeStereoDepth()
{
    labelStereoDepth->setText(QString::number(sliderStereoDepth->value()));
}

void Window_Reverb::OnChangePreDelay()
{
    labelPreDelay->setText(QString::number(sliderPreDelay->value()));
}

void Window_Reverb::OnChangeWetGain()
{
    labelWetGain->setText(QString::number(sliderWetGain->value()));
}

QString Window_Reverb::Read_And_Check()
{
    f_Reverberence = As_Integer(labelReverberence->text());
    f_HF_Damping = As_Integer(labelHiFreqDamping->text());
    f_Room_Size = As_Integer(labelRoomSize->text());
    f_Stereo_Depth = As_Integer(labelStereoDepth->text());
    f_Pre_Delay = As_Integer(labelPreDelay->text());
    f_Wet_Gain = As_Integer(labelWetGain->text());
    return {};
}
