// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Pitch.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

Window_Pitch::Window_Pitch()
    : Parameter_Dialog(QStringLiteral("Window_Pitch"))
{
    Dialog_Form form(Body());
    const auto row = form.Slider(QStringLiteral("sliderSemitones"), QStringLiteral("labelSemitones"),
                                 tr("Pitch (semitones)"), -1200, 1200, 0);
    sliderSemitones = row.slider;
    labelSemitones = row.label;
    connect(sliderSemitones, &QSlider::valueChanged, this, &Window_Pitch::OnChangeSemitones);
    OnChangeSemitones();
}

void Window_Pitch::OnChangeSemitones()
{
    labelSemitones->setText(QString::asprintf("%.02f", double(float(sliderSemitones->value()) / 100.0f)));
}

QString Window_Pitch::Read_And_Check()
{
    f_Semitones = float(sliderSemitones->value());
    return {};
}
