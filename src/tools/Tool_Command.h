// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/Tool_Runner.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

// One user command that makes audio: it reads the clock once for T, names its files
// from it, runs its tools one after another, and removes its temporary pieces when it
// ends. Once the user cancels a run, the command's later runs are skipped, so a
// command only has to ask Cancelled() before it commits.
//
// A working folder that was removed is made again when a command starts (the user is
// told once). A run that would read a working file that is gone or no longer a regular
// file is not started: the user is told which file, and the command stops as if
// cancelled.
class Tool_Command {
public:
    Tool_Command();
    ~Tool_Command();
    Tool_Command(const Tool_Command&) = delete;
    Tool_Command& operator=(const Tool_Command&) = delete;

    const QString& T() const { return m_T; }

    // A fresh output path: Working_File_Name(T, suffix), any file there removed.
    QString Output(const QString& suffix = QString());
    // The same, removed again when the command ends.
    QString Temporary(const QString& suffix);
    // Removes an extra file (a derived name) when the command ends.
    void Remove_When_Done(const QString& path);
    // Removes the temporaries now, once no run needs them: an alert must never stand over
    // a disk that the pieces fill.
    void Remove_Temporaries();
    // Removes every file the command named, for a command that failed or was cancelled,
    // before it tells the user why.
    void Remove_Own_Files();

    QString Sox(const QStringList& arguments);
    QString FFmpeg(const QStringList& arguments);
    // A byte-for-byte copy (a reflink where the disk shares blocks) as one of the runs,
    // with the progress window and its Cancel.
    void Copy(const QString& source, const QString& output);

    bool Cancelled() const { return m_Cancelled; }
    // Stops the command, telling the user which file, when these arguments of a run name
    // a working file that is no longer a regular file, or one ffmpeg is to read ("-i")
    // that is gone and was not this command's own. True when it stopped.
    bool Stops_On_Unreadable(const QStringList& arguments);
    // Whether every run so far could be started at all.
    bool Tools_Started() const { return m_Tools_Started; }

private:
    QString Run(const QString& program, const QStringList& arguments);

    QString m_T;
    QStringList m_Named;   // this command's own files, which its later runs may read
    QElapsedTimer m_Started;   // the progress window's delay counts for the whole command
    QStringList m_Temporaries;
    bool m_Cancelled = false;
    bool m_Tools_Started = true;
};
