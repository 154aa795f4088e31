// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// A named place in a WAV file: a cue point (its `cue ` chunk) and its label (a `labl`
// in the file's LIST/adtl chunk), counted in sample frames from the data's start.
struct Wav_Cue {
    quint32 frame = 0;
    QString label;
};

// Adds the cues to a RIFF WAVE file as a `cue ` chunk and a LIST/adtl chunk after its
// last chunk, and fixes the RIFF size. False, with the file as it was, when it is no
// whole RIFF WAVE file or the result would pass the 4 GiB that RIFF sizes describe.
// Nothing is added for no cues.
bool Add_Wav_Cue_Points(const QString& path, const std::vector<Wav_Cue>& cues);

// The cues of a RIFF WAVE file, in the order of its `cue ` chunk, each with the label of
// its identifier; none when it has no such chunk, nothing when it is no whole RIFF file.
std::optional<std::vector<Wav_Cue>> Read_Wav_Cue_Points(const QString& path);
