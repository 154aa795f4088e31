// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

// The bounds a working file must keep: the working form is a WAV file, whose sizes are
// 32-bit, and the working folder's file system must keep some room free.

// The form of a track's working WAV files: the rate and channels its source has (within
// the bounds below), 16-bit PCM or, for sources deeper than 16 bits, 24-bit PCM. File >
// New's silence and recordings have the standard form, 44100 Hz stereo 16-bit.
struct Working_Form {
    static constexpr int Lowest_Rate = 8000;
    static constexpr int Highest_Rate = 192000;
    static constexpr int Most_Channels = 8;

    int rate = 44100;
    int channels = 2;
    int bits = 16;

    bool operator==(const Working_Form&) const = default;
    qint64 Bytes_Per_Frame() const { return qint64(channels) * bits / 8; }
    qint64 Bytes_Per_Second() const { return rate * Bytes_Per_Frame(); }
};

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
