// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Running_Command.h"

namespace {
// Commands run on the main thread; one started inside another names itself until it ends.
QString& Current_Name()
{
    static QString name;
    return name;
}

// "Normalize…" names the command "Normalize"; "&Delete" names it "Delete".
QString Plain_Name(QString text)
{
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("…")))
        text.chop(1);
    return text.trimmed();
}
}

Running_Command::Running_Command(const QString& name)
    : m_Previous(Current_Name())
{
    Current_Name() = Plain_Name(name);
}

Running_Command::~Running_Command()
{
    Current_Name() = m_Previous;
}

QString Running_Command::Name()
{
    return Current_Name();
}
