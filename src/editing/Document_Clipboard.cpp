// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "app/AppDelegate.h"
#include "platform/Alert.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>

namespace {
// Copy and cut replace the clipboard only once their command has succeeded, so a failed
// or cancelled one keeps the old clipboard and its file.
void Replace_Clipboard(const QString& clip)
{
    // The path lives on the application object, so each document in the program reads and replaces
    // the same clipboard.
    AppDelegate& app = AppDelegate::Instance();
    const QString old = app.s_Copied_WAV_File;
    app.s_Copied_WAV_File = clip;
    // The field already holds the new path when this asks, so it no longer counts as a use of the
    // old one. If the old file is still named, both it and its padded companion stay on disk.
    if (old.isEmpty() || app.File_Still_Named(old, nullptr))
        return;
    Remove_Working_File(old);
    const QFileInfo info(old);
    // The companion sits in the same folder and keeps all of the name up to the last dot:
    // take.1.wav gives take.1_PAD.wav.
    Remove_Working_File(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_PAD.wav"));
}

// Writes the selection to a new clip file; false (and no file) when it was not written.
bool Write_Clip(Document& d, Tool_Command& command, const QString& clip)
{
    Extract_Segment(command, d.s_WAV_File_Path, d.sStartSelection, d.sDurationSelection, clip);
    // A cancelled run counts as failed even when a file exists, since that file may be cut short.
    // The alert is only for failures the user did not cause.
    if (command.Cancelled() || !File_Was_Written(clip)) {
        Remove_Working_File(clip);
        if (!command.Cancelled())
            Show_Error(QStringLiteral("The selection could not be copied. The clipboard is unchanged."));
        return false;
    }
    return true;
}

// Keeps what lies before and after the selection as two temporaries and joins them into the
// result. The times come from the document's members, so Calculate_Segment_Variables must have run
// first.
bool Delete_Selection(Document& d, Tool_Command& command)
{
    const QString before = command.Temporary(QStringLiteral("Before"));
    const QString after = command.Temporary(QStringLiteral("After"));
    const QString result = command.Output();
    Extract_Segment(command, d.s_WAV_File_Path, QStringLiteral("0"), d.sStartSelection, before);
    Extract_Segment(command, d.s_WAV_File_Path, d.sEndSelection, d.sDurationLastSegment, after);
    Join_Segments(command, {before, after}, result);
    return d.Commit_Result(command, result);
}
}

void Document::Operation_Copy()
{
    Calculate_Segment_Variables();
    Tool_Command command;
    const QString clip = command.Output();
    if (Write_Clip(*this, command, clip))
        Replace_Clipboard(clip);
}

// The clip is written before the track is touched, so a failed copy ends the cut with the audio
// unchanged. If the delete then fails, the clip is removed, as the clipboard was never pointed at
// it.
void Document::Operation_Cut()
{
    Calculate_Segment_Variables();
    Tool_Command command;
    const QString clip = command.Output(QStringLiteral("Clipboard"));
    if (!Write_Clip(*this, command, clip))
        return;
    if (Delete_Selection(*this, command))
        Replace_Clipboard(clip);
    else
        Remove_Working_File(clip);
}

void Document::Operation_Delete()
{
    Calculate_Segment_Variables();
    Tool_Command command;
    Delete_Selection(*this, command);
}

void Document::Operation_Paste()
{
    if (QFileInfo::exists(AppDelegate::Instance().s_Copied_WAV_File))
        popupMenuPaste->popup(QCursor::pos());
    else
        Show_Error(QStringLiteral("There is no copied content."));
}
