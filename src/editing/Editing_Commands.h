// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class Tool_Command;
class Track_Model;

// The editing commands, each a function on a track: it reads the track's place, runs
// its tools and commits the result through the track. Each window action runs one.

// Copy and cut replace the clipboard only once they have succeeded. With an empty
// selection the three do nothing; after a cut or delete the selection is the point
// where the removed audio was.
void Operation_Copy(Track_Model& track);
void Operation_Cut(Track_Model& track);
void Operation_Delete(Track_Model& track);
// False, with an alert, when nothing was copied yet.
bool Clipboard_Holds_Audio(const Track_Model& track);

// The clipboard in the track's form: itself, or, when it was copied from a track of
// another form, converted into a temporary of the command; `notice` then holds the
// sentence that tells so, for the alert once the result is the track.
QString Clipboard_In_Track_Form(const Track_Model& track, Tool_Command& command, QString& notice);
void Show_Conversion_Notice(const QString& notice);

// Paste the clipboard, placed at one of five points.
void OnPopupMenuPasteAtStart(Track_Model& track);
void OnPopupMenuPasteAtEnd(Track_Model& track);
void OnPopupMenuPasteAtCurrentPosition(Track_Model& track);
void OnPopupMenuPasteAtStartOfSelection(Track_Model& track);
void OnPopupMenuPasteAtEndOfSelection(Track_Model& track);
// Mix the clipboard into the track from one of four points.
void OnPopupPasteMixingAtStart(Track_Model& track);
void OnPopupPasteMixingAtCurrentPosition(Track_Model& track);
void OnPopupPasteMixingAtStartOfSelection(Track_Model& track);
void OnPopupPasteMixingAtEndOfSelection(Track_Model& track);

// The silence length the user types, in milliseconds; 0 when cancelled.
quint64 Get_Silence_Duration_In_MS();
void OnPopupSilenceInsertAtStart(Track_Model& track);
void OnPopupSilenceInsertAtEnd(Track_Model& track);
void OnPopupSilenceInsertAtCurrentPosition(Track_Model& track);
void OnPopupSilenceSelection(Track_Model& track);

// Splits open their parts as new documents.
void OnPopupSplit2PartsCurrentPosition(Track_Model& track);
void OnPopupSplit3PartsBeforeSelectionAfter(Track_Model& track);
void OnPopupSplitOnSilence(Track_Model& track);
// One part from the start to the first marker inside the track, one from each such marker
// to the next, and one from the last to the end, each named after the marker it starts at.
void Split_At_Markers(Track_Model& track);

// Selecting exactly: the whole track, typed times, and the keys that move the play
// position. Each does nothing while the track holds no audio.
void Select_All(Track_Model& track);
// Asks for the start and end in the Select Range dialog.
void Select_Range(Track_Model& track);
enum class Position_Step { To_Start, To_End, Back, Forward };
// Moves the play position; `extend` makes the selection run from the position's old
// place, or from the selection's other end when the position stood on one, to the new.
void Move_Play_Position(Track_Model& track, Position_Step step, bool extend);
