// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Silence_Trim.h"

#include "document/Track_Model.h"
#include "effects/Window_Silence_Trim.h"

Effect_Words Silence_Trim_Words(quint64 startEndOrEntire, quint64 milliseconds)
{
    const QString d = QString::asprintf("%.02f", double(float(milliseconds) / 1000.0f));
    const QStringList trimStart{QStringLiteral("silence"), QStringLiteral("1"), d, QStringLiteral("1%")};
    const QString reverse = QStringLiteral("reverse");
    switch (startEndOrEntire) {
    case 1:
        return {{}, trimStart};
    case 2:
        return {{}, QStringList{reverse} + trimStart + QStringList{reverse}};
    default:
        // Trimming the start, then the start of the reversed audio, leaves interior
        // silences alone; silence's own end-trimming form would remove them too.
        return {{}, trimStart + QStringList{reverse} + trimStart + QStringList{reverse}};
    }
}

void OnPopupSilenceTrim(Track_Model& track)
{
    Apply_Effect_Entire_Track(track, [] {
        const auto dialog = Run_Parameter_Dialog<Window_Silence_Trim>(QString());
        std::optional<Effect_Words> words;
        if (dialog->bOK)
            words = Silence_Trim_Words(dialog->u_Start_End_Or_Entire, dialog->u_Miliseconds);
        dialog->close();
        return words;
    });
}
