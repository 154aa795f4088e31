// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

// What a document is doing, as its toolbar shows it: an idle transport tells an empty
// document from one with a track.
// Waiting_For_Input: a take has started, and its input has not arrived yet.
enum class Toolbar_State { Empty, Loaded, Playing, Playback_Paused, Recording, Recording_Paused, Waiting_For_Input };

// The commands of a document's toolbar, in the toolbar's order.
enum class Toolbar_Action {
    Open, Save, Undo, Redo, Copy, Cut, Paste, Delete, Tools,
    Play, Record, Pause, Stop, Sound_Preferences, Zoom_In, Zoom_Out,
};
inline constexpr int Toolbar_Action_Count = int(Toolbar_Action::Zoom_Out) + 1;

// The one table of which command may run in which state. The menu bar's entries follow
// the toolbar action they stand for, and the mixer's preview buttons use the same rows.
bool Action_Enabled(Toolbar_Action action, Toolbar_State state);
