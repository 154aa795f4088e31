// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class Document;

// Below the menu's own entries: one entry per open document, its working file, the name
// of the file it came from and its length, renewed each time the menu opens. Choosing one brings that
// window to the front; `owner`, the window the menu belongs to, is checked.
void Add_Document_List(QMenu* menu, Document* owner);
