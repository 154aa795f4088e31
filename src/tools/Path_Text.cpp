// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Path_Text.h"

#include <QDir>

// Cleans the path first, so that "." and ".." parts are resolved before the home folder is
// compared.
QString Path_As_Read(const QString& path)
{
    const QString home = QDir::homePath();
    const QString clean = QDir::cleanPath(path);
    if (home == QLatin1String("/") || home.isEmpty())
        return clean;
    if (clean == home)
        return QStringLiteral("~");
    // The slash keeps siblings whole: /home/u2/a is not under /home/u.
    if (clean.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + clean.mid(home.size());
    return clean;
}
