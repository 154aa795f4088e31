// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class Track_Model;

// What the oldest undo steps of a track hold on the disk.
struct History_Room {
    qint64 steps = 0;   // the oldest entries before the current one
    qint64 bytes = 0;   // what dropping them frees
};

// The bytes of the distinct files a track's history names.
qint64 History_Bytes(const Track_Model& track);

// The fewest oldest steps whose dropping frees at least `bytes`: files that a later entry,
// another track or the clipboard names stay, as does the current file. No steps when even
// all the steps before the current entry would free less.
History_Room Room_Of_Oldest_Steps(const Track_Model& track, qint64 bytes);

// Offers the user to drop the oldest steps that free `bytes`, saying how much that frees;
// true when they were dropped.
bool Offer_History_Room(Track_Model& track, qint64 bytes);
