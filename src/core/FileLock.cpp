#include "FileLock.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace numarium {

namespace {
QString reason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}
} // namespace

FileLock::FileLock(const QString& targetPath, Wait wait) {
    const QByteArray folder = QFile::encodeName(QFileInfo(targetPath).absolutePath());
    // Read access is all flock needs. The descriptor is not handed to programs this one
    // starts: a child still running would keep the lock.
    int fd = -1;
    do {
        fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = reason(errno);
        return;
    }
    const int operation = LOCK_EX | (wait == Wait::No ? LOCK_NB : 0);
    int locked = -1;
    do {
        locked = ::flock(fd, operation);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            m_state = State::Busy;
        } else {
            m_error = reason(err);
        }
        return;
    }
    m_fd = fd;
    m_state = State::Held;
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() {
    if (m_fd >= 0) {
        // Closing the only descriptor of the open folder releases the lock.
        ::close(m_fd);
        m_fd = -1;
        m_state = State::Released;
    }
}

} // namespace numarium
