// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/Output_Limits.h"
#include "tools/Tool_Command.h"

// The ffmpeg argument patterns that every edit shares.

// ffmpeg's words for writing a WAV of `form`.
QStringList Working_Form_Arguments(const Working_Form& form = {});

// The form of a working WAV, read from its header; the standard form when unreadable.
Working_Form Working_Form_Of(const QString& path);

// What ffmpeg reports of a file it reads (its streams, their channels, the duration).
QString Source_Report(const QString& path);

// What a report tells of the first audio stream; 0 where it does not say.
struct Source_Audio {
    int rate = 0;
    int channels = 0;
    bool deeper = false;   // lossless, and more than 16 bits a sample
};
Source_Audio Source_Audio_Of(const QString& report);

// The working form of a source: its rate and channels within the form's bounds (0 where
// the source does not say: as ffmpeg reads it), 24 bits for deeper sources, else 16.
Working_Form Working_Form_For(const Source_Audio& source);

// Converts a source into `form`. ffmpeg stops once the output has reached `largestBytes`,
// whatever length the source announced.
void Convert_To_Working_WAV(Tool_Command& command, const QString& source, const Source_Audio& from,
                            const Working_Form& form, const QString& output,
                            qint64 largestBytes = Limits().largestWavBytes);

// A working WAV of another form made into a file of `form`, for joining or mixing with
// a track of that form.
void Convert_To_Form(Tool_Command& command, const QString& input, const Working_Form& form, const QString& output);

// `input` as a file of `form`: itself when it has that form, otherwise converted into a
// temporary of the command named with `suffix`.
QString In_Form(Tool_Command& command, const QString& input, const Working_Form& form, const QString& suffix);

// A form in words: "48000 Hz, 6 channels, 24-bit".
QString Form_Text(const Working_Form& form);

// start and duration are time texts ("HH:MM:SS.uuuuuu", "HH:MM:SS.hh") or "0"; ffmpeg
// seeks to the start before it decodes and cuts on the sample nearest to it. The piece
// keeps the input's form.
void Extract_Segment(Tool_Command& command, const QString& input, const QString& start, const QString& duration,
                     const QString& output);

// The inputs played one after another into one file of `form`, which they all have;
// nothing is written when an input was not written to its end.
void Join_Segments(Tool_Command& command, const QStringList& inputs, const QString& output,
                   const Working_Form& form);

// A stretch of a working WAV counted in samples, or as many samples of silence in that
// file's form and channel layout: one piece of a join.
struct Wav_Piece {
    QString file;
    qint64 firstSample = 0;
    qint64 samples = -1;   // -1: on to the file's end
    bool silent = false;
};

// The pieces one after another into one file of `form`, which their files all have, in
// one ffmpeg run that seeks to each stretch before it decodes: every sample is read once.
// Nothing is written when a file it reads was not written to its end.
void Join_Pieces(Tool_Command& command, const QList<Wav_Piece>& pieces, const QString& output,
                 const Working_Form& form);
// The same, and in that run `alongside` on its own into `alongsideOutput`: a cut writes
// the rest of the track and its clip from one start.
void Join_Pieces(Tool_Command& command, const QList<Wav_Piece>& pieces, const QString& output,
                 const Working_Form& form, const Wav_Piece& alongside, const QString& alongsideOutput);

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
