// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer/Window_Multiple_Tracks.h"

#include "document/Document_Host.h"
#include "platform/Alert.h"
#include "tools/Clip_Report.h"
#include "tools/Output_Space.h"
#include "tools/Running_Command.h"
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

// The mix keeps the most of every row: the highest rate, the most channels and the
// finest resolution among them.
Working_Form Mix_Form(const QList<Object_Audio_Track>& rows)
{
    Working_Form mix{0, 0, 0};
    for (const Object_Audio_Track& row : rows) {
        const Working_Form form = Working_Form_Of(row.s_Path);
        mix = {std::max(mix.rate, form.rate), std::max(mix.channels, form.channels), std::max(mix.bits, form.bits)};
    }
    return mix.rate > 0 ? mix : Working_Form{};
}

// The mix lasts until the row that ends last; each row of another form is converted and
// each row that starts later is padded into a file of its own first.
QString Mix_Refusal(const QList<Object_Audio_Track>& rows, const Working_Form& form)
{
    double longest = 0;
    double alongside = 0;
    for (const Object_Audio_Track& row : rows) {
        const double length = Exact_Length_Seconds(row.s_Path);
        const double end = double(row.u_Start_Seconds) + (length > 0 ? length : double(row.u_Whole_Seconds));
        longest = std::max(longest, end);
        if (row.u_Start_Seconds > 0)
            alongside += end;
        if (Working_Form_Of(row.s_Path) != form)
            alongside += length;
    }
    return Output_Refusal(longest, alongside, form);
}
}

void Window_Multiple_Tracks::OnMix()
{
    const Running_Command running(tr("Mix"));
    // A new mix replaces the one waiting to be opened.
    timerCloseWindowOK.stop();
    QList<Object_Audio_Track> rows = arrayTracks;
    std::stable_sort(rows.begin(), rows.end(), [](const Object_Audio_Track& a, const Object_Audio_Track& b) {
        return a.u_Start_Seconds < b.u_Start_Seconds;
    });
    const Working_Form form = Mix_Form(rows);
    if (Refused(Mix_Refusal(rows, form)))
        return;

    Tool_Command command;
    const QString result = command.Output();
    // The rows keep their own files: a second mix pads the tracks again from them, and
    // the preview plays the tracks themselves.
    QSet<QString> used;
    QStringList padded;
    QStringList arguments{QStringLiteral("-m")};
    bool converted = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Object_Audio_Track& row = rows.at(i);
        QString input = In_Form(command, row.s_Path, form, QStringLiteral("Row%1").arg(i + 1));
        converted = converted || input != row.s_Path;
        if (row.u_Start_Seconds > 0) {
            const QString unpadded = input;
            input = Padded_Path(row.s_Path, used);
            padded << input;
            command.Sox({unpadded, input, QStringLiteral("pad"), QString::number(row.u_Start_Seconds)});
        }
        // Unity gain: sox -m would otherwise scale every input by 1/N.
        arguments << QStringLiteral("-v") << QStringLiteral("1") << input;
    }
    arguments << result;
    const QString report = command.Sox(arguments);
    const bool mixed = !command.Cancelled() && File_Was_Written(result) && Exact_Length_Seconds(result) > 0;
    if (!mixed) {
        const bool tooLong = Exceeds_Working_Form(result);
        for (const QString& path : std::as_const(padded) + QStringList{result})
            Remove_Working_File(path);
        if (command.Cancelled())
            return;
        return Show_Error(tooLong ? Too_Long_Refusal(form) + tr(" Nothing was opened.")
                                  : tr("The tracks could not be mixed: no audio was written. "
                                                   "Nothing was opened."));
    }
    // Told before the count to the opening starts, so the window does not close under it.
    const QString clipped =
        Clipped_Mix_Notice(report, tr("Lower the volume of the tracks that overlap before mixing again."));
    if (!clipped.isEmpty())
        Show_Alert(tr("Warning"), clipped, Alert_Kind::Warning);
    if (converted)
        Show_Alert(tr("Converted"), tr("The tracks differ in form: the mix has %1, each track converted to it.")
                                        .arg(Form_Text(form)));
    Document_Host::Instance().Set_Mix(result);
    timerCloseWindowOK.start(Close_After_Mix_ms);
}
