// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The help page installed with the program: under the share folder beside the
// program's own folder (where the package and the build put it), else in the
// desktop's data folders. Empty when neither holds it.
QString Help_Page_Path();

// Opens the help page in the desktop's browser; says so when it is missing.
void Show_Help_Page();
