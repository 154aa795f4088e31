// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

#include <cstddef>
#include <optional>

class Track_Model;

// The commands on a track's named markers. Each change is a step of the history.

// A marker at the play position, named "Marker N" with the lowest number no marker's
// name uses.
void Add_Named_Marker(Track_Model& track);
// The marker at the play position, or the nearest before it: what Rename and Remove of
// the Edit menu work on. Nothing when none stands there or before.
std::optional<std::size_t> Marker_At_Or_Before_Play_Position(const Track_Model& track);
// Asks for the marker's new name.
void Rename_Named_Marker(Track_Model& track, std::size_t index);
void Rename_Marker_At_Play_Position(Track_Model& track);
void Remove_Named_Marker(Track_Model& track, std::size_t index);
void Remove_Marker_At_Play_Position(Track_Model& track);
// The marker goes to `sample`, on the track.
void Move_Named_Marker(Track_Model& track, std::size_t index, qint64 sample);

// The play position jumps to a marker: the one before it, after it, the first, the last.
enum class Marker_Jump { Previous, Next, First, Last };
void Jump_To_Named_Marker(Track_Model& track, Marker_Jump jump);
