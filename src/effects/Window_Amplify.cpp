// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Amplify.h"

#include "effects/Dialog_Form.h"

#include <QLineEdit>

Window_Amplify::Window_Amplify()
    : Parameter_Dialog(QStringLiteral("Window_Amplify"))
{
    Dialog_Form form(Body());
    textPercentage = form.Text(QStringLiteral("textPercentage"), tr("Volume (%)"), QStringLiteral("100"));
}

QString Window_Amplify::Read_And_Check()
{
    const qint64 percentage = As_Integer(textPercentage->text());
    // A negative entry would become an enormous factor once read as unsigned.
    if (percentage <= 0)
        return QStringLiteral("Percentage invalid.");
    u_Percentage = quint64(percentage);
    return {};
}
