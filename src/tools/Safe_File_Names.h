// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// A text the user typed (a marker's name) as one file name of its own: no '/', no
// control character, no leading '.' (which would hide it) and no blanks at either end,
// at most `largestBytes` bytes of UTF-8, cut between characters. Empty when nothing is left.
QString Safe_File_Name(const QString& name, int largestBytes = 200);

// The names in order, each one that an earlier one already has made "name (2)",
// "name (3)", … so that no two are the same.
QStringList Unique_Names(const QStringList& names);
