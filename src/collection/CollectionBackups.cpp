#include "CollectionBackups.h"

#include "CollectionHeaderCheck.h"
#include "CollectionReader.h"
#include "core/FileLock.h"
#include "core/FileSystem.h"
#include "core/LinkTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numarium {

namespace {

QMutex rootLock;
QString rootFolderValue;
QString unavailableValue;
std::function<QDateTime()> clockValue;

QDateTime now() {
    const QMutexLocker lock(&rootLock);
    return clockValue ? clockValue().toUTC() : QDateTime::currentDateTimeUtc();
}

// A version is named "<sequence> <moment in UTC>Z[ vervangen][.<suffix of the collection>]":
// "00000042 2024-05-01 10.00.00.123Z.ccf". The sequence number orders the versions; the
// moment is only shown. The older program named them by the local time alone
// ("2024-05-01 12.00.00.123[_2].ccf"); such names are read as older than every numbered
// one.
constexpr QStringView TimeFormat = u"yyyy-MM-dd HH.mm.ss.zzz";
constexpr QStringView DateFormat = u"yyyy-MM-dd";
constexpr QStringView ClockFormat = u"HH.mm.ss.zzz";
constexpr qsizetype TimeLength = 23;
constexpr int SequenceDigits = 8;
constexpr QStringView KeptByUndoMark = u" vervangen";

// The hidden file in a version folder that names the collection the folder belongs to,
// and the one that holds the stamp of the file this program last wrote.
constexpr QStringView OwnerFile = u".verzameling";
constexpr QStringView StampFile = u".geschreven";
// Temporaries: a version being copied (the older program used ".kopie" itself) and a
// stamp being written.
constexpr char CopyTemplate[] = "/.kopie-XXXXXX";
// A second name of the collection taken before a save, a version once the save is in
// place: ".bewaren-<process>-<random>", ".bewaren-<process>-o-<random>" for one kept by
// undo.
constexpr QByteArrayView PendingPrefix = ".bewaren-";

struct Entry {
    QString name;
    qint64 sequence = 0;
    QDateTime time;
    bool keptByUndo = false;
};

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QDateTime parseTime(QStringView text, Qt::TimeSpec spec) {
    if (text.size() != TimeLength || text.at(10) != u' ') {
        return {};
    }
    const QDate date = QDate::fromString(text.left(10).toString(), DateFormat);
    const QTime time = QTime::fromString(text.mid(11).toString(), ClockFormat);
    if (!date.isValid() || !time.isValid()) {
        return {};
    }
    return QDateTime(date, time, spec);
}

std::optional<Entry> parseName(const QString& name) {
    if (name.startsWith(u'.')) {
        return std::nullopt;
    }
    Entry entry;
    entry.name = name;
    qsizetype digits = 0;
    while (digits < name.size() && isAsciiDigit(name.at(digits))) {
        ++digits;
    }
    const qsizetype timeAt = digits + 1;
    if (digits >= SequenceDigits && name.size() > timeAt + TimeLength && name.at(digits) == u' ' &&
        name.at(timeAt + TimeLength) == u'Z') {
        bool ok = false;
        entry.sequence = name.left(digits).toLongLong(&ok);
        entry.time = parseTime(QStringView(name).mid(timeAt, TimeLength), Qt::UTC);
        QStringView rest = QStringView(name).mid(timeAt + TimeLength + 1);
        if (rest.startsWith(KeptByUndoMark)) {
            entry.keptByUndo = true;
            rest = rest.mid(KeptByUndoMark.size());
        }
        if (ok && entry.sequence > 0 && entry.time.isValid() &&
            (rest.isEmpty() || rest.startsWith(u'.'))) {
            return entry;
        }
        return std::nullopt;
    }
    entry.time = parseTime(QStringView(name).left(TimeLength), Qt::LocalTime);
    if (!entry.time.isValid()) {
        return std::nullopt;
    }
    return entry;
}

QString versionName(qint64 sequence, const QDateTime& time, bool keptByUndo,
                    const QString& suffix) {
    return u"%1 "_qs.arg(sequence, SequenceDigits, 10, QChar(u'0')) +
           time.toUTC().toString(TimeFormat) + u'Z' +
           (keptByUndo ? KeptByUndoMark.toString() : QString()) +
           (suffix.isEmpty() ? QString() : u'.' + suffix);
}

// The versions in a folder, oldest first.
QList<Entry> entries(const QString& folder) {
    QList<Entry> out;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (auto entry = parseName(name)) {
            out << *entry;
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry& a, const Entry& b) { return a.sequence < b.sequence; });
    return out;
}

bool statOf(const QString& path, struct stat& st) {
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

// Whether the two files hold the same bytes. False as well when either cannot be read:
// a version too many is better than one too few. This runs before every save of a file of
// megabytes: read in blocks that stay in the processor's cache, up to the first
// difference.
bool sameContent(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    if (!statOf(a, sa) || !statOf(b, sb) || !S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode) ||
        sa.st_size != sb.st_size) {
        return false;
    }
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) {
        return true;
    }
    const int fa = ::open(QFile::encodeName(a).constData(), O_RDONLY | O_CLOEXEC);
    const int fb = ::open(QFile::encodeName(b).constData(), O_RDONLY | O_CLOEXEC);
    bool same = fa >= 0 && fb >= 0;
    constexpr size_t Block = 64 * 1024;
    std::unique_ptr<char[]> ba(new char[Block]);
    std::unique_ptr<char[]> bb(new char[Block]);
    const auto readBlock = [](int fd, char* into) {
        size_t got = 0;
        while (got < Block) {
            const ssize_t n = ::read(fd, into + got, Block - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return n < 0 ? ssize_t(-1) : ssize_t(got);
            }
            got += size_t(n);
        }
        return ssize_t(got);
    };
    while (same) {
        const ssize_t na = readBlock(fa, ba.get());
        const ssize_t nb = readBlock(fb, bb.get());
        same = na == nb && na >= 0 && std::memcmp(ba.get(), bb.get(), size_t(na)) == 0;
        if (na <= 0) {
            break;
        }
    }
    if (fa >= 0) {
        ::close(fa);
    }
    if (fb >= 0) {
        ::close(fb);
    }
    return same;
}

// Copies the open source into the open, empty file out, inside the kernel where it can,
// else byte by byte. errno is set on failure.
bool copyInto(int source, int out) {
    bool first = true;
    for (;;) {
        const ssize_t n = ::copy_file_range(source, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (n > 0) {
            first = false;
            continue;
        }
        if (n == 0) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        // Between file systems, or where the kernel cannot copy: by hand.
        if (first && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
                      errno == EBADF)) {
            break;
        }
        return false;
    }
    if (::lseek(source, 0, SEEK_SET) != 0 || ::lseek(out, 0, SEEK_SET) != 0 ||
        ::ftruncate(out, 0) != 0) {
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                if (put == 0) {
                    errno = EIO;
                }
                return false;
            }
            done += put;
        }
    }
}

enum class Copy { Reflink, Full };

// Copies the file at source to a new, synced temporary in folder: as a reflink only (a
// file of its own that shares the blocks, where the file system can), or in full. Its
// path, or empty with errno set (EOPNOTSUPP and the like when no reflink can be made).
QByteArray copyToTemporary(const QString& source, const QString& folder, Copy how) {
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return {};
    }
    QByteArray temporary = QFile::encodeName(folder) + CopyTemplate;
    const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        errno = err;
        return {};
    }
    bool ok = how == Copy::Reflink ? ::ioctl(out, FICLONE, in) == 0
                                   : (::ioctl(out, FICLONE, in) == 0 || copyInto(in, out));
    ok = ok && ::fsync(out) == 0;
    int err = ok ? 0 : errno;
    if (::close(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    ::close(in);
    if (!ok) {
        ::unlink(temporary.constData());
        errno = err != 0 ? err : EIO;
        return {};
    }
    return temporary;
}

// Whether a reflink failed only because the file system cannot make one here.
bool noReflinkHere(int err) {
    return err == EOPNOTSUPP || err == ENOTTY || err == EXDEV || err == EINVAL || err == ENOSYS ||
           err == EPERM || err == ETXTBSY;
}

// A rename that fails with EEXIST rather than replace a version.
bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: the check and the rename are not one step, but only
    // this program names versions.
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

// Creates the folder and the folders above it that are missing, for the user alone.
bool makeFolders(const QString& path, int* err) {
    const QByteArray full = QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    for (qsizetype i = 1; i <= full.size(); ++i) {
        if (i < full.size() && full.at(i) != '/') {
            continue;
        }
        const QByteArray part = full.left(i);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) {
            *err = errno;
            return false;
        }
    }
    struct stat st {};
    if (::stat(full.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *err = ENOTDIR;
        return false;
    }
    return true;
}

// Why versions in this folder cannot be trusted: another user could put a file of theirs
// in place of a version, and undo would write it into the collection. Nothing when the
// folder is the user's own (or is not there yet: the program then makes it, for the user
// alone).
std::optional<QString> untrusted(const QString& folder, const Translator& translate) {
    struct stat st {};
    if (folder.isEmpty() || !statOf(folder, st)) {
        return std::nullopt;
    }
    const auto tr = [&](const char16_t* dutch) {
        return translated(translate, QString::fromUtf16(dutch));
    };
    QString why;
    if (!S_ISDIR(st.st_mode)) {
        why = tr(u"is geen map");
    } else if (st.st_uid != ::geteuid()) {
        why = tr(u"is van een andere gebruiker");
    } else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        why = tr(u"kan door andere gebruikers gewijzigd worden");
    } else {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(folder) + colonIn(translate) + u' ' + why;
}

// Removes what earlier saves cut off left in the folder: temporaries of versions and of
// stamps (hidden files other than the two the folder keeps and the second names that
// settlePending() looks after), last changed before notAfter so that a save in progress
// elsewhere keeps its own.
void clearStrays(const QString& folder, qint64 notAfterMSecs) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return;
    }
    const int fd = ::dirfd(dir);
    const QByteArray owner = OwnerFile.toUtf8();
    const QByteArray stamp = StampFile.toUtf8();
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith('.') || name == "." || name == ".." || name == owner ||
            name == stamp || name.startsWith(PendingPrefix)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid()) {
            continue;
        }
        const qint64 changed = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        if (changed < notAfterMSecs) {
            ::unlinkat(fd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

// The stamp note is always this long, padded with blanks.
constexpr qsizetype StampLength = 128;

QString stampText(const FileStamp& s) {
    return u"%1 %2 %3 %4 %5\n"_qs.arg(s.device)
        .arg(s.inode)
        .arg(s.size)
        .arg(s.modifiedNs)
        .arg(s.changedNs);
}

std::optional<FileStamp> readStamp(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QList<QByteArray> parts = file.read(StampLength).simplified().split(' ');
    if (parts.size() != 5) {
        return std::nullopt;
    }
    bool ok[5] = {};
    FileStamp s;
    s.device = parts[0].toULongLong(&ok[0]);
    s.inode = parts[1].toULongLong(&ok[1]);
    s.size = parts[2].toLongLong(&ok[2]);
    s.modifiedNs = parts[3].toLongLong(&ok[3]);
    s.changedNs = parts[4].toLongLong(&ok[4]);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; })) {
        return std::nullopt;
    }
    return s;
}

// Moves one file into another folder: a rename, or between file systems a synced copy
// and then the original removed.
bool moveFile(const QString& from, const QString& folder, const QString& name) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(folder + u'/' + name);
    if (renameNoReplace(source, target)) {
        return true;
    }
    if (errno != EXDEV) {
        return false;
    }
    const QByteArray temporary = copyToTemporary(from, folder, Copy::Full);
    if (temporary.isEmpty()) {
        return false;
    }
    if (!renameNoReplace(temporary, target)) {
        const int err = errno;
        ::unlink(temporary.constData());
        errno = err;
        return false;
    }
    return ::unlink(source.constData()) == 0 || errno == ENOENT;
}

// Gives the file at from the next version name in folder (a rename that replaces nothing).
// The name given, or empty with errno set.
QString takeAsVersion(const QByteArray& from, const QString& folder, const QDateTime& moment,
                      bool keptByUndo, const QString& suffix) {
    const QList<Entry> kept = entries(folder);
    qint64 sequence = kept.isEmpty() ? 1 : std::max<qint64>(kept.last().sequence + 1, 1);
    for (;; ++sequence) {
        const QString target = folder + u'/' + versionName(sequence, moment, keptByUndo, suffix);
        if (renameNoReplace(from, QFile::encodeName(target))) {
            return target;
        }
        if (errno != EEXIST) {
            return QString();
        }
    }
}

// Settles the second names that saves cut off left: one that still is the collection's
// file stood before a change that never came and goes; one that no longer is became the
// version of the change that did come, and is made one. A second name of a process still
// running (this one too) is its own to settle.
void settlePending(const QString& folder, const QString& collection, const QString& suffix) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return;
    }
    struct stat file {};
    const bool haveFile = statOf(collection, file);
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (QByteArrayView(entry->d_name).startsWith(PendingPrefix)) {
            names << QByteArray(entry->d_name);
        }
    }
    ::closedir(dir);
    for (const QByteArray& name : std::as_const(names)) {
        const QByteArrayView rest = QByteArrayView(name).sliced(PendingPrefix.size());
        const qsizetype dash = rest.indexOf('-');
        bool numeric = false;
        const pid_t owner = dash > 0 ? pid_t(rest.first(dash).toLongLong(&numeric)) : 0;
        if (numeric && owner > 0 &&
            (owner == ::getpid() || ::kill(owner, 0) == 0 || errno == EPERM)) {
            continue; // a save in progress, here or in another copy of the program
        }
        const QByteArray path = QFile::encodeName(folder) + '/' + name;
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid()) {
            continue;
        }
        if (haveFile && st.st_dev == file.st_dev && st.st_ino == file.st_ino) {
            ::unlink(path.constData());
            continue;
        }
        // Taken when the second name was made.
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(
            qint64(st.st_ctim.tv_sec) * 1000 + st.st_ctim.tv_nsec / 1000000, Qt::UTC);
        const bool keptByUndo = dash > 0 && rest.sliced(dash).startsWith("-o-");
        takeAsVersion(path, folder, moment, keptByUndo, suffix);
    }
}

} // namespace

void CollectionBackups::setRootFolder(const QString& folder, const QString& unavailableReason) {
    const QMutexLocker lock(&rootLock);
    rootFolderValue = folder;
    unavailableValue = folder.isEmpty() ? unavailableReason : QString();
}

QString CollectionBackups::rootFolder() {
    const QMutexLocker lock(&rootLock);
    return rootFolderValue;
}

void CollectionBackups::setClock(std::function<QDateTime()> now) {
    const QMutexLocker lock(&rootLock);
    clockValue = std::move(now);
}

CollectionBackups::CollectionBackups(const QString& collectionPath, Translator translate)
    : m_path(saveTargetOf(collectionPath)), m_translate(std::move(translate)) {}

QString CollectionBackups::findFolder(bool claim, QString* error) const {
    const QString root = rootFolder();
    if (root.isEmpty() || m_path.isEmpty()) {
        return QString();
    }
    const QString owner = QFileInfo(m_path).absoluteFilePath();
    const QString name = QFileInfo(m_path).fileName();
    for (int n = 1; n < 1000; ++n) {
        const QString folder =
            root + u'/' + (n == 1 ? name : name + u" ("_qs + QString::number(n) + u')');
        const QString ownerPath = folder + u'/' + OwnerFile;
        QFile mark(ownerPath);
        if (mark.open(QIODevice::ReadOnly)) {
            if (QString::fromUtf8(mark.readAll()) == owner) {
                return folder;
            }
            continue; // another collection of the same name
        }
        if (QFileInfo::exists(folder) && !entries(folder).isEmpty()) {
            continue; // versions of which nobody knows the owner are left alone
        }
        if (!claim) {
            return folder;
        }
        // The folder the new one goes in, checked as a save checks its file: the
        // superuser may write anywhere, but a folder the user protected stays untouched.
        int err = 0;
        if (QFileInfo::exists(root) && !SafeWriter::mayReplace(root, &err)) {
            if (error != nullptr) {
                *error =
                    QDir::toNativeSeparators(root) + colonIn(m_translate) + u' ' + systemError(err);
            }
            return QString();
        }
        if (!makeFolders(folder, &err)) {
            if (error != nullptr) {
                *error = QDir::toNativeSeparators(folder) + colonIn(m_translate) + u' ' +
                         systemError(err);
            }
            return QString();
        }
        const SaveResult marked = safeWriteFile(ownerPath, owner.toUtf8());
        if (!marked) {
            if (error != nullptr) {
                *error = marked.error;
            }
            return QString();
        }
        return folder;
    }
    if (error != nullptr) {
        *error = QDir::toNativeSeparators(root) + colonIn(m_translate) + u' ' +
                 Vertaal(u"te veel verzamelingen met dezelfde naam");
    }
    return QString();
}

QString CollectionBackups::folder() const {
    return findFolder(false, nullptr);
}

std::optional<QString> CollectionBackups::folderProblem() const {
    const QString root = rootFolder();
    if (root.isEmpty()) {
        return std::nullopt;
    }
    if (auto problem = untrusted(root, m_translate)) {
        return problem;
    }
    return untrusted(folder(), m_translate);
}

SaveResult CollectionBackups::keepFailure(const QString& why) const {
    return SaveResult::failure(
        Vertaal(u"Er kon geen reservekopie van de verzameling gemaakt worden. De verzameling "
                u"is niet gewijzigd.") +
        u'\n' + why);
}

SaveResult CollectionBackups::keepAs(const QString& folder, bool keptByUndo) {
    const QString suffix = QFileInfo(m_path).suffix();
    const auto placed = [&](const QByteArray& temporary) {
        const QString target = takeAsVersion(temporary, folder, now(), keptByUndo, suffix);
        if (target.isEmpty()) {
            const int err = errno;
            ::unlink(temporary.constData());
            return keepFailure(QDir::toNativeSeparators(folder) + colonIn(m_translate) + u' ' +
                               systemError(err));
        }
        if (!syncFolder(folder)) {
            const int err = errno;
            QFile::remove(target);
            return keepFailure(QDir::toNativeSeparators(folder) + colonIn(m_translate) + u' ' +
                               systemError(err));
        }
        m_kept = target;
        return SaveResult{};
    };
    // A reflink costs next to nothing and is a file of its own.
    QByteArray temporary = copyToTemporary(m_path, folder, Copy::Reflink);
    if (!temporary.isEmpty()) {
        return placed(temporary);
    }
    if (const int err = errno; !noReflinkHere(err)) {
        const bool unreadable = !QFileInfo(m_path).isReadable();
        return keepFailure(QDir::toNativeSeparators(unreadable ? m_path : folder) +
                           colonIn(m_translate) + u' ' + systemError(err));
    }
    // On the collection's own file system: a second name of the file, hidden until the
    // rename has made the new file the collection (committed()). A program that writes the
    // collection in place meanwhile writes the file the new one replaces.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray pending = QFile::encodeName(folder) + '/' + PendingPrefix +
                                   QByteArray::number(qint64(::getpid())) +
                                   (keptByUndo ? "-o-" : "-") +
                                   QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        if (::link(QFile::encodeName(m_path).constData(), pending.constData()) == 0) {
            // The name lasts as long as the rename it stands for.
            if (!syncFolder(folder)) {
                const int err = errno;
                ::unlink(pending.constData());
                return keepFailure(QDir::toNativeSeparators(folder) + colonIn(m_translate) + u' ' +
                                   systemError(err));
            }
            m_pending = QFile::decodeName(pending);
            m_pendingKeptByUndo = keptByUndo;
            return {};
        }
        if (errno != EEXIST) {
            break; // another file system, or one without second names: a copy
        }
    }
    temporary = copyToTemporary(m_path, folder, Copy::Full);
    if (temporary.isEmpty()) {
        const int err = errno;
        const bool unreadable = !QFileInfo(m_path).isReadable();
        return keepFailure(QDir::toNativeSeparators(unreadable ? m_path : folder) +
                           colonIn(m_translate) + u' ' + systemError(err));
    }
    return placed(temporary);
}

void CollectionBackups::forget() {
    m_kept.clear();
    m_pending.clear();
    m_pendingKeptByUndo = false;
    m_renamedFrom.clear();
    m_renamedTo.clear();
    m_dropOnCommit.clear();
}

SaveResult CollectionBackups::keep() {
    forget();
    // A new file has nothing to keep.
    if (!QFileInfo(m_path).isFile()) {
        return {};
    }
    const QString root = rootFolder();
    if (root.isEmpty()) {
        QString reason;
        {
            const QMutexLocker lock(&rootLock);
            reason = unavailableValue;
        }
        return reason.isEmpty() ? SaveResult{} : keepFailure(Vertaal(reason));
    }
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    if (const auto problem = untrusted(root, m_translate)) {
        return keepFailure(*problem);
    }
    QString error;
    const QString folder = findFolder(true, &error);
    if (folder.isEmpty()) {
        return keepFailure(error);
    }
    if (const auto problem = untrusted(folder, m_translate)) {
        return keepFailure(*problem);
    }
    if (int err = 0; !SafeWriter::mayReplace(folder, &err)) {
        return keepFailure(QDir::toNativeSeparators(folder) + colonIn(m_translate) + u' ' +
                           systemError(err));
    }
    const QString suffix = QFileInfo(m_path).suffix();
    settlePending(folder, m_path, suffix);
    clearStrays(folder, started);
    const QList<Entry> kept = entries(folder);
    // A version that is a second name of the collection itself (a hard link the older
    // program took before its rename) would change with a program that writes the
    // collection in place: it becomes a copy.
    struct stat file {};
    if (statOf(m_path, file)) {
        for (const Entry& entry : kept) {
            const QString path = folder + u'/' + entry.name;
            struct stat st {};
            if (!statOf(path, st) || st.st_dev != file.st_dev || st.st_ino != file.st_ino) {
                continue;
            }
            const QByteArray temporary = copyToTemporary(m_path, folder, Copy::Full);
            if (temporary.isEmpty() ||
                ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
                const int err = errno;
                if (!temporary.isEmpty()) {
                    ::unlink(temporary.constData());
                }
                return keepFailure(QDir::toNativeSeparators(folder) + colonIn(m_translate) + u' ' +
                                   systemError(err));
            }
        }
    }
    if (!kept.isEmpty() && sameContent(folder + u'/' + kept.last().name, m_path)) {
        // The newest version holds the file already. Kept by an undo, it becomes a step
        // back again: the change about to be made can be undone to it.
        const Entry& newest = kept.last();
        if (newest.keptByUndo) {
            const QString from = folder + u'/' + newest.name;
            const QString to =
                folder + u'/' + versionName(newest.sequence, newest.time, false, suffix);
            if (!renameNoReplace(QFile::encodeName(from), QFile::encodeName(to))) {
                return keepFailure(QDir::toNativeSeparators(folder) + colonIn(m_translate) + u' ' +
                                   systemError(errno));
            }
            m_renamedFrom = from;
            m_renamedTo = to;
        }
        return {};
    }
    return keepAs(folder, false);
}

void CollectionBackups::dropLastKept() {
    if (!m_kept.isEmpty()) {
        QFile::remove(m_kept);
    }
    if (!m_pending.isEmpty()) {
        QFile::remove(m_pending);
    }
    if (!m_renamedTo.isEmpty()) {
        ::rename(QFile::encodeName(m_renamedTo).constData(),
                 QFile::encodeName(m_renamedFrom).constData());
    }
    forget();
}

void CollectionBackups::noteWritten(const QString& folder) const {
    // Not synced, and written over in place at one length (no truncation, which some file
    // systems answer by writing the file out at once): a stamp lost with the power or cut
    // off counts as unknown, and undo then keeps the file first.
    const QByteArray stampPath = QFile::encodeName(folder + u'/' + StampFile);
    const auto stamp = FileStamp::of(m_path);
    QByteArray text = stamp ? stampText(*stamp).toLatin1() : QByteArray();
    bool written = false;
    if (!text.isEmpty() && text.size() <= StampLength) {
        text = text.leftJustified(StampLength, ' ');
        const int fd = ::open(stampPath.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            written = ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size();
            written = ::close(fd) == 0 && written;
        }
    }
    if (!written) {
        ::unlink(stampPath.constData());
    }
}

void CollectionBackups::committed() {
    const QString dir = rootFolder().isEmpty() ? QString() : folder();
    if (!dir.isEmpty() && QFileInfo(dir).isDir()) {
        if (!m_pending.isEmpty()) {
            // The rename is done: the second name is the file as it was, and no longer the
            // collection's. Not synced here: a name lost with the power is settled as a
            // version at the next look at the folder.
            takeAsVersion(QFile::encodeName(m_pending), dir, now(), m_pendingKeptByUndo,
                          QFileInfo(m_path).suffix());
        }
        for (const QString& path : std::as_const(m_dropOnCommit)) {
            QFile::remove(path);
        }
        QList<Entry> kept = entries(dir);
        while (kept.size() > KeptVersions) {
            QFile::remove(dir + u'/' + kept.takeFirst().name);
        }
        noteWritten(dir);
    }
    forget();
}

CollectionBackups::Origin CollectionBackups::origin() const {
    const QString dir = folder();
    if (dir.isEmpty() || folderProblem()) {
        return Origin::Unknown;
    }
    const auto noted = readStamp(dir + u'/' + StampFile);
    const auto now = FileStamp::of(m_path);
    if (!noted || !now) {
        return Origin::Unknown;
    }
    return *noted == *now ? Origin::Ours : Origin::Elsewhere;
}

QList<BackupVersion> CollectionBackups::versions(bool withCounts) const {
    QList<BackupVersion> out;
    const QString dir = folder();
    if (dir.isEmpty() || folderProblem()) {
        return out;
    }
    settlePending(dir, m_path, QFileInfo(m_path).suffix());
    const QList<Entry> kept = entries(dir);
    for (auto it = kept.crbegin(); it != kept.crend(); ++it) {
        BackupVersion version;
        version.path = dir + u'/' + it->name;
        version.sequence = it->sequence;
        version.time = it->time;
        version.keptByUndo = it->keptByUndo;
        if (withCounts) {
            const auto contents = CollectionReader::read(
                version.path, m_translate, [](const CollectionRow&) { return false; });
            version.coinCount = contents ? contents->coinCount : -1;
        }
        out << version;
    }
    return out;
}

SaveResult CollectionBackups::readVersion(const QString& versionPath, QByteArray& content) const {
    // Only a collection file goes back in place of a collection.
    if (const auto problem = CollectionHeaderCheck::problem(versionPath, m_translate)) {
        return SaveResult::failure(*problem);
    }
    QFile version(versionPath);
    if (!version.open(QIODevice::ReadOnly)) {
        return SaveResult::failure(QDir::toNativeSeparators(versionPath) + colonIn(m_translate) +
                                   u' ' + version.errorString());
    }
    content = version.readAll();
    if (version.error() != QFileDevice::NoError) {
        return SaveResult::failure(QDir::toNativeSeparators(versionPath) + colonIn(m_translate) +
                                   u' ' + version.errorString());
    }
    return {};
}

SaveResult CollectionBackups::writeBack(const QByteArray& content) {
    return safeWriteFile(m_path, content, Vertaal(SafeWriter::defaultReadOnlyText()));
}

SaveResult CollectionBackups::undo(BackupVersion* putBack) {
    // A step back replaces the file as a save does: it waits for a save of another copy
    // of the program that is under way, and one that starts meanwhile waits for it.
    const FileLock lock(m_path);
    if (const auto problem = folderProblem()) {
        return SaveResult::failure(
            Vertaal(u"De vorige versies van deze verzameling worden niet gebruikt.") + u'\n' +
            *problem);
    }
    forget();
    const QList<BackupVersion> kept = versions();
    // Versions that hold the file as it is are no step back (a save cut off after its
    // version was kept leaves one); versions kept by an earlier undo are passed by.
    QStringList same;
    const BackupVersion* target = nullptr;
    for (const BackupVersion& version : kept) {
        if (version.keptByUndo) {
            continue;
        }
        if (sameContent(version.path, m_path)) {
            same << version.path;
            continue;
        }
        target = &version;
        break;
    }
    if (target == nullptr) {
        return SaveResult::failure(Vertaal(u"Er is geen vorige versie van deze verzameling."));
    }
    QByteArray content;
    if (const SaveResult read = readVersion(target->path, content); !read) {
        return read;
    }
    // A file this program did not write last is kept first, so that the step back does
    // not lose it.
    if (origin() != Origin::Ours && QFileInfo(m_path).isFile()) {
        const bool keptAlready =
            !kept.isEmpty() && kept.first().keptByUndo && sameContent(kept.first().path, m_path);
        if (!keptAlready) {
            const QString dir = folder();
            clearStrays(dir, QDateTime::currentMSecsSinceEpoch());
            if (const SaveResult saved = keepAs(dir, true); !saved) {
                return saved;
            }
        }
    }
    const SaveResult result = writeBack(content);
    if (!result) {
        dropLastKept();
        return result;
    }
    m_dropOnCommit = same;
    m_dropOnCommit << target->path;
    if (putBack != nullptr) {
        *putBack = *target;
    }
    committed();
    return result;
}

SaveResult CollectionBackups::restore(const QString& versionPath) {
    // A step back replaces the file as a save does: it waits for a save of another copy
    // of the program that is under way, and one that starts meanwhile waits for it.
    const FileLock lock(m_path);
    if (const auto problem = folderProblem()) {
        return SaveResult::failure(
            Vertaal(u"De vorige versies van deze verzameling worden niet gebruikt.") + u'\n' +
            *problem);
    }
    // Read before the current file is kept.
    QByteArray content;
    if (const SaveResult read = readVersion(versionPath, content); !read) {
        return read;
    }
    if (const SaveResult kept = keep(); !kept) {
        return kept;
    }
    const SaveResult result = writeBack(content);
    if (!result) {
        dropLastKept();
        return result;
    }
    committed();
    return result;
}

QStringList CollectionBackups::moveVersionsFrom(const QString& oldRoot,
                                                const Translator& translate) {
    QStringList problems;
    const QString root = rootFolder();
    if (root.isEmpty() || oldRoot.isEmpty()) {
        return problems;
    }
    const QString from = QDir::cleanPath(QFileInfo(oldRoot).absoluteFilePath());
    if (from == QDir::cleanPath(QFileInfo(root).absoluteFilePath())) {
        return problems;
    }
    struct stat st {};
    if (::lstat(QFile::encodeName(from).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid()) {
        return problems; // nothing there, or not the user's to move
    }
    const auto problem = [&](const QString& path, int err) {
        problems << QDir::toNativeSeparators(path) + colonIn(translate) + u' ' + systemError(err);
    };
    int err = 0;
    if (!makeFolders(root, &err)) {
        problem(root, err);
        return problems;
    }
    if (const auto distrust = untrusted(root, translate)) {
        problems << *distrust;
        return problems;
    }
    const QStringList folders =
        QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& name : folders) {
        const QString source = from + u'/' + name;
        struct stat sst {};
        if (::lstat(QFile::encodeName(source).constData(), &sst) != 0 || !S_ISDIR(sst.st_mode) ||
            sst.st_uid != ::geteuid()) {
            continue;
        }
        QString owner;
        if (QFile mark(source + u'/' + OwnerFile); mark.open(QIODevice::ReadOnly)) {
            owner = QString::fromUtf8(mark.readAll());
        }
        QString target;
        QString error;
        if (!owner.isEmpty()) {
            target = CollectionBackups(owner, translate).findFolder(true, &error);
        } else {
            // Versions of which nobody knows the owner go to a folder of the same name.
            for (int n = 1; n < 1000 && target.isEmpty(); ++n) {
                const QString candidate =
                    root + u'/' + (n == 1 ? name : name + u" ("_qs + QString::number(n) + u')');
                if (!QFileInfo::exists(candidate)) {
                    target = makeFolders(candidate, &err) ? candidate : QString();
                    if (target.isEmpty()) {
                        error = QDir::toNativeSeparators(candidate) + colonIn(translate) + u' ' +
                                systemError(err);
                        break;
                    }
                }
            }
        }
        if (target.isEmpty()) {
            problems << (error.isEmpty() ? QDir::toNativeSeparators(source) : error);
            continue;
        }
        for (const Entry& entry : entries(source)) {
            const QString path = source + u'/' + entry.name;
            if (QFileInfo::exists(target + u'/' + entry.name)) {
                if (sameContent(path, target + u'/' + entry.name)) {
                    QFile::remove(path);
                } else {
                    problem(path, EEXIST);
                }
                continue;
            }
            if (!moveFile(path, target, entry.name)) {
                problem(path, errno);
            }
        }
        syncFolder(target);
        if (entries(source).isEmpty()) {
            clearStrays(source, QDateTime::currentMSecsSinceEpoch() + 1);
            QFile::remove(source + u'/' + OwnerFile);
            QFile::remove(source + u'/' + StampFile);
            ::rmdir(QFile::encodeName(source).constData());
        }
    }
    ::rmdir(QFile::encodeName(from).constData()); // when nothing is left
    return problems;
}

} // namespace numarium
