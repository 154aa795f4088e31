// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QProcess;

// A program the editor starts ends with it: when the editor dies, however it dies, the
// kernel kills the child, so no tool goes on writing into a folder the next start empties.
void End_With_Editor(QProcess& process);
