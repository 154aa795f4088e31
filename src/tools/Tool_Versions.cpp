// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Tool_Versions.h"

#include "tools/Tool_Runner.h"

#include <QStringList>

namespace {
// Asks a program for its version through Run_Tool and cuts the first non-empty line of the answer
// down to the part worth showing. A failed or cancelled run gives an empty string, which passes
// through the cutting unchanged.
QString First_Line(const QString& path, const QString& argument)
{
    const Tool_Result result = Run_Tool(path, {argument});
    if (!result.started || result.cancelled)
        return {};
    const QStringList lines = result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.first().simplified();
}
}  // namespace

QString Sox_Version(const QString& path)
{
    // "sox:      SoX v14.4.2": the program's own name before the colon adds nothing.
    const QString line = First_Line(path, QStringLiteral("--version"));
    // In "sox: SoX v14.4.2" the colon is at 3, so the text from 5 on is kept.
    const qsizetype colon = line.indexOf(QLatin1String(": "));
    return colon < 0 ? line : line.mid(colon + 2);
}

QString FFmpeg_Version(const QString& path)
{
    const QString line = First_Line(path, QStringLiteral("-version"));
    // Without this word the whole line is returned.
    const qsizetype copyright = line.indexOf(QLatin1String(" Copyright"));
    return copyright < 0 ? line : line.left(copyright);
}
