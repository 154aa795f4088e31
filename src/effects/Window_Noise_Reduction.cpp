// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Noise_Reduction.h"

#include "effects/Dialog_Form.h"

#include <QLabel>

// Provides the two questions of noise reduction: whether the selection is pure noise, and how
// strongly to reduce it. The first is a Confirmation_Dialog and yields no value. The second reads
// its slider's label into f_Level, so the default position of 21 gives 0.21.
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
    form.Slider(QStringLiteral("Level"), tr("Reduction (0 to 1)"), 0, 100, 21, Divided_By(100), sliderLevel, labelLevel);
}

QString Window_Noise_Reduction::Read_And_Check()
{
    // Reading the slider itself would give 21 here instead of 0.21.
    f_Level = As_Number(labelLevel->text());
    return {};
}
