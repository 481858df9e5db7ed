// Lets copies of the program that change the same file take turns: an advisory lock
// (flock) held from reading the file to putting its new version in place, so that the
// copy that comes second reads what the first one wrote.
//
// The lock is taken on the folder that holds the file, not on the file itself: a rewrite
// replaces the file by a rename, and a copy waiting on the old file would, once it got the
// lock, hold a lock on a file that is no longer there while the next copy locks the new
// one. The folder stays the same through every rename, needs no lock file of its own
// beside the user's collection, and can be locked even where nothing can be written. The
// price is that saves of two files in one folder wait for each other, which they do only
// for the moment a save takes.
//
// The kernel releases the lock when its holder ends in any way, so a copy that was killed
// or crashed never blocks the next one. Where the folder cannot be locked (it cannot be
// opened, or its file system has no flock) the work goes on without a lock, as a single
// copy of the program always did.
#pragma once

#include <QString>

namespace numarium {

class FileLock final {
public:
    enum class Wait { UntilFree, No };
    enum class State {
        Held,
        Busy,        // another holds it (only when not waiting)
        Unavailable, // the folder cannot be locked; error() says why
        Released,
    };

    // Takes the lock for the file at targetPath: on the folder that holds it.
    explicit FileLock(const QString& targetPath, Wait wait = Wait::UntilFree);
    ~FileLock(); // releases it
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    // The system's reason when the lock is unavailable.
    const QString& error() const { return m_error; }
    void release();

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
    QString m_error;
};

} // namespace numarium
