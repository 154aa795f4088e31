// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Fade.h"

#include "effects/Dialog_Form.h"

#include <QComboBox>
#include <QLineEdit>

// Asks for a fade's length and shape, then delivers the length as typed and the shape as its
// position in the list. A length of 0 is refused along with negative ones.
Window_Fade::Window_Fade()
    : Parameter_Dialog(QStringLiteral("Window_Fade"))
{
    Dialog_Form form(Body());
    textDurationMS = form.Text(QStringLiteral("textDurationMS"), tr("Duration (ms)"), QStringLiteral("500"));
    comboModulation = form.Combo(tr("Shape"), {tr("Linear"), tr("Quarter sine"), tr("Half sine"), tr("Logarithmic"),
                                              tr("Inverted parabola")});
    comboModulation->setCurrentIndex(0);
}

QString Window_Fade::Read_And_Check()
{
    f_Duration_MS = As_Number(textDurationMS->text());
    // 0 is linear and 4 the inverted parabola, so the order of the entries is part of the result.
    u_Modulation = quint64(qint64(comboModulation->currentIndex()));
    if (f_Duration_MS <= 0)
        return QStringLiteral("Duration invalid.");
    return {};
}
