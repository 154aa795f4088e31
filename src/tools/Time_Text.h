// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>

// Text forms of times and sizes that the commands hand to the tools and show to the user.

// A sample's time as "HH:MM:SS.uuuuuu", to the nearest microsecond. Half a sample is
// longer than half a microsecond at any rate the tools handle, so ffmpeg and sox, which
// round a time to the nearest sample, cut exactly at that sample.
QString Time_String_Of_Sample(std::int64_t sample, int rate);
// The length between two samples as a time text: the distance between their two texts,
// so a piece that starts at one and a piece that ends there meet on the sample.
QString Time_String_Between_Samples(std::int64_t from, std::int64_t to, int rate);

// Hundredths of a second as "HH:MM:SS.hh".
QString Time_String_Of_Hundredths(std::int64_t hundredths);

// Seconds as the user reads them: "m:ss.mmm", or "h:mm:ss.mmm" from an hour on, to the
// nearest millisecond, with the locale's decimal separator ("m:ss,mmm" in German);
// negatives show as 0.
QString Clock_Text(double seconds);

// What a user types for a time: seconds ("2", "2.5") or "m:ss.mmm" / "h:mm:ss.mmm" (the
// fraction may be left out or shorter), with a point or the locale's decimal separator
// ("2,5" in German). False when the text is none of these, or a minutes or seconds field
// after the first reaches 60.
bool Seconds_Of_Clock_Text(const QString& text, double* seconds);

// Bytes as "%4.2f unit" with 1024 steps from "bytes" to "TB"; in a language other than
// English, as the locale writes a size.
QString File_Size_Text(std::uint64_t bytes);

// The 11 characters that follow the first "Duration:" of an ffmpeg report, or ""
// when the report has none or fewer than 11 characters follow it.
QString Duration_Text_From_Report(const QString& report);

// Whole seconds of a duration text (" HH:MM:SS.h"); pieces without digits count 0.
std::int64_t Whole_Seconds_Of_Duration_Text(const QString& durationText);
