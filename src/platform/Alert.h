// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Ask.h"

#include <QObject>
#include <QString>

// A modal alert: the message, one informative sentence and one "Close" button.
void Show_Alert(const QString& message, const QString& informativeText, Alert_Kind kind = Alert_Kind::Notice);

inline void Show_Error(const QString& informativeText)
{
    Show_Alert(QObject::tr("Error"), informativeText, Alert_Kind::Error);
}

// Shows the refusal when there is one; true when it did, and the command goes no further.
inline bool Refused(const QString& refusal)
{
    if (refusal.isEmpty())
        return false;
    Show_Alert(QObject::tr("Error"), refusal, Alert_Kind::Warning);
    return true;
}
