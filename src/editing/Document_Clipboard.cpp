#include "document/Document.h"

#include "app/AppDelegate.h"
#include "platform/Alert.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>

namespace {
// Copy and cut replace the clipboard only once the new clipboard file is written, so a
// failed or cancelled copy keeps the old one.
void Replace_Clipboard(const QString& clip)
{
    AppDelegate& app = AppDelegate::Instance();
    const QString old = app.s_Copied_WAV_File;
    app.s_Copied_WAV_File = clip;
    if (old.isEmpty() || app.File_Still_Named(old, nullptr))
        return;
    Remove_Working_File(old);
    const QFileInfo info(old);
    Remove_Working_File(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_PAD.wav"));
}

bool Cut_Clipboard(Document& d, Tool_Command& command, const QString& clip)
{
    Extract_Segment(command, d.s_WAV_File_Path, d.sStartSelection, d.sDurationSelection, clip);
    if (command.Cancelled() || !File_Was_Written(clip)) {
        Remove_Working_File(clip);
        if (!command.Cancelled())
            Show_Error(QStringLiteral("The selection could not be copied. The clipboard is unchanged."));
        return false;
    }
    Replace_Clipboard(clip);
    return true;
}

void Delete_Selection(Document& d, Tool_Command& command)
{
    const QString before = command.Temporary(QStringLiteral("Before"));
    const QString after = command.Temporary(QStringLiteral("After"));
    const QString result = command.Output();
    Extract_Segment(command, d.s_WAV_File_Path, QStringLiteral("0"), d.sStartSelection, before);
    Extract_Segment(command, d.s_WAV_File_Path, d.sEndSelection, d.sDurationLastSegment, after);
    Join_Segments(command, {before, after}, result);
    d.Commit_Result(command, result);
}
}

void Document::Operation_Copy()
{
    Calculate_Segment_Variables();
    Tool_Command command;
    Cut_Clipboard(*this, command, command.Output());
}

void Document::Operation_Cut()
{
    Calculate_Segment_Variables();
    Tool_Command command;
    if (Cut_Clipboard(*this, command, command.Output(QStringLiteral("Clipboard"))))
        Delete_Selection(*this, command);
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
