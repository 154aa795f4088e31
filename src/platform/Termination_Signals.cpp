// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Termination_Signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Carries a signal from its handler into the Qt event loop through a pipe. Write_To_Pipe stores
// the number as one byte in g_Pipe, the notifier sees it and calls Read_Pipe, which emits
// Received. The constructor needs the pipe before it installs the handlers.
int g_Pipe[2] = {-1, -1};
constexpr int Watched[] = {SIGTERM, SIGINT};

void Write_To_Pipe(int signalNumber)
{
    // The handler can interrupt code that is about to check errno, which write may change.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_Pipe[1], &number, 1);
    errno = saved;
}
}

Termination_Signals::Termination_Signals(QObject* parent)
    : QObject(parent)
{
    if (::pipe2(g_Pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("termination signals cannot be watched: %s", std::strerror(errno));
        return;
    }
    m_Notifier = new QSocketNotifier(g_Pipe[0], QSocketNotifier::Read, this);
    connect(m_Notifier, &QSocketNotifier::activated, this, &Termination_Signals::Read_Pipe);
    struct sigaction action{};
    action.sa_handler = Write_To_Pipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Watched)
        ::sigaction(signalNumber, &action, nullptr);
}

Termination_Signals::~Termination_Signals()
{
    if (!m_Notifier)
        return;
    // The default action comes back before the pipe closes, so no later signal writes to a closed
    // descriptor.
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    for (const int signalNumber : Watched)
        ::sigaction(signalNumber, &action, nullptr);
    ::close(g_Pipe[0]);
    ::close(g_Pipe[1]);
    g_Pipe[0] = g_Pipe[1] = -1;
}

void Termination_Signals::Read_Pipe()
{
    unsigned char number = 0;
    int last = 0;
    // The non-blocking read fails once the pipe is empty, which ends the loop. Bytes 15 and 2
    // waiting together give one Received(2).
    while (::read(g_Pipe[0], &number, 1) == 1)
        last = number;
    if (last != 0)
        emit Received(last);
}
