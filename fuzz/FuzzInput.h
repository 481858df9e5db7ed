// What the fuzz targets share: readers that take a file name get the input through one
// scratch file per process, and a broken property stops the run with its description.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace numfuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A folder of this process's own, made once and reused for every input. Replays run as
// tests, many times over, so the folder is removed again when the process ends.
inline const QString& scratchFolder() {
    static const QString folder = [] {
        const QString path = QDir::tempPath() + QStringLiteral("/numarium-fuzz-") +
                             QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(path);
        return path;
    }();
    // Registered once the folder's name exists, so it runs before that name is destroyed.
    static const bool removedAtExit =
        std::atexit([] { QDir(scratchFolder()).removeRecursively(); }) == 0;
    Q_UNUSED(removedAtExit);
    return folder;
}

// Writes the input to name in the scratch folder and gives its path.
inline QString scratchFile(const QString& name, const QByteArray& bytes) {
    const QString path = scratchFolder() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write the scratch file %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

// Stops the run when a property did not hold.
inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace numfuzz
