// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Child_Process.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void End_With_Editor(QProcess& process)
{
    const pid_t editor = ::getpid();
    process.setChildProcessModifier([editor] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The editor may have died between the fork and the line above.
        if (::getppid() != editor)
            ::_exit(127);
    });
}
