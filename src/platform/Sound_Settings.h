// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Starts the desktop's sound settings program. False when none is installed or none
// could be started; *missingHint then holds a sentence for the user.
bool Open_Sound_Settings(QString* missingHint);
