// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Recovery_Journal.h"

#include "tools/File_Identity.h"
#include "tools/Regular_Files.h"
#include "tools/Working_Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QThreadPool>

namespace {
const QString Silent_File_Name = QStringLiteral("silence.wav");

QJsonObject Tags_Json(const Media_Tags& tags)
{
    QJsonObject object;
    for (auto tag = tags.cbegin(); tag != tags.cend(); ++tag)
        object.insert(tag.key(), tag.value());
    return object;
}

// Only the kept tags, and only texts: the journal may have been damaged.
Media_Tags Tags_From_Json(const QJsonObject& object)
{
    Media_Tags tags;
    for (const QString& key : Kept_Tag_Keys())
        if (const QString value = object.value(key).toString(); !value.isEmpty())
            tags.insert(key, value);
    return tags;
}

QJsonArray Markers_Json(const Named_Marker_List& markers)
{
    QJsonArray array;
    for (const Named_Marker& marker : markers)
        array << QJsonObject{{QStringLiteral("name"), marker.name}, {QStringLiteral("sample"), marker.sample}};
    return array;
}

QJsonArray History_Markers_Json(const QList<Named_Marker_List>& entries)
{
    QJsonArray array;
    for (const Named_Marker_List& markers : entries)
        array << Markers_Json(markers);
    return array;
}

// Only named markers at a sample on the track: the journal may have been damaged.
Named_Marker_List Markers_From_Json(const QJsonArray& array)
{
    Named_Marker_List markers;
    for (const QJsonValue& value : array) {
        const QJsonObject marker = value.toObject();
        const QString name = marker.value(QStringLiteral("name")).toString();
        const qint64 sample = marker.value(QStringLiteral("sample")).toInteger(-1);
        if (!name.isEmpty() && sample >= 0)
            markers.push_back({name, sample});
    }
    return markers;
}

QJsonObject To_Json(const Recovered_Track& track)
{
    return {{QStringLiteral("history"), QJsonArray::fromStringList(track.history)},
            {QStringLiteral("position"), track.position},
            {QStringLiteral("selectionStart"), track.selectionStart},
            {QStringLiteral("selectionEnd"), track.selectionEnd},
            {QStringLiteral("playPosition"), track.playPosition},
            {QStringLiteral("source"), track.source},
            {QStringLiteral("exported"), track.exported},
            {QStringLiteral("tags"), Tags_Json(track.tags)},
            {QStringLiteral("markers"), History_Markers_Json(track.markers)}};
}

// Only regular files inside the working folder are taken back: the journal is ours,
// but a damaged one must not make the editor open or keep anything else.
bool Still_There(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink() && !Working_Folder_Spelling(path).isEmpty();
}

// Another spelling of the working folder (HOME through a link, "..") names the same
// file: from here on it goes by the one the editor keeps and compares.
QString Own_Spelling(const QString& path)
{
    const QString own = Working_Folder_Spelling(path);
    return own.isEmpty() ? path : own;
}

// The track as far as its files still exist; the position stays on the entry it named,
// or on the nearest earlier one that is left.
Recovered_Track Existing_Part(const QJsonObject& object, QStringList& missing)
{
    Recovered_Track track;
    const QJsonArray history = object.value(QStringLiteral("history")).toArray();
    const QJsonArray markers = object.value(QStringLiteral("markers")).toArray();
    const qint64 position = object.value(QStringLiteral("position")).toInteger();
    for (qsizetype i = 0; i < history.size(); ++i) {
        const QString path = history.at(i).toString();
        if (!Still_There(path)) {
            missing << path;
            continue;
        }
        track.history << Own_Spelling(path);
        track.markers << Markers_From_Json(i < markers.size() ? markers.at(i).toArray() : QJsonArray());
        if (i <= position)
            track.position = track.history.size() - 1;
    }
    track.selectionStart = object.value(QStringLiteral("selectionStart")).toDouble(40);
    track.selectionEnd = object.value(QStringLiteral("selectionEnd")).toDouble(60);
    track.playPosition = float(object.value(QStringLiteral("playPosition")).toDouble(0));
    track.source = Own_Spelling(object.value(QStringLiteral("source")).toString());
    track.exported = Own_Spelling(object.value(QStringLiteral("exported")).toString());
    track.tags = Tags_From_Json(object.value(QStringLiteral("tags")).toObject());
    return track;
}

QThreadPool& Writer()
{
    static QThreadPool* writer = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    return *writer;
}

// An unreadable journal still leaves its tracks' files: each WAV file in the folder
// comes back as a track of its own, oldest first (their names are timestamps).
QList<Recovered_Track> Loose_Files()
{
    QList<Recovered_Track> tracks;
    const QDir folder(Tools().s_Output_Folder);
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name))
        if (file.fileName() != Silent_File_Name && Still_There(file.filePath()))
            tracks << Recovered_Track{{file.filePath()}, 0, 40, 60, 0, file.filePath(), {}, {}, {}};
    return tracks;
}

// A document that was never changed from the silence it starts with.
bool Only_Silence(const Recovered_Track& track)
{
    return track.history.size() == 1 && QFileInfo(track.history.constFirst()).fileName() == Silent_File_Name;
}

QByteArray Journal_Bytes(const QList<Recovered_Track>& tracks)
{
    QJsonArray documents;
    for (const Recovered_Track& track : tracks)
        documents << To_Json(track);
    return QJsonDocument(QJsonObject{{QStringLiteral("documents"), documents}}).toJson(QJsonDocument::Compact);
}

// What was last given to the writer; empty once the journal was removed.
QByteArray& Last_Recorded()
{
    static QByteArray bytes;
    return bytes;
}

void Write(const QByteArray& bytes)
{
    if (Tools().s_Output_Folder.isEmpty())
        return;
    Last_Recorded() = bytes;
    Writer().start([path = Recovery_Journal::Path(), bytes] {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            file.commit();
    });
}
}

namespace Recovery_Journal {

QString Path()
{
    return Tools().s_Output_Folder + QStringLiteral("/.recovery.json");
}

void Record(const QList<Recovered_Track>& tracks)
{
    Write(Journal_Bytes(tracks));
}

void Record_If_Changed(const QList<Recovered_Track>& tracks)
{
    const QByteArray bytes = Journal_Bytes(tracks);
    if (bytes != Last_Recorded())
        Write(bytes);
}

void Flush()
{
    Writer().waitForDone();
}

Journal_Reading Read()
{
    Flush();
    Journal_Reading reading;
    QFile file(Path());
    if (!file.exists())
        return reading;
    reading.found = true;
    QJsonParseError error{};
    // Anything but a regular file (a FIFO would never answer) counts as unreadable.
    const QJsonDocument journal = Is_Regular_File(Path()) && file.open(QIODevice::ReadOnly)
                                      ? QJsonDocument::fromJson(file.readAll(), &error)
                                      : QJsonDocument();
    reading.readable = journal.isObject() && error.error == QJsonParseError::NoError;
    if (!reading.readable) {
        reading.tracks = Loose_Files();
        return reading;
    }
    for (const QJsonValue& document : journal.object().value(QStringLiteral("documents")).toArray()) {
        const Recovered_Track track = Existing_Part(document.toObject(), reading.missing);
        if (!track.history.isEmpty() && !Only_Silence(track))
            reading.tracks << track;
    }
    return reading;
}

void Remove()
{
    Flush();
    QFile::remove(Path());
    Last_Recorded().clear();
}

}  // namespace Recovery_Journal
