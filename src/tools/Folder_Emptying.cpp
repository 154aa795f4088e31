// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Folder_Emptying.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int Folder_Flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

QStringList Empty(int folder, const QSet<File_Identity>& keep, const QString& shownAs);

// Removes one entry: a subfolder (itself, not a link to one) with all it holds, anything
// else by its own name, which for a link removes the link.
bool Remove_Entry(int folder, const char* name, const QSet<File_Identity>& keep, const QString& shownAs,
                  QStringList& failed)
{
    struct stat status{};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (keep.contains(Identity_Of(status)))
        return true;
    if (!S_ISDIR(status.st_mode))
        return ::unlinkat(folder, name, 0) == 0 || errno == ENOENT;
    const int inner = ::openat(folder, name, Folder_Flags);
    if (inner < 0)
        return false;
    // The folder that was opened is the one that was looked at, not one swapped in since.
    struct stat opened{};
    const bool same = ::fstat(inner, &opened) == 0 && Identity_Of(opened) == Identity_Of(status);
    if (same)
        failed << Empty(inner, keep, shownAs);
    else
        ::close(inner);
    return same && ::unlinkat(folder, name, AT_REMOVEDIR) == 0;
}

// Takes over `folder` and closes it.
QStringList Empty(int folder, const QSet<File_Identity>& keep, const QString& shownAs)
{
    QStringList failed;
    DIR* entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return {shownAs};
    }
    // A handle shared with the caller may have been read before.
    ::rewinddir(entries);
    // The names are read first: removing while reading may skip entries.
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(entries))
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    for (const QByteArray& name : std::as_const(names)) {
        const QString shown =
            shownAs.isEmpty() ? QFile::decodeName(name) : shownAs + QLatin1Char('/') + QFile::decodeName(name);
        if (!Remove_Entry(::dirfd(entries), name.constData(), keep, shown, failed))
            failed << shown;
    }
    ::closedir(entries);
    return failed;
}
}

Folder_Handle::Folder_Handle(const QString& path)
    : m_Descriptor(::open(QFile::encodeName(path).constData(), Folder_Flags))
{
}

Folder_Handle::~Folder_Handle()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

QStringList Empty_Opened_Folder(const Folder_Handle& folder, const QSet<File_Identity>& keep)
{
    if (!folder.Is_Open())
        return {QStringLiteral(".")};
    // The reading takes its own handle: the caller's stays open and where it was.
    const int copy = ::fcntl(folder.Descriptor(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return {QStringLiteral(".")};
    return Empty(copy, keep, {});
}
