// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Media_Tags.h"

#include "tools/Tool_Command.h"

#include <QSet>

namespace {
// Other writers' names for the same tags (Vorbis comments, older ID3 frames).
QString Kept_Key(const QString& key)
{
    const QString lower = key.toLower();
    if (lower == QLatin1String("tracknumber"))
        return QStringLiteral("track");
    if (lower == QLatin1String("year"))
        return QStringLiteral("date");
    return Kept_Tag_Keys().contains(lower) ? lower : QString();
}
}

const QStringList& Kept_Tag_Keys()
{
    static const QStringList keys = {QStringLiteral("title"), QStringLiteral("artist"), QStringLiteral("album"),
                                     QStringLiteral("track"), QStringLiteral("date"),   QStringLiteral("genre"),
                                     QStringLiteral("comment")};
    return keys;
}

namespace {
using Report_Entries = QList<std::pair<QString, QString>>;

// The block of "key : value" lines that follows line `at` at `indent` spaces (its heading
// "Metadata:" two spaces less), a value of several lines joined by line ends. False when
// a value may have been shortened or changed in the printing.
bool Read_Report_Entries(const QStringList& lines, qsizetype at, int indent, Report_Entries& entries)
{
    const QString heading = QString(indent - 2, QLatin1Char(' ')) + QStringLiteral("Metadata:");
    if (at + 1 >= lines.size() || lines[at + 1] != heading)
        return true;
    const QString inside(indent, QLatin1Char(' '));
    const QString continued = inside + QString(16, QLatin1Char(' ')) + QStringLiteral(": ");
    for (qsizetype i = at + 2; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool isContinued = line.startsWith(continued);
        if (!isContinued && !(line.size() > indent && line.startsWith(inside) && line[indent] != QLatin1Char(' ')))
            break;
        if (isContinued && entries.isEmpty())
            return false;
        QString value;
        if (line.startsWith(continued)) {
            value = line.mid(continued.size());
            // ffmpeg prints a carriage return as a space.
            if (entries.last().second.endsWith(QLatin1Char(' ')))
                return false;
            entries.last().second += QLatin1Char('\n') + value;
        } else {
            const qsizetype colon = line.indexOf(QStringLiteral(": "), indent);
            if (colon < 0)
                return false;
            value = line.mid(colon + 2);
            entries.append({line.mid(indent, colon - indent).trimmed(), value});
        }
        // ffmpeg prints at most 255 characters of a line of a value.
        if (value.size() >= 255)
            return false;
    }
    return true;
}
}

std::optional<Media_Tags> Tags_From_Report(const QString& report)
{
    const QStringList lines = report.split(QLatin1Char('\n'));
    qsizetype input = -1;
    qsizetype stream = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("Input #0, ")))
            input = i;
        else if (input >= 0 && stream < 0 && lines[i].startsWith(QStringLiteral("  Stream #0:")) &&
                 lines[i].contains(QStringLiteral(": Audio: ")))
            stream = i;
        else if (lines[i].startsWith(QStringLiteral("Input #1")) || lines[i].startsWith(QStringLiteral("  Program ")))
            return std::nullopt;
    }
    Report_Entries container, audio;
    if (input < 0 || !Read_Report_Entries(lines, input, 4, container) ||
        (stream >= 0 && !Read_Report_Entries(lines, stream, 6, audio)))
        return std::nullopt;
    // As Read_Source_Tags has ffmpeg do: the audio stream's tags, then the container's
    // over them, a name in any case being the same name.
    QMap<QString, QString> merged;
    for (const Report_Entries* entries : {&audio, &container}) {
        QSet<QString> seen;
        for (const auto& [key, value] : *entries) {
            if (seen.contains(key.toLower()))
                return std::nullopt;
            seen.insert(key.toLower());
            merged.insert(key.toLower(), value);
        }
    }
    Media_Tags tags;
    QSet<QString> named;
    for (auto entry = merged.cbegin(); entry != merged.cend(); ++entry) {
        const QString key = Kept_Key(entry.key());
        if (key.isEmpty())
            continue;
        // "year" and "date", or "track" and "tracknumber": which one wins depends on
        // ffmpeg's order of them, which the report does not keep.
        if (named.contains(key))
            return std::nullopt;
        named.insert(key);
        if (!entry.value().isEmpty())
            tags.insert(key, entry.value());
    }
    return tags;
}

Media_Tags Parse_FFmetadata(const QString& text)
{
    Media_Tags tags;
    // A backslash escapes '=', ';', '#', '\' and the end of a line (a value of several lines).
    QString line;
    bool escaped = false;
    const auto take = [&tags](const QString& entry, qsizetype equals) {
        if (equals <= 0)
            return;
        const QString key = Kept_Key(entry.left(equals));
        const QString value = entry.mid(equals + 1);
        if (!key.isEmpty() && !value.isEmpty() && !tags.contains(key))
            tags.insert(key, value);
    };
    qsizetype equals = -1;
    for (const QChar c : text + QLatin1Char('\n')) {
        if (escaped) {
            line += c;
            escaped = false;
        } else if (c == QLatin1Char('\\')) {
            escaped = true;
        } else if (c == QLatin1Char('\n')) {
            if (line.startsWith(QLatin1Char('[')) && equals < 0)
                break;   // a section (a stream, a chapter) begins: the file's own tags are done
            if (!line.startsWith(QLatin1Char(';')) && !line.startsWith(QLatin1Char('#')))
                take(line, equals);
            line.clear();
            equals = -1;
        } else {
            if (c == QLatin1Char('=') && equals < 0)
                equals = line.size();
            line += c;
        }
    }
    return tags;
}

Media_Tags Read_Source_Tags(Tool_Command& command, const QString& source)
{
    // Quiet, ffmpeg's output is the text alone. The container's tags are copied last, so
    // they win over the audio stream's where both have one.
    return Parse_FFmetadata(command.FFmpeg(
        {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-i"), source, QStringLiteral("-map_metadata:g"),
         QStringLiteral("0:s:a:0"), QStringLiteral("-map_metadata:g"), QStringLiteral("0:g"), QStringLiteral("-f"),
         QStringLiteral("ffmetadata"), QStringLiteral("-")}));
}

QStringList Tag_Arguments(const Media_Tags& tags)
{
    // The working file may still hold what its conversion copied from the source; the
    // track's tags are what the user last saw and changed.
    QStringList arguments{QStringLiteral("-map_metadata"), QStringLiteral("-1")};
    for (const QString& key : Kept_Tag_Keys())
        if (const QString value = tags.value(key); !value.isEmpty())
            arguments << QStringLiteral("-metadata") << key + QLatin1Char('=') + value;
    return arguments;
}
