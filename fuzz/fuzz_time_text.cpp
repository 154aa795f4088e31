// SPDX-License-Identifier: GPL-3.0-or-later
// Time and size texts for any sample and rate (negative, zero, huge values) and any byte count.
#include "tools/Time_Text.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The three values take 8 + 4 + 8 = 20 bytes; a shorter input is skipped, and bytes after the
    // twentieth are ignored.
    if (size < sizeof(std::int64_t) + sizeof(std::int32_t) + sizeof(std::uint64_t))
        return 0;
    std::int64_t sample;
    std::int32_t rate;
    std::uint64_t bytes;
    // Copied, not cast, because the fuzzer's buffer need not be aligned for these types.
    std::memcpy(&sample, data, sizeof sample);
    std::memcpy(&rate, data + sizeof sample, sizeof rate);
    std::memcpy(&bytes, data + sizeof sample + sizeof rate, sizeof bytes);
    const QString time = Time_String_Of_Sample(sample, rate);
    // The hours may grow beyond two digits, so "100:00:00.000000" fits, but a minus sign does not.
    static const QRegularExpression shape(QStringLiteral("^\\d{2,}:\\d\\d:\\d\\d\\.\\d{6}$"));
    if (!shape.match(time).hasMatch()) {
        std::fprintf(stderr, "Time_String_Of_Sample(%lld, %d) = \"%s\"\n", static_cast<long long>(sample), rate,
                     qPrintable(time));
        std::abort();
    }
    // A size text may start with a digit or a blank; testing for empty first keeps at(0) in range.
    const QString sizeText = File_Size_Text(bytes);
    if (sizeText.isEmpty() || !sizeText.at(0).isDigit() && sizeText.at(0) != u' ')
        std::abort();
    return 0;
}
