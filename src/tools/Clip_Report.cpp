// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Clip_Report.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>

// Turns the clipping warnings in a sox report into a sentence for the user. Clipped_Mix_Notice
// takes its count from Clipped_Samples and adds the remedy.
qint64 Clipped_Samples(const QString& soxReport)
{
    static const QRegularExpression warning(QStringLiteral("\\bclipped (\\d+) samples?\\b"));
    qint64 most = 0;
    // Counts are compared, not added: warnings of 120 and 299 give 299. A number too large for
    // qint64 converts to 0 and so changes nothing.
    for (auto match = warning.globalMatch(soxReport); match.hasNext();)
        most = std::max(most, match.next().captured(1).toLongLong());
    return most;
}

QString Clipped_Mix_Notice(const QString& soxReport, const QString& remedy)
{
    const qint64 samples = Clipped_Samples(soxReport);
    if (samples == 0)
        return {};
    const QString lost = samples == 1
                             ? QObject::tr("The mix clipped: 1 sample of the sum was louder than full scale and was "
                                           "cut off.")
                             : QObject::tr("The mix clipped: %1 samples of the sum were louder than full scale and "
                                           "were cut off.")
                                   .arg(samples);
    return lost + QLatin1Char(' ') + remedy;
}
