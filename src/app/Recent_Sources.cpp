// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Recent_Sources.h"

#include "platform/Menu_Entries.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {
// Stores the list of recently opened files in the user's settings and shows it in a menu. Nothing
// is cached: each call reads the settings anew, and the menu is rebuilt whenever it is about to
// open, so a file remembered through one window appears in the menus of the others.
const char* const Recent_Entry = "recentSource";
const QString Key = QStringLiteral("recentSources");

// Named apart from the program's name as the process gives it, so that every start of
// the editor, from wherever, reads the same list.
QSettings Settings()
{
    return QSettings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale"));
}

// The file's name, then its folder with the home folder as "~".
QString Entry_Text(const QString& path)
{
    const QFileInfo file(path);
    QString folder = QDir::toNativeSeparators(file.absolutePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // The separator in the test keeps a neighbour apart: with the home folder /home/me,
    // /home/me/music becomes ~/music, but /home/me2 stays whole.
    if (folder == home || folder.startsWith(home + QDir::separator()))
        folder = QLatin1Char('~') + folder.mid(home.size());
    const QString text = file.exists() ? QObject::tr("%1 — %2").arg(file.fileName(), folder)
                                       : QObject::tr("%1 — %2 (no longer there)").arg(file.fileName(), folder);
    // A single "&" would mark a shortcut letter in a menu, so "R&B.wav" has to be passed as
    // "R&&B.wav".
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void Renew_List(QMenu* menu, const std::function<void(const QString&)>& open)
{
    menu->clear();
    const QStringList sources = Recent_Sources();
    for (const QString& path : sources) {
        QAction* entry = Add_Menu_Entry(menu, QLatin1String(Recent_Entry), Entry_Text(path));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        // Stricter than the wording of the text: a folder now standing at that path is not marked
        // as gone, yet it cannot be chosen.
        entry->setEnabled(QFileInfo(path).isFile());
        QObject::connect(entry, &QAction::triggered, menu, [open, path] { open(path); });
    }
    if (sources.isEmpty())
        Add_Menu_Entry(menu, QStringLiteral("recentNone"), QObject::tr("No Recent Files"))->setEnabled(false);
    menu->addSeparator();
    QAction* clear = Add_Menu_Entry(menu, QStringLiteral("recentClear"), QObject::tr("&Clear List"));
    clear->setEnabled(!sources.isEmpty());
    QObject::connect(clear, &QAction::triggered, menu, [] { Forget_Recent_Sources(); });
}
}  // namespace

QStringList Recent_Sources()
{
    return Settings().value(Key).toStringList().mid(0, Recent_Sources_Kept);
}

void Remember_Source(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList sources = Recent_Sources();
    // Taken out before it goes on top, so a path is listed once. With ten paths stored, opening
    // the fourth again only reorders them, while a new path makes eleven and the last is cut off.
    sources.removeAll(absolute);
    sources.prepend(absolute);
    Settings().setValue(Key, sources.mid(0, Recent_Sources_Kept));
}

void Forget_Recent_Sources()
{
    Settings().remove(Key);
}

void Add_Recent_Source_List(QMenu* menu, std::function<void(const QString&)> open)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, open = std::move(open)] { Renew_List(menu, open); });
}
