// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "effects/Effect_Application.h"
#include "effects/Parameter_Dialog.h"

#include <memory>
#include <vector>

// One ordinary effect of the Tools menu: the handlers that offer it, the dialog that
// asks for its parameters and how the dialog's values become sox words.
struct Catalogue_Entry {
    QString title;                // as the menu shows it
    QString entireTrackHandler;   // empty when the effect has no such variant
    QString selectionHandler;
    QString dialogTitle;          // set on dialogs that several effects share
    // Makes the dialog and runs it modally; empty for an effect that asks nothing.
    std::function<std::unique_ptr<Parameter_Dialog>(const QString& title)> runDialog;
    // The words from a dialog that ended with OK (no dialog: nullptr).
    std::function<Effect_Words(const Parameter_Dialog*)> words;

    // Runs the dialog and gives the words, or nothing when the user cancelled.
    std::optional<Effect_Words> Ask() const;
};

const std::vector<Catalogue_Entry>& Effect_Catalogue();

// The entry whose handler (either variant) has this name; nullptr when none has.
const Catalogue_Entry* Catalogue_Entry_For(const QString& handler);
