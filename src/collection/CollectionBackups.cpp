#include "CollectionBackups.h"

#include "CollectionHeaderCheck.h"
#include "CollectionReader.h"
#include "core/LinkTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace numarium {

namespace {

QMutex rootLock;
QString rootFolderValue;

// Versions are named by the moment they were taken, so that their names sort in the order
// they were taken; a second version in the same millisecond gets "_2", "_3", ....
constexpr QStringView TimeFormat = u"yyyy-MM-dd HH.mm.ss.zzz";
constexpr qsizetype TimeLength = 23;

// The hidden file in a version folder that names the collection the folder belongs to.
constexpr QStringView OwnerFile = u".verzameling";

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

bool syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Copies the open source into the new file at target, as a reflink where the file system
// shares blocks, otherwise byte by byte; synced. errno is set on failure.
bool copyInto(int source, const QString& target) {
    const QByteArray name = QFile::encodeName(target);
    const int out = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        return false;
    }
    bool ok = ::ioctl(out, FICLONE, source) == 0;
    if (!ok) {
        ok = ::lseek(source, 0, SEEK_SET) == 0;
        char buffer[1 << 16];
        while (ok) {
            const ssize_t got = ::read(source, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                ok = got == 0;
                break;
            }
            for (ssize_t done = 0; ok && done < got;) {
                const ssize_t put = ::write(out, buffer + done, size_t(got - done));
                if (put < 0 && errno == EINTR) {
                    continue;
                }
                ok = put > 0;
                done += put > 0 ? put : 0;
            }
        }
    }
    ok = ok && ::fsync(out) == 0;
    const int err = errno;
    ok = ::close(out) == 0 && ok;
    if (!ok) {
        ::unlink(name.constData());
        errno = err != 0 ? err : EIO;
    }
    return ok;
}

bool isVersionName(const QString& name) {
    return !name.startsWith(u'.') && name.size() >= TimeLength &&
           QDateTime::fromString(name.left(TimeLength), TimeFormat).isValid();
}

QStringList versionNames(const QString& folder) {
    QStringList names;
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : all) {
        if (isVersionName(name)) {
            names << name;
        }
    }
    return names; // oldest first
}

} // namespace

void CollectionBackups::setRootFolder(const QString& folder) {
    const QMutexLocker lock(&rootLock);
    rootFolderValue = folder;
}

QString CollectionBackups::rootFolder() {
    const QMutexLocker lock(&rootLock);
    return rootFolderValue;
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
        if (QFileInfo::exists(folder) && !versionNames(folder).isEmpty()) {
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
                *error = QDir::toNativeSeparators(root) + u": "_qs + systemError(err);
            }
            return QString();
        }
        if (!QDir().mkpath(folder)) {
            if (error != nullptr) {
                *error = QDir::toNativeSeparators(folder);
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
        *error = QDir::toNativeSeparators(root);
    }
    return QString();
}

QString CollectionBackups::folder() const {
    return findFolder(false, nullptr);
}

void CollectionBackups::dropLastKept() {
    if (!m_lastKept.isEmpty()) {
        QFile::remove(m_lastKept);
        m_lastKept.clear();
    }
}

SaveResult CollectionBackups::keep() {
    m_lastKept.clear();
    if (rootFolder().isEmpty() || !QFileInfo(m_path).isFile()) {
        return {};
    }
    const auto failure = [this](const QString& why) {
        return SaveResult::failure(
            Vertaal(u"Er kon geen reservekopie van de verzameling gemaakt worden. De verzameling "
                    u"is niet gewijzigd.") +
            u'\n' + why);
    };
    QString error;
    const QString folder = findFolder(true, &error);
    if (folder.isEmpty()) {
        return failure(error);
    }
    if (int err = 0; !SafeWriter::mayReplace(folder, &err)) {
        return failure(QDir::toNativeSeparators(folder) + u": "_qs + systemError(err));
    }
    const QString suffix = QFileInfo(m_path).suffix();
    const QString stamp = QDateTime::currentDateTime().toString(TimeFormat);
    QString target;
    for (int n = 1;; ++n) {
        target = folder + u'/' + stamp + (n == 1 ? QString() : u'_' + QString::number(n)) +
                 (suffix.isEmpty() ? QString() : u'.' + suffix);
        if (!QFileInfo::exists(target)) {
            break;
        }
    }
    const QByteArray source = QFile::encodeName(m_path);
    const QByteArray targetName = QFile::encodeName(target);
    // A hard link costs nothing, and every rewrite replaces the collection by a new file,
    // so the linked one is never written again. A reflink or a copy is taken where a
    // link cannot be made (another file system).
    if (::link(source.constData(), targetName.constData()) != 0) {
        const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            return failure(QDir::toNativeSeparators(m_path) + u": "_qs + systemError(errno));
        }
        const QString temporary = folder + u"/.kopie"_qs;
        ::unlink(QFile::encodeName(temporary).constData());
        const bool copied = copyInto(in, temporary);
        const int err = errno;
        ::close(in);
        if (!copied) {
            return failure(QDir::toNativeSeparators(folder) + u": "_qs + systemError(err));
        }
        if (::rename(QFile::encodeName(temporary).constData(), targetName.constData()) != 0) {
            const int renameErr = errno;
            ::unlink(QFile::encodeName(temporary).constData());
            return failure(QDir::toNativeSeparators(folder) + u": "_qs + systemError(renameErr));
        }
    }
    if (!syncFolder(folder)) {
        const int err = errno;
        ::unlink(targetName.constData());
        return failure(QDir::toNativeSeparators(folder) + u": "_qs + systemError(err));
    }
    m_lastKept = target;
    QStringList names = versionNames(folder);
    while (names.size() > KeptVersions) {
        QFile::remove(folder + u'/' + names.takeFirst());
    }
    return {};
}

QList<BackupVersion> CollectionBackups::versions(bool withCounts) const {
    QList<BackupVersion> out;
    const QString dir = folder();
    if (dir.isEmpty()) {
        return out;
    }
    const QStringList names = versionNames(dir);
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        BackupVersion version;
        version.path = dir + u'/' + *it;
        version.time = QDateTime::fromString(it->left(TimeLength), TimeFormat);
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
        return SaveResult::failure(QDir::toNativeSeparators(versionPath) + u": "_qs +
                                   version.errorString());
    }
    content = version.readAll();
    if (version.error() != QFileDevice::NoError) {
        return SaveResult::failure(QDir::toNativeSeparators(versionPath) + u": "_qs +
                                   version.errorString());
    }
    return {};
}

SaveResult CollectionBackups::undo() {
    const QList<BackupVersion> kept = versions();
    if (kept.isEmpty()) {
        return SaveResult::failure(Vertaal(u"Er is geen vorige versie van deze verzameling."));
    }
    QByteArray content;
    if (const SaveResult read = readVersion(kept.first().path, content); !read) {
        return read;
    }
    const SaveResult result =
        safeWriteFile(m_path, content, Vertaal(SafeWriter::defaultReadOnlyText()));
    if (result) {
        QFile::remove(kept.first().path);
    }
    return result;
}

SaveResult CollectionBackups::restore(const QString& versionPath) {
    // Read before the current file is kept: keeping may drop the oldest version.
    QByteArray content;
    if (const SaveResult read = readVersion(versionPath, content); !read) {
        return read;
    }
    if (const SaveResult kept = keep(); !kept) {
        return kept;
    }
    return safeWriteFile(m_path, content, Vertaal(SafeWriter::defaultReadOnlyText()));
}

} // namespace numarium
