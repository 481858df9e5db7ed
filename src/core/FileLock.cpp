#include "FileLock.h"

#include "SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numarium {

QString FileLock::lockPathOf(const QString& targetPath) {
    const QFileInfo info(targetPath);
    return info.absolutePath() + u'/' +
           QFile::decodeName(SafeWriter::temporaryPrefix(targetPath) + "lock");
}

FileLock::FileLock(const QString& targetPath, Wait wait) {
    const QByteArray name = QFile::encodeName(lockPathOf(targetPath));
    // Read access is all flock needs, so another user who may read the folder's files can
    // take turns too. No link is followed and nothing but a plain file is used: a name
    // someone else put there must not make this open block or land elsewhere.
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_error = QString::fromLocal8Bit(std::strerror(EINVAL));
        ::close(fd);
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
            m_error = QString::fromLocal8Bit(std::strerror(err));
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
        // Closing the last descriptor of the open file releases the lock.
        ::close(m_fd);
        m_fd = -1;
        m_state = State::Released;
    }
}

} // namespace numarium
