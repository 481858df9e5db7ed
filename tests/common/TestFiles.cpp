#include "TestFiles.h"

#include "core/Cipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace numtest {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return f.write(bytes) == bytes.size();
}

bool writeLines(const QString& path, const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) {
        out += l.toUtf8() + "\r\n";
    }
    return writeFile(path, out);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return f.readAll();
}

bool writeEncodedLines(const QString& path, const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) {
        out += numarium::Encode(l.toUtf8()) + "\r\n";
    }
    return writeFile(path, out);
}

} // namespace numtest
