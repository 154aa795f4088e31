// SPDX-License-Identifier: GPL-3.0-or-later
// The duration probe's parsing of an ffmpeg report, on any bytes the tool might print.
#include "tools/Time_Text.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString report = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = Duration_Text_From_Report(report);
    if (!text.isEmpty() && text.size() != 11)
        std::abort();
    // Each field is read from at most two characters.
    constexpr std::int64_t Largest = 99 * 3600 + 99 * 60 + 99;
    for (const QString& piece : {text, report})
        if (std::llabs(Whole_Seconds_Of_Duration_Text(piece)) > Largest)
            std::abort();
    return 0;
}
