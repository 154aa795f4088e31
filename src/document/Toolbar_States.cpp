// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Toolbar_States.h"

#include "document/Document.h"

#include <QAction>

#include <array>

namespace {
// Turns a toolbar state into enabled or disabled actions by walking one table, whose rows pair a
// pointer to a Document member with six flags. The state's number is the index into the flags, so
// their order has to match the enumerators of Toolbar_State. Idle_State chooses between the first
// two columns by whether audio is loaded, and its result can be handed straight to
// Apply_Toolbar_State.
struct Row {
    QAction* Document::*action;
    // Empty, Loaded, Playing, Playback_Paused, Recording, Recording_Paused
    std::array<bool, 6> enabled;
};

// Nothing that changes or replaces the track runs while a take is under way; Pause and
// Stop always can end it.
const Row Rows[] = {
    {&Document::btnOpen, {true, true, true, true, false, false}},
    {&Document::btnSave, {false, true, true, true, false, false}},
    {&Document::btnUndo, {true, true, true, true, false, false}},
    {&Document::btnRedo, {true, true, true, true, false, false}},
    {&Document::btnCopy, {false, true, true, true, false, false}},
    {&Document::btnCut, {false, true, true, true, false, false}},
    {&Document::btnPaste, {true, true, true, true, false, false}},
    {&Document::btnDelete, {false, true, true, true, false, false}},
    {&Document::btnTools, {false, true, false, false, false, false}},
    {&Document::btnPlay, {false, true, false, true, false, false}},
    {&Document::btnRecord, {true, true, false, false, false, true}},
    {&Document::btnPause, {false, false, true, false, true, false}},
    {&Document::btnStop, {false, false, true, true, true, true}},
    {&Document::btnSoundPreferences, {true, true, false, false, false, false}},
    {&Document::btnZoomPlus, {false, true, false, false, false, false}},
    {&Document::btnZoomMinus, {false, true, false, false, false, false}},
};
}  // namespace

void Apply_Toolbar_State(Document& document, Toolbar_State state)
{
    // Playing is index 2, for example: btnPlay reads false there and btnPause true. An action
    // without a row keeps whatever state it had.
    for (const Row& row : Rows)
        (document.*row.action)->setEnabled(row.enabled[size_t(state)]);
}

Toolbar_State Idle_State(const Document& document)
{
    return document.b_Audio_Loaded ? Toolbar_State::Loaded : Toolbar_State::Empty;
}
