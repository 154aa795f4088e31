// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Bass_And_Treble.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

Window_Bass_And_Treble::Window_Bass_And_Treble()
    : Parameter_Dialog(QStringLiteral("Window_Bass_And_Treble"))
{
    setWindowTitle(tr("Bass and Treble"));
    Dialog_Form form(Body());
    const auto bass = form.Slider(QStringLiteral("sliderBass"), QStringLiteral("labelBass"), tr("Bass (dB)"), -200, 200, 0);
    sliderBass = bass.slider;
    labelBass = bass.label;
    const auto treble =
        form.Slider(QStringLiteral("sliderTreble"), QStringLiteral("labelTreble"), tr("Treble (dB)"), -200, 200, 0);
    sliderTreble = treble.slider;
    labelTreble = treble.label;
    connect(sliderBass, &QSlider::valueChanged, this, &Window_Bass_And_Treble::OnSliderChangeBass);
    connect(sliderTreble, &QSlider::valueChanged, this, &Window_Bass_And_Treble::OnSliderChangeTreble);
    OnSliderChangeBass();
    OnSliderChangeTreble();
}

void Window_Bass_And_Treble::OnSliderChangeBass()
{
    labelBass->setText(QString::asprintf("%.02f", double(float(sliderBass->value()) / 10.0f)));
}

void Window_Bass_And_Treble::OnSliderChangeTreble()
{
    labelTreble->setText(QString::asprintf("%.02f", double(float(sliderTreble->value()) / 10.0f)));
}

QString Window_Bass_And_Treble::Read_And_Check()
{
    f_Bass = As_Number(labelBass->text());
    f_Treble = As_Number(labelTreble->text());
    return {};
}
