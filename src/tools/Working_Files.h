// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

// The working folder and the two programs, fixed once at start-up, and the names of
// the WAV files that commands write into that folder.
struct Tool_Setup {
    QString s_Output_Folder;
    QString s_Sox_Path;
    QString s_FFmpeg_Path;
    // How a command tells the user what stopped it or what it mended: a message and one
    // informative sentence. The application shows them as alerts.
    std::function<void(const QString& message, const QString& informativeText)> tell;
    // Before every command the application makes sure it still holds the working folder:
    // when the lock went with a removed folder it takes it again and writes its journal;
    // when another editor holds the folder now, it says so and ends.
    std::function<void()> hold_folder;
};

Tool_Setup& Tools();

// A timestamp "yyyy-MM-dd-HH-mm-ss" read once per command. When another command of
// the same second has used it, or any working file already starts with it, a counter
// is appended ("-1", "-2", …), so two commands never share a name.
QString Unique_Timestamp();

// The working folder, "/", T, the suffix and ".wav".
QString Working_File_Name(const QString& T, const QString& suffix);

// "file://" + path, not percent-escaped.
QString File_URL_Text(const QString& path);

// Removes a working file: its name at once, its space off the main thread (see
// File_Remover.h); a missing file or a failure is ignored.
void Remove_Working_File(const QString& path);

// A tool wrote this file to its end: it exists, is not empty and, for a WAV file, is no
// larger than the working form holds and holds all the data its header announces.
bool File_Was_Written(const QString& path);
