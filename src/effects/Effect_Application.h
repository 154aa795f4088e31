// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Time_Line_Change.h"
#include "tools/Effect_Runs.h"

#include <QStringList>

#include <functional>
#include <optional>

class Tool_Command;
class Track_Model;

// The sox words of one effect: the leading words go before the input file, the effect
// words after the output file. An effect that ffmpeg runs names its filter instead.
struct Effect_Words {
    QStringList leading;
    QStringList effect;
    // How many times longer the processed audio is than the input (slower speed or tempo).
    double lengthFactor = 1;
    // How the whole track's time line follows the effect (the selection's is scaled into
    // what the effect made of it).
    Time_Line_Change timeLine = Time_Line_Change::Kept();
    // An ffmpeg filter chain ("adeclick=w=55:o=75"); when set, the sox words are not used.
    QString filter = {};
    // How many of the first effect words trim the start of an effect that then changes
    // more (Trim Silence at both ends). On a track with markers they run apart first, so
    // that the lengths tell how far the markers move back.
    int startTrimWords = 0;
};

// What an effect brings to the two procedures: it asks the user for its parameters (its
// dialog, if it has one) and gives its words, or nothing when the user cancelled.
using Effect_Request = std::function<std::optional<Effect_Words>()>;

// The sox argument list: leading words, input, output, effect words.
QStringList Sox_Effect_Arguments(const Effect_Words& words, const QString& input, const QString& output);

// The one run of an effect: sox with its words, or ffmpeg with its filter, writing the
// input's working form; only `stretch` of the input is read. Gives what the tool said.
QString Run_Effect(Tool_Command& command, const Effect_Words& words, const QString& input, const QString& output,
                const Input_Stretch& stretch = {});

// The message shown when sox wrote no output for the effect.
QString Parameters_Not_Accepted();

// One sox run over the whole current file; its output becomes the new current file.
// Both procedures refuse to run when their result would not fit (see tools/Output_Space.h).
void Apply_Effect_Entire_Track(Track_Model& track, const Effect_Request& request);

// The selection is cut out, processed on its own and joined back between the parts
// before and after it.
void Apply_Effect_To_Selection(Track_Model& track, const Effect_Request& request);
