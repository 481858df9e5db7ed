#include "CollectionPrefetch.h"

#include "core/Dictionary.h"

#include <QFile>
#include <sys/stat.h>

namespace numarium {

std::optional<CollectionPrefetch::FileStamp> CollectionPrefetch::stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

CollectionPrefetch::CollectionPrefetch(QString path, QString localFolder, QString languageCode)
    : m_path(std::move(path)), m_languageCode(std::move(languageCode)) {
    m_read = std::async(std::launch::async, [path = m_path, localFolder = std::move(localFolder),
                                             code = m_languageCode] {
        Read read;
        const auto before = stampOf(path);
        if (!before) {
            return read;
        }
        // A lookup of its own: the program's is not to be shared between threads.
        Dictionary dictionary(localFolder);
        dictionary.setLanguageCode(code);
        auto contents = CollectionReader::read(
            path, [&dictionary](const QString& dutch) { return dictionary.Vertaal(dutch); });
        if (!contents || stampOf(path) != before) {
            return read;
        }
        read.contents = std::move(contents);
        read.stamp = before;
        return read;
    });
}

CollectionPrefetch::~CollectionPrefetch() {
    if (m_read.valid()) {
        m_read.wait();
    }
}

void CollectionPrefetch::wait() const {
    if (m_read.valid()) {
        m_read.wait();
    }
}

std::optional<CollectionContents> CollectionPrefetch::take(const QString& path,
                                                           const QString& languageCode) {
    if (!m_read.valid()) {
        return std::nullopt;
    }
    Read read = m_read.get();
    if (path != m_path || languageCode != m_languageCode || !read.stamp ||
        stampOf(path) != read.stamp) {
        return std::nullopt;
    }
    return std::move(read.contents);
}

} // namespace numarium
