// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// A path as its user reads it in a message: "~/Documents/Tarnvale" for one under the
// home folder, the path itself otherwise.
QString Path_As_Read(const QString& path);
