#pragma once
#include <QString>
#include <cstdint>

// Text forms of times and sizes that the commands hand to the tools and show to the user.

// Seconds as "HH:MM:SS.hh", every field truncated, computed in single precision; times
// beyond a million seconds show as that.
QString Time_String(float seconds);

// Bytes as "%4.2f unit" with 1024 steps from "bytes" to "TB".
QString File_Size_Text(std::uint64_t bytes);

// The 11 characters that follow the first "Duration:" of an ffmpeg report, or ""
// when the report has none or fewer than 11 characters follow it.
QString Duration_Text_From_Report(const QString& report);

// Whole seconds of a duration text (" HH:MM:SS.h"); pieces without digits count 0.
std::int64_t Return_Seconds_From_Duration_Str(const QString& durationText);
