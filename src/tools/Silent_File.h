// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The file of silence that new documents start from: a minute in the working WAV form.

// Writes it with sox. False when what reached the disk is not the whole file (a full
// disk); a broken file is removed, so that no document starts from it.
bool Make_Silent_File(const QString& path);

// It holds the whole minute, 44100 Hz, 2 channels, 16-bit, all of it on disk.
bool Is_Whole_Silent_File(const QString& path);
