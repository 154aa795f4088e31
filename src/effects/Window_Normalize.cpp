// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Normalize.h"

#include "effects/Dialog_Form.h"

#include <QLineEdit>

// Asks for a peak level in one text field and passes the number on without a range check. The
// default of -1.0 lies 1 dB below full scale.
Window_Normalize::Window_Normalize()
    : Parameter_Dialog(QStringLiteral("Window_Normalize"))
{
    Dialog_Form form(Body());
    textdB = form.Text(QStringLiteral("textdB"), tr("Peak level (dBFS)"), QStringLiteral("-1.0"));
}

QString Window_Normalize::Read_And_Check()
{
    f_dB = As_Number(textdB->text());
    return {};
}
