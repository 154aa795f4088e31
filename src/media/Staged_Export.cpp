// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Staged_Export.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString Random_Letters(int count)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return text;
}
}

Staged_Export::Staged_Export(const QString& target)
    : m_Target(target)
{
    const QFileInfo info(target);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() +
                                  QStringLiteral(".tarnvale-") + Random_Letters(6) + suffix;
        // Made here, exclusively, so that no other file is ever written over; the mode is
        // what the tool would give a new file.
        const int file = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0) {
            ::close(file);
            m_Path = candidate;
            return;
        }
        if (errno != EEXIST)
            return;
    }
}

Staged_Export::~Staged_Export()
{
    Discard();
}

bool Staged_Export::Replace_Target()
{
    if (m_Path.isEmpty())
        return false;
    // rename() replaces the target at once: no moment passes without a whole file there.
    if (std::rename(QFile::encodeName(m_Path).constData(), QFile::encodeName(m_Target).constData()) != 0) {
        Discard();
        return false;
    }
    m_Path.clear();
    return true;
}

void Staged_Export::Discard()
{
    if (!m_Path.isEmpty())
        QFile::remove(m_Path);
    m_Path.clear();
}
