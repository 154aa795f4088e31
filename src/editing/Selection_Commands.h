// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Document;

// Selecting exactly: the whole track, typed times, and the keys that move the play
// position. Each does nothing while the document holds no track.
void Select_All(Document& document);
// Asks for the start and end in the Select Range dialog.
void Select_Range(Document& document);

enum class Position_Step { To_Start, To_End, Back, Forward };
// Moves the play position; `extend` makes the selection run from the position's old
// place, or from the selection's other end when the position stood on one, to the new.
void Move_Play_Position(Document& document, Position_Step step, bool extend);
