// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Media_Tags.h"

#include "tools/Tool_Command.h"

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
