// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>

// Which file a path reaches, however it is spelled: through links, "..", another
// spelling of HOME or a bind mount, the system gives the same device and inode. Every
// question "is this the same file" or "is this inside the working folder" is answered
// by these, never by comparing path texts.
struct File_Identity {
    quint64 device = 0;
    quint64 inode = 0;
    bool exists = false;
    bool operator==(const File_Identity&) const = default;
};
size_t qHash(const File_Identity& identity, size_t seed = 0);

File_Identity Identity_Of(const struct stat& status);
// What the path reaches, following links; not existing when nothing is there.
File_Identity Identity_Of(const QString& path);

// Both paths reach one existing file.
bool Same_File(const QString& a, const QString& b);

// The path reaches `folder` itself or something below it at any depth, through links
// or mounts on the way.
bool Lies_Within(const QString& path, const QString& folder);

// A file that lies directly in the working folder, under the working folder's own
// spelling, which every history, the clipboard and the journal use; empty when the
// path's folder is not the working folder.
QString Working_Folder_Spelling(const QString& path);
