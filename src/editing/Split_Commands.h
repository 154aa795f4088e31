// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Document;
class QMenu;

// The three split commands of a document as entries of `menu`.
void Add_Split_Actions(Document& document, QMenu* menu);
