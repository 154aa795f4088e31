#include "platform/Sound_Settings.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {
struct Settings_Program {
    QString program;
    QStringList arguments;
};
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
        if (QProcess::startDetached(path, candidate.arguments))
            return true;
        if (notStarted.isEmpty())
            notStarted = candidate.program;
    }
    if (missingHint) {
        *missingHint = notStarted.isEmpty()
            ? QStringLiteral("No sound settings program was found. Install pavucontrol "
                             "(sudo apt-get install pavucontrol) and try again.")
            : QStringLiteral("The sound settings program %1 could not be started.").arg(notStarted);
    }
    return false;
}
