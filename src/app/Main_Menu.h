// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;
class Document;

// The application's menus, laid into each document window's menu bar; every command
// goes through the application delegate to the current document.
void Build_Main_Menu(QMenuBar* bar, Document* document);
