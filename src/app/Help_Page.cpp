// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Help_Page.h"

#include "platform/Alert.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Finds the installed help page and hands it to the desktop. Show_Help_Page gets the file from
// Help_Page_Path and reports an error both when there is no file and when the desktop cannot open
// it.
const QString Relative_Path = QStringLiteral("tarnvale/help/index.html");
}

QString Help_Page_Path()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + Relative_Path);
    // A folder of that name does not count. The canonical path has the ".." resolved, so that
    // /opt/bin/../share becomes /opt/share in what the user may get to read.
    if (QFileInfo(beside).isFile())
        return QFileInfo(beside).canonicalFilePath();
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, Relative_Path);
}

void Show_Help_Page()
{
    const QString path = Help_Page_Path();
    if (path.isEmpty())
        return Show_Error(QObject::tr("The help page %1 was not found: Tarnvale may not be installed completely. "
                                      "Install it again to have it back.")
                              .arg(Relative_Path));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Show_Error(QObject::tr("The help page %1 could not be opened: no program is set to open web pages. "
                               "Choose one in the desktop's settings, or open the file in a browser.")
                       .arg(path));
}
