// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

#include <optional>

class Tool_Command;

// Where a file sounds, as ffmpeg's silence detection finds it, in samples.

// Samples [start, end) of a file.
struct Sample_Stretch {
    qint64 start = 0;
    qint64 end = 0;
};

// The stretches between the silences of at least `silenceSeconds` in which every sample of
// every channel stays below `thresholdPercent` of full scale, in order; the file's start
// and end count as such silences, so a stretch holds no silence at its ends. Each may
// begin up to a hundredth of a second before its first sound and end as much after its
// last, never later or earlier, so that no sound is lost. Nothing when the run was
// cancelled or did not read the file to its end.
std::optional<QList<Sample_Stretch>> Sounding_Stretches(Tool_Command& command, const QString& path,
                                                       double silenceSeconds, int thresholdPercent);
