// Lets copies of the program that change the same file take turns: an advisory lock
// (flock) on a lock file beside it, ".<file name>.lock", held from reading the file to
// putting its new version in place. The lock file is never removed: a file removed while
// another copy waits on it would let a third copy lock a new one at the same time.
//
// The lock is on a file of its own, not on the file it guards: a rewrite replaces that
// file by a rename, and a copy waiting on the old one would, once it got the lock, read a
// file that is no longer there. The kernel releases the lock when its holder ends in any
// way, so a copy that was killed or crashed never blocks the next one. Where no lock file
// can be made (a folder that cannot be written, a file system without flock) the work goes
// on without a lock, as a single copy always did.
#pragma once

#include <QString>

namespace numarium {

class FileLock final {
public:
    enum class Wait { UntilFree, No };
    enum class State {
        Held,
        Busy,        // another holds it (only when not waiting)
        Unavailable, // no lock file can be had here; error() says why
        Released,
    };

    // Takes the lock of the file at targetPath (its folder holds the lock file).
    explicit FileLock(const QString& targetPath, Wait wait = Wait::UntilFree);
    ~FileLock(); // releases it
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    // The system's reason when the lock is unavailable.
    const QString& error() const { return m_error; }
    void release();

    // ".<file name>.lock" in the file's folder, the name shortened as a save's temporary
    // name is, so that it fits the folder's limit.
    static QString lockPathOf(const QString& targetPath);

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
    QString m_error;
};

} // namespace numarium
