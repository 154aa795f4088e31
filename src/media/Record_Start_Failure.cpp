// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Record_Start_Failure.h"

namespace {
// QT_TRANSLATE_NOOP only marks the text for the translators and leaves it in English.
// QObject::tr(Where_To_Choose) looks the translation up at each use, so the context named here has
// to stay "QObject".
const char* const Where_To_Choose = QT_TRANSLATE_NOOP("QObject", "in the desktop's sound settings (Sound Preferences on the toolbar "
                                                                 "opens them), then record again.");
}

QString Record_Start_Failure_Text(Sound_Recorder::Start_Failure failure, const QString& inputName,
                                  const QString& workingFolder)
{
    // Tested first because a refused file has nothing to do with the input, whatever its name.
    if (failure == Sound_Recorder::Start_Failure::File_Refused)
        return QObject::tr("Could not start recording: no file can be written in the working folder %1. Free "
                           "some space on its disk or make it writable, then record again.")
            .arg(workingFolder);
    if (inputName.isEmpty())
        return QObject::tr("Could not start recording: no sound input was found. Connect a microphone, or "
                           "choose an input ") + QObject::tr(Where_To_Choose);
    // The name is filled in before the shared ending is appended, so arg() never searches that
    // ending for place markers.
    return QObject::tr("Could not start recording from the default input \"%1\". Choose another input ")
               .arg(inputName) + QObject::tr(Where_To_Choose);
}
