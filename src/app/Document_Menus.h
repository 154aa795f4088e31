// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class QWidget;
class Track_Model;

// The pop-up menus of a track's toolbar. Each entry runs its command on the track and is
// named after the handler it stands for.

// Paste the clipboard at a place, mix it in, or insert silence.
QMenu* Build_Paste_Menu(QWidget* window, Track_Model& track);
// The effects, for the whole track or the selection, noise reduction, and the silence
// (from `paste`) and split commands.
QMenu* Build_Tools_Menu(QWidget* window, Track_Model& track, const QMenu* paste);
