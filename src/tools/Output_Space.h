// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

// What a result may need: the working form is 16-bit stereo WAV at 44100 Hz, whose
// sizes are 32-bit, and the working folder's file system must keep some room free.
// Commands check their result's length before they run a tool; every written result is
// checked again, for effects whose length cannot be known beforehand.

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

// The bytes of a working WAV that lasts `seconds`.
qint64 Working_WAV_Bytes(double seconds);

// Empty when a result of `seconds` fits both the working form and the free space of the
// working folder; otherwise the sentence that says why it cannot be made. `alongside`
// is the length of the other files the command writes on the way (padded inputs). A
// length that is not known (0 or less) is not judged.
QString Output_Refusal(double seconds, double alongside = 0);

// A written file that is a WAV larger than the working form can describe.
bool Exceeds_Working_Form(const QString& path);

// The frames of the longest working WAV, and its length in words ("6 h 45 min").
qint64 Longest_Track_Frames();
QString Longest_Track_Text();

// The sentence for audio that turned out longer than the working form holds.
QString Too_Long_Refusal();

// Seconds of a duration text (" HH:MM:SS.hh", as ffmpeg reports it) with its
// fraction; negative when the text holds no duration.
double Seconds_From_Duration_Text(const QString& durationText);
