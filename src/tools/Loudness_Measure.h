// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/Output_Limits.h"

#include <QString>
#include <QStringList>

#include <optional>

class Tool_Command;

// Loudness as EBU R128 measures it (integrated loudness, loudness range, true peak), by
// ffmpeg's meter, and normalization to a target by ffmpeg's loudness normalizer in two
// passes: its own measurement, then the normalization with the measured values.

// What the normalizer aims at. Its own bounds: -70 to -5 LUFS, a ceiling of -9 to 0 dBTP.
struct Loudness_Target {
    static constexpr double Quietest_Lufs = -70;
    static constexpr double Loudest_Lufs = -5;
    static constexpr double Lowest_Ceiling_Dbtp = -9;
    static constexpr double Highest_Ceiling_Dbtp = 0;

    double integratedLufs = -16;
    double ceilingDbtp = -1;
};

struct Loudness_Figures {
    double integratedLufs = 0;
    double rangeLu = 0;
    double truePeakDbtp = 0;
    double thresholdLufs = 0;   // the relative gate the integrated loudness was measured above
    double targetOffsetLu = 0;  // what the dynamic pass falls short of the target by
};

// The figures ffmpeg's EBU R128 meter gives in its summary (true peak oversampled four
// times); nothing when there is none or it measured no loudness (a silent input, or one
// shorter than the 0.4 s a measurement needs: it names the absolute gate, -70 LUFS).
std::optional<Loudness_Figures> Meter_Figures_Of_Report(const QString& report);
// The figures the normalizer printed (its JSON block, the last one when there are
// several), with how far its dynamic pass falls short of the target; nothing when there
// is none or it holds no finite loudness.
std::optional<Loudness_Figures> Normalizer_Figures_Of_Report(const QString& report);

// Measures a file with the meter, the figures a user is shown; nothing when it cannot be
// measured or the run was cancelled.
std::optional<Loudness_Figures> Measure_Loudness(Tool_Command& command, const QString& path);
// The first pass: the normalizer's own measurement for `target`, which the second takes.
std::optional<Loudness_Figures> Measure_For_Normalizing(Tool_Command& command, const QString& path,
                                                        const Loudness_Target& target);

// The second pass: `input`, measured as `measured` with the same target, brought to the
// target by one gain where its peaks allow, else by the normalizer's dynamic mode with its
// true-peak limiter, written back at the form's rate as a WAV of `form`. Audio without a
// loudness range (too short for one) is only raised as far as its peaks allow.
void Normalize_Loudness(Tool_Command& command, const QString& input, const Loudness_Figures& measured,
                        const Loudness_Target& target, const Working_Form& form, const QString& output);

// Whether a result meets the target: its integrated loudness within half a loudness unit,
// its true peak at or below the ceiling.
bool Meets_Loudness_Target(const Loudness_Figures& result, const Loudness_Target& target);
