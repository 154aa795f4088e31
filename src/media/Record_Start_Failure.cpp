// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Record_Start_Failure.h"

namespace {
const QString Where_To_Choose = QStringLiteral("in the desktop's sound settings (Sound Preferences on the toolbar "
                                               "opens them), then record again.");
}

QString Record_Start_Failure_Text(Sound_Recorder::Start_Failure failure, const QString& inputName,
                                  const QString& workingFolder)
{
    if (failure == Sound_Recorder::Start_Failure::File_Refused)
        return QStringLiteral("Could not start recording: no file can be written in the working folder %1. Free "
                              "some space on its disk or make it writable, then record again.")
            .arg(workingFolder);
    if (inputName.isEmpty())
        return QStringLiteral("Could not start recording: no sound input was found. Connect a microphone, or "
                              "choose an input ") + Where_To_Choose;
    return QStringLiteral("Could not start recording from the default input \"%1\". Choose another input ")
               .arg(inputName) + Where_To_Choose;
}
