#include "BackgroundFileSink.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace numarium {

namespace {
// Enough to keep the disk busy; little enough that a slow disk does not fill the memory.
constexpr std::size_t MaxQueuedBlocks = 8;
} // namespace

int writeFully(int fd, const char* data, qsizetype size) {
    qsizetype left = size;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += n;
        left -= n;
    }
    return 0;
}

BackgroundFileSink::BackgroundFileSink(int fd) : m_fd(fd), m_thread([this] { run(); }) {}

BackgroundFileSink::~BackgroundFileSink() {
    finish();
}

void BackgroundFileSink::push(QByteArray block) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.size() < MaxQueuedBlocks || m_error != 0; });
    if (m_error != 0 || m_closing) {
        return;
    }
    m_queue.push_back(std::move(block));
    m_changed.notify_all();
}

int BackgroundFileSink::finish() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    const std::lock_guard lock(m_mutex);
    return m_error;
}

void BackgroundFileSink::run() {
    for (;;) {
        QByteArray block;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            if (m_queue.empty()) {
                return;
            }
            block = std::move(m_queue.front());
            m_queue.pop_front();
        }
        m_changed.notify_all();
        const int error = writeFully(m_fd, block.constData(), block.size());
        if (error != 0) {
            const std::lock_guard lock(m_mutex);
            m_error = error;
            m_queue.clear();
            m_changed.notify_all();
            return;
        }
#ifdef __linux__
        // Start putting the block on disk now; the final sync then finds most of the work
        // done. Only a hint: its failure changes nothing.
        ::sync_file_range(m_fd, m_written, block.size(), SYNC_FILE_RANGE_WRITE);
#endif
        m_written += block.size();
    }
}

} // namespace numarium
