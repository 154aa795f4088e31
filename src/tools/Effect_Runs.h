// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/Output_Limits.h"

#include <QString>
#include <QStringList>

// Where an effect's run reads its input: all of it, or a stretch that the run seeks to,
// so that a few seconds of a long track are read without the hour before them.
struct Input_Stretch {
    qint64 firstSample = 0;
    qint64 samples = -1;   // negative: the whole input
    int rate = 0;          // the input's, which the stretch counts in
    bool Whole() const { return samples < 0; }
};

// sox's words for an effect: the leading words, the input, the output, then the effect's
// words; a stretch is cut by trim as the first effect, which sox answers with a seek.
QStringList Sox_Effect_Run_Arguments(const QStringList& leading, const QString& input, const QString& output,
                                     const QStringList& effect, const Input_Stretch& stretch = {});

// ffmpeg's words for running one filter chain over the input into a WAV of `form`; a
// stretch is sought before the input is opened. A filter that works in windows fades in
// over its first one and would spoil the start: it first hears the input's first
// `leadInSamples` backwards, which join it without a step and are cut off again.
QStringList FFmpeg_Filter_Run_Arguments(const QString& filter, const QString& input, const QString& output,
                                        const Working_Form& form, qint64 leadInSamples,
                                        const Input_Stretch& stretch = {});
