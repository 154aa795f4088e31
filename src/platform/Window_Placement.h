// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Sizes and places a new top-level window before it is shown: no larger than the
// available area of its screen with room for the frame, its minimum size too; centred
// when it is the first, otherwise a step below and right of `previous`, starting again
// at the area's top left when the step would leave the area.
void Place_New_Window(QWidget& window, const QWidget* previous);
