// Writes blocks to an open file on a thread of its own, so that the disk work of a large
// save runs while the caller is still preparing the rest of the content.
#pragma once

#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace numarium {

class BackgroundFileSink final {
public:
    // fd stays the caller's: the sink writes to it but never closes it.
    explicit BackgroundFileSink(int fd);
    ~BackgroundFileSink(); // waits for the blocks already handed over
    BackgroundFileSink(const BackgroundFileSink&) = delete;
    BackgroundFileSink& operator=(const BackgroundFileSink&) = delete;

    // Hands a block over; waits while too many blocks are still unwritten, so memory
    // stays bounded on a slow disk. After a failure blocks are dropped.
    void push(QByteArray block);
    // Waits until every block is written; 0, or the errno of the first failed write.
    int finish();
    // A block already written, emptied but with its memory kept, for the caller to fill
    // again; an empty array when none is free. Fresh memory for every block would be
    // mapped in page by page anew, which showed in the profile of every large rewrite.
    QByteArray takeSpare();

private:
    void run();

    const int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_queue;
    std::deque<QByteArray> m_spare; // written blocks, kept for takeSpare()
    bool m_closing = false;
    int m_error = 0;
    qint64 m_written = 0; // only touched by the thread
    std::thread m_thread; // last, so that it starts after everything it uses
};

// Writes all bytes, retrying after interruptions; 0 or the errno of the failure.
int writeFully(int fd, const char* data, qsizetype size);

} // namespace numarium
