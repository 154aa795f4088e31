// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform reader on malformed audio files: the input is written to a file of its
// own and read as the document reads its working files.
#include "platform/Waveform_Reader.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/tarnvale-fuzz-%1.wav").arg(::getpid());
    if (size < 1)
        return 0;
    // The first byte picks the number of points, as different window widths would.
    const int points = 1 + data[0] * 8;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();
    const Waveform_Peaks peaks = Read_Waveform_Peaks(path, points, [] { return true; });
    if (!peaks.complete || (!peaks.values.isEmpty() && peaks.values.size() != points))
        std::abort();
    for (float value : peaks.values)
        if (!(value >= 0.0f && value <= 1.0f))
            std::abort();
    return 0;
}
