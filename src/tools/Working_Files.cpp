#include "tools/Working_Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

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
    if (!path.isEmpty())
        QFile::remove(path);
}

bool File_Was_Written(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}
