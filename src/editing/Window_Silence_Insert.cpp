// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Window_Silence_Insert.h"

#include "platform/Dialog_Form.h"

#include <QLineEdit>

namespace {
// A day of silence is far beyond the longest track; more is a typing slip.
constexpr qint64 Longest_Silence_ms = 24ll * 3600 * 1000;
}

Window_Silence_Insert::Window_Silence_Insert()
    : Parameter_Dialog(QStringLiteral("Window_Silence_Insert"))
{
    setWindowTitle(tr("Silence Insert"));
    Dialog_Form form(Body());
    textLengthInMS = form.Text(QStringLiteral("textLengthInMS"), tr("Length (ms)"),
                               QString::asprintf("%llu", static_cast<unsigned long long>(u_Length_In_MS)));
}

void Window_Silence_Insert::done(int result)
{
    if (result == 0)
        u_Length_In_MS = 0;
    Parameter_Dialog::done(result);
}

QString Window_Silence_Insert::Read_And_Check()
{
    const qint64 length = As_Integer(textLengthInMS->text());
    // A negative entry would become an enormous length once read as unsigned.
    if (length <= 0 || length > Longest_Silence_ms)
        return tr("Length invalid.");
    u_Length_In_MS = quint64(length);
    return {};
}
