// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Audio_Formats.h"

#include <QCoreApplication>

namespace {
// Turns a table of format names and extension lists into the open panel's name filters. Patterns
// makes wildcards of one extension list, and Open_Panel_Filters uses them twice for each format:
// in the combined first entry and in the format's own.
struct Audio_Format {
    const char* name;
    const char* extensions;   // separated by blanks, lower case
};
const Audio_Format Formats[] = {
#include "Audio_Formats.inc"
};

// Both cases of each extension: some desktops' panels match patterns case-sensitively.
QString Patterns(const char* extensions)
{
    QStringList patterns;
    // "ogg oga" becomes "*.ogg *.OGG *.oga *.OGA". Extensions must be parted by single blanks, as
    // a double one would add a bare "*." pattern.
    for (const QString& extension : QString::fromLatin1(extensions).split(QLatin1Char(' ')))
        patterns << QStringLiteral("*.") + extension << QStringLiteral("*.") + extension.toUpper();
    return patterns.join(QLatin1Char(' '));
}
}

QStringList Open_Panel_Filters()
{
    QStringList all;
    QStringList each;
    for (const Audio_Format& format : Formats) {
        all << Patterns(format.extensions);
        each << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("Audio_Formats", format.name),
                                              Patterns(format.extensions));
    }
    return QStringList{QCoreApplication::translate("Audio_Formats", "Audio files (%1)").arg(all.join(QLatin1Char(' ')))}
           + each + QStringList{QCoreApplication::translate("Audio_Formats", "All files (*)")};
}
