// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/Equalizer.h"

#include "effects/Window_Equalizer.h"

// Writes the words for each band in order, flat ones included, with one width shared by all and
// numbers rounded to two decimals: 3.456 becomes "3.46".
Effect_Words Equalizer_Words(const Window_Equalizer& dialog)
{
    Effect_Words words;
    const QString width = QString::asprintf("%.02f", double(dialog.f_BandwidthQ));
    for (int band = 0; band < Window_Equalizer::Bands; ++band)
        words.effect << QStringLiteral("equalizer") << QLatin1String(Window_Equalizer::Frequencies[band]) << width
                     << QString::asprintf("%.02f", double(dialog.f_dB[band]));
    return words;
}
