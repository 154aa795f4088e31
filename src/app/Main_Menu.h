// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;
class Document;

// The menu bar of each document window, laid out from the command table; the
// application's own commands go to the application delegate.
void Build_Main_Menu(QMenuBar* bar, Document* document);
