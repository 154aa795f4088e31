// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Working_Files.h"

#include "tools/File_Remover.h"
#include "tools/Output_Limits.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>

Tool_Setup& Tools()
{
    static Tool_Setup setup;
    return setup;
}

namespace {
bool Stamp_In_Use(const QSet<QString>& handedOut, const QString& stamp)
{
    if (handedOut.contains(stamp))
        return true;
    const QDir folder(Tools().s_Output_Folder);
    return !folder.entryList({stamp + QLatin1Char('*')}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
}
}

QString Unique_Timestamp()
{
    static QSet<QString> handedOut;
    const QString base = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss"));
    QString stamp = base;
    for (int n = 1; Stamp_In_Use(handedOut, stamp); ++n)
        stamp = base + QLatin1Char('-') + QString::number(n);
    handedOut.insert(stamp);
    return stamp;
}

QString Working_File_Name(const QString& T, const QString& suffix)
{
    return Tools().s_Output_Folder + QLatin1Char('/') + T + suffix + QStringLiteral(".wav");
}

QString File_URL_Text(const QString& path)
{
    return QStringLiteral("file://") + path;
}

void Remove_Working_File(const QString& path)
{
    Remove_File_Off_Main_Thread(path);
}

namespace {
quint32 Little_Endian_32(const char* bytes)
{
    return quint32(quint8(bytes[0])) | quint32(quint8(bytes[1])) << 8 | quint32(quint8(bytes[2])) << 16 |
           quint32(quint8(bytes[3])) << 24;
}

// A WAV writer fills in the chunk sizes when it finishes. A tool that was killed or ran
// out of space leaves sizes that claim more than the file holds (sox writes the expected
// length first, ffmpeg 0xFFFFFFFF), or no data chunk at all.
bool WAV_Sizes_Match(QFile& file)
{
    const qint64 size = file.size();
    char header[12];
    if (file.read(header, 12) != 12 || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return false;
    if (qint64(Little_Endian_32(header + 4)) + 8 > size)
        return false;
    for (qint64 at = 12; at + 8 <= size;) {
        char chunk[8];
        if (!file.seek(at) || file.read(chunk, 8) != 8)
            return false;
        const qint64 length = Little_Endian_32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0)
            return at + 8 + length <= size;
        at += 8 + length + (length & 1);
    }
    return false;
}
}

bool File_Was_Written(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char magic[4];
    const bool riff = file.peek(magic, 4) == 4 && std::memcmp(magic, "RIFF", 4) == 0;
    // A WAV beyond the working form's largest has sizes that no longer tell its length;
    // other formats have no sizes to check.
    return !riff || (info.size() <= Limits().largestWavBytes && WAV_Sizes_Match(file));
}
