// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A test program runs some of its own test functions in a child of itself: for what happens
// once per process (the sound library's connection), at a crash, or under another HOME.
namespace kit {

// True in such a child.
bool Is_Child();

// This process's environment under another HOME, with its settings under it too.
QProcessEnvironment Environment_Under_Home(const QString& home);

// This process's environment, marked as a child's.
QProcessEnvironment Child_Environment();
// The same under another HOME, with its settings under it too.
QProcessEnvironment Child_Environment(const QString& home);

// Starts test function `function` of this program in `child`, in `environment`.
void Start_Child(QProcess& child, const QString& function, const QProcessEnvironment& environment = Child_Environment(),
                 QProcess::ProcessChannelMode channels = QProcess::SeparateChannels);

// Runs test function `function` of this program in a child, in `environment`, to its end;
// returns its standard output, or fails the test when it does not end within the longest wait.
QByteArray Run_Child(const QString& function, const QProcessEnvironment& environment, int& exitCode,
                     QProcess::ExitStatus& status);

// Surroundings in which the sound library finds no server and starts none: a runtime
// folder of its own with nothing in it, and a client told not to start a server.
class No_Sound_Server {
public:
    No_Sound_Server();
    // False when the runtime folder or the client's settings could not be made.
    bool Made() const { return m_Made; }
    // `environment`, without the run's own server, pointed at these surroundings.
    QProcessEnvironment Applied_To(QProcessEnvironment environment) const;

private:
    QTemporaryDir m_Runtime;
    bool m_Made = false;
};

}  // namespace kit
