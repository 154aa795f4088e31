// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/History_Room.h"

#include "document/Track_Model.h"
#include "platform/Ask.h"
#include "tools/Time_Text.h"

#include <QFileInfo>
#include <QSet>

// Measures what a track's undo steps hold on the disk and, if the user agrees, drops the oldest
// ones to make room. Room_Of_Oldest_Steps walks from the oldest entry towards the current one and
// stops as soon as enough is freed; Offer_History_Room puts that result to the user before it
// changes the track. Sizes are read from the disk on each call, and a file named more than once
// counts once.
qint64 History_Bytes(const Track_Model& track)
{
    qint64 bytes = 0;
    const QStringList history = track.History();
    for (const QString& path : QSet<QString>(history.begin(), history.end()))
        bytes += QFileInfo(path).size();
    return bytes;
}

History_Room Room_Of_Oldest_Steps(const Track_Model& track, qint64 bytes)
{
    const QStringList& history = track.History();
    QSet<QString> freed;
    History_Room room;
    for (qint64 steps = 1; steps <= track.History_Position(); ++steps) {
        const QString& path = history.at(steps - 1);
        // The search starts just after this entry, so later mentions count, entries past the
        // current one included. With the history A, B, A, C at position 3 and no other user of the
        // files, step 1 frees nothing, step 2 frees B and step 3 frees A.
        const bool stillNamed = path == track.Current_File() || history.indexOf(path, steps) >= 0 ||
                                track.Host().Is_Named(path, &track);
        if (!stillNamed && !freed.contains(path)) {
            freed.insert(path);
            room.bytes += QFileInfo(path).size();
        }
        if (room.bytes >= bytes)
            return {steps, room.bytes};
    }
    return {};
}

bool Offer_History_Room(Track_Model& track, qint64 bytes)
{
    const History_Room room = Room_Of_Oldest_Steps(track, bytes);
    // Even all the earlier steps would not free enough, so the user is not asked to give them up
    // in vain.
    if (room.steps == 0)
        return false;
    const QString freed = File_Size_Text(quint64(room.bytes)).trimmed();
    const QString what = room.steps == 1
                             ? QObject::tr("Dropping the oldest undo step of %1 frees %2.").arg(track.Track_Name(), freed)
                             : QObject::tr("Dropping the %1 oldest undo steps of %2 frees %3.")
                                   .arg(room.steps)
                                   .arg(track.Track_Name(), freed);
    enum { Drop, Cancel };
    const int answer = Asker().Alert(
        nullptr, {QObject::tr("The disk of the working folder is too full for this step."),
                  what + QLatin1Char(' ') + QObject::tr("Undo can then no longer go back to before them."),
                  {QObject::tr("Drop Undo Steps"), QObject::tr("Cancel")},
                  Cancel,
                  true,
                  Alert_Kind::Question});
    if (answer != Drop)
        return false;
    track.Drop_Oldest_Steps(room.steps);
    return true;
}
