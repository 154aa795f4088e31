// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/File_Identity.h"

#include "tools/Working_Files.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

size_t qHash(const File_Identity& identity, size_t seed)
{
    return qHashMulti(seed, identity.device, identity.inode, identity.exists);
}

File_Identity Identity_Of(const struct stat& status)
{
    return {quint64(status.st_dev), quint64(status.st_ino), true};
}

File_Identity Identity_Of(const QString& path)
{
    struct stat status{};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return Identity_Of(status);
}

bool Same_File(const QString& a, const QString& b)
{
    const File_Identity identity = Identity_Of(a);
    return identity.exists && identity == Identity_Of(b);
}

bool Lies_Within(const QString& path, const QString& folder)
{
    const File_Identity wanted = Identity_Of(folder);
    // The real location has no link left on it, so its parents are the folders the
    // file really lies in.
    QString at = QFileInfo(path).canonicalFilePath();
    if (!wanted.exists || at.isEmpty())
        return false;
    for (;;) {
        if (Identity_Of(at) == wanted)
            return true;
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            return false;
        at = parent;
    }
}

QString Working_Folder_Spelling(const QString& path)
{
    const QString working = Tools().s_Output_Folder;
    // The path's own text, never cleaned: "sub/.." goes where the system takes it, which
    // through a link is not where the text says.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (working.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    const QString own = working + QLatin1Char('/') + name;
    // A file that is there is known by itself; a name not yet or no longer there, by the
    // folder it would be in.
    if (QFileInfo::exists(path))
        return Same_File(path, own) ? own : QString();
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    return Same_File(folder, working) ? own : QString();
}
