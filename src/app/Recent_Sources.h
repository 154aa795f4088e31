// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

#include <functional>

class QMenu;

// The files the user opened last, newest first, kept in the user's settings so that
// they outlive the working folder, which every start empties.
inline constexpr int Recent_Sources_Kept = 10;
QStringList Recent_Sources();
// `path` goes to the top of the list; the oldest beyond the tenth drops out.
void Remember_Source(const QString& path);
void Forget_Recent_Sources();

// Fills `menu` with the list each time it opens, and a Clear entry below it; choosing
// an entry hands its path to `open`. A file that is no longer there is shown as such
// and cannot be chosen.
void Add_Recent_Source_List(QMenu* menu, std::function<void(const QString& path)> open);
