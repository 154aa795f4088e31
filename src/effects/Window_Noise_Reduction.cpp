// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Noise_Reduction.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QSlider>

Window_Ask_Noise_Selected::Window_Ask_Noise_Selected()
    : Confirmation_Dialog(QStringLiteral("Window_Ask_Noise_Selected"),
                          tr("Does the selection hold only the noise to be removed? Its sound is learned as the "
                             "noise profile, and that noise is then reduced in the whole track."))
{
    setWindowTitle(tr("Noise Reduction"));
}

Window_Noise_Reduction::Window_Noise_Reduction()
    : Parameter_Dialog(QStringLiteral("Window_Noise_Reduction"))
{
    Dialog_Form form(Body());
    // sox takes an amount from 0 to 1.
    form.Slider(QStringLiteral("Level"), tr("Reduction (0 to 1)"), 0, 100, 21, sliderLevel, labelLevel);
    connect(sliderLevel, &QSlider::valueChanged, this, &Window_Noise_Reduction::OnChangeLevel);
    OnChangeLevel();
}

void Window_Noise_Reduction::OnChangeLevel()
{
    labelLevel->setText(QString::asprintf("%.2f", double(float(sliderLevel->value()) / 100.0f)));
}

QString Window_Noise_Reduction::Read_And_Check()
{
    f_Level = As_Number(labelLevel->text());
    return {};
}
