// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Safe_File_Names.h"

#include <QSet>

// Turns free text into one bounded file name, and separately numbers repeated names apart.
QString Safe_File_Name(const QString& name, int largestBytes)
{
    QString safe;
    for (const QChar c : name) {
        if (c == QLatin1Char('/'))
            safe += QLatin1Char('-');
        else if (c.category() != QChar::Other_Control)
            safe += c;
    }
    safe = safe.trimmed();
    // Trimmed after each dot, so that ". . a" ends as "a".
    while (safe.startsWith(QLatin1Char('.')))
        safe = safe.mid(1).trimmed();
    // A file name holds at most 255 bytes; the limit leaves room for a number and an extension.
    while (safe.toUtf8().size() > largestBytes)
        safe.chop(safe.size() >= 2 && safe.at(safe.size() - 1).isLowSurrogate() ? 2 : 1);
    // The cut may have left a blank at the end.
    return safe.trimmed();
}

QStringList Unique_Names(const QStringList& names)
{
    QSet<QString> given;
    QStringList unique;
    for (const QString& name : names) {
        QString chosen = name;
        // Checked against the names given so far: "a", "a", "a (2)" become "a", "a (2)", "a (2)
        // (2)".
        for (int n = 2; given.contains(chosen); ++n)
            chosen = QStringLiteral("%1 (%2)").arg(name).arg(n);
        given.insert(chosen);
        unique << chosen;
    }
    return unique;
}
