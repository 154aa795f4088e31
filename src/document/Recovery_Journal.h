// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/Named_Markers.h"
#include "tools/Media_Tags.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a document needs to come back after a crash: its history in order, where it
// stood, its selection and play position (in per cent and seconds, as the view keeps
// them), its source file, the history file it last matched on disk, its tags, and the
// named markers of each history entry.
struct Recovered_Track {
    QStringList history;
    qint64 position = 0;
    double selectionStart = 40;
    double selectionEnd = 60;
    float playPosition = 0;
    QString source;
    QString exported;
    Media_Tags tags;
    QList<Named_Marker_List> markers;
};

struct Journal_Reading {
    bool found = false;
    bool readable = false;
    QList<Recovered_Track> tracks;   // only the files that still exist
    QStringList missing;             // history files the journal named that are gone
};

// The small journal in the working folder that a crash leaves behind. It is rewritten
// whole and atomically after every change of a history or of the exported mark, when the
// selection or the play position moved, and removed by a normal end. The writes, which
// wait for the disk, run in order on a thread of their own, so an edit never waits for
// them. A track whose whole history is the silent file holds nothing to recover: a
// reading leaves it out.
namespace Recovery_Journal {
QString Path();
void Record(const QList<Recovered_Track>& tracks);
// Records only what differs from the last record.
void Record_If_Changed(const QList<Recovered_Track>& tracks);
// Returns once every recorded journal is on disk.
void Flush();
Journal_Reading Read();
void Remove();
}
