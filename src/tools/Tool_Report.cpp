// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Tool_Report.h"

#include <QRegularExpression>
#include <QStringList>

QString Last_Report_Line(const QString& report, const QString& path)
{
    // ffmpeg asked only to describe a file ends by complaining that it was given no output.
    static const QString noOutput = QStringLiteral("At least one output file must be specified");
    static const QRegularExpression part(QStringLiteral("^\\[[^\\]]* @ 0x[0-9a-fA-F]+\\]\\s*"));
    const QStringList lines = report.split(QLatin1Char('\n'));
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        QString text = line->trimmed();
        text.remove(part);
        if (!path.isEmpty() && text.startsWith(path + QStringLiteral(": ")))
            text = text.mid(path.size() + 2);
        if (!text.isEmpty() && text != noOutput)
            return text;
    }
    return {};
}
