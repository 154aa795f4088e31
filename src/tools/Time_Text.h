// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>

// Text forms of times and sizes that the commands hand to the tools and show to the user.

// Seconds as "HH:MM:SS.hh", every field truncated, computed in single precision; times
// beyond a million seconds show as that.
QString Time_String(float seconds);

// The hundredths of a second that a Time_String text names, and back: a piece's length
// is the distance between two such texts, so pieces that border each other meet.
std::int64_t Hundredths_Of_Time_String(const QString& text);
QString Time_String_Of_Hundredths(std::int64_t hundredths);

// Seconds as the user reads them: "m:ss.mmm", or "h:mm:ss.mmm" from an hour on, to the
// nearest millisecond; negatives show as 0.
QString Clock_Text(double seconds);

// What a user types for a time: seconds ("2", "2.5") or "m:ss.mmm" / "h:mm:ss.mmm" (the
// fraction may be left out or shorter). False when the text is none of these, or a
// minutes or seconds field after the first reaches 60.
bool Seconds_Of_Clock_Text(const QString& text, double* seconds);

// Bytes as "%4.2f unit" with 1024 steps from "bytes" to "TB".
QString File_Size_Text(std::uint64_t bytes);

// The 11 characters that follow the first "Duration:" of an ffmpeg report, or ""
// when the report has none or fewer than 11 characters follow it.
QString Duration_Text_From_Report(const QString& report);

// Whole seconds of a duration text (" HH:MM:SS.h"); pieces without digits count 0.
std::int64_t Return_Seconds_From_Duration_Str(const QString& durationText);
