// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;
class Track_Model;
struct Recovered_Track;

// The ways a track gets its audio: each converts or names the file, then loads it as a
// new track with a history of its own.

// Asks for a file in the open panel; a track that holds nothing yet gets silence when
// nothing could be opened.
void Open_And_Select_An_Audio_File(Track_Model& track, QWidget* parent);
// Converts and loads a file the user named; false (with an alert) when it is not audio.
bool Open_Audio_File(Track_Model& track, const QString& path);
// The application's silent file; a notice says so when it cannot be written.
void Open_And_Select_Silence_File(Track_Model& track);
// A generated file (a split's part or a mix), as it is; silence when there is none.
void Open_Pre_Generated_Audio_File(Track_Model& track, const QString& entry);
// The track as it was before a crash, history, selection and play position.
void Restore_Recovered_Track(Track_Model& track, const Recovered_Track& recovered);
