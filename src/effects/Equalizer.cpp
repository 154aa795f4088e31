// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Equalizer.h"

#include "document/Track_Model.h"
#include "effects/Window_Equalizer.h"

Effect_Words Equalizer_Words(const Window_Equalizer& dialog)
{
    Effect_Words words;
    const QString width = QString::asprintf("%.02f", double(dialog.f_BandwidthQ));
    for (int band = 0; band < Window_Equalizer::Bands; ++band)
        words.effect << QStringLiteral("equalizer") << QLatin1String(Window_Equalizer::Frequencies[band]) << width
                     << QString::asprintf("%.02f", double(dialog.f_dB[band]));
    return words;
}

void OnPopupEqualizerEntireTrack(Track_Model& track)
{
    Apply_Effect_Entire_Track(track, [] {
        const auto dialog = Run_Parameter_Dialog<Window_Equalizer>(QString());
        std::optional<Effect_Words> words;
        if (dialog->bOK)
            words = Equalizer_Words(*dialog);
        dialog->close();
        return words;
    });
}
