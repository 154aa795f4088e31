// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/File_Identity.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Emptying a folder never follows a link. The folder is opened once, itself and not
// through a link, and every entry is removed relative to that handle, so a path that
// is swapped for a link meanwhile cannot lead the removal anywhere else; a subfolder
// is opened the same way from its parent's handle.

// A handle on the folder itself; not open when the path is a link, no folder, or gone.
class Folder_Handle {
public:
    explicit Folder_Handle(const QString& path);
    ~Folder_Handle();
    Folder_Handle(const Folder_Handle&) = delete;
    Folder_Handle& operator=(const Folder_Handle&) = delete;

    bool Is_Open() const { return m_Descriptor >= 0; }
    int Descriptor() const { return m_Descriptor; }

private:
    int m_Descriptor = -1;
};

// Removes every entry of the opened folder, and all a subfolder holds, but the files
// whose identities are in `keep`. Returns the names of the entries that could not be
// removed.
QStringList Empty_Opened_Folder(const Folder_Handle& folder, const QSet<File_Identity>& keep);
