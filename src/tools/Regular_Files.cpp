// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Regular_Files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Tells regular files from others in two ways: by lstat on the path, for an answer or a sentence,
// and by fstat on an opened descriptor, for reading through libsndfile. Probe_Sound_File takes the
// second way and copies the header's facts before its Sound_File closes.
bool Is_Regular_File(const QString& path)
{
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QString Unreadable_File_Sentence(const QString& path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QObject::tr("The working file %1 is gone.").arg(QFileInfo(path).fileName());
    if (!S_ISREG(status.st_mode))
        return QObject::tr("The working file %1 is no longer a regular file, so Tarnvale does not read it.")
            .arg(QFileInfo(path).fileName());
    return {};
}

Sound_File::Sound_File(const QString& path)
{
    // Without O_NONBLOCK the open itself would wait for a writer of a FIFO; the type is
    // checked on what was opened, so nothing can be swapped in between.
    m_Descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (m_Descriptor < 0)
        return;
    struct stat status{};
    const int flags = ::fcntl(m_Descriptor, F_GETFL);
    // Reads should block as usual again, so O_NONBLOCK is cleared before libsndfile gets the
    // descriptor. On failure the handle stays null and the destructor still closes the descriptor.
    if (::fstat(m_Descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(m_Descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return;
    // SF_FALSE keeps the descriptor ours: sf_close leaves it open, so the destructor closes it
    // afterwards.
    m_Handle = sf_open_fd(m_Descriptor, SFM_READ, &m_Info, SF_FALSE);
}

Sound_File::~Sound_File()
{
    if (m_Handle)
        sf_close(m_Handle);
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

Sound_File_Facts Probe_Sound_File(const QString& path)
{
    const Sound_File file(path);
    if (!file.Handle())
        return {};
    const SF_INFO& info = file.Info();
    return {true, info.frames, info.samplerate, info.channels, info.format};
}
