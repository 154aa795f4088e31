// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

// The bounds a working file must keep: the working form is 16-bit stereo WAV at
// 44100 Hz, whose sizes are 32-bit, and the working folder's file system must keep some
// room free.

inline constexpr qint64 Working_Bytes_Per_Second = 44100 * 4;

struct Output_Limits {
    // The largest WAV file the 32-bit sizes describe (4 GiB, about 6 h 45 min).
    qint64 largestWavBytes = 0xFFFFFFFFll;
    // What must remain free on the working folder's file system after a run.
    qint64 reserveBytes = 200ll * 1024 * 1024;
    // The free bytes of the file system that holds the folder; negative when unknown.
    std::function<qint64(const QString& folder)> freeBytes;
};

// The limits in force; tests put small stand-ins here instead of 4 GiB files or a full disk.
Output_Limits& Limits();
