// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Tool_Command;

// A track's tags under ffmpeg's names for them; a key without a text is no tag.
using Media_Tags = QMap<QString, QString>;

// The tags a track keeps, in the order the export dialog shows them: title, artist,
// album, track, date (the year), genre, comment.
const QStringList& Kept_Tag_Keys();

// The kept tags of a source file, as one of the command's runs: the container's, and for
// a file that holds them on its audio stream (Ogg Vorbis, Opus) the stream's. Empty
// when the file has none or cannot be read. It writes no file.
Media_Tags Read_Source_Tags(Tool_Command& command, const QString& source);

// The same tags taken from ffmpeg's report of the source (Source_Report), without a run
// of their own; nothing when the report cannot tell them exactly (a value it shortens
// or whose line ends it changes, two names for one tag, a layout it does not show).
std::optional<Media_Tags> Tags_From_Report(const QString& report);

// The tags in ffmpeg's "ffmetadata" text: the file's own part, before any section.
Media_Tags Parse_FFmetadata(const QString& text);

// ffmpeg's arguments that write exactly `tags` into an output: nothing the input holds,
// then each kept tag with a text.
QStringList Tag_Arguments(const Media_Tags& tags);
