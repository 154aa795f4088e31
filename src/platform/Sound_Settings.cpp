// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound_Settings.h"

#include "tools/Child_Process.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {
// Opens a sound settings program by trying a fixed list in order until one starts. Each candidate
// is looked up among the installed executables and run as a child process; one that is missing or
// does not start gives way to the next. If none starts, the caller gets false and, if it asked for
// one, a hint.
struct Settings_Program {
    QString program;
    QStringList arguments;
};

// Not detached: a detached program's parent is gone at once, so it could not end with
// the editor. The process object lives until the program ends.
bool Start_Settings_Program(const QString& path, const QStringList& arguments)
{
    auto* process = new QProcess;
    End_With_Editor(*process);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // A program that never started emits no finished signal, so the object is freed here instead.
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start(path, arguments);
    // Blocks until the start succeeds or fails; deleteLater waits for the event loop, so the
    // object still exists here.
    return process->waitForStarted();
}
}

bool Open_Sound_Settings(QString* missingHint)
{
    const Settings_Program candidates[] = {
        {QStringLiteral("pavucontrol"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
    };
    QString notStarted;
    for (const Settings_Program& candidate : candidates) {
        const QString path = QStandardPaths::findExecutable(candidate.program);
        if (path.isEmpty())
            continue;
        if (Start_Settings_Program(path, candidate.arguments))
            return true;
        // The first failure is kept: if pavucontrol is found but fails and the others are missing,
        // the hint names pavucontrol.
        if (notStarted.isEmpty())
            notStarted = candidate.program;
    }
    if (missingHint) {
        *missingHint = notStarted.isEmpty()
            ? QObject::tr("No sound settings program was found. Install pavucontrol "
                          "(sudo apt-get install pavucontrol) and try again.")
            : QObject::tr("The sound settings program %1 could not be started.").arg(notStarted);
    }
    return false;
}
