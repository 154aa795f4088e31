// SPDX-License-Identifier: GPL-3.0-or-later
#include "Child_Process.h"

#include "Test_Kit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace kit {
namespace {
// Only the presence of this variable counts; Is_Child does not look at its value.
const char* const Child_Marker = "TARNVALE_TEST_CHILD";
}

bool Is_Child()
{
    return qEnvironmentVariableIsSet(Child_Marker);
}

QProcessEnvironment Environment_Under_Home(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // The settings folder is set as well, because an inherited XDG_CONFIG_HOME would take
    // precedence over the one under HOME.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    return environment;
}

QProcessEnvironment Child_Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(Child_Marker), QStringLiteral("1"));
    return environment;
}

QProcessEnvironment Child_Environment(const QString& home)
{
    QProcessEnvironment environment = Environment_Under_Home(home);
    environment.insert(QString::fromLatin1(Child_Marker), QStringLiteral("1"));
    return environment;
}

void Start_Child(QProcess& child, const QString& function, const QProcessEnvironment& environment,
                 QProcess::ProcessChannelMode channels)
{
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(channels);
    // Qt Test takes a function's name as an argument and runs that function alone, so `function`
    // must name a test function of this same program. The environment and channel mode are set
    // first, since they take effect at the start.
    child.start(QCoreApplication::applicationFilePath(), {function});
}

QByteArray Run_Child(const QString& function, const QProcessEnvironment& environment, int& exitCode,
                     QProcess::ExitStatus& status)
{
    QProcess child;
    Start_Child(child, function, environment);
    // The failure is recorded without leaving this function; a child that is still running is
    // killed when `child` goes out of scope.
    if (!child.waitForFinished(Longest_Wait_ms))
        QTest::qFail(qPrintable(function + QStringLiteral(" did not end within 30 s")), __FILE__, __LINE__);
    exitCode = child.exitCode();
    status = child.exitStatus();
    return child.readAllStandardOutput();
}

No_Sound_Server::No_Sound_Server()
{
    if (!m_Runtime.isValid())
        return;
    QFile config(m_Runtime.filePath(QStringLiteral("client.conf")));
    // Writing must succeed too: without this line in its settings the client could start a server
    // of its own.
    m_Made = config.open(QIODevice::WriteOnly) && config.write("autospawn = no\n") > 0;
}

QProcessEnvironment No_Sound_Server::Applied_To(QProcessEnvironment environment) const
{
    // With this variable gone, heard::Have_Server is false in the child.
    environment.remove(QStringLiteral("TARNVALE_SOUND_SERVER"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Runtime.path());
    // Nothing creates a socket named "none" in the folder, so a connection finds no server. The
    // folder is removed with this object, which must therefore outlive the child that uses the
    // environment.
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_Runtime.filePath(QStringLiteral("none")));
    environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), m_Runtime.filePath(QStringLiteral("client.conf")));
    return environment;
}

}  // namespace kit
