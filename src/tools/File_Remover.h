// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Removes files without holding up the main thread: freeing the blocks of a file of
// hundreds of megabytes takes the file system most of a second.
//
// The name goes at once: the file is opened, its name removed (which frees nothing while
// it is open), and a thread of its own closes it, which frees its space. So a new file
// may be written under the old name as soon as this returns, and a crash leaves nothing
// behind (the system frees what the program held). A file that cannot be opened is
// removed at once. Folders are left alone.
void Remove_File_Off_Main_Thread(const QString& path);

// The bytes that removals under way will still free on the disk that holds `folder`.
qint64 Bytes_Being_Freed(const QString& folder);

// Returns once the space of every file handed over so far is free; the program's end
// waits here.
void Wait_For_File_Removals();
