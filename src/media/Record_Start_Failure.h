// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Sound_Recorder.h"

#include <QString>

// What the user is told when recording cannot start: which input failed and where to
// choose another, or that the working folder takes no file.
QString Record_Start_Failure_Text(Sound_Recorder::Start_Failure failure, const QString& inputName,
                                  const QString& workingFolder);
