// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Silent_File.h"

#include "tools/Regular_Files.h"
#include "tools/Tool_Runner.h"
#include "tools/Working_Files.h"

#include <cstdlib>
#include <limits>

namespace {
constexpr int Sample_Rate = 44100;
constexpr sf_count_t Frames = 60 * Sample_Rate;
// A millisecond either way is still a minute of silence.
constexpr sf_count_t Frames_Tolerance = Sample_Rate / 1000;
}

bool Make_Silent_File(const QString& path)
{
    // 16 bits, so that documents starting from silence are in the working WAV form; no
    // dither, so the file is true digital silence (and written in about half the time).
    // No progress window offers to cancel it: no document could start without the file.
    Run_Tool(Tools().s_Sox_Path,
             {QStringLiteral("-D"), QStringLiteral("-n"), QStringLiteral("-r"), QString::number(Sample_Rate),
              QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"), path,
              QStringLiteral("trim"), QStringLiteral("0.0"), QStringLiteral("60.0")},
             std::numeric_limits<int>::max());
    if (Is_Whole_Silent_File(path))
        return true;
    Remove_Working_File(path);
    return false;
}

bool Is_Whole_Silent_File(const QString& path)
{
    if (!File_Was_Written(path))
        return false;
    const Sound_File_Facts facts = Probe_Sound_File(path);
    return facts.readable && facts.sampleRate == Sample_Rate && facts.channels == 2 &&
           facts.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_16) && std::abs(facts.frames - Frames) <= Frames_Tolerance;
}
