// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Effect_Application.h"
#include "effects/Effect_Preview.h"
#include "platform/Parameter_Dialog.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One effect of the Tools menu: the handlers that offer it, the dialog that asks for its
// parameters and how the dialog's values become sox words (or an ffmpeg filter).
struct Catalogue_Entry {
    QString title;                // as the menu shows it
    QString entireTrackHandler;   // empty when the effect has no such variant
    QString selectionHandler;
    // A repair's one handler, which works on the selection when there is one, else on the
    // whole track; its entry is a row of the command table.
    QString selectionOrTrackHandler = {};
    // Makes the effect's dialog, unshown, its Preview playing from the source; empty for
    // an effect that asks nothing.
    std::function<std::unique_ptr<Parameter_Dialog>(const Preview_Source&)> makeDialog;
    // Runs a dialog made so and gives its words, or nothing when the user cancelled (see
    // Ask_Dialog); empty for an effect that asks nothing.
    std::function<std::optional<Effect_Words>(const Preview_Source&)> runDialog;
    // The words of an effect that asks nothing.
    Effect_Words fixedWords;

    // Runs the dialog and gives the words, or nothing when the user cancelled; without a
    // source the dialog has nothing to preview.
    std::optional<Effect_Words> Ask(const Preview_Source& source = {}) const;
};

// The effects proper, offered for the whole track and mostly for the selection too.
const std::vector<Catalogue_Entry>& Effect_Catalogue();

// The tools for the whole track alone that the menu lists below the effects: the
// equalizer and silence trimming.
const std::vector<Catalogue_Entry>& Track_Tool_Catalogue();

// The repairs of Tools > Repair, each for the selection or the whole track.
const std::vector<Catalogue_Entry>& Repair_Catalogue();

// All three, in the order of the menu, which sets each section apart from the one above it.
std::array<const std::vector<Catalogue_Entry>*, 3> Catalogue_Sections();

// The entry of either section whose handler (either variant) has this name; nullptr when none has.
const Catalogue_Entry* Catalogue_Entry_For(const QString& handler);

// Runs the entry of that handler over the whole track.
void Apply_Catalogue_Entry(Track_Model& track, const QString& handler);
// Runs it on the selection when there is one, else over the whole track.
void Apply_Catalogue_Entry_To_Selection_Or_Track(Track_Model& track, const QString& handler);
