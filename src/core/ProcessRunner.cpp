#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QProcess>

namespace numarium {

bool QtProcessRunner::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

ProcessResult QtProcessRunner::runAndWait(const QString& program, const QStringList& arguments,
                                          const QString& workingFolder) {
    ProcessResult result;
    QProcess process;
    if (!workingFolder.isEmpty()) {
        process.setWorkingDirectory(workingFolder);
    }
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        result.error = process.errorString();
        return result;
    }
    result.started = true;
    // Wait in short steps so the windows keep repainting while the program runs.
    while (!process.waitForFinished(50)) {
        if (process.state() == QProcess::NotRunning) {
            break;
        }
        QCoreApplication::processEvents();
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        result.error = process.errorString();
    }
    result.exitCode = process.exitCode();
    return result;
}

} // namespace numarium
