// Makes writes beyond a size fail as a full disk would, for as long as the object lives:
// the process's file size limit is lowered (even root cannot write past it) and the signal
// that would end the process is ignored, so the write reports EFBIG instead.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace numtest {

class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set here; a test then cannot show a full disk.
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

// A disk with room for almost nothing.
class FullDisk final {
public:
    FullDisk() : m_limit(16) {}
    bool active() const { return m_limit.active(); }

private:
    FileSizeLimit m_limit;
};

} // namespace numtest
