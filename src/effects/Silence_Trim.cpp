// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Silence_Trim.h"

Effect_Words Silence_Trim_Words(quint64 startEndOrEntire, quint64 milliseconds)
{
    const QString d = QString::asprintf("%.02f", double(float(milliseconds) / 1000.0f));
    const QStringList trimStart{QStringLiteral("silence"), QStringLiteral("1"), d, QStringLiteral("1%")};
    const QString reverse = QStringLiteral("reverse");
    switch (startEndOrEntire) {
    case 1:
        return {{}, trimStart, 1, Time_Line_Change::Trimmed_Start()};
    case 2:
        return {{}, QStringList{reverse} + trimStart + QStringList{reverse}};
    default:
        // Trimming the start, then the start of the reversed audio, leaves interior
        // silences alone; silence's own end-trimming form would remove them too.
        return {{}, trimStart + QStringList{reverse} + trimStart + QStringList{reverse}, 1, Time_Line_Change::Kept(), {},
                int(trimStart.size())};
    }
}
