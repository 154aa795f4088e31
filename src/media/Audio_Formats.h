// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

// The open panel's filters from the list of formats Tarnvale opens: every audio format
// at once, then each format on its own, then all files.
QStringList Open_Panel_Filters();
