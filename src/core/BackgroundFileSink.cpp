#include "BackgroundFileSink.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace numarium {

namespace {
// Enough to keep the disk busy; little enough that a slow disk does not fill the memory,
// and that written blocks come back to the caller (takeSpare) soon: with a long queue a
// caller faster than the disk got fresh memory for nearly every block of a large file.
constexpr std::size_t MaxQueuedBlocks = 2;
// Every block in flight can come back.
constexpr std::size_t MaxSpareBlocks = MaxQueuedBlocks + 2;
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

QByteArray BackgroundFileSink::takeSpare() {
    const std::lock_guard lock(m_mutex);
    if (m_spare.empty()) {
        return QByteArray();
    }
    QByteArray block = std::move(m_spare.front());
    m_spare.pop_front();
    return block;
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
        // Only a block nobody else holds can be filled again without a copy.
        if (!block.isDetached()) {
            continue;
        }
        block.resize(0); // keeps the memory
        const std::lock_guard lock(m_mutex);
        if (m_spare.size() < MaxSpareBlocks) {
            m_spare.push_back(std::move(block));
        }
    }
}

} // namespace numarium
