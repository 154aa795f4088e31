#pragma once
#include <QString>

// A modal alert: the message, one informative sentence and one "Close" button.
void Show_Alert(const QString& message, const QString& informativeText);

inline void Show_Error(const QString& informativeText)
{
    Show_Alert(QStringLiteral("Error"), informativeText);
}
