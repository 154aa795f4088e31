// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Transport_States.h"

#include <array>

namespace {
// Empty, Loaded, Playing, Playback_Paused, Recording, Recording_Paused, Waiting_For_Input.
// Nothing that changes or replaces the track runs while a take is under way; Stop always
// can end it, and Pause once there is something to pause.
constexpr std::array<std::array<bool, 7>, Toolbar_Action_Count> Rows = {{
    {true, true, true, true, false, false, false},     // Open
    {false, true, true, true, false, false, false},    // Save
    {true, true, true, true, false, false, false},     // Undo
    {true, true, true, true, false, false, false},     // Redo
    {false, true, true, true, false, false, false},    // Copy
    {false, true, true, true, false, false, false},    // Cut
    {true, true, true, true, false, false, false},     // Paste
    {false, true, true, true, false, false, false},    // Delete
    {false, true, false, false, false, false, false},  // Tools
    {false, true, false, true, false, false, false},   // Play
    {true, true, false, false, false, true, false},    // Record
    {false, false, true, false, true, false, false},   // Pause
    {false, false, true, true, true, true, true},      // Stop
    {true, true, false, false, false, false, false},   // Sound_Preferences
    {false, true, false, false, false, false, false},  // Zoom_In
    {false, true, false, false, false, false, false},  // Zoom_Out
}};
}  // namespace

bool Action_Enabled(Toolbar_Action action, Toolbar_State state)
{
    return Rows[size_t(action)][size_t(state)];
}
