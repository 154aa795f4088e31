// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// What a sox run says it clipped, as the user is told it.

// The largest count among the report's clipping warnings ("… clipped 299 samples;
// decrease volume?"); 0 when it names none. A mix warns twice, for the sums it cut off
// and for the output samples it cut off, which are largely the same samples: the larger
// count is the one that says how many were lost.
qint64 Clipped_Samples(const QString& soxReport);

// "The mix clipped: " with how many samples were cut off, then `remedy`; empty when the
// report names no clipping.
QString Clipped_Mix_Notice(const QString& soxReport, const QString& remedy);
