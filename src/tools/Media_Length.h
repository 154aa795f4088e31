// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class Tool_Command;

// What a written audio file holds, measured after the tool that wrote it has ended.

// Seconds that can be played: a WAV file's from its header, any other's by decoding it all
// with ffmpeg as one of the command's runs (so the user may cancel it), since a compressed
// file cut short can still announce its full length. 0 when it cannot be read.
double Playable_Length_Seconds(Tool_Command& command, const QString& path);

// The tool's report says its output did not fit: the disk or the quota is full, or the
// file grew beyond what its file system allows.
bool Report_Says_No_Space(const QString& report);

// ffmpeg's report says the output file's name does not tell it which format to write.
bool Report_Says_Unknown_Format(const QString& report);
