// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/File_Remover.h"

#include <QFile>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct Pending_Removal {
    int descriptor = -1;   // the last hold on a file whose name is gone
    dev_t device = 0;
    qint64 bytes = 0;   // what closing it frees; nothing for a file with other names
};

class File_Remover {
public:
    static File_Remover& Instance()
    {
        static File_Remover remover;
        return remover;
    }

    // Whatever is still queued is closed before the program ends.
    ~File_Remover()
    {
        {
            const std::lock_guard lock(m_Mutex);
            m_Ending = true;
        }
        m_Wake.notify_all();
        if (m_Worker.joinable())
            m_Worker.join();
    }

    void Hand_Over(const Pending_Removal& removal)
    {
        {
            const std::lock_guard lock(m_Mutex);
            m_Queue.push_back(removal);
            if (!m_Worker.joinable())
                m_Worker = std::thread([this] { Work(); });
        }
        m_Wake.notify_all();
    }

    qint64 Bytes_On(dev_t device)
    {
        const std::lock_guard lock(m_Mutex);
        qint64 bytes = m_Closing && m_Closing->device == device ? m_Closing->bytes : 0;
        for (const Pending_Removal& removal : m_Queue)
            if (removal.device == device)
                bytes += removal.bytes;
        return bytes;
    }

    void Wait_Until_Idle()
    {
        std::unique_lock lock(m_Mutex);
        m_Idle.wait(lock, [this] { return m_Queue.empty() && !m_Closing; });
    }

private:
    File_Remover() = default;

    void Work()
    {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Ending || !m_Queue.empty(); });
            if (m_Queue.empty())
                return;
            m_Closing = m_Queue.front();
            m_Queue.pop_front();
            const int descriptor = m_Closing->descriptor;
            lock.unlock();
            ::close(descriptor);
            lock.lock();
            m_Closing.reset();
            if (m_Queue.empty())
                m_Idle.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Pending_Removal> m_Queue;
    std::optional<Pending_Removal> m_Closing;
    bool m_Ending = false;
    std::thread m_Worker;
};
}  // namespace

void Remove_File_Off_Main_Thread(const QString& path)
{
    if (path.isEmpty())
        return;
    const QByteArray name = QFile::encodeName(path);
    struct stat status{};
    if (::lstat(name.constData(), &status) != 0 || S_ISDIR(status.st_mode))
        return;
    // A link or a special file frees nothing of its own and is never opened: opening a
    // fifo would wait for a writer.
    const int descriptor =
        S_ISREG(status.st_mode) ? ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    if (::unlink(name.constData()) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    struct stat opened{};
    if (descriptor < 0 || ::fstat(descriptor, &opened) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    // Counted only when that was its last name: then closing it is what frees it.
    File_Remover::Instance().Hand_Over(
        {descriptor, opened.st_dev, opened.st_nlink == 0 ? qint64(opened.st_blocks) * 512 : 0});
}

qint64 Bytes_Being_Freed(const QString& folder)
{
    struct stat status{};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return 0;
    return File_Remover::Instance().Bytes_On(status.st_dev);
}

void Wait_For_File_Removals()
{
    File_Remover::Instance().Wait_Until_Idle();
}
