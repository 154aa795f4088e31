#include "mixer/Window_Multiple_Tracks.h"

#include "app/AppDelegate.h"
#include "platform/Alert.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {
constexpr int Close_After_Mix_ms = 10000;

// Beside the track: its name with "_PAD"; two rows of one file get a number each.
QString Padded_Path(const QString& path, QSet<QString>& used)
{
    const QFileInfo file(path);
    const QString stem = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("_PAD");
    QString padded = stem + QStringLiteral(".wav");
    for (int n = 2; used.contains(padded); ++n)
        padded = stem + QStringLiteral("_%1.wav").arg(n);
    used.insert(padded);
    return padded;
}
}

void Window_Multiple_Tracks::OnMix()
{
    // A new mix replaces the one waiting to be opened.
    timerCloseWindowOK.stop();
    QList<Object_Audio_Track> rows = arrayTracks;
    std::stable_sort(rows.begin(), rows.end(), [](const Object_Audio_Track& a, const Object_Audio_Track& b) {
        return a.f_Position_To_Start < b.f_Position_To_Start;
    });

    Tool_Command command;
    const QString result = command.Output();
    // The rows keep their own files: a second mix pads the tracks again from them, and
    // the preview plays the tracks themselves.
    QSet<QString> used;
    QStringList arguments{QStringLiteral("-m")};
    for (const Object_Audio_Track& row : std::as_const(rows)) {
        QString input = row.s_Path;
        if (row.f_Position_To_Start > 0) {
            input = Padded_Path(row.s_Path, used);
            command.Sox({row.s_Path, input, QStringLiteral("pad"), QString::number(row.f_Position_To_Start)});
        }
        // Unity gain: sox -m would otherwise scale every input by 1/N.
        arguments << QStringLiteral("-v") << QStringLiteral("1") << input;
    }
    arguments << result;
    command.Sox(arguments);
    if (command.Cancelled()) {
        Remove_Working_File(result);
        return;
    }
    if (!File_Was_Written(result) || Exact_Length_Seconds(result) <= 0) {
        Remove_Working_File(result);
        return Show_Error(QStringLiteral("The tracks could not be mixed: no audio was written. Nothing was opened."));
    }
    AppDelegate::Instance().s_Mixed_WAV_File = result;
    timerCloseWindowOK.start(Close_After_Mix_ms);
}
