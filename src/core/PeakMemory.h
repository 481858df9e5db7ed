// The peak resident memory of this process, as the kernel counts it (VmHWM). Header-only,
// so the benchmarks' empty-window program can use it without linking the program's code.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace numarium {

// In kB; 0 where /proc cannot be read.
inline qint64 peakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

} // namespace numarium
