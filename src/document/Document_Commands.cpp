// SPDX-License-Identifier: GPL-3.0-or-later
// The window's actions run the commands, which are functions on its track.
#include "document/Document.h"

#include "editing/Editing_Commands.h"
#include "effects/Effect_Catalogue.h"
#include "effects/Noise_Reduction.h"

#include <QCursor>
#include <QMenu>

// Carries out the window's commands by handing the document to free functions, often of the same
// name, which do the work and report nothing back here except a silence length. The leading :: is
// needed because inside a member the plain name finds the member itself, which takes no argument.
void Document::Operation_Copy() { ::Operation_Copy(*this); }
void Document::Operation_Cut() { ::Operation_Cut(*this); }
void Document::Operation_Delete() { ::Operation_Delete(*this); }

// The clipboard is checked first, so the menu stays closed when that check fails. popup() returns
// at once, so nothing has been pasted when this method ends; the paste runs later, from the entry
// the user picks.
void Document::Operation_Paste()
{
    if (Clipboard_Holds_Audio(*this))
        popupMenuPaste->popup(QCursor::pos());
}

void Document::OnPopupMenuPasteAtStart() { ::OnPopupMenuPasteAtStart(*this); }
void Document::OnPopupMenuPasteAtEnd() { ::OnPopupMenuPasteAtEnd(*this); }
void Document::OnPopupMenuPasteAtCurrentPosition() { ::OnPopupMenuPasteAtCurrentPosition(*this); }
void Document::OnPopupMenuPasteAtStartOfSelection() { ::OnPopupMenuPasteAtStartOfSelection(*this); }
void Document::OnPopupMenuPasteAtEndOfSelection() { ::OnPopupMenuPasteAtEndOfSelection(*this); }
void Document::OnPopupPasteMixingAtStart() { ::OnPopupPasteMixingAtStart(*this); }
void Document::OnPopupPasteMixingAtCurrentPosition() { ::OnPopupPasteMixingAtCurrentPosition(*this); }
void Document::OnPopupPasteMixingAtStartOfSelection() { ::OnPopupPasteMixingAtStartOfSelection(*this); }
void Document::OnPopupPasteMixingAtEndOfSelection() { ::OnPopupPasteMixingAtEndOfSelection(*this); }

// This one passes no document, so without the :: it would still compile and call itself without
// end.
quint64 Document::Get_Silence_Duration_In_MS() { return ::Get_Silence_Duration_In_MS(); }
void Document::OnPopupSilenceInsertAtStart() { ::OnPopupSilenceInsertAtStart(*this); }
void Document::OnPopupSilenceInsertAtEnd() { ::OnPopupSilenceInsertAtEnd(*this); }
void Document::OnPopupSilenceInsertAtCurrentPosition() { ::OnPopupSilenceInsertAtCurrentPosition(*this); }
void Document::OnPopupSilenceSelection() { ::OnPopupSilenceSelection(*this); }

void Document::OnPopupSplit2PartsCurrentPosition() { ::OnPopupSplit2PartsCurrentPosition(*this); }
void Document::OnPopupSplit3PartsBeforeSelectionAfter() { ::OnPopupSplit3PartsBeforeSelectionAfter(*this); }
void Document::OnPopupSplitOnSilence() { ::OnPopupSplitOnSilence(*this); }

// The effect is picked by a string that the compiler cannot check, so a rename must keep it in
// step with the catalogue.
void Document::OnPopupEqualizerEntireTrack() { Apply_Catalogue_Entry(*this, QStringLiteral("OnPopupEqualizerEntireTrack")); }
void Document::OnPopupNoiseReduction() { ::OnPopupNoiseReduction(*this); }
void Document::OnPopupSilenceTrim() { Apply_Catalogue_Entry(*this, QStringLiteral("OnPopupSilenceTrim")); }
