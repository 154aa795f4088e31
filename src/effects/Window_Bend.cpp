// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Window_Bend.h"

#include "effects/Dialog_Form.h"

#include <QLabel>
#include <QLineEdit>

// Builds the dialog for a pitch bend and turns its entries into numbers. The constructor creates
// two text fields and a slider with a label, and Read_And_Check later reads the text of those same
// widgets. It returns an empty string when the values pass and a message when one is refused.
Window_Bend::Window_Bend()
    : Parameter_Dialog(QStringLiteral("Window_Bend"))
{
    Dialog_Form form(Body());
    textStart = form.Text(QStringLiteral("textStart"), tr("Start (ms)"), QStringLiteral("1000"));
    textDuration = form.Text(QStringLiteral("textDuration"), tr("Duration (ms)"), QStringLiteral("2000"));
    form.Slider(QStringLiteral("Cents"), tr("Bend (cents)"), -1200, 1200, 300, Whole_Number, sliderCents, labelCents);
}

QString Window_Bend::Read_And_Check()
{
    const qint64 start = As_Integer(textStart->text());
    f_Cents = As_Integer(labelCents->text());
    const qint64 duration = As_Integer(textDuration->text());
    // Negative times would wrap to enormous unsigned ones; sox refuses a bend of 0 cents.
    if (duration <= 0)
        return QStringLiteral("Duration invalid.");
    if (start < 0)
        return QStringLiteral("Start invalid.");
    if (f_Cents == 0)
        return QStringLiteral("Cents invalid.");
    // The unsigned fields are assigned only after the checks, so a refused entry leaves them as
    // they were, while f_Cents has already been overwritten.
    f_Start = quint64(start);
    f_Duration = quint64(duration);
    return {};
}
