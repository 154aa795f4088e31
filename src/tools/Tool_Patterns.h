// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/Output_Limits.h"
#include "tools/Tool_Command.h"

// The ffmpeg argument patterns that every edit shares.

// The working WAV form: 16-bit PCM, 44100 Hz, 2 channels.
QStringList Working_Form_Arguments();

// What ffmpeg reports of a file it reads (its streams, their channels, the duration).
QString Source_Report(const QString& path);

// Converts a source into the working form. A source of one channel, as its report
// names it, is copied to both sides at its own level. ffmpeg stops once the output has
// reached `largestBytes`, whatever length the source announced.
void Convert_To_Working_WAV(Tool_Command& command, const QString& source, const QString& sourceReport,
                            const QString& output, qint64 largestBytes = Limits().largestWavBytes);

// start and duration are time texts ("HH:MM:SS.uuuuuu", "HH:MM:SS.hh") or "0"; the start
// follows the input, where ffmpeg cuts on the sample nearest to it.
void Extract_Segment(Tool_Command& command, const QString& input, const QString& start, const QString& duration,
                     const QString& output);

// The inputs played one after another into one file in the working form; nothing is
// written when an input was not written to its end.
void Join_Segments(Tool_Command& command, const QStringList& inputs, const QString& output);

// Whole seconds of a file's length as ffmpeg reports it.
QString Media_Duration_Text(const QString& path);

// The exact length of a WAV file, read from its header: no frames when unreadable or when
// the file is larger than its header's sizes can describe.
struct Exact_Length {
    qint64 frames = 0;
    int rate = 0;
    double Seconds() const { return rate > 0 ? double(frames) / rate : 0; }
};
Exact_Length Exact_Length_Of(const QString& path);
double Exact_Length_Seconds(const QString& path);
