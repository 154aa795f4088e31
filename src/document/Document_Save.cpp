// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "document/Window_AF_WAV.h"
#include "platform/Ask.h"
#include "tools/Tool_Runner.h"

#include <QFileInfo>

namespace {
// Saving runs in two stages: a request restarts a short timer, and the timer's routine opens the
// dialog, or waits first while a tool is running.
constexpr int Deferred_Save_ms = 100;
}

void Document::Operation_Save()
{
    timerSaveAudioTrack.stop();
    timerSaveAudioTrack.start(Deferred_Save_ms);
}

void Document::TimerSaveAudioTrackRoutine()
{
    if (Tool_Is_Running())
        return When_Tools_Idle(timerSaveAudioTrack);
    SaveWAVFile();
}

bool Document::SaveWAVFile()
{
    if (!b_Audio_Loaded)
        return false;
    Window_AF_WAV dialog(this);
    dialog.s_WAV_File_Path = s_WAV_File_Path;
    dialog.s_Source_Folder = QFileInfo(s_File_Path).absolutePath();
    dialog.s_Source_Name = QFileInfo(s_File_Path).completeBaseName();
    Asker().Run_Dialog(dialog);
    if (dialog.b_Saved) {
        // Only a dialog that did save marks the track as exported; one closed without saving
        // changes nothing here.
        Mark_Exported();
        Record_Open_Tracks();
    }
    return dialog.b_Saved;
}
