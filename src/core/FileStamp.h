// What identifies one state of a file on disk: the file system and file number, the size
// and the times of the last change of content and of metadata, to the nanosecond. A file
// replaced by a rename, rewritten in place or touched gets another stamp.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace numarium {

struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    // The stamp of the regular file at path now (a symbolic link followed); empty when
    // there is none.
    static std::optional<FileStamp> of(const QString& path);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

} // namespace numarium
