// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Document;

// What a document is doing, as its toolbar shows it.
enum class Toolbar_State { Empty, Loaded, Playing, Playback_Paused, Recording, Recording_Paused };

// Enables the toolbar's actions from one table. The menu bar's entries and the pop-up
// menus follow the toolbar action they stand for, so every command has one state.
void Apply_Toolbar_State(Document& document, Toolbar_State state);

// The state a document that is neither playing nor recording is in.
Toolbar_State Idle_State(const Document& document);
