// SPDX-License-Identifier: GPL-3.0-or-later
// Time and size texts for any float (NaN, infinities, huge values) and any byte count.
#include "tools/Time_Text.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(float) + sizeof(std::uint64_t))
        return 0;
    float seconds;
    std::uint64_t bytes;
    std::memcpy(&seconds, data, sizeof seconds);
    std::memcpy(&bytes, data + sizeof seconds, sizeof bytes);
    const QString time = Time_String(seconds);
    static const QRegularExpression shape(QStringLiteral("^\\d{2,3}:\\d\\d:\\d\\d\\.\\d\\d$"));
    if (!shape.match(time).hasMatch()) {
        std::fprintf(stderr, "Time_String(%g) = \"%s\"\n", double(seconds), qPrintable(time));
        std::abort();
    }
    const QString sizeText = File_Size_Text(bytes);
    if (sizeText.isEmpty() || !sizeText.at(0).isDigit() && sizeText.at(0) != u' ')
        std::abort();
    return 0;
}
