// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QPushButton;

// Enter presses `ok` wherever the keyboard is in the dialog, and each time the dialog
// opens the keyboard starts in its first value field (none: on `ok`), with a text
// field's text chosen so that typing replaces it.
void Answer_To_Enter(QDialog& dialog, QPushButton& ok);
